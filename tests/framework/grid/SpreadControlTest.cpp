// The spread control on the grid of a form dialog, driven as a user works
// it: clicks on cells and headers, typed keys, the edit commands.
#include "SpreadTestSupport.h"

#include "framework/binding/QvDataDestination.h"
#include "framework/binding/QvMessages.h"
#include "framework/records/QvSelectRange.h"
#include "framework/forms/QvFormData.h"
#include "framework/frame/3WaySplitterFrame.h"
#include "framework/frame/QvMDIFrameWnd.h"
#include "framework/frame/QvTreePane.h"
#include "platform/core/VirtualKeys.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/View.h"
#include "platform/ui/forms/ClipboardText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class SpreadControlTest : public testing::Test {
protected:
    CSpreadTestDialog& Open(SpreadTestProgram& test)
    {
        m_pDialog = std::make_unique<CSpreadTestDialog>(test.document.get(), &test.info);
        EXPECT_TRUE(m_pDialog->Create(IDD_SPREAD_TEST));
        m_pDialog->ShowWindow(SW_SHOW);
        CUiTest::Focus(m_pDialog->Grid());
        return *m_pDialog;
    }
    void TearDown() override
    {
        if (m_pDialog && m_pDialog->GetSafeHwnd())
            m_pDialog->DestroyWindow();
    }
    CSpreadControl* Grid() { return m_pDialog->Grid(); }
    CString Cell(long nCol, long nRow) { return Grid()->GetCellText(nCol, nRow); }
    // A click on the cell, the text typed into it.
    void TypeInto(long nCol, long nRow, const char* pszText)
    {
        CGridTest::ClickCell(Grid(), nCol, nRow);
        for (const char* p = pszText; *p; ++p)
            CGridTest::TypeChar(Grid(), *p);
    }
    void Command(UINT nID) { Grid()->SendMessage(WM_COMMAND, nID, 0); }
    static std::vector<CString> Names(SpreadTestProgram& test)
    {
        std::vector<CString> names;
        for (int i = 0; i < test.Members().GetCount(); ++i)
            names.push_back(test.Member(i)->m_name);
        return names;
    }

    std::unique_ptr<CSpreadTestDialog> m_pDialog;
};

TEST_F(SpreadControlTest, ShowsRecordsAndTheNewLine)
{
    SpreadTestProgram test{"a", "b", "c"};
    test.Member(1)->m_grade = 2;
    Open(test);
    ASSERT_NE(Grid(), nullptr);
    EXPECT_EQ(Grid()->GetRowCount(), 4);
    EXPECT_EQ(Grid()->GetDataRowCount(), 4);
    Grid()->RefreshGrid();
    EXPECT_EQ(Cell(1, 2), "b");
    EXPECT_EQ(Cell(3, 2), "2,50");
    EXPECT_EQ(Cell(4, 2), "S355");
    EXPECT_EQ(Cell(1, 4), "");
    EXPECT_EQ(Grid()->GetGrid()->GetDecimalSign(), ',');

    // At the list's maximum count there is no new line.
    Grid()->EnableInsertDelete(FALSE);
    Grid()->RefreshRowCount();
    EXPECT_EQ(Grid()->GetRowCount(), 3);
}

TEST_F(SpreadControlTest, TypingIntoTheNewLineMakesTheRecordInOneAction)
{
    SpreadTestProgram test{"a", "b", "c"};
    Open(test);
    TypeInto(3, 4, "7,5");
    CUiTest::PressKey(Grid(), VK_TAB);
    ASSERT_EQ(test.Members().GetCount(), 4);
    EXPECT_FLOAT_EQ(test.Member(3)->m_length, 7.5f);
    EXPECT_EQ(Cell(3, 4), "7,50");
    EXPECT_EQ(Grid()->GetRowCount(), 5);
    EXPECT_EQ(test.Undo().GetUndoCount(), 1);
    EXPECT_EQ(test.Undo().GetUndoName(), UINT(IDS_ACTION_WRITE_DATA));
    EXPECT_FALSE(Grid()->IsCellModified());

    test.document->OnEditUndo();
    EXPECT_EQ(test.Members().GetCount(), 3);
}

// A number typed into the new line and Escape: the line stays empty, and
// moving on afterwards makes no record of it.
TEST_F(SpreadControlTest, EscapeLeavesTheNewLineEmpty)
{
    SpreadTestProgram test{"a", "b", "c"};
    Open(test);
    TypeInto(3, 4, "7,5");
    CUiTest::PressFocusKey(VK_ESCAPE);
    CUiTest::ProcessEvents();
    EXPECT_EQ(Cell(3, 4), "");
    EXPECT_FALSE(Grid()->IsCellModified());
    CGridTest::ClickCell(Grid(), 1, 1);
    CUiTest::ProcessEvents();
    EXPECT_EQ(test.Members().GetCount(), 3);
    EXPECT_EQ(Grid()->GetRowCount(), 4);
    for (long nCol = 1; nCol <= Grid()->GetColCount(); ++nCol)
        EXPECT_EQ(Cell(nCol, 4), "") << nCol;
    EXPECT_EQ(test.Undo().GetUndoCount(), 0);
}

