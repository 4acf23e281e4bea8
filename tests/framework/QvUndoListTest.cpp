// The undo list: its limit of one hundred actions, undo and redo, the document's
// state put back, locks, cancelled and nested actions, the action scope.
#include "RecordTestSupport.h"

#include "framework/undo/QvUndoAction.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoHeldAction.h"
#include "framework/undo/QvUndoReplaceRecordList.h"
#include "resources/framework_resourcesIds.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class UndoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        item = static_cast<CTestItem*>(doc.Items().GetRecordAt(doc.Items().AddTail()));
        doc.SetModifiedFlag(FALSE);
    }
    void Edit(int nValue)
    {
        undo.BeginAction(IDS_ACTION_WRITE_DATA);
        item->SetFieldInt(nValue, F_COUNT);
        undo.EndAction();
    }

    CTestDocument doc;
    CQvUndoList& undo = *doc.GetUndoList();
    CTestItem* item = nullptr;
};

TEST_F(UndoTest, KeepsAtMostOneHundredActions)
{
    for (int i = 1; i <= 101; ++i)
        Edit(i);
    EXPECT_EQ(undo.GetUndoCount(), 100);
    while (undo.GetUndoCount() > 0)
        undo.Undo();
    EXPECT_EQ(item->m_count, 1); // the first command cannot be undone
    EXPECT_EQ(undo.GetRedoCount(), 100);
}

TEST_F(UndoTest, EmptyActionsAndRedoStack)
{
    Edit(1);
    Edit(2);
    undo.Undo();
    EXPECT_EQ(undo.GetRedoName(), IDS_ACTION_WRITE_DATA);
    undo.BeginAction(IDS_ACTION_INSERT); // changes nothing
    undo.EndAction();
    EXPECT_EQ(undo.GetRedoCount(), 1);
    EXPECT_EQ(undo.GetUndoName(), IDS_ACTION_WRITE_DATA);
    Edit(3); // a new command drops the redo steps
    EXPECT_EQ(undo.GetRedoCount(), 0);

    undo.Clear();
    undo.Undo(); // empty stacks: nothing happens
    undo.Redo();
    EXPECT_EQ(item->m_count, 3);
    EXPECT_EQ(undo.GetUndoName(), 0u);
}

TEST_F(UndoTest, RedoAfterUndoRecordsTheInverse)
{
    item->m_float = 1.5f;
    undo.BeginAction(IDS_ACTION_WRITE_DATA);
    item->SetFieldFloat(2.5f, F_FLOAT);
    undo.EndAction();
    undo.Undo();
    EXPECT_EQ(item->m_float, 1.5f);
    undo.Redo();
    EXPECT_EQ(item->m_float, 2.5f);
    undo.Undo();
    EXPECT_EQ(item->m_float, 1.5f);
}

TEST_F(UndoTest, ModifiedFlagAndStatusAreRestored)
{
    doc.SetCalcStatus(6);
    Edit(5);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetCalcStatus(), 0u);
    undo.Undo();
    EXPECT_FALSE(doc.IsModified()); // open, edit, undo
    EXPECT_EQ(doc.GetCalcStatus(), 6u);
    undo.Redo();
    EXPECT_TRUE(doc.IsModified());

    // A save in between: undoing leaves the document changed against the file.
    doc.SetModifiedFlag(FALSE);
    doc.OnSaved();
    undo.Undo();
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(UndoTest, Locks)
{
    {
        CQvUndoList::CActionLock actionLock(undo);
        EXPECT_FALSE(undo.BeginAction(IDS_ACTION_WRITE_DATA));
    }
    undo.BeginAction(IDS_ACTION_WRITE_DATA);
    {
        CQvUndoList::CItemLock itemLock(undo);
        item->SetFieldInt(4, F_COUNT);
        EXPECT_EQ(undo.GetOpenAction()->GetItemCount(), 0);
    }
    EXPECT_TRUE(doc.IsModified());
    undo.EndAction();
    EXPECT_EQ(undo.GetUndoCount(), 0);
    EXPECT_EQ(undo.GetItemLock(), 0);
    EXPECT_EQ(undo.GetActionLock(), 0);
}

TEST_F(UndoTest, CancelRollsBack)
{
    undo.BeginAction(IDS_ACTION_WRITE_DATA);
    item->SetFieldInt(4, F_COUNT);
    doc.Items().AddTail();
    undo.CancelAction();
    EXPECT_EQ(item->m_count, 0);
    EXPECT_EQ(doc.Items().GetCount(), 1);
    EXPECT_EQ(undo.GetUndoCount(), 0);
    EXPECT_EQ(undo.GetRedoCount(), 0);
    EXPECT_EQ(undo.GetState(), CQvUndoList::idle);
}

