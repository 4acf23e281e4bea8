// The list grids on a dialog's grid, driven by clicks and keys: row
// notices to the owner, and the node lists that open a row's record.
#include "SpreadTestSupport.h"

#include "framework/binding/QvMessages.h"
#include "framework/grid/NodeListControlDynic.h"
#include "framework/grid/NodeListControlStatic.h"
#include "framework/records/QvFieldFlags.h"
#include "platform/core/VirtualKeys.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The owner of the grid: records the row notices, forwards the check of a
// cell to the grid as a form does.
class CListOwnerDialog : public CDialog {
public:
    CListOwnerDialog() : CDialog(IDD_SPREAD_TEST) {}
    std::vector<std::string> seen;
    // The cell named by the latest shown notice; the dialog does not own it.
    CQvDataCell* pShown = nullptr;

protected:
    LRESULT OnRowEnter(WPARAM wParam, LPARAM) { return Log("enter", wParam); }
    LRESULT OnRowLeave(WPARAM wParam, LPARAM) { return Log("leave", wParam); }
    LRESULT OnCellShown(WPARAM wParam, LPARAM)
    {
        pShown = reinterpret_cast<CQvDataCell*>(wParam);
        // Logs 0 in place of the cell's address, which would differ from run to run.
        return Log("shown", 0);
    }
    // The lparam holds the grid's window; its answer is returned unchanged, so a refusal gets back
    // to whoever asked.
    LRESULT OnValidate(WPARAM, LPARAM lParam) { return reinterpret_cast<CWnd*>(lParam)->SendMessage(QVM_VALIDATE); }
    LRESULT Log(const char* pszWhat, WPARAM wParam)
    {
        // Gives entries such as "enter 2", so a test can compare the whole order of notices at
        // once.
        seen.push_back(std::string(pszWhat) + " " + std::to_string(wParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListOwnerDialog, CDialog)
    ON_MESSAGE(QVM_ROWENTER, OnRowEnter)
    ON_MESSAGE(QVM_ROWLEAVE, OnRowLeave)
    ON_MESSAGE(QVM_CELLSHOWN, OnCellShown)
    ON_MESSAGE(QVM_VALIDATE, OnValidate)
END_MESSAGE_MAP()

// A node list that records the records it opens.
template <class TBase>
class CRecordingList : public TBase {
public:
    using TBase::TBase;
    std::vector<std::pair<CQvRecord*, int>> shown;

protected:
    // Does not call the base class, so no view opens and the test sees just the request.
    void ShowRecord(CQvRecord* pRecord, int nViewKind) override { shown.emplace_back(pRecord, nViewKind); }
};

class ListSpreadControlTest : public testing::Test {
protected:
    // The grid taken over by the control and bound to the members.
    void Attach(CSpreadControl& grid, SpreadTestProgram& test)
    {
        // The dialog's window must exist before the grid in it can be subclassed.
        ASSERT_TRUE(dialog.Create(IDD_SPREAD_TEST));
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(grid.SubclassControl(IDC_SPREAD_MEMBERS, &dialog));
        grid.InitColumns(FALSE);
        // Field numbers start at 0 and grid columns at 1, so SM_NAME lands in column 1.
        for (int nField = SM_NAME; nField <= SM_GRADE; ++nField)
            grid.BindColumn(nField + 1, -1, nField);
        grid.SetSpreadInfo(&test.info);
        // The row count comes from the bound list, so this has to follow SetSpreadInfo.
        grid.RefreshRowCount();
        CUiTest::Focus(&grid);
    }
    void TearDown() override
    {
        // The window is missing if its creation failed.
        if (dialog.GetSafeHwnd())
            dialog.DestroyWindow();
    }
    CListOwnerDialog dialog;
};

TEST_F(ListSpreadControlTest, ListGridReportsEachRowChangeOnce)
{
    SpreadTestProgram test{"a", "b", "c"};
    CListSpreadControl grid;
    Attach(grid, test);
    // Starts from a known row; the notices this click causes are cleared before the counting
    // begins.
    CGridTest::ClickCell(&grid, 1, 1);
    dialog.seen.clear();
    CUiTest::PressKey(&grid, VK_DOWN);
    CGridTest::ClickCell(&grid, 2, 3);
    CGridTest::ClickCell(&grid, 3, 3); // same row: nothing
    // The key moves from row 1 to 2 and the click from 2 to 3; each move reports the old row
    // before the new one.
    EXPECT_EQ(dialog.seen, (std::vector<std::string>{"leave 1", "enter 2", "leave 2", "enter 3"}));

    // A refused text keeps the row: nothing is reported.
    dialog.seen.clear();
    // The active cell is still column 3 of row 3, a number that may not be negative, so "-4" is
    // refused when the Up key tries to leave it.
    CGridTest::TypeChar(&grid, '-');
    CGridTest::TypeChar(&grid, '4');
    CUiTest::PressKey(&grid, VK_UP);
    EXPECT_EQ(grid.GetActiveRow(), 3);
    EXPECT_TRUE(dialog.seen.empty());
}

TEST_F(ListSpreadControlTest, ListGridReportsACellShownAnew)
{
    SpreadTestProgram test{"a", "b"};
    CListSpreadControl grid;
    Attach(grid, test);
    grid.RefreshGrid();
    // The record index 1 is grid row 2, and SM_NAME is column 1, the cell read below.
    test.info.PutCellString("ny", QVP_GRID, nullptr, SM_NAME, 1);
    // The log was not cleared in this test, so the single entry also shows that attaching and
    // refreshing sent no notices.
    EXPECT_EQ(dialog.seen, (std::vector<std::string>{"shown 0"}));
    ASSERT_NE(dialog.pShown, nullptr);
    EXPECT_EQ(grid.GetCellText(1, 2), "ny");
}

TEST_F(ListSpreadControlTest, StaticNodeListOpensTheRecordOfARow)
{
    SpreadTestProgram test{"a", "b", "c"};
    // The 2 is the view kind, which comes back with the opened record.
    CRecordingList<CNodeListControlStatic> grid(2);
    Attach(grid, test);
    // Column and row select the cell that GetCellType describes.
    grid.SetCol(1);
    grid.SetRow(1);
    EXPECT_EQ(grid.GetCellType(), GRIDCELL_STATIC);
    CGridTest::DoubleClickCell(&grid, 2, 2);
    ASSERT_EQ(grid.shown.size(), 1u);
    EXPECT_EQ(grid.shown[0].first, test.Member(1));
    EXPECT_EQ(grid.shown[0].second, 2);

    // Records inserted elsewhere: the list shows them.
    test.Members().AddTail();
    // Four records give four rows: this list has no line for a new record, and it follows the
    // insertion without a refresh from the test.
    EXPECT_EQ(grid.GetRowCount(), 4);
}

TEST_F(ListSpreadControlTest, DynamicNodeListGrowsOnItsLastLine)
{
    SpreadTestProgram test{"a", "b"};
    CRecordingList<CNodeListControlDynic> grid;
    Attach(grid, test);
    // The control keeps one column, although Attach binds several.
    EXPECT_EQ(grid.GetColCount(), 1);
    // Two records and the empty last line.
    EXPECT_EQ(grid.GetRowCount(), 3);
    // Row 3 has no record yet, so the double click first adds one and then opens it, as Member(2).
    CGridTest::DoubleClickCell(&grid, 1, 3);
    ASSERT_EQ(test.Members().GetCount(), 3);
    ASSERT_EQ(grid.shown.size(), 1u);
    EXPECT_EQ(grid.shown[0].first, test.Member(2));
    EXPECT_EQ(grid.shown[0].second, 0);
    // The added record is an ordinary insert action that the user can undo.
    EXPECT_EQ(test.Undo().GetUndoName(), UINT(IDS_ACTION_INSERT));
}

} // namespace