// An empty list: the columns learn their field types from a record added
// for the moment, which leaves no trace in the list, the undo list or the
// document's modified flag.
TEST_F(SpreadControlTest, AnEmptyListLearnsItsColumnTypes)
{
    SpreadTestProgram test{};
    Open(test);
    EXPECT_EQ(Grid()->GetRowCount(), 1);
    EXPECT_EQ(test.Members().GetCount(), 0);
    EXPECT_EQ(test.Undo().GetUndoCount(), 0);
    EXPECT_FALSE(test.document->IsModified());
    TypeInto(3, 1, "2,5");
    CUiTest::PressKey(Grid(), VK_TAB);
    ASSERT_EQ(test.Members().GetCount(), 1);
    EXPECT_FLOAT_EQ(test.Member(0)->m_length, 2.5f);
    EXPECT_EQ(Cell(3, 1), "2,50");
}

TEST_F(SpreadControlTest, ARefusedTextKeepsTheActiveCell)
{
    SpreadTestProgram test{"a", "b", "c"};
    Open(test);
    TypeInto(3, 1, "-4");
    CUiTest::PressKey(Grid(), VK_DOWN);
    EXPECT_EQ(Grid()->GetActiveRow(), 1);
    EXPECT_EQ(Grid()->GetActiveCol(), 3);
    ASSERT_GE(test.program.responder.GetCount(), 1);
    EXPECT_NE(test.program.responder.GetLast().text.Find("Grensene for gyldige verdier er 0,00"), -1);
    EXPECT_FLOAT_EQ(test.Member(0)->m_length, 1.5f);
    EXPECT_EQ(test.Undo().GetUndoCount(), 0);
}

TEST_F(SpreadControlTest, ComboTextWithoutAnItemStoresNothing)
{
    SpreadTestProgram test{"a"};
    test.Member(0)->m_grade = 1;
    Open(test);
    Grid()->RefreshGrid();
    EXPECT_EQ(Cell(4, 1), "S275");
    CGridTest::ClickCell(Grid(), 4, 1);
    CUiTest::PressKey(Grid(), VK_F4);
    CGridTest::ChooseEditorItem(Grid(), 2);
    CUiTest::PressKey(Grid(), VK_LEFT);
    EXPECT_EQ(test.Member(0)->m_grade, 2);

    // A cell without a selected item keeps the stored value.
    Grid()->SetCol(4);
    Grid()->SetRow(1);
    Grid()->SetItemIndex(-1);
    Grid()->SetCellModified(TRUE);
    CUiTest::PressKey(Grid(), VK_RIGHT);
    EXPECT_EQ(test.Member(0)->m_grade, 2);
    EXPECT_EQ(Cell(4, 1), "S355");
}

TEST_F(SpreadControlTest, CopyGivesTabsAndLines)
{
    SpreadTestProgram test{"a", "c"};
    test.Member(0)->m_mark = "b";
    test.Member(1)->m_mark = "d";
    Open(test);
    Grid()->RefreshGrid();
    CGridTest::DragCells(Grid(), 1, 1, 2, 2);
    Command(ID_EDIT_COPY);
    EXPECT_EQ(CGridTest::ClipboardText(), "a\tb\r\nc\td\r\n");
}