// A value stored again records no item but marks the document modified:
// cancelling puts the modified flag and the calculation status back.
TEST_F(UndoTest, CancelWithoutItemsRestoresTheDocumentState)
{
    doc.SetModifiedFlag(FALSE);
    const DWORD dwStatus = doc.GetCalcStatus();
    undo.BeginAction(IDS_ACTION_WRITE_DATA);
    item->SetFieldInt(item->m_count, F_COUNT);
    doc.SetCalcStatus(dwStatus ^ 2);
    undo.CancelAction();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetCalcStatus(), dwStatus);
}

TEST_F(UndoTest, NestedBeginRollsTheOpenActionBack)
{
    undo.BeginAction(IDS_ACTION_WRITE_DATA);
    item->SetFieldInt(4, F_COUNT);
    EXPECT_DEBUG_DEATH(
        {
            undo.BeginAction(IDS_ACTION_INSERT);
            EXPECT_EQ(item->m_count, 0);
        },
        "already open");
    undo.CancelAction();
}

TEST_F(UndoTest, ReplacedListKeptByADyingItem)
{
    auto* pFlagged = new CQvRecordList;
    pFlagged->SetDeletedByOwner(TRUE);
    auto* pPlain = new CQvRecordList;
    auto* pNew = new CQvRecordList;
    pNew->SetDeletedByOwner(TRUE);
    CQvRecordList* pHolder = pFlagged;
    CTestRoot& root = *doc.Root();
    root.AddSubList(pFlagged);

    undo.BeginAction(IDS_ACTION_WRITE_DATA);
    EXPECT_TRUE(root.ReplaceSubList(pFlagged, pNew, &pHolder, nullptr, nullptr));
    undo.EndAction();
    EXPECT_EQ(pHolder, pNew);
    EXPECT_EQ(pFlagged->GetOwnerRecord(), nullptr);
    undo.Undo();
    EXPECT_EQ(pHolder, pFlagged);
    EXPECT_EQ(pFlagged->GetOwnerRecord(), &root);
    undo.Clear(); // the redo item keeps pNew, flagged: deleted (LeakSanitizer checks)

    // An unflagged list is only let go; its owner keeps it.
    {
        CQvUndoReplaceRecordList item2(&root, pPlain, pFlagged, &pHolder, nullptr, nullptr);
    }
    delete pPlain;
}

// Insert records, edit them, remove one; undo everything and redo it.
TEST_F(UndoTest, Scenario)
{
    CQvRecordList& list = doc.Items();
    struct Row {
        int count;
        CString name;
        CQvRecord* ref;
    };
    const auto state = [&] {
        std::vector<Row> rows;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            auto* p = static_cast<CTestItem*>(list.GetNextRecord(pos));
            rows.push_back({p->m_count, p->m_name, p->m_ref.m_pRecord});
        }
        return rows;
    };
    const auto same = [](const std::vector<Row>& a, const std::vector<Row>& b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].count != b[i].count || !(a[i].name == b[i].name) || a[i].ref != b[i].ref)
                return false;
        return true;
    };
    const auto before = state();

    undo.BeginAction(IDS_ACTION_INSERT);
    auto* a = static_cast<CTestItem*>(list.GetRecordAt(list.AddTail()));
    auto* b = static_cast<CTestItem*>(list.GetRecordAt(list.InsertBeforeIndex(0)));
    undo.EndAction();
    undo.BeginAction(IDS_ACTION_WRITE_DATA);
    a->PutFieldString("A", QVP_USERENTRY, nullptr, F_NAME);
    b->PutFieldInt(3, QVP_USERENTRY, nullptr, F_COUNT);
    a->SetFieldRecord(b, F_REF);
    undo.EndAction();
    undo.BeginAction(IDS_ACTION_DELETE);
    list.RemoveAt(0, 0, nullptr); // b, to which a refers
    undo.EndAction();
    const auto after = state();
    EXPECT_EQ(a->GetFieldRecord(F_REF), nullptr);

    while (undo.GetUndoCount() > 0)
        undo.Undo();
    EXPECT_TRUE(same(state(), before));
    EXPECT_FALSE(doc.IsModified());
    while (undo.GetRedoCount() > 0)
        undo.Redo();
    EXPECT_TRUE(same(state(), after));
    undo.Undo();
    EXPECT_EQ(list.GetAt(0)->GetFieldInt(F_COUNT), 3);
    EXPECT_EQ(a->GetFieldRecord(F_REF), list.GetAt(0));
}

} // namespace

