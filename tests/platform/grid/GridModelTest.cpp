// The grid without its window: the dispatch interface, cell attributes on
// cells, columns, rows and the grid, the events of moving, typing,
// selecting and copying in their order, and rows filled on demand.
#include "GridTestSupport.h"

#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class GridModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        grid.SetEventSink([this](CGridEvent& e) { log(e); });
        grid.SetProperty(GRID_COLCOUNT, 3L);
        grid.SetProperty(GRID_ROWCOUNT, 5L);
    }
    void Current(long nCol, long nRow)
    {
        grid.SetProperty(GRID_COL, nCol);
        grid.SetProperty(GRID_ROW, nRow);
    }
    void Put(long nCol, long nRow, const char* text)
    {
        Current(nCol, nRow);
        grid.SetProperty(GRID_TEXT, text);
    }
    CString Text(long nCol, long nRow)
    {
        Current(nCol, nRow);
        return grid.GetProperty(GRID_TEXT).AsText();
    }
    long Get(long nDispId) const { return grid.GetProperty(nDispId).AsLong(); }

    CGridModel grid;
    CGridEventLog log;
};

// Every property that is set reads back; the set-up values are kept.
TEST_F(GridModelTest, PropertiesReadBackWhatWasSet)
{
    struct Case {
        long id;
        long value;
    };
    const Case cases[] = {
        {GRID_COL, 2},         {GRID_COL2, 3},          {GRID_ROW, 4},         {GRID_ROW2, -1},
        {GRID_CHANGED, 1},     {GRID_COLCOUNT, 7},      {GRID_ROWCOUNT, 250},  {GRID_LISTROWS, 12},
        {GRID_SETUP168, 1},    {GRID_SETUP6, 1},        {GRID_SETUP46, 5},     {GRID_SETUP116, 14},
        {GRID_SETUP277, 2},    {GRID_FIXEDROWS, 9},     {GRID_ROWHEADERS, 1},  {GRID_SETUP76, 3},
        {GRID_SETUP110, 3},    {GRID_SETUP280, 2},      {GRID_ACTIVEROW, 4},
    };
    for (const Case& c : cases) {
        grid.SetProperty(c.id, c.value);
        EXPECT_EQ(Get(c.id), c.value) << "property " << c.id;
    }
    EXPECT_EQ(Get(GRID_DELETEBLOCKONLY), 0);
    EXPECT_EQ(Get(12345), 0); // unknown ids read 0
    grid.SetProperty(12345, 1L);
}

TEST_F(GridModelTest, CurrentCellCarriesTextColoursLockAndType)
{
    Put(2, 3, "HEA 200");
    EXPECT_EQ(Text(2, 3), "HEA 200");
    EXPECT_EQ(Text(3, 3), "");
    grid.SetProperty(GRID_BACKCOLOR, 0x00FF00L);
    grid.SetProperty(GRID_FORECOLOR, 0x0000FFL);
    grid.SetProperty(GRID_LOCK, 1L);
    EXPECT_EQ(Get(GRID_BACKCOLOR), 0x00FF00);
    EXPECT_EQ(Get(GRID_LOCK), 1);
    EXPECT_FALSE(grid.CanEdit(3, 3));
    Current(1, 3);
    EXPECT_EQ(Get(GRID_BACKCOLOR), 0xFFFFFF);
    EXPECT_EQ(Get(GRID_LOCK), 0);
    EXPECT_EQ(Get(GRID_CELLTYPE), GRIDCELL_EDIT);
}

// A column setting reaches every row and overrides what was set on its
// cells before; a cell set afterwards keeps its own.
TEST_F(GridModelTest, ColumnSettingsOverrideEarlierCellSettings)
{
    Current(2, 4);
    grid.SetProperty(GRID_CELLTYPE, long(GRIDCELL_STATIC));
    Current(2, -1);
    grid.SetProperty(GRID_CELLTYPE, long(GRIDCELL_NUMBER));
    Current(2, 4);
    EXPECT_EQ(Get(GRID_CELLTYPE), GRIDCELL_NUMBER);
    grid.SetProperty(GRID_CELLTYPE, long(GRIDCELL_CHECK));
    EXPECT_EQ(grid.Cells().GetType(2, 4), GRIDCELL_CHECK);
    EXPECT_EQ(grid.Cells().GetType(2, 1), GRIDCELL_NUMBER);
    EXPECT_EQ(grid.Cells().GetType(1, 1), GRIDCELL_EDIT);
    Current(-1, -1);
    grid.SetProperty(GRID_CELLTYPE, long(GRIDCELL_STATIC));
    EXPECT_EQ(grid.Cells().GetType(2, 4), GRIDCELL_STATIC);
    EXPECT_EQ(grid.Cells().GetType(0, 4), GRIDCELL_STATIC); // headers are never edited
}