TEST_F(SpreadControlTest, PasteKeepsEmptyCellsInPlace)
{
    SpreadTestProgram test{"a", "b"};
    test.Member(0)->m_mark = "m1";
    test.Member(1)->m_mark = "m2";
    Open(test);
    CGridTest::ClickCell(Grid(), 1, 1);
    // An empty cell between two tabs, a row that begins with a tab, a
    // third row that makes a record, a cell past the last column.
    QvSetClipboardText("x\t\t3,5\r\n\tz\r\nny\tn2\t1\tS235\tfor mye\r\n");
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(test.Members().GetCount(), 3);
    EXPECT_EQ(test.Member(0)->m_name, "x");
    EXPECT_EQ(test.Member(0)->m_mark, "m1");
    EXPECT_FLOAT_EQ(test.Member(0)->m_length, 3.5f);
    EXPECT_EQ(test.Member(1)->m_name, "b");
    EXPECT_EQ(test.Member(1)->m_mark, "z");
    EXPECT_EQ(test.Member(2)->m_name, "ny");
    EXPECT_EQ(test.Member(2)->m_grade, 0);
    EXPECT_EQ(test.Undo().GetUndoCount(), 1);
    EXPECT_EQ(Cell(1, 3), "ny");
    EXPECT_EQ(Cell(3, 1), "3,50");

    // A text that does not convert keeps the old one and the paste goes on.
    test.program.responder.SetFallbackAnswer(IDOK);
    CGridTest::ClickCell(Grid(), 2, 1);
    QvSetClipboardText("q\tabc\r\nr\t2\r\n");
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(test.Member(0)->m_mark, "q");
    EXPECT_FLOAT_EQ(test.Member(0)->m_length, 3.5f);
    EXPECT_EQ(test.Member(1)->m_mark, "r");
    EXPECT_FLOAT_EQ(test.Member(1)->m_length, 2.0f);
}

