// How changes of records reach what shows them: the notices of a data source to
// its bindings, the change views and their tree links, the stored schema.
#include "RecordTestSupport.h"

#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfoCol.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One document with one item, and a binding that has the document's root but no main source or
// columns yet. The binding is declared after the document and so is destroyed first, while the
// records it is registered with still exist.
class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list owns the item, so no test deletes it directly.
        item = static_cast<CTestItem*>(doc.Items().GetRecordAt(doc.Items().AddTail()));
        info.SetRootSource(doc.Root());
    }
    CTestDocument doc;
    CTestItem* item = nullptr;
    CQvSpreadInfo info;
};

// AddFieldColumnOnce drops a repeat of the same field, binding and column; AddFieldColumn
// registers it again, which brings the count from 1 to 2. One removal takes both, and the map goes
// with its last entry.
TEST_F(NoticeTest, ColumnRegistrations)
{
    item->AddFieldColumnOnce(F_INT, &info, 0);
    item->AddFieldColumnOnce(F_INT, &info, 0);
    EXPECT_EQ(item->FindFieldColumns(F_INT)->size(), 1u);
    item->AddFieldColumn(F_INT, &info, 0);
    EXPECT_EQ(item->FindFieldColumns(F_INT)->size(), 2u);
    EXPECT_TRUE(item->HasSpreadInfo(&info));

    item->RemoveFieldColumns(F_INT, &info);
    EXPECT_FALSE(item->HasFieldColumnMap());
    EXPECT_EQ(item->FindFieldColumns(F_INT), nullptr);
    EXPECT_FALSE(item->HasFieldColumnMap()); // finding creates nothing
    EXPECT_FALSE(item->HasSpreadInfo(&info));
}

TEST_F(NoticeTest, AllFieldsColumnAndRejectedNotices)
{
    auto* pColumn = new CRecordingDestination;
    info.SetMainSource(item);
    info.SetColumn(0, F_INT);
    info.SetColumnDestination(0, pColumn);
    // A second registration beside the one SetColumn made for F_INT. A notice for F_INT reaches
    // the column through both, one for F_NAME through this one alone.
    item->AddFieldColumn(CQvDataSource::kAllFields, &info, 0);

    // Tells no column by itself: the two cells counted below stem from the one notice that
    // follows.
    item->SetFieldInt(7, F_INT);
    item->NotifyChange(item, 0, nullptr, F_INT, -1, FALSE);
    EXPECT_EQ(pColumn->cells.size(), 2u); // under the id and under 0xffff
    item->NotifyChange(item, 0, nullptr, F_NAME, -1, FALSE);
    EXPECT_EQ(pColumn->cells.size(), 3u);

    CRecordingDestination origin;
    item->changedFields.clear();
    // The last argument TRUE marks the entry as rejected: the sender alone is told, so that it can
    // show the old value again, and the record does not count the field as changed.
    item->NotifyChange(item, QVP_USERENTRY, &origin, F_INT, -1, TRUE);
    EXPECT_EQ(origin.cells.size(), 1u);
    EXPECT_EQ(pColumn->cells.size(), 3u);
    EXPECT_TRUE(item->changedFields.empty());

    // A column that serves the sender's own target is not told again.
    CRecordingDestination sameTarget(pColumn->GetTarget());
    // The column is skipped because it shares the sender's target, yet the record itself still
    // registers the change.
    item->NotifyChange(item, QVP_USERENTRY, &sameTarget, F_INT, -1, FALSE);
    EXPECT_EQ(pColumn->cells.size(), 3u);
    EXPECT_EQ(item->changedFields.size(), 1u);
}

// A column bound to a list is told about changes in the list's records, and the cell it gets names
// the record, not the list.
TEST_F(NoticeTest, ListColumnsHearTheirRecords)
{
    auto* pColumn = new CRecordingDestination;
    info.SetMainSource(&doc.Items());
    info.SetColumn(0, F_NAME);
    info.SetColumnDestination(0, pColumn);
    item->PutFieldString("x", 0, nullptr, F_NAME);
    ASSERT_EQ(pColumn->cells.size(), 1u);
    EXPECT_EQ(pColumn->cells[0].first, item);
}

