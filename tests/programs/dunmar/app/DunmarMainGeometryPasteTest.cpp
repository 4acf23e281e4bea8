// The calculated example's main geometry pasted onto itself: the whole
// geometry, as the tree pastes it; in the span grid, cells that hold the
// values pasted. What the whole paste leaves saves to a file that opens
// again; a grid paste that changes no value keeps the results.
#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "beamviews/tables/StavKBSpreadControl.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoList.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/forms/ClipboardText.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/framework_resourcesIds.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/StavQvElem.h"
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

} // namespace

class DunmarMainGeometryPasteTest : public DunmarAppTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenTheExample()); }
    CStavKBSpreadControl* SpanGrid() const
    {
        auto* pView = Frame() ? dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetAlfaView()) : nullptr;
        return pView ? pView->GetSpanGrid() : nullptr;
    }
    std::vector<std::string> Cells(long nCol, long nRow, long nToCol, long nToRow) const
    {
        std::vector<std::string> cells;
        for (long nR = nRow; nR <= nToRow; ++nR)
            for (long nC = nCol; nC <= nToCol; ++nC)
                cells.push_back(static_cast<const char*>(SpanGrid()->GetCellText(nC, nR)));
        return cells;
    }
};

// The main geometry copied and pasted back onto the run as the tree pastes
// it (one action "Lim inn") gives spans that carry no results of the spans
// they replace: saved, the example opens again, and so does it after an
// undo and a redo of the paste.
TEST_F(DunmarMainGeometryPasteTest, TheExampleWithItsMainGeometryPastedBackSavesAndOpens)
{
    CQvRecordList* pMembers = Document()->GetSteelRun()->List(QVL_MEMBERS);
    const std::unique_ptr<COleDataSource> pData(pMembers->CopyToClipboard());
    ASSERT_TRUE(pData);
    COleDataObject object;
    object.AttachSource(*pData);
    {
        CQvUndoActionScope action(Document(), IDS_ACTION_PASTE);
        pMembers->PasteFromClipboard(&object);
        action.Commit();
    }
    ASSERT_EQ(Shown(), Texts{});
    ASSERT_EQ(Document()->GetUndoList()->GetUndoName(), UINT(IDS_ACTION_PASTE));
    const std::filesystem::path pasted = Dir() / "pasted.qvb";
    ASSERT_TRUE(Document()->DoSave(pasted.c_str())) << ::testing::PrintToString(Shown());
    Document()->GetUndoList()->Undo();
    Document()->GetUndoList()->Redo();
    const std::filesystem::path redone = Dir() / "redone.qvb";
    ASSERT_TRUE(Document()->DoSave(redone.c_str())) << ::testing::PrintToString(Shown());
    Document()->OnCloseDocument();
    CUiTest::ProcessEvents();

    for (const std::filesystem::path& path : {pasted, redone}) {
        SCOPED_TRACE(path.filename());
        m_boxes.ClearRecords();
        auto* pDocument = dynamic_cast<CQvVuradeelkDoc*>(m_app.OpenDocumentFile(path.c_str()));
        ASSERT_NE(pDocument, nullptr) << ::testing::PrintToString(Shown());
        EXPECT_EQ(pDocument->GetSteelRun()->List(QVL_MEMBERS)->GetCount(), 3);
        pDocument->OnCloseDocument();
        CUiTest::ProcessEvents();
    }
}

// In the span grid of the calculated example, cells copied and pasted back
// where they came from change no value: the results stay, and there is no
// step to undo (the length of span 1; three cells of a row; the whole
// grid). A length that differs, pasted, is stored as one step to undo, and
// the results go.
TEST_F(DunmarMainGeometryPasteTest, ASpanGridPasteOfTheValuesHeldKeepsTheResults)
{
    Choose('d', "&Hovedgeometri");
    ASSERT_NE(SpanGrid(), nullptr);
    const DWORD dwStatus = Document()->GetCalcStatus();
    ASSERT_NE(dwStatus & CQmtDocument::kDesignResults, 0U);
    Document()->SetModifiedFlag(FALSE); // as if just saved
    const long nCols = SpanGrid()->GetColCount();
    const long nRows = Document()->GetSteelRun()->List(QVL_MEMBERS)->GetCount();
    const struct {
        const char* pszName;
        long nCol, nRow, nToCol, nToRow;
    } kBlocks[] = {
        {"the length of span 1", 1, 1, 1, 1},
        {"three cells", 1, 2, 3, 2},
        {"the whole grid", 1, 1, nCols, nRows},
    };
    for (const auto& block : kBlocks) {
        SCOPED_TRACE(block.pszName);
        const std::vector<std::string> before = Cells(1, 1, nCols, nRows);
        CGridTest::DragCells(SpanGrid(), block.nCol, block.nRow, block.nToCol, block.nToRow);
        SpanGrid()->SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);
        CGridTest::ClickCell(SpanGrid(), block.nCol, block.nRow);
        SpanGrid()->SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
        EXPECT_EQ(Shown(), Texts{});
        EXPECT_EQ(Document()->GetCalcStatus(), dwStatus);
        EXPECT_FALSE(Document()->IsModified());
        EXPECT_EQ(MenuStates('r').front(), "-Kan ikke Angre\tCtrl+Z");
        EXPECT_EQ(Cells(1, 1, nCols, nRows), before);
    }

    QvSetClipboardText("5000\r\n");
    CGridTest::ClickCell(SpanGrid(), 1, 1);
    SpanGrid()->SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
    EXPECT_FLOAT_EQ(Document()->GetSteelRun()->List(QVL_MEMBERS)->GetAt(0)->GetFieldFloat(CStavQvElem::fldLength),
                    5000.0f);
    EXPECT_EQ(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U);
    EXPECT_TRUE(Document()->IsModified());
    EXPECT_EQ(MenuStates('r').front(), "Angre Skrive data\tCtrl+Z");
}

