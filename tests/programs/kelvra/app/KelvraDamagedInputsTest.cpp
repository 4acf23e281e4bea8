// The damaged inputs kept for the steel beam/column program: a material
// block that the material's fields take, but whose self-weight loads would
// lie outside the loads' limits, pasted as the tree pastes it, is refused
// with the paste message and changes nothing; the document saves and opens
// as before, and its own material pastes back.
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/kelvra/model/KelvraClipboard.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "statics/model/GenMatQvRec.h"
#include "tests/framework/RecordTreeText.h"
#include "tests/programs/kelvra/app/KelvraAppTestSupport.h"
#include "tests/framework/tree/PasteFailedText.h"
#include "tests/support/DamagedInputs.h"

#include <memory>

namespace {

// The data on the clipboard under the format, pasted onto the source's node
// of the tree.
void PasteOnto(CQvStaalBjelkeTreeCView& tree, CQvDataSource* pSource, UINT nFormat, const std::vector<BYTE>& block)
{
    COleDataSource data;
    data.CacheGlobalData(nFormat, block);
    data.SetClipboard();
    ASSERT_TRUE(tree.SelectSourceItem(pSource, 0));
    tree.OnEditPaste();
    CUiTest::ProcessEvents();
}

} // namespace

TEST_F(KelvraAppTest, AMaterialBlockWhoseSelfWeightNoFileHoldsIsRefused)
{
    ASSERT_TRUE(Start());
    const std::filesystem::path path = Dir() / "grown.qvh";
    std::filesystem::copy_file(DamagedInput("kelvra-grown-calc-base.qvh"), path);
    ASSERT_NE(m_app.OpenDocumentFile(path.c_str()), nullptr);
    CQvVuradeelkDoc* pDocument = Document();
    ASSERT_NE(pDocument, nullptr);
    CStaalBjelkeQvRec* pRun = pDocument->GetSteelRun();
    CQvRecord* pMaterial = pRun->GetMaterial();
    ASSERT_NE(pMaterial, nullptr);
    const SKeptBlock kept = KeptBlock("kelvra-material-block-selfweight.blk", 2);
    ASSERT_EQ(kept.prefix.at(0), 7) << "a block of the material";
    const UINT nFormat = CKelvraClipboard::Format(CKelvraClipboard::material);
    const std::vector<std::string> before = RecordTreeLines(pRun);
    const int nUndo = pDocument->GetUndoList()->GetUndoCount();

    m_boxes.ClearRecords();
    ASSERT_NO_FATAL_FAILURE(PasteOnto(*Tree(), pMaterial, nFormat, kept.block));
    EXPECT_EQ(Shown(), std::vector<std::string>{kPasteFailed});
    EXPECT_TRUE(SameRecordTree(before, RecordTreeLines(pRun)));
    EXPECT_EQ(pDocument->GetUndoList()->GetUndoCount(), nUndo);
    EXPECT_FALSE(pDocument->IsModified());

    // The document's own material pastes back and changes nothing either.
    const std::unique_ptr<COleDataSource> pOwn(pMaterial->CopyToClipboard());
    ASSERT_TRUE(pOwn && pOwn->GetBlock(nFormat));
    m_boxes.ClearRecords();
    ASSERT_NO_FATAL_FAILURE(PasteOnto(*Tree(), pMaterial, nFormat, *pOwn->GetBlock(nFormat)));
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_TRUE(SameRecordTree(before, RecordTreeLines(pRun)));

    // As it is, the document saves and opens again.
    const std::filesystem::path saved = Dir() / "saved.qvh";
    ASSERT_TRUE(pDocument->OnSaveDocument(saved.c_str()));
    pDocument->OnCloseDocument();
    CUiTest::ProcessEvents();
    ASSERT_NE(m_app.OpenDocumentFile(saved.c_str()), nullptr);
    ASSERT_NE(Document(), nullptr);
    EXPECT_TRUE(SameRecordTree(before, RecordTreeLines(Document()->GetSteelRun())));
}
