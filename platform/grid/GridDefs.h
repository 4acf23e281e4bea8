#pragma once
// The dispatch interface of the spreadsheet grid: the property, action,
// event and cell-type numbers through which its owners drive it. Cells are
// addressed from 1; column 0 holds the row headers, row 0 the column
// headers, and -1 stands for all columns or all rows.

#include "platform/core/WinTypes.h"

// Properties, read and written by number (CGridModel::GetProperty,
// SetProperty).
enum GridDispId : long {
    GRID_ACTION = 1,          // I4 set: carry out a GRIDACT_* action at once
    GRID_ACTIVECOL = 2,       // I4 get: column of the active cell
    GRID_ACTIVEROW = 3,       // I4 get, set: row of the active cell
    GRID_SETUP6 = 6,          // BOOL set: stored
    GRID_REDRAW = 12,         // BOOL set: 1 holds painting (font changes), 0 repaints
    GRID_CELLTYPE = 18,       // I4: cell type (GRIDCELL_*) of the current cell, column or row
    GRID_COL = 22,            // I4: current column (-1 all)
    GRID_COL2 = 23,           // I4: last column of the current block (-1 all)
    GRID_ROWHEADERS = 25,     // BOOL set: stored
    GRID_SETUP45 = 45,        // BOOL set: stored
    GRID_SETUP46 = 46,        // I4 set: stored
    GRID_CHANGED = 47,        // BOOL: set by typing, cleared by the owner
    GRID_SETUP49 = 49,        // BOOL set: stored
    GRID_DECIMALSIGN = 52,    // I2 set: the decimal sign of number cells
    GRID_HEADERCOLOR = 55,    // I4 set: background of the header cells
    GRID_SETUP57 = 57,        // BOOL set: stored
    GRID_SETUP58 = 58,        // BOOL set: stored
    GRID_DELETEBLOCKONLY = 62, // BOOL get: always 0
    GRID_LOCK = 64,           // BOOL: lock of the current cell against editing
    GRID_COLCOUNT = 67,       // I4: number of columns
    GRID_LISTROWS = 68,       // I4: row count of node lists, stored
    GRID_BLOCKCOUNT = 72,     // I4 get: selected blocks found by GRIDACT_GETBLOCKS
    GRID_BLOCKINDEX = 73,     // I4 set: the block (0-based) that 22, 23, 102, 103 describe
    GRID_SETUP76 = 76,        // I4 set: stored
    GRID_SETUP96 = 96,        // BOOL set: stored
    GRID_LOCKCHANGED = 97,    // BOOL set: stored
    GRID_ROW = 102,           // I4: current row (-1 all)
    GRID_ROW2 = 103,          // I4: last row of the current block (-1 all)
    GRID_SETUP108 = 108,      // BOOL set: stored
    GRID_SETUP109 = 109,      // BOOL set: stored
    GRID_SETUP110 = 110,      // I4 set: stored
    GRID_SETUP111 = 111,      // BOOL set: stored
    GRID_SETUP116 = 116,      // I2 set: stored
    GRID_SELLENGTH = 117,     // I4 get: length of the selection in the cell editor
    GRID_SELSTART = 121,      // I4 get: start of the selection in the cell editor
    GRID_TOPROW = 129,        // I4: the first data row shown
    GRID_ITEMCOUNT = 144,     // I2 get: items of the current combo cell
    GRID_ITEMINDEX = 145,     // I2: selected item of the current combo cell (-1 none)
    GRID_COMBOEDITABLE = 146, // BOOL: combo cells of the current column take typed text
    GRID_ITEMREADINDEX = 147, // I2 set: the item whose text GRID_ITEMTEXT gives
    GRID_ITEMLIST = 148,      // BSTR set: the items of the current combo cells, tab-separated
    GRID_ITEMTEXT = 149,      // BSTR get: text of the item chosen by 147 or 145
    GRID_SETUP168 = 168,      // I4: stored
    GRID_ROWCOUNT = 198,      // I4: number of rows
    GRID_SETUP199 = 199,      // BOOL set: stored
    GRID_SETUP200 = 200,      // I4 set: stored
    GRID_FIXEDROWS = 201,     // I4 set: stored
    GRID_SETUP202 = 202,      // BOOL set: stored
    GRID_SETUP205 = 205,      // BOOL set: stored
    GRID_FONTBOLD = 207,      // BOOL set: the grid font is bold
    GRID_FONTITALIC = 208,    // BOOL set: italic
    GRID_FONTNAME = 209,      // BSTR set: font face ("MS Sans Serif": the UI font)
    GRID_FONTSIZE = 210,      // R4 set: font size in points
    GRID_FONTSTRIKE = 211,    // BOOL set: struck out
    GRID_FONTUNDERLINE = 212, // BOOL set: underlined
    GRID_SETUP215 = 215,      // I4 set: stored
    GRID_SETUP277 = 277,      // I4 set: stored
    GRID_SETUP280 = 280,      // I4 set: stored
    GRID_BACKCOLOR = -501,    // I4: background of the current cell (0x00BBGGRR)
    GRID_FORECOLOR = -513,    // I4: text colour of the current cell
    GRID_TEXT = -517,         // BSTR: text of the current cell
    GRID_NOTICE = 900,        // BSTR: a line shown across the data rows (empty: none)
};