// In the span grid of the calculated example, select all, copy and paste
// with the keys, the active cell in row 2: the paste begins at the
// selection's first cell, so the spans, the supports and the spans the
// loads stand on stay as they were, and nothing is changed. Rows selected
// upwards from row 3 take a pasted length at their first row.
TEST_F(DunmarMainGeometryPasteTest, SelectAllCopyAndPasteWithTheKeysFromRow2ChangeNothing)
{
    Choose('d', "&Hovedgeometri");
    ASSERT_NE(SpanGrid(), nullptr);
    CStatBjelkQvRec* pRun = Document()->GetSteelRun();
    const auto loadSpans = [pRun] {
        std::vector<int> spans;
        CQvRecordList* pCases = pRun->List(QVL_LOADCASES);
        for (int c = 0; c < pCases->GetCount(); ++c) {
            CQvRecordList* pLoads = pCases->GetAt(c)->GetChildListById(QVL_SINGLELOADS);
            for (int i = 0; pLoads && i < pLoads->GetCount(); ++i)
                spans.push_back(pRun->List(QVL_MEMBERS)->IndexOf(
                    pLoads->GetAt(i)->GetFieldRecord(CEnkLastQvRec::fldMember)));
        }
        return spans;
    };
    const DWORD dwStatus = Document()->GetCalcStatus();
    Document()->SetModifiedFlag(FALSE); // as if just saved
    const long nCols = SpanGrid()->GetColCount();
    const long nRows = pRun->List(QVL_MEMBERS)->GetCount();
    const int nNodes = pRun->List(QVL_NODES)->GetCount();
    const std::vector<std::string> before = Cells(1, 1, nCols, nRows);
    const std::vector<int> spansBefore = loadSpans();
    ASSERT_FALSE(spansBefore.empty());

    CGridTest::ClickCell(SpanGrid(), 1, 2);
    CUiTest::PressKey(SpanGrid(), 'A', TRUE);
    CUiTest::PressKey(SpanGrid(), 'C', TRUE);
    CUiTest::PressKey(SpanGrid(), 'V', TRUE);
    CUiTest::ProcessEvents();
    EXPECT_EQ(Shown(), Texts{});
    EXPECT_EQ(pRun->List(QVL_MEMBERS)->GetCount(), nRows);
    EXPECT_EQ(pRun->List(QVL_NODES)->GetCount(), nNodes);
    EXPECT_EQ(Cells(1, 1, nCols, nRows), before);
    EXPECT_EQ(loadSpans(), spansBefore);
    EXPECT_EQ(Document()->GetCalcStatus(), dwStatus);
    EXPECT_FALSE(Document()->IsModified());

    CGridTest::ClickCell(SpanGrid(), 1, 3);
    CGridTest::ClickCell(SpanGrid(), 0, 2, true);
    QvSetClipboardText("6000\n");
    CUiTest::PressKey(SpanGrid(), 'V', TRUE);
    CUiTest::ProcessEvents();
    EXPECT_EQ(Shown(), Texts{});
    EXPECT_FLOAT_EQ(pRun->List(QVL_MEMBERS)->GetAt(1)->GetFieldFloat(CStavQvElem::fldLength), 6000.0f);
    EXPECT_EQ(Cells(1, 3, nCols, 3), std::vector<std::string>(before.begin() + 2 * nCols, before.begin() + 3 * nCols));
    EXPECT_EQ(pRun->List(QVL_MEMBERS)->GetCount(), nRows);
}