TEST_F(NoticeTest, DestroyedSourceDisconnectsItsBindings)
{
    auto* pDoomed = static_cast<CTestItem*>(doc.Items().GetRecordAt(doc.Items().AddTail()));
    CQvSpreadInfo second;
    for (CQvSpreadInfo* pInfo : {&info, &second}) {
        pInfo->SetMainSource(pDoomed);
        pInfo->SetColumn(0, F_INT);
        pInfo->SetColumnDestination(0, new CRecordingDestination);
    }
    // Index 1 is the doomed item, as SetUp put its own at 0. Both bindings must be let go, or they
    // would point to a deleted record.
    doc.Items().RemoveAtIndex(1);
    EXPECT_EQ(info.GetMainSource(), nullptr);
    EXPECT_EQ(second.GetMainSource(), nullptr);
}

// A binding whose window rebuilds it for the new record class, deleting
// another binding of the walk.
TEST_F(NoticeTest, ReplacedMainSourceAsksTheWindow)
{
    // Stands in for a window: it notes each message, deletes the other binding on the first one
    // and gives the answer the test has set.
    class CWindowInfo : public CQvSpreadInfo {
    public:
        LRESULT SendToWindow(UINT message, WPARAM, LPARAM) override
        {
            messages.push_back(message);
            if (pVictim) {
                delete pVictim;
                // Cleared because two messages arrive, and the second must not delete the binding
                // again.
                pVictim = nullptr;
            }
            return answer;
        }
        std::vector<UINT> messages;
        CQvSpreadInfo* pVictim = nullptr;
        LRESULT answer = 0;
    };
    CWindowInfo handled;
    auto* pVictim = new CWindowInfo;
    // Both bindings hang on the same record, so the deleted one is still ahead or already behind
    // when the record goes through them.
    for (CWindowInfo* pInfo : {&handled, pVictim}) {
        pInfo->SetRootSource(doc.Root());
        pInfo->SetMainSource(item);
        pInfo->SetColumn(0, F_INT);
        pInfo->SetColumnDestination(0, new CRecordingDestination);
    }
    handled.pVictim = pVictim;
    // A nonzero answer says that the window has dealt with the change itself; the binding is then
    // not moved to the new record.
    handled.answer = 1;
    CQvRecord* pNew = item->ChangeKind(1, F_KIND);
    ASSERT_NE(pNew, item);
    // Asked first; then told that the old record left it.
    EXPECT_EQ(handled.messages, (std::vector<UINT>{QVM_MAINSOURCEREPLACED, QVM_SOURCEDISCONNECTED}));
    EXPECT_EQ(handled.GetMainSource(), nullptr); // it left the old record; the window rebinds
    // From here the test works with pNew and no longer with the replaced item.
    CQvRecord::PurgeDeletedRecords();

    // Same class: silently moved.
    CWindowInfo quiet;
    quiet.SetRootSource(doc.Root());
    quiet.SetMainSource(pNew);
    quiet.SetColumn(0, F_INT);
    quiet.SetColumnDestination(0, new CRecordingDestination);
    auto* pSame = new CTestItemB;
    // ReplaceRecord leaves the old record to the caller, which deletes it at the end.
    doc.Items().ReplaceRecord(pNew, pSame, 1, 1, F_KIND);
    EXPECT_EQ(quiet.GetMainSource(), pSame);
    EXPECT_TRUE(quiet.messages.empty());
    delete pNew;
}

