// Records reach their document only through its sink: a change marks it
// modified and masks its status, the tree's changes are announced through
// it, the undo list restores it through it, and a record without a sink
// tells nobody. The recording sink below is no document at all, so a
// notice that went round the sink would not be seen.
#include "RecordTestSupport.h"

#include "framework/records/QvRecordSink.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "resources/framework_resourcesIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Answers the records from plain public fields that a test sets beforehand and reads afterwards.
// The three tree calls append text to one vector, so a test can check their order as well as their
// number.
class CRecordingSink : public CQvRecordSink {
public:
    virtual ~CRecordingSink() = default;
    // Null although a sink is attached, which lets the tests tell GetSink from GetDocument.
    CQmtDocument* GetSinkDocument() override { return nullptr; }
    BOOL GetSinkFormatFlags(DWORD& rFlags) override
    {
        rFlags = dwFormatFlags;
        return TRUE;
    }
    int GetSinkFileVersion() const override { return nFileVersion; }
    BOOL IsSinkSiblingFile() override { return bSibling; }
    BOOL IsSinkFileNewer() const override { return FALSE; }
    CQvRecord* GetSinkRootRecord() const override { return pRoot; }
    CQvUndoList* GetSinkUndoList() const override { return pUndo; }
    BOOL IsSinkModified() const override { return bModified; }
    void SetSinkModified(BOOL bOn) override { bModified = bOn; }
    DWORD GetSinkCalcStatus() const override { return dwStatus; }
    void SetSinkCalcStatus(DWORD dwNew) override { dwStatus = dwNew; }
    void OnTreeChangeBegin(WPARAM wParam) override { notices.push_back("begin " + std::to_string(wParam)); }
    void OnTreeChangeEnd(WPARAM wParam) override { notices.push_back("end " + std::to_string(wParam)); }
    void OnTreeChanged() override { notices.push_back("tree"); }

    // These three defaults differ from what a record without a sink answers (0, 0 and FALSE), so a
    // test that sees 0x10, 7 or TRUE knows that the sink was asked.
    DWORD dwFormatFlags = 0x10;
    int nFileVersion = 7;
    BOOL bSibling = TRUE;
    CQvRecord* pRoot = nullptr;
    CQvUndoList* pUndo = nullptr;
    BOOL bModified = FALSE;
    DWORD dwStatus = 0;
    std::vector<std::string> notices;
};

// Ties one sink, one undo list and one small record tree together, with a single item already in
// the root's list.
class RecordSinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The link goes both ways: the undo list restores the sink's state, and the records find
        // the undo list by asking the sink.
        undo.SetDocument(&sink);
        sink.pUndo = &undo;
        sink.pRoot = &root;
        root.SetDocumentTree(&sink);
        item = static_cast<CTestItem*>(root.m_items.GetRecordAt(root.m_items.AddTail()));
        // Adding the item has already marked the sink and left a "tree" notice, so both are reset
        // to give each test a clean start.
        sink.bModified = FALSE;
        sink.notices.clear();
    }
    void TearDown() override
    {
        undo.Clear();
        CQvRecord::PurgeDeletedRecords();
    }

    // Members are destroyed in reverse order: the root with its records goes first, then the undo
    // list, and the sink they both point to goes last.
    CRecordingSink sink;
    CQvUndoList undo;
    CTestRoot root;
    CTestItem* item = nullptr;
};

TEST_F(RecordSinkTest, TheRecordsAskTheirDocumentThroughIt)
{
    // The list is a data source of its own, so it is asked alongside the root and the item.
    for (CQvDataSource* pSource : {static_cast<CQvDataSource*>(&root), static_cast<CQvDataSource*>(&root.m_items),
                                   static_cast<CQvDataSource*>(item)}) {
        EXPECT_EQ(pSource->GetSink(), &sink);
        EXPECT_EQ(pSource->GetDocument(), nullptr); // the sink has no document behind it
        EXPECT_EQ(pSource->GetFileVersion(), 7);
        EXPECT_TRUE(pSource->IsSiblingDocument());
        EXPECT_EQ(pSource->GetRootRecord(), &root);
        // Starts at 0, so the 0x10 below can only have been written by the call.
        DWORD dwFlags = 0;
        EXPECT_TRUE(pSource->GetFormatFlags(dwFlags));
        EXPECT_EQ(dwFlags, 0x10u);
        EXPECT_FALSE(pSource->HasViewData());
        // HasViewData follows the sink's status: 1 gives true, and the 0 set before the call above
        // gave false.
        sink.dwStatus = 1;
        EXPECT_TRUE(pSource->HasViewData());
        sink.dwStatus = 0;
    }
}

TEST_F(RecordSinkTest, AChangeMarksTheSinkModifiedAndMasksItsStatus)
{
    // A nonzero start makes the masking visible: 6 masked with no bits kept gives 0.
    sink.dwStatus = 6;
    item->SetFieldInt(3, F_COUNT);
    EXPECT_TRUE(sink.bModified);
    EXPECT_EQ(sink.dwStatus, 0u); // the default owner list keeps no bit

    // A new record marks it too.
    sink.bModified = FALSE;
    sink.dwStatus = 6;
    root.m_items.AddTail();
    EXPECT_TRUE(sink.bModified);
    EXPECT_EQ(sink.dwStatus, 0u);

    // With the notices off nothing reaches it.
    sink.bModified = FALSE;
    sink.dwStatus = 6;
    {
        // The inner block ends the scope before the checks, so only the field change runs with
        // notices off.
        const CQvDataSource::CNoticeScope off(false);
        item->SetFieldInt(4, F_COUNT);
    }
    EXPECT_FALSE(sink.bModified);
    EXPECT_EQ(sink.dwStatus, 6u);
}