// A paste onto a selection begins at the selection's top-left cell, not at
// the active cell: the whole grid selected with Ctrl+A and copied from row
// 2 pastes back onto itself and changes nothing; whole rows, a whole
// column and a block selected away from the active cell take the text at
// their first cell.
TEST_F(SpreadControlTest, APasteOntoASelectionBeginsAtItsTopLeftCell)
{
    const struct {
        const char* pszName;
        void (*select)(CSpreadControl*);
        const char* pszText; // nullptr: the selection copied
        std::vector<CString> names, marks;
    } kCases[] = {
        {"Ctrl+A from row 2",
         [](CSpreadControl* pGrid) {
             CGridTest::ClickCell(pGrid, 2, 2);
             CUiTest::PressKey(pGrid, 'A', TRUE);
         },
         nullptr, {"a", "b", "c"}, {"m1", "m2", "m3"}},
        {"rows 1 to 3 from row 3",
         [](CSpreadControl* pGrid) {
             CGridTest::ClickCell(pGrid, 1, 3);
             CGridTest::ClickCell(pGrid, 0, 1, true);
         },
         "x\ty\r\n", {"x", "b", "c"}, {"y", "m2", "m3"}},
        {"column 2 from row 3",
         [](CSpreadControl* pGrid) {
             CGridTest::ClickCell(pGrid, 2, 3);
             CGridTest::ClickCell(pGrid, 2, 0, true);
         },
         "x\ny\n", {"a", "b", "c"}, {"x", "y", "m3"}},
        {"a block dragged up from row 3",
         [](CSpreadControl* pGrid) { CGridTest::DragCells(pGrid, 2, 3, 1, 2); },
         "x\ty\r\n", {"a", "x", "c"}, {"m1", "y", "m3"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        SpreadTestProgram test{"a", "b", "c"};
        for (int i = 0; i < 3; ++i)
            test.Member(i)->m_mark = CString("m" + std::to_string(i + 1));
        test.program.responder.SetFallbackAnswer(IDOK);
        Open(test);
        Grid()->RefreshGrid();
        c.select(Grid());
        if (c.pszText)
            QvSetClipboardText(c.pszText);
        else
            CUiTest::PressKey(Grid(), 'C', TRUE);
        Command(ID_EDIT_PASTE);
        EXPECT_EQ(test.Members().GetCount(), 3);
        std::vector<CString> marks;
        for (int i = 0; i < test.Members().GetCount(); ++i)
            marks.push_back(test.Member(i)->m_mark);
        EXPECT_EQ(Names(test), c.names);
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(test.program.responder.GetCount(), 0);
        EXPECT_EQ(test.Undo().GetUndoCount(), c.pszText ? 1 : 0);
        m_pDialog->DestroyWindow();
    }
}

// A pasted column of numbers goes a value a row whether its rows end at LF
// (a spreadsheet on this system), CR LF or CR, or a mix; rows past the last
// make records, in one step. A row of more cells than the grid has columns
// gives the cells the grid has.
TEST_F(SpreadControlTest, PastedRowsEndAtLfCrLfOrCr)
{
    const struct {
        const char* pszName;
        std::string text;
    } kCases[] = {
        {"LF", "7,5\n8\n9,25\n"},
        {"CR LF", "7,5\r\n8\r\n9,25\r\n"},
        {"CR", "7,5\r8\r9,25"},
        {"mixed", "7,5\r\n8\n9,25\r"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        SpreadTestProgram test{"a", "b"};
        Open(test);
        CGridTest::ClickCell(Grid(), 3, 1);
        QvSetClipboardText(c.text.c_str());
        Command(ID_EDIT_PASTE);
        EXPECT_EQ(test.program.responder.GetCount(), 0) << test.program.responder.GetLast().text;
        ASSERT_EQ(test.Members().GetCount(), 3);
        EXPECT_FLOAT_EQ(test.Member(0)->m_length, 7.5f);
        EXPECT_FLOAT_EQ(test.Member(1)->m_length, 8.0f);
        EXPECT_FLOAT_EQ(test.Member(2)->m_length, 9.25f);
        EXPECT_EQ(test.Undo().GetUndoCount(), 1);
        m_pDialog->DestroyWindow();
    }

    SpreadTestProgram test{"a"};
    Open(test);
    CGridTest::ClickCell(Grid(), 1, 1);
    std::string row = "x\tz";
    for (int i = 0; i < 100000; ++i)
        row += "\t5";
    QvSetClipboardText(row.c_str());
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Names(test), (std::vector<CString>{"x"}));
    EXPECT_EQ(test.Member(0)->m_mark, "z");
    EXPECT_FLOAT_EQ(test.Member(0)->m_length, 5.0f);
    EXPECT_EQ(test.program.responder.GetCount(), 0);
}

// Cells copied and pasted back where they came from change no value: the
// document keeps its results and stays unmodified, and there is no step to
// undo, for one cell, three cells of a row and the whole grid. A paste that
// does change a value stores it as one step, and the results go.
TEST_F(SpreadControlTest, APasteOfTheValuesTheCellsHoldChangesNothing)
{
    const struct {
        const char* pszName;
        long nCol, nRow, nToCol, nToRow;
    } kBlocks[] = {
        {"one cell", 3, 1, 3, 1},
        {"three cells", 1, 2, 3, 2},
        {"whole grid", 1, 1, 4, 2},
    };
    for (const auto& block : kBlocks) {
        SCOPED_TRACE(block.pszName);
        SpreadTestProgram test{"a", "b"};
        test.Member(0)->m_mark = "m1";
        test.Member(1)->m_grade = 2;
        Open(test);
        CGridTest::DragCells(Grid(), block.nCol, block.nRow, block.nToCol, block.nToRow);
        Command(ID_EDIT_COPY);
        CGridTest::ClickCell(Grid(), block.nCol, block.nRow);
        test.document->SetCalcStatus(0xFF);

        Command(ID_EDIT_PASTE);
        EXPECT_EQ(test.document->GetCalcStatus(), 0xFFu);
        EXPECT_FALSE(test.document->IsModified());
        EXPECT_EQ(test.Undo().GetUndoCount(), 0);
        EXPECT_EQ(Names(test), (std::vector<CString>{"a", "b"}));
        EXPECT_EQ(test.Member(0)->m_mark, "m1");
        EXPECT_FLOAT_EQ(test.Member(0)->m_length, 1.5f);
        EXPECT_EQ(test.Member(1)->m_grade, 2);

        test.Member(block.nRow - 1)->m_length = 9.0f;
        CGridTest::ClickCell(Grid(), block.nCol, block.nRow);
        Command(ID_EDIT_PASTE);
        EXPECT_FLOAT_EQ(test.Member(block.nRow - 1)->m_length, block.nRow == 1 ? 1.5f : 2.5f);
        EXPECT_EQ(test.document->GetCalcStatus(), 0u);
        EXPECT_TRUE(test.document->IsModified());
        EXPECT_EQ(test.Undo().GetUndoCount(), 1);
        EXPECT_EQ(test.Undo().GetUndoName(), UINT(IDS_ACTION_WRITE_DATA));
        m_pDialog->DestroyWindow();
    }
}

// Two whole-row blocks, grid rows 2 to 3 and 6 to 7, in both orders.
TEST_F(SpreadControlTest, DeletingTwoRowBlocksInEitherOrder)
{
    for (const bool bLowerFirst : {true, false}) {
        SCOPED_TRACE(bLowerFirst ? "upper block first" : "lower block first");
        SpreadTestProgram test{"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"};
        Open(test);
        const long first[2] = {bLowerFirst ? 2L : 6L, bLowerFirst ? 6L : 2L};
        CGridTest::DragCells(Grid(), 0, first[0], 0, first[0] + 1);
        CGridTest::ClickCell(Grid(), 0, first[1], false, true);
        CGridTest::ClickCell(Grid(), 0, first[1] + 1, true, true);
        EXPECT_TRUE(Grid()->SendMessage(QVM_CANDELETEROWS));
        Command(ID_QV_DELETE_ROWS);
        EXPECT_EQ(Names(test), (std::vector<CString>{"r1", "r4", "r5", "r8"}));
        EXPECT_EQ(test.Undo().GetUndoCount(), 1);
        EXPECT_EQ(test.Undo().GetUndoName(), UINT(IDS_ACTION_DELETE));
        EXPECT_EQ(Grid()->GetRowCount(), 5);
        m_pDialog->DestroyWindow();
    }
}

TEST_F(SpreadControlTest, InsertRowPutsARecordBeforeTheActiveRow)
{
    SpreadTestProgram test{"r1", "r2"};
    Open(test);
    CGridTest::ClickCell(Grid(), 1, 2);
    EXPECT_TRUE(Grid()->SendMessage(QVM_CANINSERTROW));
    Command(ID_QV_INSERT_ROW);
    EXPECT_EQ(Names(test), (std::vector<CString>{"r1", "", "r2"}));
    EXPECT_EQ(test.Undo().GetUndoName(), UINT(IDS_ACTION_INSERT));
    EXPECT_EQ(Grid()->GetRowCount(), 4);

    // On the new line the record goes to the end.
    CGridTest::ClickCell(Grid(), 1, 4);
    Command(ID_QV_INSERT_ROW);
    EXPECT_EQ(test.Members().GetCount(), 4);
    EXPECT_EQ(test.Member(2)->m_name, "r2");
}

TEST_F(SpreadControlTest, DeleteWithoutABlockRemovesTheActiveRow)
{
    SpreadTestProgram test{"r1", "r2", "r3"};
    Open(test);
    CGridTest::ClickCell(Grid(), 1, 2);
    Command(ID_QV_DELETE_ROWS);
    EXPECT_EQ(Names(test), (std::vector<CString>{"r1", "r3"}));
}

TEST_F(SpreadControlTest, CutOfOneCellClearsItAndKeepsItsRecord)
{
    SpreadTestProgram test{"r1", "r2"};
    test.Member(1)->m_mark = "merke";
    Open(test);
    CGridTest::ClickCell(Grid(), 2, 2);
    EXPECT_TRUE(Grid()->SendMessage(QVM_CANCUT));
    Command(ID_EDIT_CUT);
    EXPECT_EQ(CGridTest::ClipboardText(), "merke\r\n");
    ASSERT_EQ(test.Members().GetCount(), 2);
    EXPECT_EQ(test.Member(1)->m_mark, "");
    EXPECT_EQ(Cell(2, 2), "");
    EXPECT_EQ(test.Undo().GetUndoName(), UINT(IDS_ACTION_CUT));

    // A number takes its effective default: here its lower limit.
    CGridTest::ClickCell(Grid(), 3, 1);
    Command(ID_EDIT_CUT);
    EXPECT_FLOAT_EQ(test.Member(0)->m_length, 0.0f);
    EXPECT_EQ(Cell(3, 1), "0,00");
    EXPECT_EQ(test.Members().GetCount(), 2);
}

TEST_F(SpreadControlTest, CutOfWholeRowsRemovesTheirRecords)
{
    SpreadTestProgram test{"r1", "r2", "r3"};
    Open(test);
    CGridTest::DragCells(Grid(), 0, 1, 0, 2);
    EXPECT_TRUE(Grid()->SendMessage(QVM_CANCUT));
    Command(ID_EDIT_CUT);
    EXPECT_EQ(CGridTest::ClipboardText(), "r1\t\t1,50\tS235\r\nr2\t\t2,50\tS235\r\n");
    EXPECT_EQ(Names(test), (std::vector<CString>{"r3"}));
    EXPECT_EQ(test.Undo().GetUndoName(), UINT(IDS_ACTION_DELETE));
}

TEST_F(SpreadControlTest, UndoWithChangedCellsRefillsTheGrid)
{
    SpreadTestProgram test{"a", "b"};
    CSpreadTestDialog& dialog = Open(test);
    dialog.GetFormData().SetFlag(CQvFormData::flagStoreDeferred, TRUE);
    TypeInto(1, 1, "zz");
    CUiTest::PressKey(Grid(), VK_DOWN);
    EXPECT_EQ(Cell(1, 1), "zz");
    EXPECT_EQ(test.Member(0)->m_name, "a");

    EXPECT_EQ(Grid()->SendMessage(QVM_UNDO), 1);
    EXPECT_EQ(Cell(1, 1), "a");
    // Asked again, the document's undo runs.
    EXPECT_EQ(Grid()->SendMessage(QVM_UNDO), 0);
}

TEST_F(SpreadControlTest, ChangeLimitsOnTextShowsTheMessage)
{
    SpreadTestProgram test{"a"};
    Open(test);
    CGridTest::ClickCell(Grid(), 1, 1);
    CUiTest::PressKey(Grid(), VK_F1, TRUE);
    ASSERT_GE(test.program.responder.GetCount(), 1);
    EXPECT_EQ(test.program.responder.GetLast().text, "Kan ikke endre grensene for dette feltet.");

    // On a number Ctrl+F1 opens the change-limits dialog.
    test.dialogs.Script(IDCANCEL);
    CGridTest::ClickCell(Grid(), 3, 1);
    CUiTest::PressKey(Grid(), VK_F1, TRUE);
    ASSERT_EQ(test.dialogs.GetDialogs().size(), 1u);
    EXPECT_EQ(test.dialogs.GetDialogs()[0], UINT(908));
}

TEST_F(SpreadControlTest, KeysARefusedCharacterIsDroppedWithABeep)
{
    SpreadTestProgram test{"a"};
    Open(test);
    TypeInto(3, 1, "1x");
    EXPECT_EQ(CGridTest::EditorText(Grid()), "1");
    EXPECT_EQ(test.program.responder.GetBeeps().size(), 1u);

    // A read-only grid drops every key without a beep.
    CUiTest::PressKey(Grid(), VK_ESCAPE);
    Grid()->SetReadOnly(TRUE);
    TypeInto(1, 1, "q");
    EXPECT_EQ(test.program.responder.GetBeeps().size(), 1u);
    EXPECT_EQ(test.Member(0)->m_name, "a");
}

TEST_F(SpreadControlTest, ScreenshotWithAComboOpen)
{
    SpreadTestProgram test{"Søyle", "Bjelke", "Stag"};
    test.Member(1)->m_grade = 2;
    Open(test);
    Grid()->RefreshGrid();
    CGridTest::ClickCell(Grid(), 4, 2);
    CUiTest::PressKey(Grid(), VK_F4);
    CUiTest::ProcessEvents();
    EXPECT_TRUE(CGridTest::HasEditor(Grid()));
    EXPECT_TRUE(CUiTest::SaveScreenshot(m_pDialog.get(), QV_TEST_OUTPUT_DIR "/spread-control.png"));
}

// Escape in a dialog's grid ends the edit of the cell first: a list cell
// shows as being edited once it is clicked, so Escape ends that, an open
// editor or list closes; only a further Escape, or one on a plain cell
// not being edited, is the dialog's Cancel. What was stored stays.
TEST_F(SpreadControlTest, EscapeEndsTheCellsEditBeforeItCancelsTheDialog)
{
    struct SCase {
        const char* pszWay;
        long nCol;
        std::function<void()> reach;
        int nEscapesToCancel;
    };
    const SCase cases[] = {
        {"one click on a list cell", 4, [this] { CGridTest::ClickCell(Grid(), 4, 2); }, 2},
        {"its list opened with F4", 4,
         [this] {
             CGridTest::ClickCell(Grid(), 4, 2);
             CUiTest::PressKey(Grid(), VK_F4);
         },
         2},
        {"a double click on a list cell", 4, [this] { CGridTest::DoubleClickCell(Grid(), 4, 2); }, 2},
        {"text typed into a name", 1,
         [this] {
             CGridTest::ClickCell(Grid(), 1, 2);
             CUiTest::TypeToFocus("x");
         },
         2},
        {"one click on a name", 1, [this] { CGridTest::ClickCell(Grid(), 1, 2); }, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWay);
        SpreadTestProgram test{"a", "b"};
        test.Member(1)->m_grade = 2;
        CSpreadTestDialog& dialog = Open(test);
        Grid()->RefreshGrid();
        c.reach();
        CUiTest::ProcessEvents();
        for (int n = 1; n < c.nEscapesToCancel; ++n) {
            CUiTest::PressFocusKey(VK_ESCAPE);
            EXPECT_FALSE(CGridTest::HasEditor(Grid()));
            EXPECT_FALSE(CGridTest::HasOpenList());
            EXPECT_TRUE(dialog.IsWindowVisible()) << "Escape " << n;
        }
        CUiTest::PressFocusKey(VK_ESCAPE);
        EXPECT_FALSE(dialog.IsWindowVisible());
        EXPECT_EQ(test.Member(1)->m_grade, 2);
        EXPECT_EQ(test.Member(1)->m_name, "b");
        m_pDialog->DestroyWindow();
    }
}

// The control's own refills: a change bracket from the document (lparam 0
// or odd) holds them until the outermost end, which refills once; the
// brackets of its own row and cell changes (8, 12) do not count.
class CCountingSpread : public CSpreadControl {
public:
    int fills = 0;

protected:
    BOOL OnGridQueryData(long nFirstRow, long nRowCount, long* pnRowsFilled, short nDirection, BOOL* pbAtTop,
                         BOOL* pbAtBottom) override
    {
        const BOOL bDone = CSpreadControl::OnGridQueryData(nFirstRow, nRowCount, pnRowsFilled, nDirection, pbAtTop,
                                                           pbAtBottom);
        if (bDone && *pnRowsFilled > 0)
            ++fills;
        return bDone;
    }
};

TEST_F(SpreadControlTest, ChangeBracketsRefreshOnce)
{
    SpreadTestProgram test{"a", "b"};
    CDialog dialog(IDD_SPREAD_TEST);
    ASSERT_TRUE(dialog.Create(IDD_SPREAD_TEST));
    CCountingSpread grid;
    ASSERT_TRUE(grid.SubclassControl(IDC_SPREAD_MEMBERS, &dialog));
    grid.InitColumns(FALSE);
    grid.BindColumn(1, -1, SM_NAME);
    grid.SetSpreadInfo(&test.info);
    grid.RefreshRowCount();
    const int nStart = grid.fills;

    grid.SendMessage(QVM_BEGINCHANGE, 0, QV_VIEWMASK_ALL);
    grid.SendMessage(QVM_BEGINCHANGE, 0, QV_VIEWMASK_GRIDS);
    grid.SendMessage(QVM_BEGINCHANGE, 0, 12);
    test.Member(0)->m_name = "ny";
    grid.RefreshGrid();
    grid.SendMessage(QVM_ENDCHANGE, 0, 12);
    grid.SendMessage(QVM_ENDCHANGE, 0, QV_VIEWMASK_GRIDS);
    EXPECT_EQ(grid.fills, nStart);
    grid.SendMessage(QVM_ENDCHANGE, 0, QV_VIEWMASK_ALL);
    EXPECT_EQ(grid.fills, nStart + 1);
    EXPECT_EQ(grid.GetCellText(1, 1), "ny");
    dialog.DestroyWindow();
}

// A pane of the three-way frame that notes the records it is told to select.
class CSelectRecordPane : public CView {
    DECLARE_DYNCREATE(CSelectRecordPane)
public:
    std::vector<std::pair<CQvRecord*, LPARAM>> selected;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == QVM_SELECTRECORD)
            selected.emplace_back(reinterpret_cast<CQvRecord*>(wParam), lParam);
        return CView::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(CSelectRecordPane, CView)

class CSelectRecordTreePane : public CSelectRecordPane, public CQvTreePane {
    DECLARE_DYNCREATE(CSelectRecordTreePane)
public:
    CString GetSelectedNodeText() const override { return CString(); }
    CQvChangeView* GetSelectedChangeView() const override { return nullptr; }
    BOOL SelectSourceItem(CQvDataSource*, int) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(CSelectRecordTreePane, CSelectRecordPane)

class CSelectRecordFrame : public C3WaySplitterFrame {
public:
    const CRuntimeClass* GetAlfaViewClass() const override { return RUNTIME_CLASS(CSelectRecordPane); }
    const CRuntimeClass* GetGraphicViewClass() const override { return RUNTIME_CLASS(CSelectRecordPane); }
};

TEST_F(SpreadControlTest, WithSynchronisedSelectionTheActivatedRecordGoesToTheOtherPanes)
{
    SpreadTestProgram test{"a", "b", "c"};
    CDocument doc;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CSelectRecordTreePane);
    context.m_pCurrentDoc = &doc;
    auto* pMain = new CQvMDIFrameWnd;
    ASSERT_TRUE(pMain->Create("Hovedvindu", WS_OVERLAPPEDWINDOW, RECT{20, 30, 720, 530}, nullptr, 0));
    test.app.m_pMainWnd = pMain;
    pMain->ShowWindow(SW_SHOWNORMAL);
    auto* pFrame = new CSelectRecordFrame;
    ASSERT_TRUE(pFrame->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW, pMain, &context));
    pFrame->InitialUpdateFrame(&doc, TRUE);
    auto* pGraphic = dynamic_cast<CSelectRecordPane*>(pFrame->GetGraphicView());
    auto* pTree = dynamic_cast<CSelectRecordTreePane*>(pFrame->GetTreeView());
    ASSERT_TRUE(pGraphic && pTree);

    // The grid's form lies in the frame's form pane.
    m_pDialog = std::make_unique<CSpreadTestDialog>(test.document.get(), &test.info);
    ASSERT_TRUE(m_pDialog->Create(IDD_SPREAD_TEST, pFrame->GetAlfaView()));
    m_pDialog->ShowWindow(SW_SHOW);
    const LPARAM nGridId = Grid()->GetDlgCtrlID();

    CGridTest::ClickCell(Grid(), 2, 2);
    EXPECT_TRUE(pGraphic->selected.empty()) << "without the option nothing is sent";

    Grid()->SetSyncRecordSelection(TRUE);
    CGridTest::ClickCell(Grid(), 3, 3);
    CGridTest::ClickCell(Grid(), 1, 4); // the new line has no record
    // Leaving a cell and the click both announce the cell (the same one).
    const std::vector<std::pair<CQvRecord*, LPARAM>> expected = {{test.Member(2), nGridId}, {nullptr, nGridId}};
    for (CSelectRecordPane* pPane : {pGraphic, static_cast<CSelectRecordPane*>(pTree)}) {
        auto seen = pPane->selected;
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        EXPECT_EQ(seen, expected);
    }

    m_pDialog->DestroyWindow();
    pMain->DestroyWindow();
    test.app.m_pMainWnd = nullptr;
    CUiTest::ProcessEvents();
}

// The grid's form, noting the commands it receives.
class CCommandNotingDialog : public CSpreadTestDialog {
public:
    using CSpreadTestDialog::CSpreadTestDialog;
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (!lParam)
            commands.push_back(LOWORD(DWORD(wParam)));
        return CSpreadTestDialog::OnCommand(wParam, lParam);
    }
};

