#pragma once
// Test hooks of the grid: the mouse on a grid's cells as a user works it,
// the keypad's decimal key and the desktop clipboard's text, without
// naming the toolkit. Linked only into test programs.

#include "platform/core/String.h"
#include "platform/ui/UiTest.h"

class CWnd;

class CGridTest {
public:
    // A click of the left mouse button in the middle of a cell (column or
    // row 0: a header), with Shift or Control held as asked.
    static void ClickCell(CWnd* pGrid, long nCol, long nRow, bool bShift = false, bool bControl = false);
    static void DoubleClickCell(CWnd* pGrid, long nCol, long nRow);
    // A click on the drop-down arrow at the right end of a list cell.
    static void ClickCellArrow(CWnd* pGrid, long nCol, long nRow);
    static void RightClickCell(CWnd* pGrid, long nCol, long nRow);
    // The left button pressed on one cell, moved to another and released.
    static void DragCells(CWnd* pGrid, long nCol, long nRow, long nToCol, long nToRow);
    // The right edge of a column header dragged by dx pixels.
    static void DragColumnEdge(CWnd* pGrid, long nCol, int dx);
    // The decimal key of the numeric keypad.
    static void PressKeypadDecimal(CWnd* pGrid);
    // A character key as the keyboard sends it (its key and its text).
    static void TypeChar(CWnd* pGrid, char ch);
    // Whether an in-place editor is open, and its text.
    static bool HasEditor(CWnd* pGrid);
    static CString EditorText(CWnd* pGrid);
    // Whether a drop-down list (of any grid) is open on the screen.
    static bool HasOpenList();
    // Chooses the item of the open combo editor (as a click in its list).
    static void ChooseEditorItem(CWnd* pGrid, int nIndex);
    // Pixels of a column of the grid as shown.
    static int ColumnPixels(CWnd* pGrid, long nCol);
    // Whether the header of the column is shown whole, not cut short.
    static bool HeaderFits(CWnd* pGrid, long nCol);
    // Whether the text of a plain cell is shown whole.
    static bool CellFits(CWnd* pGrid, long nCol, long nRow);
    static CString ClipboardText();
    // The picture of a cell as the grid shows it now; empty when the cell is
    // not in sight.
    static CUiTest::Picture CellPicture(CWnd* pGrid, long nCol, long nRow);
    // Whether the part of the cell that the grid shows is also seen within
    // the window around the grid (a form that scrolls).
    static bool CellSeenIn(CWnd* pGrid, long nCol, long nRow, CWnd* pWindow);
    // Paints the grid into an image off the screen, as a repaint would;
    // the number of pixels painted.
    static long RenderOffscreen(CWnd* pGrid);
};