TEST_F(RecordSinkTest, TheTreeChangesAreAnnouncedThroughIt)
{
    root.m_items.AddTail();
    EXPECT_EQ(sink.notices, (std::vector<std::string>{"tree"}));

    sink.notices.clear();
    // Takes away the record just added behind the item, so the item itself is still there for
    // ChangeKind below.
    root.m_items.RemoveAt(1, 0, nullptr);
    EXPECT_EQ(sink.notices, (std::vector<std::string>{"begin 1", "tree", "end 1"}));

    sink.notices.clear();
    // The item already has kind 0, so the same record comes back. The begin and end pair is still
    // sent, but with no "tree" between them.
    EXPECT_EQ(item->ChangeKind(0, F_KIND), item);
    EXPECT_EQ(sink.notices, (std::vector<std::string>{"begin 0", "end 0"}));
}

TEST_F(RecordSinkTest, UndoPutsTheSinkBack)
{
    // Set before the action opens, so undo has a status other than 0 to bring back; the modified
    // flag is still FALSE from SetUp.
    sink.dwStatus = 6;
    undo.BeginAction(IDS_ACTION_WRITE_DATA);
    item->SetFieldInt(5, F_COUNT);
    undo.EndAction();
    EXPECT_TRUE(sink.bModified);
    EXPECT_EQ(sink.dwStatus, 0u);

    // One undo restores three things: the count from 5 to 0, the modified flag to FALSE and the
    // status from 0 to 6.
    undo.Undo();
    EXPECT_EQ(item->m_count, 0);
    EXPECT_FALSE(sink.bModified);
    EXPECT_EQ(sink.dwStatus, 6u);

    undo.Redo();
    EXPECT_EQ(item->m_count, 5);
    EXPECT_TRUE(sink.bModified);
    EXPECT_EQ(sink.dwStatus, 0u);

    // An action scope finds the undo list through the sink.
    {
        // Only the sink is passed in; the scope gets the list from GetSinkUndoList, which SetUp
        // pointed at this fixture's list.
        CQvUndoActionScope action(&sink, IDS_ACTION_WRITE_DATA);
        item->SetFieldInt(6, F_COUNT);
        action.Commit();
    }
    // The redone action and the committed one make 2; an action that missed the list would leave
    // 1.
    EXPECT_EQ(undo.GetUndoCount(), 2);
}

TEST(RecordWithoutSinkTest, TellsNobodyAndAnswersForNoDocument)
{
    // SetDocumentTree is not called here, so neither the root nor its item has a sink.
    CTestRoot root;
    auto* pItem = static_cast<CTestItem*>(root.m_items.GetRecordAt(root.m_items.AddTail()));
    pItem->SetFieldInt(3, F_COUNT);
    EXPECT_EQ(pItem->m_count, 3);
    EXPECT_EQ(root.m_items.GetCount(), 1);
    // Even the root gets null from GetRootRecord, since that answer comes from the sink and not
    // from the tree.
    for (CQvDataSource* pSource : {static_cast<CQvDataSource*>(&root), static_cast<CQvDataSource*>(pItem)}) {
        EXPECT_EQ(pSource->GetSink(), nullptr);
        EXPECT_EQ(pSource->GetDocument(), nullptr);
        EXPECT_EQ(pSource->GetFileVersion(), 0);
        EXPECT_FALSE(pSource->IsSiblingDocument());
        EXPECT_EQ(pSource->GetRootRecord(), nullptr);
        // Starts at 0xFF to show that the call succeeds and writes 0 itself, rather than leaving
        // the variable alone.
        DWORD dwFlags = 0xFF;
        EXPECT_TRUE(pSource->GetFormatFlags(dwFlags));
        EXPECT_EQ(dwFlags, 0u);
        EXPECT_FALSE(pSource->HasViewData());
    }
    CQvRecord::PurgeDeletedRecords();
}

TEST(RecordSinkOfArchiveTest, OnlyADocumentOfRecordsIsASink)
{
    CTestDocument records;
    CDocument plain;
    struct Case {
        CDocument* pDocument;
        CQvRecordSink* pSink;
        CQmtDocument* pQmt;
    };
    // The records document converts to both pointer types, and each expected pointer is converted
    // by the compiler. The comparison therefore holds even if the two bases lie at different
    // addresses within the object.
    for (const Case& c : {Case{nullptr, nullptr, nullptr}, Case{&plain, nullptr, nullptr},
                          Case{&records, &records, &records}}) {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = c.pDocument;
        EXPECT_EQ(CQvDataSource::SinkOf(ar), c.pSink);
        EXPECT_EQ(CQvDataSource::DocumentOf(ar), c.pQmt);
    }
}

} // namespace