// The schema number in the stream must stay with the object after reading, so that later code can
// tell which layout it came from.
TEST(DataSourceTest, ReadingKeepsTheStoredSchema)
{
    CMemFile file;
    {
        // The block ends the writing archive before the same file is read.
        CQvDataSource source;
        CArchive out(&file, CArchive::store);
        out.WriteObject(&source);
        out.Close();
    }
    // Nineteen bytes: tag, schema and name length with two each, and the 13 letters of the class
    // name.
    const std::string_view bytes = file.Bytes();
    // A new-class tag naming "CQvDataSource" with schema 510, and no data.
    ASSERT_EQ(bytes.size(), 2u + 2u + 2u + 13u);
    // Low byte first: 0x01FE is 510.
    EXPECT_EQ(bytes.substr(2, 2), std::string_view("\xFE\x01", 2));

    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    std::unique_ptr<CObject> pRead(in.ReadObject(RUNTIME_CLASS(CQvDataSource)));
    in.Close();
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(static_cast<CQvDataSource*>(pRead.get())->GetStoredSchema(), 510u);
    // An object that was not read from a stream has all bits set here.
    EXPECT_EQ(CQvDataSource().GetStoredSchema(), 0xFFFFFFFFu);
}

// GetChangeView makes the view of a kind when it is first asked for; with TRUE it just looks. The
// count runs up to the highest kind, so kind 5 makes it 6 although 2 to 4 were not asked for.
TEST(ChangeViewTest, KindsOnDemand)
{
    CQvRecordList source;
    source.GetChangeView(0);
    source.GetChangeView(1);
    EXPECT_EQ(source.GetChangeView(5, TRUE), nullptr);
    EXPECT_EQ(source.GetChangeViewCount(), 2);
    CQvChangeView* pView = source.GetChangeView(5);
    EXPECT_EQ(source.GetChangeViewCount(), 6);
    EXPECT_EQ(pView->GetViewKind(), 5);
    EXPECT_EQ(source.GetChangeView(5), pView);
    EXPECT_FALSE(pView->CanPaste()); // no formats
    pView->AddClipboardFormat(0xC001);
    EXPECT_FALSE(pView->CanPaste()); // a plain source copies nothing
    delete pView;                    // leaves its source
    EXPECT_EQ(source.GetChangeView(5, TRUE), nullptr);
    EXPECT_TRUE(source.RemoveAllChangeViews(true));
}

// The second argument of InsertChild is the view to insert behind: the parent itself means first
// place, none means last. With SetOwnsDescendants the root deletes what is removed from it,
// together with everything below.
TEST(ChangeViewTest, TreeLinks)
{
    auto* pRoot = new CQvChangeView;
    pRoot->SetOwnsDescendants(TRUE);
    auto* a = new CQvChangeView;
    auto* b = new CQvChangeView;
    pRoot->InsertChild(a);
    pRoot->InsertChild(b);
    const auto children = [&] {
        std::vector<CQvChangeView*> v;
        for (CQvChangeView* p = pRoot->GetFirstChild(); p; p = p->GetNextSibling())
            v.push_back(p);
        return v;
    };
    auto* first = new CQvChangeView;
    EXPECT_TRUE(pRoot->InsertChild(first, pRoot));
    auto* middle = new CQvChangeView;
    EXPECT_TRUE(pRoot->InsertChild(middle, a));
    EXPECT_EQ(children(), (std::vector<CQvChangeView*>{first, a, middle, b}));
    auto* grandchild = new CQvChangeView;
    middle->InsertChild(grandchild);
    EXPECT_TRUE(pRoot->IsAncestorOf(grandchild));

    CQvChangeView stranger;
    EXPECT_FALSE(pRoot->RemoveChild(&stranger));
    // The refusal matters for ownership too: stranger lives on the stack and must not end up in a
    // tree that deletes its views.
    EXPECT_FALSE(a->InsertChild(&stranger, b)); // b is no descendant of a
    EXPECT_TRUE(pRoot->RemoveChild(middle));    // deleted with its child
    EXPECT_EQ(children(), (std::vector<CQvChangeView*>{first, a, b}));
    // The removal has to join the neighbours in both directions; the walk above follows the
    // forward links alone.
    EXPECT_EQ(a->GetNextSibling(), b);
    EXPECT_EQ(b->GetPrevSibling(), a);
    EXPECT_EQ(pRoot->GetLastChild(), b);
    delete pRoot; // deletes the rest
}

