// The grid wrapper: a grid of a dialog template, described in the
// template, taken over by the wrapper; its typed operations reach the
// dispatch interface and the grid's events its typed handlers, whose out
// values go back to the grid.
#include "framework/grid/SpreadSheet.h"
#include "platform/core/StringTable.h"
#include "platform/core/VirtualKeys.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/WinApp.h"
#include "resources/test_framework_grid_resourcesIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what reaches the handlers; refuses to leave a cell whose text
// is "nei", drops the character '#' and fills the rows asked for.
class CTestSheet : public CSpreadSheet {
public:
    std::vector<std::string> seen;
    long filledRows = 0;

protected:
    BOOL OnGridLeaveCell(long nCol, long nRow, long nNewCol, long nNewRow, BOOL* pbCancel) override
    {
        SetCol(nCol);
        SetRow(nRow);
        *pbCancel = GetText() == "nei";
        seen.push_back("leave " + std::to_string(nCol) + "," + std::to_string(nRow));
        return TRUE;
    }
    BOOL OnGridKeyPress(short* pnChar) override
    {
        if (*pnChar == '#')
            *pnChar = 0;
        return TRUE;
    }
    BOOL OnGridKeyDown(short* pnKey, short nShift) override
    {
        if (*pnKey == short(VK_F1) && nShift == 0x11)
            seen.push_back("limits");
        return TRUE;
    }
    BOOL OnGridQueryData(long nFirstRow, long nRowCount, long* pnRowsFilled, short, BOOL* pbAtTop, BOOL* pbAtBottom) override
    {
        for (long r = nFirstRow; r < nFirstRow + nRowCount; ++r) {
            SetCol(1);
            SetRow(r);
            SetText(("Stav " + std::to_string(r)).c_str());
        }
        *pnRowsFilled = nRowCount;
        *pbAtTop = nFirstRow == 1;
        *pbAtBottom = nFirstRow + nRowCount > GetRowCount();
        filledRows += nRowCount;
        return TRUE;
    }
    BOOL OnGridTipFetch(long nCol, long nRow, short*, long*, CString* pText, BOOL* pbShowTip) override
    {
        *pText = "Profilens lengde";
        *pbShowTip = nCol == 2;
        return TRUE;
    }
    BOOL OnGridEditMode(long nCol, long nRow, short nMode, BOOL bChanged) override
    {
        seen.push_back("edit " + std::to_string(nMode) + (bChanged ? " changed" : ""));
        return TRUE;
    }
};

class SpreadSheetTest : public testing::Test {
protected:
    CWinApp app{"Rutenett"};
    CResourceModuleScope resources{QvTestGridResources()};
};

TEST_F(SpreadSheetTest, TemplateGridIsDescribedAndTakenOver)
{
    CDialog dialog(IDD_TEST_MEMBERS);
    ASSERT_TRUE(dialog.Create(IDD_TEST_MEMBERS));
    CTestSheet sheet;
    ASSERT_TRUE(sheet.SubclassDlgItem(IDC_TEST_MEMBERS, &dialog));
    EXPECT_EQ(dialog.GetDlgItem(IDC_TEST_MEMBERS), &sheet);

    // The template's description.
    EXPECT_EQ(sheet.GetColCount(), 3);
    EXPECT_DOUBLE_EQ(sheet.GetColWidth(2), 12.5);
    EXPECT_DOUBLE_EQ(sheet.GetGrid()->GetRowHeight(0), 15.0);
    EXPECT_DOUBLE_EQ(sheet.GetGrid()->GetRowHeight(4), 13.5);
    sheet.SetCol(2);
    sheet.SetRow(0);
    EXPECT_EQ(sheet.GetText(), "Lengde [mm]");
    sheet.SetRow(1);
    EXPECT_EQ(sheet.GetCellType(), GRIDCELL_NUMBER);
    sheet.SetCol(3);
    EXPECT_EQ(sheet.GetCellType(), GRIDCELL_COMBO);

    // Typed operations on the dispatch interface.
    sheet.SetRowCount(40);
    sheet.SetCol(3);
    sheet.SetRow(-1);
    sheet.SetItemList("S235\tS355");
    sheet.SetRow(5);
    sheet.SetItemIndex(1);
    EXPECT_EQ(sheet.GetItemText(), "S355");
    EXPECT_EQ(sheet.GetItemCount(), 2);
    sheet.SetBackColor(0x00C0C0FF);
    EXPECT_EQ(sheet.GetBackColor(), COLORREF(0x00C0C0FF));
    sheet.SetLocked(TRUE);
    EXPECT_TRUE(sheet.GetLocked());
    sheet.PutColWidth(1, 20.0);
    EXPECT_DOUBLE_EQ(sheet.GetColWidth(1), 20.0);
    sheet.SetChanged(TRUE);
    EXPECT_TRUE(sheet.GetChanged());
    EXPECT_FALSE(sheet.GetProperty62());
    sheet.SetProperty168(1);
    EXPECT_EQ(sheet.GetProperty168(), 1);

    // Rows are filled through the typed handler, only those shown.
    sheet.SetAction(GRIDACT_REDRAW);
    EXPECT_GT(sheet.filledRows, 0);
    EXPECT_LT(sheet.filledRows, 40);
    sheet.SetCol(1);
    sheet.SetRow(33);
    EXPECT_EQ(sheet.GetText(), "Stav 33");

    CString tip;
    EXPECT_TRUE(sheet.GetGrid()->QueryTip(2, 1, tip));
    EXPECT_EQ(tip, "Profilens lengde");
    EXPECT_FALSE(sheet.GetGrid()->QueryTip(1, 1, tip));
    CUiTest::ProcessEvents();
    CUiTest::SaveScreenshot(&dialog, QV_TEST_OUTPUT_DIR "/grid-dialog.png");
    dialog.DestroyWindow();
}

// The handlers' answers go back to the grid: a refused cell keeps the
// active cell, a dropped character is not typed, and Ctrl+F1 arrives as
// F1 with the Control key's shift value.
TEST_F(SpreadSheetTest, HandlersAnswerTheGrid)
{
    CDialog dialog(IDD_TEST_MEMBERS);
    ASSERT_TRUE(dialog.Create(IDD_TEST_MEMBERS));
    CTestSheet sheet;
    ASSERT_TRUE(sheet.SubclassDlgItem(IDC_TEST_MEMBERS, &dialog));
    sheet.SetRowCount(5);
    CUiTest::Focus(&sheet);
    for (char ch : std::string("n#ei"))
        CGridTest::TypeChar(&sheet, ch);
    CUiTest::PressKey(&sheet, VK_DOWN);
    EXPECT_EQ(sheet.GetActiveRow(), 1);
    sheet.SetCol(1);
    sheet.SetRow(1);
    EXPECT_EQ(sheet.GetText(), "nei");
    EXPECT_EQ(sheet.seen, (std::vector<std::string>{"edit 1", "edit 0 changed", "leave 1,1"}));
    CUiTest::PressKey(&sheet, VK_F1, TRUE);
    EXPECT_EQ(sheet.seen.back(), "limits");
    sheet.SetText("ja");
    CUiTest::PressKey(&sheet, VK_DOWN);
    EXPECT_EQ(sheet.GetActiveRow(), 2);
    dialog.DestroyWindow();
}

} // namespace