TEST_F(SpreadControlTest, TheContextMenuOffersTheEditCommandsAndSendsTheChosenOne)
{
    SpreadTestProgram test{"a", "b", "c"};
    auto* pDialog = new CCommandNotingDialog(test.document.get(), &test.info);
    m_pDialog.reset(pDialog);
    ASSERT_TRUE(pDialog->Create(IDD_SPREAD_TEST));
    pDialog->ShowWindow(SW_SHOW);
    CUiTest::Focus(Grid());
    CGridTest::ClickCell(Grid(), 1, 2);
    std::vector<CString> items;
    CUiTest::WhenMenuOpens([&] {
        items = CUiTest::OpenMenuTexts();
        CUiTest::ClickMenuItem("Slett");
    });
    CGridTest::RightClickCell(Grid(), 1, 2);
    EXPECT_EQ(items, (std::vector<CString>{"Klipp ut", "Kopier", "Lim inn", "Slett", "Sett inn"}));
    EXPECT_EQ(pDialog->commands, std::vector<UINT>{ID_QV_DELETE_ROWS}) << "the chosen command goes to the grid's parent";
}

// A destination that notes the selections another binding of the list
// announces.
class CSelectionNotes : public CQvDataDestination {
public:
    struct SNote {
        int nFirst;
        int nCount;
        WORD wOptions;
        bool operator==(const SNote&) const = default;
    };
    void* GetTarget() const override { return const_cast<CSelectionNotes*>(this); }
    LRESULT OnCellChanged(CQvDataCell*) override { return 0; }
    LRESULT OnRowInserted(CQvRecordRow*) override { return 0; }
    LRESULT OnRowsRemoved(CQvRecordRange*) override { return 0; }
    LRESULT OnSelection(CQvSelectRange* pRange) override
    {
        notes.push_back({pRange->m_nFirst, pRange->m_nCount, pRange->m_wOptions});
        return 0;
    }
    LRESULT OnLinkedInfo(LPARAM) override { return 0; }

