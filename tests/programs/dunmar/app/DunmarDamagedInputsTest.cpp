// The damaged inputs kept for the steel beam program: a cross-section block
// whose profile is wider than any section (2.0e38 m, whose millimetres no
// float holds), pasted onto the first cross-section as the tree pastes it,
// is refused with the paste message and changes nothing; the document saves
// and opens as before.
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/kelvra/model/KelvraClipboard.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "statics/model/StatikkIds.h"
#include "tests/framework/RecordTreeText.h"
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"
#include "tests/framework/tree/PasteFailedText.h"
#include "tests/support/DamagedInputs.h"

#include <filesystem>

namespace {

} // namespace

TEST_F(DunmarAppTest, ACrossSectionBlockWiderThanAnySectionIsRefused)
{
    ASSERT_TRUE(Start());
    const std::filesystem::path path = Dir() / "grown.qvb";
    std::filesystem::copy_file(DamagedInput("dunmar-grown-calc-base.qvb"), path);
    ASSERT_NE(m_app.OpenDocumentFile(path.c_str()), nullptr) << ::testing::PrintToString(Shown());
    CQvVuradeelkDoc* pDocument = Document();
    ASSERT_NE(pDocument, nullptr);
    CStaalBjelkeQvRec* pRun = pDocument->GetSteelRun();
    CQvRecordList* pGeometries = pRun->List(QVL_GEOMETRIES);
    ASSERT_GT(pGeometries->GetCount(), 0);
    CQvRecord* pGeometry = pGeometries->GetAt(0);
    const SKeptBlock kept = KeptBlock("dunmar-block-report-nan.blk", 2);
    ASSERT_EQ(kept.prefix.at(0), 9) << "a block of the first cross-section";
    const UINT nFormat = CKelvraClipboard::Format(CKelvraClipboard::oneGeometry);
    const std::vector<std::string> before = RecordTreeLines(pRun);
    const int nUndo = pDocument->GetUndoList()->GetUndoCount();

    m_boxes.ClearRecords();
    COleDataSource data;
    data.CacheGlobalData(nFormat, kept.block);
    COleDataObject object;
    object.AttachSource(data);
    pGeometry->PasteFromClipboard(&object);
    CUiTest::ProcessEvents();
    EXPECT_EQ(Shown(), std::vector<std::string>{kPasteFailed});
    EXPECT_TRUE(SameRecordTree(before, RecordTreeLines(pRun)));
    EXPECT_EQ(pDocument->GetUndoList()->GetUndoCount(), nUndo);
    EXPECT_FALSE(pDocument->IsModified());

    // As it is, the document saves and opens again.
    const std::filesystem::path saved = Dir() / "saved.qvb";
    ASSERT_TRUE(pDocument->OnSaveDocument(saved.c_str())) << ::testing::PrintToString(Shown());
    pDocument->OnCloseDocument();
    CUiTest::ProcessEvents();
    ASSERT_NE(m_app.OpenDocumentFile(saved.c_str()), nullptr) << ::testing::PrintToString(Shown());
    ASSERT_NE(Document(), nullptr);
    EXPECT_TRUE(SameRecordTree(before, RecordTreeLines(Document()->GetSteelRun())));
}