TEST_F(GridModelTest, ComboCellsListChooseAndReadItems)
{
    Current(3, -1);
    grid.SetProperty(GRID_CELLTYPE, long(GRIDCELL_COMBO));
    grid.SetProperty(GRID_ITEMLIST, "S235\tS275\tS355");
    Current(3, 2);
    EXPECT_EQ(Get(GRID_ITEMCOUNT), 3);
    EXPECT_EQ(Get(GRID_ITEMINDEX), -1);
    grid.SetProperty(GRID_ITEMINDEX, 2L);
    EXPECT_EQ(grid.GetProperty(GRID_ITEMTEXT).AsText(), "S355");
    EXPECT_EQ(Text(3, 2), "S355");
    grid.SetProperty(GRID_ITEMREADINDEX, 0L);
    EXPECT_EQ(grid.GetProperty(GRID_ITEMTEXT).AsText(), "S235");
    grid.SetProperty(GRID_TEXT, "s275"); // a text selects its item, letters compared without case
    EXPECT_EQ(Get(GRID_ITEMINDEX), 1);
    grid.SetProperty(GRID_ITEMINDEX, 7L); // no such item
    EXPECT_EQ(Get(GRID_ITEMINDEX), -1);
    Current(3, -1);
    grid.SetProperty(GRID_COMBOEDITABLE, 1L);
    Current(3, 5);
    EXPECT_EQ(Get(GRID_COMBOEDITABLE), 1);
}

TEST_F(GridModelTest, WidthsAndHeightsAreKeptWithinBounds)
{
    grid.PutIndexed(GRID_COLWIDTH, 2, 12.5);
    grid.PutIndexed(GRID_ROWHEIGHT, 0, 21.0);
    grid.PutIndexed(GRID_ROWHEIGHT, 3, 18.75);
    EXPECT_DOUBLE_EQ(grid.GetIndexed(GRID_COLWIDTH2, 2).AsDouble(), 12.5);
    EXPECT_DOUBLE_EQ(grid.GetRowHeight(0), 21.0);
    EXPECT_DOUBLE_EQ(grid.GetRowHeight(3), 18.75);
    EXPECT_DOUBLE_EQ(grid.GetRowHeight(2), 12.5);
    grid.PutIndexed(GRID_COLWIDTH, 2, 1e9);
    EXPECT_DOUBLE_EQ(grid.GetColWidth(2), 500.0);
    grid.PutIndexed(GRID_COLWIDTH, 2, std::nan(""));
    EXPECT_DOUBLE_EQ(grid.GetColWidth(2), 500.0);
    grid.PutIndexed(GRID_COLWIDTH, 99, 3.0); // no such column
    grid.SetProperty(GRID_ROWCOUNT, 2L);
    EXPECT_DOUBLE_EQ(grid.GetRowHeight(3), 12.5); // went with its row
    grid.SetProperty(GRID_ROWCOUNT, 50000000L);
    EXPECT_EQ(Get(GRID_ROWCOUNT), kGridMaxRows);
}

