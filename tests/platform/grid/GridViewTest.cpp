// The grid in its window, driven as a user drives it: typing into cells of
// each type, moving with the keys, selecting blocks with the mouse,
// copying, resizing a column, rows filled only as they are shown, and a
// picture of the grid in the build folder.
#include "GridTestSupport.h"

#include "platform/core/StringTable.h"
#include "platform/core/VirtualKeys.h"
#include "platform/grid/GridTest.h"
#include "platform/grid/GridWnd.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/WinApp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

class CLoggedGrid : public CGridWnd {
public:
    CGridEventLog log;

protected:
    BOOL OnGridEvent(CGridEvent& e) override
    {
        log(e);
        return TRUE;
    }
};

enum : long { kText = 1, kNumber = 2, kCheck = 3, kCombo = 4 };

class GridViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Rutenett", WS_OVERLAPPEDWINDOW, RECT{0, 0, 520, 300}, nullptr, 0));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 520, 300}, &frame, 1000));
        g = grid.GetGrid();
        ASSERT_NE(g, nullptr);
        g->SetProperty(GRID_COLCOUNT, 4L);
        g->SetProperty(GRID_ROWCOUNT, 10L);
        g->SetProperty(GRID_DECIMALSIGN, long(','));
        const char* headers[] = {"Navn", "Lengde [mm]", "Ledd", "Stål"};
        const long types[] = {GRIDCELL_EDIT, GRIDCELL_NUMBER, GRIDCELL_CHECK, GRIDCELL_COMBO};
        for (long c = 1; c <= 4; ++c) {
            Current(c, 0);
            g->SetProperty(GRID_TEXT, headers[c - 1]);
            Current(c, -1);
            g->SetProperty(GRID_CELLTYPE, types[c - 1]);
        }
        g->SetProperty(GRID_ITEMLIST, "S235\tS275\tS355");
        g->PutIndexed(GRID_COLWIDTH, 1, 14.0);
        g->PutIndexed(GRID_COLWIDTH, 2, 14.0);
        ShowAndFocus();
    }
    void TearDown() override { frame.DestroyWindow(); }

    void ShowAndFocus()
    {
        frame.ShowWindow(SW_SHOW);
        CUiTest::Focus(&grid);
    }
    void Current(long nCol, long nRow)
    {
        g->SetProperty(GRID_COL, nCol);
        g->SetProperty(GRID_ROW, nRow);
    }
    CString Text(long nCol, long nRow)
    {
        Current(nCol, nRow);
        return g->GetProperty(GRID_TEXT).AsText();
    }
    void Activate(long nCol, long nRow)
    {
        Current(nCol, nRow);
        g->SetProperty(GRID_ACTION, long(GRIDACT_ACTIVATECELL));
        grid.log.events.clear();
    }
    void Key(UINT vk, bool bControl = false, bool bShift = false)
    {
        CUiTest::PressKey(&grid, vk, bControl, bShift);
    }
    void Type(const char* psz)
    {
        for (; *psz; ++psz)
            CGridTest::TypeChar(&grid, *psz);
    }

    CWinApp app{"Rutenett"};
    CWnd frame;
    CLoggedGrid grid;
    CGridModel* g = nullptr;
};

