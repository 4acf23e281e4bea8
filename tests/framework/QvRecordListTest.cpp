// The record lists: finding, sorting, inserting and removing records with their
// notices and undo, unique names, walks that survive changes of the lists.
#include "RecordTestSupport.h"

#include "framework/binding/QvMessages.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/StringTable.h"
#include "resources/framework_resourcesIds.h"

#include <gtest/gtest.h>

#include <vector>

// Exercises the record list through a document that each test builds afresh. Records go in through
// the fixture's Add, which marks them with a number, and order is checked by index, by record
// pointer or by those numbers. Where notices matter, a recording destination or view is attached
// before the change under test, because it can only log what happens after it is attached. Other
// tests switch notices off, take a removal back through the document's undo list, or change the
// list from inside one of its own notices.
const CResourceModule& QvFrameworkResources();

namespace {

class ListTest : public ::testing::Test {
protected:
    CQvRecordList& Items() { return doc.Items(); }
    // The number is written straight to the member after AddTail has returned, so a receiver
    // called during the insertion sees the record before its value is set.
    CTestItem* Add(int nValue)
    {
        auto* pItem = static_cast<CTestItem*>(Items().GetRecordAt(Items().AddTail()));
        pItem->m_count = nValue;
        return pItem;
    }
    std::vector<int> Values()
    {
        std::vector<int> values;
        for (POSITION pos = Items().GetHeadPosition(); pos;)
            values.push_back(static_cast<CTestItem*>(Items().GetNextRecord(pos))->m_count);
        return values;
    }
    // A binding on the list with a recording destination of its own.
    CRecordingDestination* Bind(CQvSpreadInfo& info)
    {
        info.SetRootSource(doc.Root());
        info.SetMainSource(&Items());
        auto* pDestination = new CRecordingDestination;
        info.SetDestination(pDestination);
        return pDestination;
    }