// A move: the cell is left (the owner may refuse), the row is left, then
// the new row is entered.
TEST_F(GridModelTest, MovingFiresLeaveCellLeaveRowAndEnterRow)
{
    EXPECT_TRUE(grid.MoveActiveCell(2, 1));
    EXPECT_TRUE(grid.MoveActiveCell(2, 3));
    EXPECT_EQ(log.events, (Events{"17 1,1,2,-1,0", "17 2,1,-1,3,0", "18 1,0,0,0,3,0,0", "16 3,1"}));
    EXPECT_EQ(Get(GRID_ACTIVECOL), 2);
    EXPECT_EQ(Get(GRID_ACTIVEROW), 3);

    log.events.clear();
    log.answer = [](CGridEvent& e) {
        if (e.GetId() == GRIDEV_LEAVECELL)
            e.SetArg(4, 1);
    };
    EXPECT_FALSE(grid.MoveActiveCell(3, 5));
    EXPECT_EQ(log.events, (Events{"17 2,3,3,5,1"}));
    EXPECT_EQ(grid.GetActiveCol(), 2);
    EXPECT_EQ(grid.GetActiveRow(), 3);

    // Past the last row the owner is told instead.
    log.answer = nullptr;
    log.events.clear();
    grid.SetProperty(GRID_ACTIVEROW, 5L);
    EXPECT_FALSE(grid.MoveActiveBy(0, 1));
    EXPECT_EQ(log.events, (Events{"1 1"}));
}

// A text typed where the active cell cannot go on (the last row, the last
// column) is handed to the owner all the same, as a leave without a new
// cell; when storing it adds a row (a new line became a record), the move
// goes on into that row. A refused text keeps the cell and is handed over
// again; a cell left untouched only tells of the edge.
TEST_F(GridModelTest, AtTheEdgeATypedTextIsHandedOverAllTheSame)
{
    grid.SetProperty(GRID_ACTIVEROW, 5L);
    log.answer = [this](CGridEvent& e) {
        if (e.GetId() == GRIDEV_LEAVECELL && e.Arg(2) == -1 && e.Arg(3) == -1)
            grid.SetProperty(GRID_ROWCOUNT, 6L);
    };
    ASSERT_TRUE(grid.BeginEdit("-50"));
    EXPECT_TRUE(grid.MoveActiveBy(0, 1));
    EXPECT_EQ(log.Only({GRIDEV_LEAVECELL, GRIDEV_ADVANCE, GRIDEV_ENTERROW}),
              (Events{"17 1,5,-1,-1,0", "17 1,5,-1,6,0", "16 6,5"}));
    EXPECT_EQ(Text(1, 5), "-50");

    log.events.clear();
    log.answer = [](CGridEvent& e) {
        if (e.GetId() == GRIDEV_LEAVECELL)
            e.SetArg(4, 1);
    };
    ASSERT_TRUE(grid.BeginEdit("x"));
    EXPECT_FALSE(grid.MoveActiveBy(0, 1));
    EXPECT_FALSE(grid.MoveActiveBy(0, 1));
    EXPECT_EQ(log.Only({GRIDEV_LEAVECELL, GRIDEV_ADVANCE}), (Events{"17 1,6,-1,-1,1", "17 1,6,-1,-1,1"}));

    log.events.clear();
    log.answer = nullptr;
    ASSERT_TRUE(grid.MoveActiveCell(3, 6));
    ASSERT_TRUE(grid.BeginEdit("7"));
    EXPECT_FALSE(grid.MoveActiveBy(1, 0));
    EXPECT_FALSE(grid.MoveActiveBy(0, 1));
    EXPECT_EQ(log.Only({GRIDEV_LEAVECELL, GRIDEV_ADVANCE}), (Events{"17 1,6,3,-1,0", "17 3,6,-1,-1,0", "1 1"}));
}

// Typing: key down, the character, edit mode with the change, and at the
// end edit mode left with the changed flag, before the cell is left.
TEST_F(GridModelTest, TypingFiresKeyEditModeChangeAndLeaveInOrder)
{
    Put(1, 1, "old");
    EXPECT_EQ(grid.KeyDown('A', 0), 'A');
    EXPECT_EQ(grid.KeyPress('a'), 'a');
    EXPECT_EQ(grid.GetProperty(GRID_SELLENGTH).AsLong(), 3); // the typed character replaces the whole text
    ASSERT_TRUE(grid.BeginEdit("a"));
    grid.SetEditState("ab", 2, 0);
    EXPECT_EQ(Text(1, 1), "ab"); // the text being edited
    EXPECT_EQ(Get(GRID_SELSTART), 2);
    grid.MoveActiveBy(0, 1);
    EXPECT_EQ(log.events, (Events{"-602 65,0", "-603 97", "15 1,1,1,0", "4 1,1", "4 1,1", "15 1,1,0,1", "17 1,1,-1,2,0",
                                  "18 1,0,1,0,2,0,0", "16 2,1"}));
    EXPECT_EQ(Text(1, 1), "ab");
    EXPECT_EQ(Get(GRID_CHANGED), 1);

    // Escape: the old text comes back and nothing changed.
    log.events.clear();
    ASSERT_TRUE(grid.BeginEdit("x"));
    grid.EndEdit(false);
    EXPECT_EQ(Text(1, 2), "");
    EXPECT_EQ(log.events, (Events{"15 1,2,1,0", "4 1,2", "15 1,2,0,0"}));

    // A key typed in another cell is checked against that cell's text, not
    // against the text last edited.
    ASSERT_TRUE(grid.BeginEdit("-300"));
    grid.EndEdit(true);
    grid.MoveActiveBy(0, 1);
    EXPECT_EQ(grid.KeyPress('2'), '2');
    EXPECT_EQ(grid.GetEditText(), "");
    EXPECT_EQ(Get(GRID_SELLENGTH), 0);
}