// Each cell type with its editor, through the keys: text and numbers are
// typed, the keypad's decimal key gives the grid's decimal sign, letters
// do not go into a number, Space toggles a check cell and a letter chooses
// a combo item.
TEST_F(GridViewTest, TypingIntoEachCellType)
{
    Activate(kText, 1);
    Type("HE");
    EXPECT_TRUE(CGridTest::HasEditor(&grid));
    Type("A");
    EXPECT_EQ(CGridTest::EditorText(&grid), "HEA");
    Key(VK_RETURN);
    EXPECT_FALSE(CGridTest::HasEditor(&grid));
    EXPECT_EQ(Text(kText, 1), "HEA");
    EXPECT_EQ(g->GetActiveRow(), 2);
    EXPECT_EQ(grid.log.events,
              (Events{"-602 72,0", "-603 72", "15 1,1,1,0", "4 1,1", "-602 69,0", "-603 69", "4 1,1", "-602 65,0",
                      "-603 65", "4 1,1", "-602 13,0", "15 1,1,0,1", "17 1,1,-1,2,0", "18 1,0,1,0,2,0,0", "16 2,1"}));
    EXPECT_EQ(g->GetProperty(GRID_CHANGED).AsLong(), 1);

    Activate(kNumber, 2);
    Type("12");
    CGridTest::PressKeypadDecimal(&grid);
    Type("x5");
    EXPECT_EQ(CGridTest::EditorText(&grid), "12,5");
    Key(VK_TAB);
    EXPECT_EQ(Text(kNumber, 2), "12,5");
    EXPECT_EQ(g->GetActiveCol(), kCheck);
    // A point typed into a number is its decimal sign.
    Activate(kNumber, 3);
    Type("4.5");
    EXPECT_EQ(CGridTest::EditorText(&grid), "4,5");
    Key(VK_RETURN);
    Activate(kCheck, 2);

    grid.log.events.clear();
    CGridTest::TypeChar(&grid, ' ');
    EXPECT_EQ(Text(kCheck, 2), "1");
    CGridTest::TypeChar(&grid, ' ');
    EXPECT_EQ(Text(kCheck, 2), "0");
    EXPECT_EQ(grid.log.Only({GRIDEV_EDITMODE}), (Events{"15 3,2,1,0", "15 3,2,0,1", "15 3,2,1,0", "15 3,2,0,1"}));

    Key(VK_RIGHT);
    CGridTest::TypeChar(&grid, 's');
    EXPECT_EQ(Text(kCombo, 2), "S235");
    CGridTest::TypeChar(&grid, 's');
    EXPECT_EQ(Text(kCombo, 2), "S275");
    Key(VK_F4);
    ASSERT_TRUE(CGridTest::HasEditor(&grid));
    CGridTest::ChooseEditorItem(&grid, 2);
    EXPECT_FALSE(CGridTest::HasEditor(&grid));
    EXPECT_EQ(Text(kCombo, 2), "S355");
    Current(kCombo, 2);
    EXPECT_EQ(g->GetProperty(GRID_ITEMINDEX).AsLong(), 2);

    // Escape gives the old text back; a locked cell takes nothing.
    Activate(kText, 1);
    Type("xyz");
    Key(VK_ESCAPE);
    EXPECT_EQ(Text(kText, 1), "HEA");
    Current(kText, 3);
    g->SetProperty(GRID_LOCK, 1L);
    Activate(kText, 3);
    Type("q");
    EXPECT_FALSE(CGridTest::HasEditor(&grid));
    EXPECT_EQ(Text(kText, 3), "");
}

// The owner sees each key first and may drop it; Ctrl+F1 comes as F1
// with the Control key's shift value, the key of the limits of a field.
// A command about to run asks the grid for what was typed into its cell:
// the owner gets the text as when the cell is left, without a move, and
// the cell stays active; asked again, nothing new goes.
TEST_F(GridViewTest, TheTypedTextGoesToTheOwnerWhenACommandAsks)
{
    Activate(kText, 1);
    Type("HE");
    ASSERT_TRUE(CGridTest::HasEditor(&grid));
    grid.log.events.clear();
    CWnd::FinishInputOfFocus();
    EXPECT_FALSE(CGridTest::HasEditor(&grid));
    EXPECT_EQ(Text(kText, 1), "HE");
    EXPECT_EQ(g->GetActiveRow(), 1);
    EXPECT_EQ(grid.log.events, (Events{"15 1,1,0,1", "17 1,1,-1,-1,0"}));
    grid.log.events.clear();
    CWnd::FinishInputOfFocus();
    EXPECT_EQ(grid.log.events, Events{});
}