    std::vector<SNote> notes;
};

// Whole rows selected in the grid are announced to the other bindings of
// the list: first row, count, and options 2 on the first block, 1 on each
// later one, 4 on the last. A block of cells is not announced.
TEST_F(SpreadControlTest, SelectedRowBlocksAreAnnouncedToTheOtherBindings)
{
    SpreadTestProgram test{"r1", "r2", "r3", "r4", "r5", "r6"};
    CSpreadMemberInfo other;
    other.Bind(test.document->Root());
    auto* pNotes = new CSelectionNotes;
    other.SetDestination(pNotes);
    Open(test);

    CGridTest::DragCells(Grid(), 1, 2, 2, 3);
    EXPECT_TRUE(pNotes->notes.empty()) << "a block of cells is no row selection";

    CGridTest::DragCells(Grid(), 0, 2, 0, 3);
    ASSERT_FALSE(pNotes->notes.empty());
    EXPECT_EQ(pNotes->notes.back(), (CSelectionNotes::SNote{1, 2, 2 | 4}));

    pNotes->notes.clear();
    CGridTest::ClickCell(Grid(), 0, 5, false, true);
    CGridTest::ClickCell(Grid(), 0, 6, true, true);
    ASSERT_GE(pNotes->notes.size(), 2u);
    const std::vector<CSelectionNotes::SNote> last(pNotes->notes.end() - 2, pNotes->notes.end());
    EXPECT_EQ(last, (std::vector<CSelectionNotes::SNote>{{1, 2, 2}, {4, 2, 1 | 4}}));
    other.Reset();
}

} // namespace