// Putting a view behind itself or inserting it anew must not link it to itself. The views live on
// the stack, so this root is not told to own them.
TEST(ChangeViewTest, AChildInsertedAgainMovesAndStaysLinked)
{
    CQvChangeView root;
    CQvChangeView a;
    CQvChangeView b;
    const auto children = [&] {
        std::vector<CQvChangeView*> v;
        // The bound of five ends the walk if a wrong link has made a ring.
        for (CQvChangeView* p = root.GetFirstChild(); p && v.size() < 5; p = p->GetNextSibling())
            v.push_back(p);
        return v;
    };
    root.InsertChild(&a);
    EXPECT_TRUE(root.InsertChild(&a)) << "the only child, again at the end";
    EXPECT_EQ(children(), (std::vector<CQvChangeView*>{&a}));
    root.InsertChild(&b);
    EXPECT_TRUE(root.InsertChild(&b)) << "the last child, again at the end";
    EXPECT_EQ(children(), (std::vector<CQvChangeView*>{&a, &b}));
    EXPECT_TRUE(root.InsertChild(&a, &b)) << "moved behind its sibling";
    EXPECT_EQ(children(), (std::vector<CQvChangeView*>{&b, &a}));
    EXPECT_TRUE(root.InsertChild(&a, &a)) << "after itself: stays";
    EXPECT_EQ(children(), (std::vector<CQvChangeView*>{&b, &a}));
    EXPECT_EQ(root.GetLastChild(), &a);
    EXPECT_EQ(a.GetPrevSibling(), &b);
    // Taken out before the local views are destroyed.
    root.RemoveChild(&a);
    root.RemoveChild(&b);
}

TEST(ChangeViewTest, NodesImagesAndPassiveViews)
{
    class CImageNode : public CQmtTreeNode {
    public:
        void SetItemImage(int nImage, int nSelected) override { images.emplace_back(nImage, nSelected); }
        std::vector<std::pair<int, int>> images;
    };
    // AddTreeNode gets its node from this source, which lets the test record the images set on it.
    class CNodeSource : public CQvRecordList {
    public:
        CQmtTreeNode* CreateTreeNode(void*) override { return new CImageNode; }
    } source;
    CQvChangeView* pView = source.GetChangeView(0);
    auto* pNode = static_cast<CImageNode*>(pView->AddTreeNode());
    EXPECT_EQ(pNode->GetChangeView(), pView);
    pView->SetImage(12);
    pView->SetImage(12);
    // The number given is the selected image and the one before it the normal image. The repeated
    // call changes nothing and is not passed on.
    EXPECT_EQ(pNode->images, (std::vector<std::pair<int, int>>{{11, 12}}));

    EXPECT_TRUE(pView->HasOwnView());
    pView->SetAlfaFlags(CQvChangeView::alfaNoOwnView, TRUE);
    EXPECT_FALSE(pView->HasOwnView());

    // The views go, but the node survives with its link cleared, and so the test deletes it.
    source.RemoveAllChangeViews(true);
    EXPECT_EQ(pNode->GetChangeView(), nullptr);
    delete pNode;
}

// A view that leaves during the walk is no longer told, though it was there at the start, and the
// view passed as sender is left out.
TEST(DocumentTest, MessagesReachViewsOverASnapshot)
{
    CTestDocument doc;
    CRecordingView a;
    CRecordingView b;
    CRecordingView c;
    for (CRecordingView* p : {&a, &b, &c})
        p->SetDocument(&doc);
    a.onMessage = [&](UINT) { b.SetDocument(nullptr); }; // b leaves during the walk
    doc.SendMessageToViews(QVM_REFRESH, 0, 0, &c);
    EXPECT_EQ(a.messages.size(), 1u);
    EXPECT_TRUE(b.messages.empty());
    EXPECT_TRUE(c.messages.empty());

    a.onMessage = nullptr;
    doc.SetCalcStatus(3);
    // The first entry is left from the message above. The new status sends the other two, with its
    // number as WPARAM of the first of them.
    EXPECT_EQ(a.Numbers(), (std::vector<UINT>{QVM_REFRESH, QVM_CALCSTATUS, QVM_REFRESHTREE}));
    EXPECT_EQ(std::get<1>(a.messages[1]), WPARAM(3));
}

} // namespace