// New rows, columns or contents end an open edit and take its editor and
// list away: what was typed belonged to the cells that went, and nothing
// of it is left to show over the next contents or to be handed over
// into them.
TEST_F(GridViewTest, NoEditorOutlivesTheContentsItEdits)
{
    const struct {
        const char* what;
        long nCol;
        std::function<void()> change;
    } cases[] = {
        {"rows", kText, [&] { g->SetProperty(GRID_ROWCOUNT, 10L); }},
        {"columns", kText, [&] { g->SetProperty(GRID_COLCOUNT, 4L); }},
        {"contents refilled", kText, [&] { g->SetProperty(GRID_ACTION, long(GRIDACT_REDRAW)); }},
        {"open list, rows", kCombo, [&] { g->SetProperty(GRID_ROWCOUNT, 10L); }},
        {"open list, contents refilled", kCombo, [&] { g->SetProperty(GRID_ACTION, long(GRIDACT_REDRAW)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Activate(c.nCol, 1);
        const CString before = Text(c.nCol, 1);
        Activate(c.nCol, 1);
        if (c.nCol == kCombo)
            Key(VK_F4);
        else
            Type("xyz");
        ASSERT_TRUE(CGridTest::HasEditor(&grid));
        grid.log.events.clear();
        c.change();
        CUiTest::ProcessEvents();
        EXPECT_FALSE(CGridTest::HasEditor(&grid));
        EXPECT_FALSE(CGridTest::HasOpenList());
        EXPECT_EQ(Text(c.nCol, 1), before);
        // The owner is told of no changed text, now or when the cell is left.
        Key(VK_TAB);
        for (const std::string& e : grid.log.Only({GRIDEV_EDITMODE}))
            EXPECT_EQ(e.find(",0,1"), std::string::npos) << e;
        ShowAndFocus();
    }
}

TEST_F(GridViewTest, OwnerFiltersKeysAndGetsCtrlF1)
{
    Activate(kText, 1);
    grid.log.answer = [](CGridEvent& e) {
        if (e.GetId() == GRIDEV_KEYPRESS && e.Arg(0) == 'b')
            e.SetArg(0, 0);
    };
    Type("abc");
    EXPECT_EQ(CGridTest::EditorText(&grid), "ac");
    Key(VK_RETURN);
    grid.log.events.clear();
    Key(VK_F1, true);
    EXPECT_EQ(grid.log.events.back(), "-602 112,17");
}

// A key that the cell editor leaves (F5) goes up to the grid, which must
// not hand it back to the editor (it did, for ever, until the stack ran out).
TEST_F(GridViewTest, KeyTheEditorLeavesIsNotHandedBackToIt)
{
    Activate(kText, 1);
    Type("ab");
    ASSERT_TRUE(CGridTest::HasEditor(&grid));
    Key(VK_F5);
    EXPECT_TRUE(CGridTest::HasEditor(&grid));
    Type("c");
    Key(VK_RETURN);
    EXPECT_EQ(Text(kText, 1), "abc");
}

TEST_F(GridViewTest, KeysMoveTheActiveCell)
{
    Activate(1, 1);
    struct Step {
        UINT vk;
        bool control;
        long col, row;
    };
    const Step steps[] = {
        {VK_RIGHT, false, 2, 1}, {VK_DOWN, false, 2, 2}, {VK_END, false, 4, 2},   {VK_HOME, false, 1, 2},
        {VK_TAB, false, 2, 2},   {VK_NEXT, false, 2, 10}, {VK_PRIOR, false, 2, 1}, {VK_END, true, 4, 10},
        {VK_HOME, true, 1, 1},   {VK_RETURN, false, 1, 2}, {VK_LEFT, false, 1, 2},
    };
    for (const Step& s : steps) {
        Key(s.vk, s.control);
        EXPECT_EQ(std::pair(g->GetActiveCol(), g->GetActiveRow()), std::pair(s.col, s.row)) << "key " << s.vk;
    }
    // The owner keeps the cell where it is; past the last row it is told.
    grid.log.answer = [](CGridEvent& e) {
        if (e.GetId() == GRIDEV_LEAVECELL)
            e.SetArg(4, 1);
    };
    Key(VK_DOWN);
    EXPECT_EQ(g->GetActiveRow(), 2);
    grid.log.answer = nullptr;
    Activate(4, 10);
    Key(VK_TAB);
    Key(VK_DOWN);
    EXPECT_EQ(grid.log.events, (Events{"-602 9,0", "1 1", "-602 40,0", "1 1"}));

    // Shift with the arrows widens a block from the active cell.
    Activate(1, 1);
    Key(VK_RIGHT, false, true);
    Key(VK_DOWN, false, true);
    EXPECT_EQ(grid.log.Only({GRIDEV_BLOCKSELECTED}), (Events{"2 1,1,2,1", "2 1,1,2,2"}));
    EXPECT_EQ(std::pair(g->GetActiveCol(), g->GetActiveRow()), std::pair(1L, 1L));
    EXPECT_TRUE(g->IsSelected(2, 2));
}

// Tab and Shift+Tab pass over the cells locked against editing, row by
// row (typing there would go nowhere); the arrows still reach them.
TEST_F(GridViewTest, TabPassesOverLockedCells)
{
    for (const auto& [nCol, nRow] : {std::pair(2L, 1L), std::pair(3L, 1L), std::pair(1L, 2L)}) {
        Current(nCol, nRow);
        g->SetProperty(GRID_LOCK, 1L);
    }
    Activate(1, 1);
    const struct {
        bool shift;
        UINT vk;
        long col, row;
    } steps[] = {
        {false, VK_TAB, 4, 1}, {false, VK_TAB, 2, 2}, {true, VK_TAB, 4, 1},
        {true, VK_TAB, 1, 1},  {false, VK_RIGHT, 2, 1},
    };
    for (const auto& s : steps) {
        Key(s.vk, false, s.shift);
        EXPECT_EQ(std::pair(g->GetActiveCol(), g->GetActiveRow()), std::pair(s.col, s.row))
            << (s.shift ? "Shift+" : "") << "key " << s.vk;
    }
}

// Mouse blocks: Shift widens from the active cell, Control adds a block,
// a row header takes whole rows, a drag spans its cells; Ctrl+C copies the
// selection as tab and CR LF text.
TEST_F(GridViewTest, MouseSelectsBlocksAndCtrlCCopiesThem)
{
    for (long r = 1; r <= 4; ++r)
        for (long c = 1; c <= 2; ++c) {
            Current(c, r);
            g->SetProperty(GRID_TEXT, CString(std::to_string(c * 10 + r)));
        }
    CGridTest::ClickCell(&grid, 1, 2);
    EXPECT_EQ(grid.log.events, (Events{"17 1,1,-1,2,0", "18 1,0,0,0,2,0,0", "16 2,1", "5 1,2"}));
    grid.log.events.clear();
    CGridTest::ClickCell(&grid, 2, 3, true);
    EXPECT_EQ(grid.log.events, (Events{"2 1,2,2,3"}));
    Key('C', true);
    EXPECT_EQ(CGridTest::ClipboardText(), "12\t22\r\n13\t23\r\n");
    g->SetProperty(GRID_ACTION, long(GRIDACT_GETBLOCKS));
    EXPECT_EQ(g->GetProperty(GRID_BLOCKCOUNT).AsLong(), 1);

    grid.log.events.clear();
    CGridTest::ClickCell(&grid, 0, 4, false, true);
    EXPECT_EQ(grid.log.Only({GRIDEV_BLOCKSELECTED}), (Events{"2 -1,4,-1,4"}));
    g->SetProperty(GRID_ACTION, long(GRIDACT_GETBLOCKS));
    EXPECT_EQ(g->GetProperty(GRID_BLOCKCOUNT).AsLong(), 2);
    Key('C', true);
    EXPECT_EQ(CGridTest::ClipboardText(), "14\t24\t\t\r\n");

    // A column header takes the whole column, the corner the whole grid.
    grid.log.events.clear();
    CGridTest::ClickCell(&grid, 3, 0);
    CGridTest::ClickCell(&grid, 0, 0);
    EXPECT_EQ(grid.log.Only({GRIDEV_BLOCKSELECTED}), (Events{"2 3,-1,3,-1", "2 -1,-1,-1,-1"}));

    grid.log.events.clear();
    CGridTest::DragCells(&grid, 1, 1, 2, 3);
    EXPECT_EQ(grid.log.Only({GRIDEV_BLOCKSELECTED}), (Events{"2 1,1,2,3"}));
    g->SetProperty(GRID_ACTION, long(GRIDACT_GETBLOCKS));
    EXPECT_EQ(g->GetProperty(GRID_BLOCKCOUNT).AsLong(), 1);

    // A plain click ends the selection; the right button asks for the menu.
    CGridTest::ClickCell(&grid, 2, 4);
    g->SetProperty(GRID_ACTION, long(GRIDACT_GETBLOCKS));
    EXPECT_EQ(g->GetProperty(GRID_BLOCKCOUNT).AsLong(), 0);
    grid.log.events.clear();
    CGridTest::RightClickCell(&grid, 2, 4);
    ASSERT_EQ(grid.log.events.size(), 1u);
    EXPECT_EQ(grid.log.events[0].rfind("22 0,2,4,", 0), 0u);
}

TEST_F(GridViewTest, ClicksEditChecksCombosAndTextInPlace)
{
    CGridTest::ClickCell(&grid, kCheck, 3);
    EXPECT_EQ(Text(kCheck, 3), "1");
    CGridTest::DoubleClickCell(&grid, kText, 5);
    EXPECT_EQ(grid.log.Only({GRIDEV_DBLCLICK}), (Events{"11 1,5"}));
    EXPECT_TRUE(CGridTest::HasEditor(&grid));
    Type("IPE");
    Key(VK_TAB);
    EXPECT_EQ(Text(kText, 5), "IPE");
}

// A column between others and the last column, whose right edge has no
// cell beyond it.
TEST_F(GridViewTest, DraggingAHeaderEdgeWidensItsColumn)
{
    for (const long nCol : {2L, 4L}) {
        SCOPED_TRACE(nCol);
        const double width = g->GetColWidth(nCol);
        const int before = CGridTest::ColumnPixels(&grid, nCol);
        CGridTest::DragColumnEdge(&grid, nCol, 40);
        EXPECT_NEAR(CGridTest::ColumnPixels(&grid, nCol), before + 40, 2);
        EXPECT_GT(g->GetColWidth(nCol), width);
    }
}

// In a grid too narrow for its columns, Tab and Shift+Tab keep the active
// cell in sight after each step.
TEST_F(GridViewTest, TabKeepsTheActiveCellInSight)
{
    grid.MoveWindow(0, 0, CGridTest::ColumnPixels(&grid, 0) + CGridTest::ColumnPixels(&grid, 1) + 30, 300);
    CUiTest::ProcessEvents();
    Activate(1, 2);
    for (long nCol = 2; nCol <= 4; ++nCol) {
        Key(VK_TAB);
        CUiTest::ProcessEvents();
        ASSERT_EQ(g->GetActiveCol(), nCol);
        EXPECT_FALSE(CGridTest::CellPicture(&grid, nCol, 2).argb.empty()) << nCol;
    }
    for (long nCol = 3; nCol >= 1; --nCol) {
        Key(VK_TAB, false, true);
        CUiTest::ProcessEvents();
        ASSERT_EQ(g->GetActiveCol(), nCol);
        EXPECT_FALSE(CGridTest::CellPicture(&grid, nCol, 2).argb.empty()) << nCol;
    }
}

// A grid of many rows asks its owner only for the rows it shows, and for
// more as it scrolls.
TEST_F(GridViewTest, LargeGridAsksOnlyForTheRowsShown)
{
    long asked = 0, last = 0;
    grid.log.answer = [&](CGridEvent& e) {
        if (e.GetId() != GRIDEV_QUERYDATA)
            return;
        for (long r = e.Arg(0); r < e.Arg(0) + e.Arg(1); ++r) {
            g->SetProperty(GRID_COL, 1L);
            g->SetProperty(GRID_ROW, r);
            g->SetProperty(GRID_TEXT, CString("Rad " + std::to_string(r)));
        }
        asked += e.Arg(1);
        last = e.Arg(0) + e.Arg(1) - 1;
        e.SetArg(2, e.Arg(1));
    };
    g->SetProperty(GRID_ROWCOUNT, 10000L);
    g->SetProperty(GRID_ACTION, long(GRIDACT_REDRAW));
    CUiTest::ProcessEvents();
    grid.UpdateWindow();
    EXPECT_GT(asked, 5);
    EXPECT_LT(asked, 40);
    Activate(1, 1);
    Key(VK_NEXT);
    Key(VK_NEXT);
    grid.UpdateWindow();
    EXPECT_LT(asked, 80);
    EXPECT_GE(last, g->GetActiveRow());
    Key(VK_END, true);
    grid.UpdateWindow();
    EXPECT_EQ(last, 10000);
    EXPECT_LT(asked, 120);
    EXPECT_EQ(Text(1, 10000), "Rad 10000");
}

// A cell's picture read as a user reads it: its background is the colour
// most of its pixels have; its ink, the pixels inside its grid lines that
// differ from the background.
struct SCellLook {
    std::uint32_t background = 0;
    int nInk = 0;
    double fInkX = 0;          // mean x of the ink, 0 the left edge, 1 the right
    std::uint32_t darkest = 0; // the ink pixel of least brightness
};

int Red(std::uint32_t argb) { return int(argb >> 16 & 0xFF); }
int Green(std::uint32_t argb) { return int(argb >> 8 & 0xFF); }
int Blue(std::uint32_t argb) { return int(argb & 0xFF); }

SCellLook LookOf(const CUiTest::Picture& picture)
{
    SCellLook look;
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t argb : picture.argb)
        ++counts[argb];
    for (const auto& [argb, n] : counts)
        if (n > counts[look.background])
            look.background = argb;
    double fSumX = 0;
    int nDarkest = 3 * 256;
    for (int y = 2; y < picture.cy - 2; ++y)
        for (int x = 2; x < picture.cx - 2; ++x) {
            const std::uint32_t argb = picture.argb[std::size_t(y * picture.cx + x)];
            if (argb == look.background)
                continue;
            ++look.nInk;
            fSumX += x;
            if (Red(argb) + Green(argb) + Blue(argb) < nDarkest) {
                nDarkest = Red(argb) + Green(argb) + Blue(argb);
                look.darkest = argb;
            }
        }
    if (look.nInk > 0 && picture.cx > 1)
        look.fInkX = fSumX / look.nInk / (picture.cx - 1);
    return look;
}

// The picture of a grid as a user sees it: headers, texts left, numbers
// right, check boxes, a combo cell, colours, a selected block.
TEST_F(GridViewTest, ScreenshotShowsATidySpreadsheet)
{
    const char* rows[][4] = {
        {"Søyle A", "3500", "1", "S355"}, {"Bjelke B1", "6000", "0", "S275"}, {"Bjelke B2", "4250,5", "1", "S355"},
        {"Stag", "2800", "0", "S235"},    {"Konsoll", "750", "0", "S355"},
    };
    for (long r = 1; r <= 5; ++r)
        for (long c = 1; c <= 4; ++c) {
            Current(c, r);
            g->SetProperty(GRID_TEXT, rows[r - 1][c - 1]);
        }
    Current(2, 4);
    g->SetProperty(GRID_BACKCOLOR, 0xC0C0FFL); // an exceeded value
    Current(1, -1);
    g->SetProperty(GRID_FORECOLOR, 0x800000L);
    Activate(2, 3);
    g->SelectBlock({1, 2, 2, 3}, false);
    CUiTest::ProcessEvents();
    ASSERT_TRUE(CUiTest::SaveScreenshot(&grid, QV_TEST_OUTPUT_DIR "/grid.png"));

    const auto look = [&](long nCol, long nRow) {
        const CUiTest::Picture picture = CGridTest::CellPicture(&grid, nCol, nRow);
        EXPECT_GT(picture.cx, 0) << "cell " << nCol << "," << nRow << " is in sight";
        return LookOf(picture);
    };
    const SCellLook plain = look(1, 4);
    // A header shows its text on the header colour.
    const SCellLook header = look(2, 0);
    EXPECT_NE(header.background, plain.background);
    EXPECT_GT(header.nInk, 0);
    // Texts stand left, numbers right.
    EXPECT_LT(look(1, 1).fInkX, 0.4);
    EXPECT_GT(look(2, 1).fInkX, 0.6);
    // The first column's text colour (dark blue); other texts are black.
    const SCellLook blue = look(1, 1), black = look(4, 1);
    EXPECT_GT(Blue(blue.darkest), Red(blue.darkest) + 60);
    EXPECT_LT(std::abs(Blue(black.darkest) - Red(black.darkest)), 30);
    // A ticked check box shows more than an empty one.
    EXPECT_GT(look(3, 1).nInk, look(3, 4).nInk + 5);
    // The exceeded value on its own back colour.
    EXPECT_EQ(look(2, 4).background, 0xFFFFC0C0u);
    // The selected block stands out from the cells around it, all alike.
    const SCellLook selected = look(1, 2);
    EXPECT_NE(selected.background, plain.background);
    EXPECT_EQ(look(2, 2).background, selected.background);
    EXPECT_EQ(look(1, 3).background, selected.background);
    EXPECT_EQ(look(3, 2).background, plain.background);
}

} // namespace