TEST_F(GridModelTest, OwnerDropsKeysAndLockedCellsRefuseEditing)
{
    log.answer = [](CGridEvent& e) {
        if (e.GetId() == GRIDEV_KEYPRESS && e.Arg(0) == 'x')
            e.SetArg(0, 0);
    };
    EXPECT_EQ(grid.KeyPress('x'), 0);
    EXPECT_EQ(grid.KeyPress('y'), 'y');
    Current(1, 1);
    grid.SetProperty(GRID_LOCK, 1L);
    EXPECT_FALSE(grid.BeginEdit("y"));
    Current(1, -1);
    grid.SetProperty(GRID_CELLTYPE, long(GRIDCELL_STATIC));
    grid.SetProperty(GRID_LOCK, 0L);
    EXPECT_FALSE(grid.BeginEdit("y"));
}

// Blocks: what the user selected is found by action 18 and described one
// by one through the block index; whole rows have -1 as columns.
TEST_F(GridModelTest, SelectedBlocksAreCountedAndDescribed)
{
    grid.SelectBlock({1, 2, 2, 3}, false);
    grid.FinishSelection();
    grid.SelectBlock({-1, 5, -1, 5}, true);
    grid.FinishSelection();
    EXPECT_EQ(log.events, (Events{"2 1,2,2,3", "2 -1,5,-1,5"}));
    EXPECT_EQ(Get(GRID_BLOCKCOUNT), 0); // not before action 18
    grid.SetProperty(GRID_ACTION, long(GRIDACT_GETBLOCKS));
    ASSERT_EQ(Get(GRID_BLOCKCOUNT), 2);
    grid.SetProperty(GRID_BLOCKINDEX, 1L);
    EXPECT_EQ(std::vector<long>({Get(GRID_COL), Get(GRID_ROW), Get(GRID_COL2), Get(GRID_ROW2)}),
              (std::vector<long>{-1, 5, -1, 5}));
    grid.SetProperty(GRID_BLOCKINDEX, 0L);
    EXPECT_EQ(std::vector<long>({Get(GRID_COL), Get(GRID_ROW), Get(GRID_COL2), Get(GRID_ROW2)}),
              (std::vector<long>{1, 2, 2, 3}));
    EXPECT_TRUE(grid.IsSelected(3, 5));
    EXPECT_FALSE(grid.IsSelected(3, 3));
    grid.ClearSelection();
    grid.SetProperty(GRID_ACTION, long(GRIDACT_GETBLOCKS));
    EXPECT_EQ(Get(GRID_BLOCKCOUNT), 0);
}

// Copy (actions 2, 22, 14): the selected block, else the active cell, as
// cells separated by a tab and rows ended by CR LF; an empty cell is
// nothing between two tabs.
TEST_F(GridModelTest, CopyPutsTheBlockAsTabAndCrLfText)
{
    CString clip;
    grid.SetClipboardWriter([&clip](const CString& text) { clip = text; });
    Put(1, 2, "a");
    Put(3, 2, "c");
    Put(1, 3, "1,5");
    Put(2, 3, "x y");
    const auto copy = [this] {
        for (long action : {GRIDACT_COPYBLOCK, GRIDACT_CLIPBOARDCOPY, GRIDACT_COPYDONE})
            grid.SetProperty(GRID_ACTION, action);
    };
    grid.SelectBlock({1, 2, 3, 3}, false);
    copy();
    EXPECT_EQ(clip, "a\t\tc\r\n1,5\tx y\t\r\n");
    grid.SelectBlock({-1, 2, -1, 2}, false);
    copy();
    EXPECT_EQ(clip, "a\t\tc\r\n");
    grid.ClearSelection();
    grid.SetProperty(GRID_ACTIVEROW, 3L);
    copy();
    EXPECT_EQ(clip, "1,5\r\n");
    EXPECT_EQ(grid.GetCopiedText(), clip);
    clip = "unchanged";
    grid.SetProperty(GRID_ACTION, long(GRIDACT_CLIPBOARDCOPY)); // nothing taken
    EXPECT_EQ(clip, "unchanged");
}

