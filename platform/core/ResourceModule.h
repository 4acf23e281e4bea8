#pragma once
// A compiled resource set (one per program and one for the framework),
// generated from a resource script by the resource compiler: string table,
// menus, accelerator tables, tool bars, dialog templates and bitmaps. Every
// array is sorted by id with unique ids; an empty kind is a null pointer
// with a count of 0.

#include "platform/core/WinTypes.h"

#include <cstddef>

struct QvStringEntry {
    UINT id;
    const char* text; // UTF-8
};

// Menu items in script order; the items of a pop-up follow it one level
// deeper (level 0 is the menu bar or the top of a context menu).
constexpr UINT QV_MENU_POPUP = 0x01;
constexpr UINT QV_MENU_SEPARATOR = 0x02;
constexpr UINT QV_MENU_GRAYED = 0x04;
constexpr UINT QV_MENU_CHECKED = 0x08;

struct QvMenuItem {
    UINT level;
    UINT flags;       // QV_MENU_*
    UINT id;          // command id; 0 for pop-ups and separators
    const char* text; // "&Ny\tCtrl+N": the part after the tab is the key shown
};

struct QvMenuResource {
    UINT id;
    const QvMenuItem* items;
    std::size_t nItems;
};

// Modifier bits of an accelerator (the values of the accelerator tables of
// the original platform).
constexpr WORD QV_ACCEL_SHIFT = 0x04;
constexpr WORD QV_ACCEL_CONTROL = 0x08;
constexpr WORD QV_ACCEL_ALT = 0x10;

struct QvAccel {
    WORD key;   // virtual-key code (VirtualKeys.h)
    WORD flags; // QV_ACCEL_*
    UINT command;
};

struct QvAccelResource {
    UINT id;
    const QvAccel* accels;
    std::size_t nAccels;
};

// A tool bar over the bitmap strip of the same id: one image of cx by cy
// pixels per button, from the left, separators taking no image.
struct QvToolBarResource {
    UINT id;
    UINT cxButton;
    UINT cyButton;
    const UINT* buttons; // command ids, 0 for a separator
    std::size_t nButtons;
};

// Control kinds of dialog templates; a form classifies its children by them.
enum QvControlKind : int {
    QV_KIND_OTHER = 0,
    QV_KIND_PUSHBUTTON = 1,
    QV_KIND_BITMAPBUTTON = 2, // owner-drawn, bitmaps chosen by caption
    QV_KIND_CHECKBOX = 3,
    QV_KIND_RADIOBUTTON = 4,
    QV_KIND_GROUPBOX = 5,
    QV_KIND_USERBUTTON = 6,
    QV_KIND_EDIT = 8,
    QV_KIND_SIMPLECOMBO = 9,  // edit field over an always visible list
    QV_KIND_DROPCOMBO = 10,   // edit field with a drop-down list
    QV_KIND_LISTCOMBO = 11,   // drop-down list, no typing
    QV_KIND_COMBOLIST = 12,   // the list window of a combo box; never in a template
    QV_KIND_LISTBOX = 13,
    QV_KIND_TEXT = 14,
    QV_KIND_ICON = 15,
    QV_KIND_PICTURE = 16,     // a bitmap resource
    QV_KIND_RECT = 17,
    QV_KIND_FRAME = 18,
    QV_KIND_GRID = 19,
    QV_KIND_SPIN = 20,
    QV_KIND_TREE = 21,
};

// Style flags of a dialog control.
constexpr UINT QV_CTL_GROUP = 0x0001;     // starts a group (radio buttons, tab order)
constexpr UINT QV_CTL_TABSTOP = 0x0002;
constexpr UINT QV_CTL_DISABLED = 0x0004;
constexpr UINT QV_CTL_HIDDEN = 0x0008;
constexpr UINT QV_CTL_DEFAULT = 0x0010;   // the default push button
constexpr UINT QV_CTL_READONLY = 0x0020;
constexpr UINT QV_CTL_MULTILINE = 0x0040;
constexpr UINT QV_CTL_TRISTATE = 0x0080;  // check box with a third state
constexpr UINT QV_CTL_RIGHT = 0x0100;     // text aligned right
constexpr UINT QV_CTL_CENTER = 0x0200;    // text centred
constexpr UINT QV_CTL_SORT = 0x0400;      // list and combo items sorted
constexpr UINT QV_CTL_BORDER = 0x0800;
constexpr UINT QV_CTL_PASSWORD = 0x1000;

// The initial state of a grid control: its column count, the texts of its
// column headers, the widths of its columns (in average characters of the
// grid's font, the row-header column first), the heights of its header row
// and of its data rows (in points) and the cell types of its columns.
struct QvGridResource {
    int nCols;
    const char* const* headers; // columns 1, 2, ... (fewer than nCols: the rest keep theirs)
    std::size_t nHeaders;
    const double* widths;       // columns 0, 1, ...
    std::size_t nWidths;
    const double* heights;      // the header row, then every data row
    std::size_t nHeights;
    const int* cellTypes;       // columns 1, 2, ...
    std::size_t nCellTypes;
};

struct QvDialogControl {
    int kind;         // QvControlKind
    int id;           // -1 for a control nobody addresses
    int x, y, cx, cy; // dialog units
    const char* text; // the template text
    UINT textId;      // string id that gives the text instead, 0 for none
    UINT flags;       // QV_CTL_*
    const QvGridResource* grid; // a grid's initial state, else null
};

struct QvDialogResource {
    UINT id;
    int x, y, cx, cy;    // dialog units
    const char* caption;
    int fontSize;        // points; "MS Sans Serif" 8 stands for the UI font
    const char* fontFace;
    const QvDialogControl* controls; // in tab order
    std::size_t nControls;
};

// The bytes of an image file (any format the toolkit reads).
struct QvBitmapResource {
    UINT id;
    const unsigned char* bytes;
    std::size_t size;
};

struct CResourceModule {
    const char* m_name;
    const QvStringEntry* m_strings;
    std::size_t m_nStrings;
    const QvMenuResource* m_menus = nullptr;
    std::size_t m_nMenus = 0;
    const QvAccelResource* m_accels = nullptr;
    std::size_t m_nAccels = 0;
    const QvToolBarResource* m_toolBars = nullptr;
    std::size_t m_nToolBars = 0;
    const QvDialogResource* m_dialogs = nullptr;
    std::size_t m_nDialogs = 0;
    const QvBitmapResource* m_bitmaps = nullptr;
    std::size_t m_nBitmaps = 0;
};