// Indexed properties (CGridModel::GetIndexed, PutIndexed).
enum GridIndexedId : long {
    GRID_COLWIDTH = 217,  // put: width of a column in average characters of the grid font
    GRID_COLWIDTH2 = 218, // get: the same
    GRID_ROWHEIGHT = 220, // put: height of a row in points (row 0 the header row)
    GRID_HEADERWIDTH = 221, // get: the width a column's header text takes, in average characters
};

// Actions of GRID_ACTION.
enum GridAction : long {
    GRIDACT_ACTIVATECELL = 0, // the current cell becomes the active cell
    GRIDACT_COPYBLOCK = 2,    // takes the selected block (else the active cell) for a copy
    GRIDACT_CLIPBOARDCOPY = 22, // puts the block taken as text on the clipboard
    GRIDACT_COPYDONE = 14,    // forgets the block taken
    GRIDACT_GETBLOCKS = 18,   // finds the selected blocks (GRID_BLOCKCOUNT, GRID_BLOCKINDEX)
    GRIDACT_REDRAW = 30,      // repaints, asking the owner again for the rows shown
};

// Cell types of GRID_CELLTYPE.
enum GridCellType : long {
    GRIDCELL_NONE = 0,
    GRIDCELL_EDIT = 1,   // text
    GRIDCELL_NUMBER = 2, // a number, right-aligned, with the grid's decimal sign
    GRIDCELL_CHECK = 3,  // a check box: text "1" or "0"
    GRIDCELL_STATIC = 5, // shown, never edited
    GRIDCELL_COMBO = 8,  // a drop-down list of items
};

// Events, fired to the grid's owner in the order the user's work gives.
enum GridEventId : long {
    GRIDEV_ADVANCE = 1,       // (BOOL next): a move past the last (TRUE) or first row
    GRIDEV_BLOCKSELECTED = 2, // (col, row, last col, last row): the user selected a block
    GRIDEV_CHANGE = 4,        // (col, row): the user changed the cell's text
    GRIDEV_CLICK = 5,         // (col, row): a click on a cell
    GRIDEV_DBLCLICK = 11,     // (col, row): a double click on a cell
    GRIDEV_EDITMODE = 15,     // (col, row, I2 mode, BOOL changed): edit mode entered (1) or left (0)
    GRIDEV_ENTERROW = 16,     // (row, old row): the active cell came to a new row
    GRIDEV_LEAVECELL = 17,    // (col, row, new col, new row, BOOL* cancel): before the active cell moves
    GRIDEV_LEAVEROW = 18,     // (row, BOOL last, BOOL changed, BOOL all filled, new row, BOOL new last, BOOL* cancel)
    GRIDEV_QUERYDATA = 21,    // (first row, count, I4* filled, I2 0, BOOL* top, BOOL* bottom): rows to fill
    GRIDEV_RIGHTCLICK = 22,   // (I2 0, col, row, x, y): the context menu is wanted
    GRIDEV_TOPLEFTCHANGE = 25, // (old col, old row, new col, new row): the grid scrolled
    GRIDEV_TIPFETCH = 32,     // (col, row, I2* 0, I4* width, BSTR* text, BOOL* show): the tip of a cell
    GRIDEV_KEYDOWN = -602,    // (I2* key, I2 shift): a key went down; key 0 drops it
    GRIDEV_KEYPRESS = -603,   // (I2* char): a character was typed; 0 drops it
};

// The shift value of GRIDEV_KEYDOWN: the virtual key of the one modifier
// held (Ctrl+F1, the key that asks for a field's limits, comes as F1 with
// GRIDSHIFT_CONTROL); with several held, the sum of 1 Shift, 2 Control and
// 4 Alt; 0 with none.
constexpr short GRIDSHIFT_SHIFT = 0x10;
constexpr short GRIDSHIFT_CONTROL = 0x11;
constexpr short GRIDSHIFT_ALT = 0x12;

// The most rows and columns a grid holds; larger counts are cut to these.
constexpr long kGridMaxRows = 1000000;
constexpr long kGridMaxCols = 1000;