// Rows come on demand: only those about to be shown are asked for, each
// once, until the grid is redrawn or its row count set again.
TEST_F(GridModelTest, RowsAreAskedForOnlyWhenShown)
{
    long asked = 0;
    log.answer = [&](CGridEvent& e) {
        if (e.GetId() != GRIDEV_QUERYDATA)
            return;
        for (long r = e.Arg(0); r < e.Arg(0) + e.Arg(1); ++r, ++asked) {
            Put(1, r, CString(std::to_string(r)));
        }
        e.SetArg(2, e.Arg(1));
    };
    log.logRowsAndScrolling = true;
    grid.SetProperty(GRID_ROWCOUNT, 10000L);
    grid.SetViewport(1, 20);
    EXPECT_EQ(asked, 0);
    grid.SetProperty(GRID_ACTION, long(GRIDACT_REDRAW));
    EXPECT_EQ(log.Only({GRIDEV_QUERYDATA}), (Events{"21 1,20,20,0,0,0"}));
    grid.FetchRows(15, 40);
    EXPECT_EQ(log.Only({GRIDEV_QUERYDATA}).back(), "21 21,20,20,0,0,0");
    EXPECT_EQ(asked, 40);
    // Reading a cell of a row never shown asks for that row first.
    EXPECT_EQ(Text(1, 9000), "9000");
    EXPECT_EQ(asked, 41);
    grid.SetProperty(GRID_ACTION, long(GRIDACT_REDRAW));
    EXPECT_EQ(asked, 61);
    // Scrolling tells the owner the old and the new top-left cell.
    grid.SetProperty(GRID_TOPROW, 500L);
    EXPECT_EQ(log.events.back(), "25 1,1,1,500");
    EXPECT_EQ(grid.GetTopRow(), 500);
    // A row the owner did not fill is asked for again.
    log.answer = [](CGridEvent& e) {};
    grid.SetProperty(GRID_ROWCOUNT, 10000L);
    grid.FetchRows(1, 2);
    grid.FetchRows(1, 2);
    EXPECT_EQ(log.Only({GRIDEV_QUERYDATA}).size(), 6u);
}

TEST_F(GridModelTest, CheckAndComboEditsAreCompleteEdits)
{
    Current(2, -1);
    grid.SetProperty(GRID_CELLTYPE, long(GRIDCELL_CHECK));
    Current(3, -1);
    grid.SetProperty(GRID_CELLTYPE, long(GRIDCELL_COMBO));
    grid.SetProperty(GRID_ITEMLIST, "Ja\tNei");
    grid.SetProperty(GRID_ACTIVEROW, 2L);
    Current(2, 2);
    grid.SetProperty(GRID_ACTION, long(GRIDACT_ACTIVATECELL));
    grid.ToggleCheck();
    EXPECT_EQ(Text(2, 2), "1");
    grid.ToggleCheck();
    EXPECT_EQ(Text(2, 2), "0");
    Current(3, 2);
    grid.SetProperty(GRID_ACTION, long(GRIDACT_ACTIVATECELL));
    grid.ChooseItem(1);
    EXPECT_EQ(Text(3, 2), "Nei");
    EXPECT_EQ(Get(GRID_ITEMINDEX), 1);
    EXPECT_EQ(log.Only({GRIDEV_EDITMODE}), (Events{"15 2,2,1,0", "15 2,2,0,1", "15 2,2,1,0", "15 2,2,0,1",
                                                  "15 3,2,1,0", "15 3,2,0,1"}));
}

} // namespace