    CTestDocument doc;
};

// The walk may start at the head, the tail or the cursor, whichever is nearest. With ten records
// and the cursor at 4, index 8 costs one step back from the tail at 9, index 6 two steps from the
// cursor, and index 1 one step from the head.
TEST_F(ListTest, FindIndexWalksFromTheNearestEnd)
{
    for (int i = 0; i < 10; ++i)
        Add(i);
    struct Case {
        int nIndex;
        long long nSteps;
    };
    // Cursor at 4 before each case.
    const Case cases[] = {{6, 2}, {8, 1}, {3, 1}, {2, 2}, {1, 1}, {4, 0}};
    for (const Case& c : cases) {
        // Puts the cursor back at 4 before the step counter is read, so this walk is not counted
        // in the case.
        Items().FindIndex(4);
        const long long nBefore = Items().GetFindSteps();
        const POSITION pos = Items().FindIndex(c.nIndex);
        EXPECT_EQ(Items().GetFindSteps() - nBefore, c.nSteps) << c.nIndex;
        EXPECT_EQ(static_cast<CTestItem*>(Items().GetRecordAt(pos))->m_count, c.nIndex);
        EXPECT_EQ(Items().GetCursorIndex(), c.nIndex);
    }
    EXPECT_EQ(Items().FindIndex(-1), nullptr);
    EXPECT_EQ(Items().GetAt(-1), nullptr);
    EXPECT_EQ(Items().GetAt(10), nullptr);
}

// Inserts and removals shift the records around a remembered cursor; a stale index would make
// later lookups return a neighbour. Six records plus two inserted less two removed leave six, and
// each must be found at its own index.
TEST_F(ListTest, CursorStaysExactThroughInsertAndRemove)
{
    for (int i = 0; i < 6; ++i)
        Add(i);
    Items().InsertBeforeIndex(2);
    Items().InsertAfterIndex(4);
    Items().RemoveAtIndex(1);
    Items().FindIndex(5);
    Items().RemoveAtIndex(3);
    for (int i = 0; i < Items().GetCount(); ++i) {
        CQvRecord* pRecord = Items().GetAt(i);
        EXPECT_EQ(Items().IndexOf(pRecord), i);
    }
}

TEST_F(ListTest, SortIsStable)
{
    CTestItem* a = Add(3);
    CTestItem* b = Add(1);
    CTestItem* c = Add(2);
    CTestItem* d = Add(1);
    Items().Sort(F_COUNT, TRUE);
    EXPECT_EQ(Items().GetAt(0), b);
    EXPECT_EQ(Items().GetAt(1), d);
    EXPECT_EQ(Items().GetAt(2), c);
    EXPECT_EQ(Items().GetAt(3), a);
    // Descending order is not the ascending one reversed: b and d both hold 1, and b still comes
    // before d.
    Items().Sort(F_COUNT, FALSE);
    EXPECT_EQ(Values(), (std::vector<int>{3, 2, 1, 1}));
    EXPECT_EQ(Items().GetAt(2), b);

    // Multi-key: by count descending, then by name ascending.
    a->m_name = "b";
    b->m_name = "z";
    c->m_name = "a";
    d->m_name = "a";
    // Both hold 1, so the name decides: d with "a" now passes b with "z", although b stood first.
    Items().SortMultiKey({F_COUNT, F_NAME}, {FALSE, TRUE});
    EXPECT_EQ(Items().GetAt(2), d);
    EXPECT_EQ(Items().GetAt(3), b);
}

TEST_F(ListTest, PointerSortPutsNoneFirst)
{
    CTestItem* a = Add(0);
    CTestItem* b = Add(1);
    CTestItem* c = Add(2);
    a->SetFieldRecord(c, F_REF);
    c->SetFieldRecord(b, F_REF);
    // The key is the index of the referred record before the sort: b refers to none, c to index 1
    // and a to index 2.
    Items().Sort(F_REF);
    EXPECT_EQ(Items().GetAt(0), b);
    EXPECT_EQ(Items().GetAt(1), c); // refers to index 1
    EXPECT_EQ(Items().GetAt(2), a); // refers to index 2
}

TEST_F(ListTest, RemoveAllSendsOneRangeAndBatchFlags)
{
    Add(0);
    Add(1);
    Add(2);
    CQvSpreadInfo info;
    CRecordingDestination* pDestination = Bind(info);
    Items().RemoveAll(0, nullptr);
    EXPECT_EQ(Items().GetCount(), 0);
    // Each pair is a first index and a count, so three neighbouring removals arrive as one notice.
    EXPECT_EQ(pDestination->removed, (std::vector<std::pair<int, int>>{{0, 3}}));
}

TEST_F(ListTest, RemovalFlagsAndRefusal)
{
    Add(0);
    CTestItem* pRefusing = Add(1);
    Add(2);
    Add(3);
    pRefusing->bRefuseRemoval = true;
    CQvSpreadInfo info;
    CRecordingDestination* pDestination = Bind(info);
    Items().RemoveAll(0, nullptr);
    ASSERT_EQ(Items().GetCount(), 1);
    EXPECT_EQ(Items().GetAt(0), pRefusing);
    ASSERT_EQ(pRefusing->removalFlags.size(), 1u);
    EXPECT_EQ(pRefusing->removalFlags[0], DWORD(QVP_MORE));
    // The refusing record splits the removal in two. Once record 0 is gone the refusing one stands
    // at index 0, so the last two are reported as starting at 1, not at their old index 2.
    EXPECT_EQ(pDestination->removed, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
    // Lifted so that the record no longer refuses when the fixture's document is torn down.
    pRefusing->bRefuseRemoval = false;
}

TEST_F(ListTest, InsertNoticesAndLimits)
{
    CQvSpreadInfo info;
    CRecordingDestination* pDestination = Bind(info);
    CRecordingView view;
    view.SetDocument(&doc);
    Add(0);
    Add(1);
    Items().InsertBeforeIndex(1);
    EXPECT_EQ(pDestination->inserted, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(view.Numbers(), (std::vector<UINT>{QVM_REFRESHTREE, QVM_REFRESHTREE, QVM_REFRESHTREE}));

    // Three records are in the list, so a maximum of 3 leaves no room and 4 leaves room for one.
    Items().SetMaxCount(3);
    EXPECT_FALSE(Items().CanInsertAt(0));
    Items().SetMaxCount(4);
    EXPECT_TRUE(Items().CanInsertAt(0));

    view.messages.clear();
    Items().RemoveAt(0, 0, nullptr);
    EXPECT_EQ(view.Numbers(), (std::vector<UINT>{QVM_BEGINCHANGE, QVM_REFRESHTREE, QVM_ENDCHANGE}));
    EXPECT_EQ(std::get<1>(view.messages[0]), WPARAM(1));
}

TEST_F(ListTest, ListChangesWhileNoticesAreOffLeaveTheDocument)
{
    Add(0);
    doc.SetCalcStatus(6);
    doc.SetModifiedFlag(FALSE);
    {
        // The inner block ends the scope before the checks, so the later Add sends notices again,
        // marks the document modified and resets the calculation status from 6 to 0.
        CQvDataSource::CNoticeScope off(false);
        Add(1);
        Items().RemoveAtIndex(1);
    }
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetCalcStatus(), 6u);
    Add(2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetCalcStatus(), 0u);
}

TEST_F(ListTest, FindAndUniqueNames)
{
    CResourceModuleScope resources(QvFrameworkResources());
    CScriptedResponder responder;
    CTestItem* a = Add(5);
    CTestItem* b = Add(7);
    a->m_name = "Bjelke";
    b->m_name = "Søyle";
    // A null position starts the search at the head. A hit leaves the position ready for the next
    // search, which is why the same call then finds nothing more; it is reset before searching
    // another field.
    POSITION pos = nullptr;
    EXPECT_EQ(Items().FindRecordByIntField(F_COUNT, 7, pos), b);
    EXPECT_EQ(Items().FindRecordByIntField(F_COUNT, 7, pos), nullptr);
    EXPECT_EQ(Items().FindByStringField(F_NAME, "Søyle"), Items().FindIndex(1));
    b->SetFieldRecord(a, F_REF);
    pos = nullptr;
    EXPECT_EQ(Items().FindRecordByRecordField(F_REF, a, pos), b);

    // A record's own name does not count as taken; only the name held by b is refused, with one
    // message to the user.
    EXPECT_TRUE(Items().CheckUniqueName(a, F_NAME, "Bjelke"));
    EXPECT_FALSE(Items().CheckUniqueName(a, F_NAME, "Søyle"));
    ASSERT_EQ(responder.GetCount(), 1);
    EXPECT_EQ(responder.GetLast().text, "Dette navnet er allerede i bruk");
}

TEST_F(ListTest, UndoOfRemovalPutsTheRecordBackUnchanged)
{
    Add(0);
    CTestItem* pItem = Add(1);
    Add(2);
    pItem->m_int = 99; // outside the limits; defaults would change it
    CQvUndoList& undo = *doc.GetUndoList();
    undo.BeginAction(IDS_ACTION_DELETE);
    Items().RemoveAtIndex(1);
    undo.EndAction();
    EXPECT_EQ(Items().GetCount(), 2);
    undo.Undo();
    // Undo must bring back the same object, not a copy, so the pointer taken before the removal is
    // compared.
    ASSERT_EQ(Items().GetAt(1), pItem);
    EXPECT_EQ(pItem->m_int, 99);
    EXPECT_EQ(pItem->GetList(), &Items());
    undo.Redo();
    EXPECT_EQ(Items().IndexOf(pItem), -1);
}

// A binding whose column notices and column changes reach into the list.
TEST_F(ListTest, WalksSurviveReceiversThatChangeTheWalkedLists)
{
    class CGrowingInfo : public CQvSpreadInfo {
    public:
        CGrowingInfo() { HearColumnChanges(); }
        void OnColumnsChanged(CQvRecordList* pList, BOOL bInserted) override
        {
            ++calls;
            // Only the first call acts. The nested AddTail calls this method again, and without
            // the check on calls it would keep adding records.
            if (bInserted && calls == 1) {
                delete pOther; // leaves the global list during the walk
                pOther = nullptr;
                pList->AddTail(); // and a nested change
            }
        }
        CQvSpreadInfo* pOther = nullptr;
        int calls = 0;
    };
    Add(0);
    CGrowingInfo grower;
    grower.SetRootSource(doc.Root());
    grower.SetMainSource(&Items());
    grower.SetColumn(0, F_COUNT);
    grower.SetColumnDestination(0, new CRecordingDestination);
    auto* pOther = new CGrowingInfo;
    pOther->SetRootSource(doc.Root());
    pOther->SetMainSource(&Items());
    pOther->SetColumn(0, F_COUNT);
    pOther->SetColumnDestination(0, new CRecordingDestination);
    grower.pOther = pOther;
    Add(1);
    // One record from the start, one from Add and one from the nested AddTail.
    EXPECT_EQ(Items().GetCount(), 3);
    EXPECT_EQ(grower.pOther, nullptr);
}

} // namespace