namespace {

TEST_F(UndoTest, ActionScopeCommitsOrRollsBack)
{
    {
        CQvUndoActionScope scope(&undo, IDS_ACTION_WRITE_DATA);
        item->SetFieldInt(7, F_COUNT);
        scope.Commit();
    }
    EXPECT_EQ(undo.GetUndoCount(), 1);

    // A failure half-way: the change is rolled back and no step is left.
    EXPECT_THROW(
        {
            CQvUndoActionScope scope(&undo, IDS_ACTION_WRITE_DATA);
            item->SetFieldInt(8, F_COUNT);
            throw std::runtime_error("half-way");
        },
        std::runtime_error);
    EXPECT_EQ(item->m_count, 7);
    EXPECT_EQ(undo.GetUndoCount(), 1);
    EXPECT_EQ(undo.GetOpenAction(), nullptr);
}

TEST_F(UndoTest, ActionScopeInsideAnOpenActionLeavesItToTheCaller)
{
    undo.BeginAction(IDS_ACTION_WRITE_DATA);
    {
        CQvUndoActionScope inner(&undo, IDS_ACTION_WRITE_DATA);
        EXPECT_FALSE(inner.IsOpen());
        item->SetFieldInt(9, F_COUNT);
        inner.Commit();
    }
    ASSERT_NE(undo.GetOpenAction(), nullptr);
    undo.EndAction();
    EXPECT_EQ(item->m_count, 9);
    EXPECT_EQ(undo.GetUndoCount(), 1);

    CQvUndoActionScope none(static_cast<CQvUndoList*>(nullptr), IDS_ACTION_WRITE_DATA);
    EXPECT_FALSE(none.IsOpen());
}

TEST_F(UndoTest, ARollBackInsideAnOpenActionTakesBackOnlyItsOwnChanges)
{
    // A paste inside the caller's action fails half-way: what the caller
    // changed before stays, what the paste changed goes, whether the paste
    // cancels or leaves its scope without committing.
    for (const bool bCancel : {true, false}) {
        SCOPED_TRACE(bCancel ? "cancelled" : "left");
        undo.BeginAction(IDS_ACTION_PASTE);
        item->SetFieldInt(4, F_COUNT);
        {
            CQvUndoActionScope inner(&undo, IDS_ACTION_PASTE);
            item->SetFieldInt(5, F_COUNT);
            doc.Items().AddTail();
            if (bCancel)
                inner.Cancel();
        }
        EXPECT_EQ(item->m_count, 4);
        EXPECT_EQ(doc.Items().GetCount(), 1);
        undo.EndAction();
        undo.Undo();
        EXPECT_EQ(item->m_count, 0);
    }

    // Nothing changed before it: the document is as unmodified as it was.
    doc.SetModifiedFlag(FALSE);
    undo.BeginAction(IDS_ACTION_PASTE);
    {
        CQvUndoActionScope inner(&undo, IDS_ACTION_PASTE);
        item->SetFieldInt(6, F_COUNT);
        inner.Cancel();
    }
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(item->m_count, 0);
    undo.EndAction();
    EXPECT_EQ(undo.GetUndoCount(), 0) << "an action that kept nothing is no step";
}

// The action of a dialog pressed OK twice, the first press refused: one
// action and one raise of the lock, both ended once; commit keeps the
// changes of both presses as one step, cancel and leaving take them back.
TEST_F(UndoTest, HeldActionOpensOnceAndPutsTheLockBack)
{
    enum End { commit, cancel, leave };
    for (const End end : {commit, cancel, leave}) {
        SCOPED_TRACE(int(end));
        undo.Clear();
        item->SetFieldInt(0, F_COUNT);
        {
            CQvUndoHeldAction action(&undo, IDS_ACTION_PROPERTIES);
            EXPECT_FALSE(action.IsOpen());
            EXPECT_EQ(undo.GetOpenAction(), nullptr);
            for (const int nValue : {5, 6}) {
                action.Open();
                EXPECT_EQ(undo.GetActionLock(), 1);
                item->SetFieldInt(nValue, F_COUNT);
            }
            ASSERT_NE(undo.GetOpenAction(), nullptr);
            if (end == commit)
                action.Commit();
            else if (end == cancel)
                action.Cancel();
        }
        EXPECT_EQ(undo.GetActionLock(), 0);
        EXPECT_EQ(undo.GetOpenAction(), nullptr);
        EXPECT_EQ(item->m_count, end == commit ? 6 : 0);
        EXPECT_EQ(undo.GetUndoCount(), end == commit ? 1 : 0);
    }
}

} // namespace
