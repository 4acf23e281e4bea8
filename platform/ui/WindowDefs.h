#pragma once
// Plain definitions of the window layer that the program code uses by name:
// window handles, message numbers, notification codes, styles, show
// commands and the standard command and window ids, with the values of the
// original platform (the Parts and stored settings use the numbers).

#include "platform/core/VirtualKeys.h"
#include "platform/core/WinTypes.h"

// A window handle: an opaque number, valid while its window exists and never
// reused, so that a stale handle is recognised (IsWindow).
using HWND = struct QvWindowHandle*;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;

// TRUE while the window of the handle exists.
BOOL IsWindow(HWND hWnd);
// The state of a key during the key message being handled: the high bit
// (a negative value) while it is down. Answers Shift, Control and Alt.
short GetKeyState(int nVirtKey);

constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return WPARAM(MAKELONG(lo, hi)); }
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) { return LPARAM(MAKELONG(lo, hi)); }

// Messages.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_CLOSE = 0x0010;
// Before a mouse message the window under the cursor (or holding the
// capture) may set the cursor: wparam its handle, lparam the hit-test code
// (low word) and the mouse message (high word); TRUE when it set one.
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_WININICHANGE = 0x001A;
constexpr UINT WM_SETTINGCHANGE = WM_WININICHANGE;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
// A control's notification with data: wparam its id, lparam an NMHDR* (or a
// structure that begins with one).
constexpr UINT WM_NOTIFY = 0x004E;
struct NMHDR {
    HWND hwndFrom;
    UINT idFrom;
    UINT code;
};
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_INITMENUPOPUP = 0x0117; // wparam the CMenu* of the pop-up
// Mouse messages: wparam the MK_* keys and buttons held, lparam the point in
// client coordinates (x low word, y high word, each a signed 16-bit value).
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
// The window that held the mouse capture lost it: lparam the handle of the
// window that takes it, or null.
constexpr UINT WM_CAPTURECHANGED = 0x0215;
// The mouse left the client area.
constexpr UINT WM_MOUSELEAVE = 0x02A3;
// The cursor left the client area over another window (wparam a hit-test
// code): what a frame hears when the mouse moves from its view to a bar.
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
// Hit-test codes.
constexpr int HTCLIENT = 1;
// The signed client x and y of a mouse message's lparam.
constexpr int GET_X_LPARAM(LPARAM lp) { return int(short(LOWORD(DWORD(lp)))); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return int(short(HIWORD(DWORD(lp)))); }
constexpr UINT WM_DROPFILES = 0x0233;
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1; // wparam BST_*
constexpr UINT WM_SETMESSAGESTRING = 0x0362; // wparam string id, or 0 and lparam the text
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;
constexpr UINT WM_INITIALUPDATE = 0x0364; // a view's first update after its frame was made
// Sent to the window with the focus before a menu opens or a command of a
// toolbar button or a key runs, and before a frame closes: a field hands
// over what the user typed into it, as if the focus had left it.
constexpr UINT WM_FINISHINPUT = 0x0365;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;
// A notification reflected back to the control that sent it.
constexpr UINT WM_REFLECT_BASE = 0xBC00;

// Keys and buttons of mouse messages.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;

// WM_SIZE types.
constexpr UINT SIZE_RESTORED = 0;
constexpr UINT SIZE_MINIMIZED = 1;
constexpr UINT SIZE_MAXIMIZED = 2;

// Flags of a window placement.
constexpr UINT WPF_SETMINPOSITION = 0x0001;
constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002; // minimised from the maximised state

// Show commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr DWORD FWS_ADDTOTITLE = 0x00008000; // the frame's title names its document
constexpr int CW_USEDEFAULT = int(0x80000000u);

// Command codes: how OnCmdMsg is asked.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

// Control notifications (the high word of a WM_COMMAND's wparam).
constexpr int BN_CLICKED = 0;
constexpr int BN_SETFOCUS = 6;
constexpr int BN_KILLFOCUS = 7;
constexpr int EN_SETFOCUS = 0x0100;
constexpr int EN_KILLFOCUS = 0x0200;
constexpr int EN_CHANGE = 0x0300;
constexpr int CBN_SELCHANGE = 1;
constexpr int CBN_DBLCLK = 2;
constexpr int CBN_SETFOCUS = 3;
constexpr int CBN_KILLFOCUS = 4;
constexpr int CBN_EDITCHANGE = 5;
constexpr int CBN_DROPDOWN = 7;
constexpr int CBN_CLOSEUP = 8;
constexpr int CBN_SELENDOK = 9;
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;
constexpr int LBN_SETFOCUS = 4;
constexpr int LBN_KILLFOCUS = 5;

// Check states of buttons.
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;

// Answers of list and combo boxes.
constexpr int LB_ERR = -1;
constexpr int CB_ERR = -1;

// Standard string, command and window ids.
constexpr UINT AFX_IDS_APP_TITLE = 0xE000;   // 57344
constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001; // 57345 "Trykk F1 for hjelp"
// The texts of the standard dialogs (file, colour and font dialogs,
// property sheets).
constexpr UINT AFX_IDS_OPENFILE = 0xF000;         // "Åpne"
constexpr UINT AFX_IDS_SAVEFILE = 0xF001;         // "Lagre som"
constexpr UINT AFX_IDS_ALLFILTER = 0xF002;        // "Alle filer (*.*)"
constexpr UINT AFX_IDS_FILE_NOT_FOUND = 0xF1F0;   // "%1 ... finnes ikke"
constexpr UINT AFX_IDS_FILE_EXISTS = 0xF1F1;      // "%1 finnes allerede ..."
constexpr UINT AFX_IDS_FOLDER_NOT_FOUND = 0xF1F2; // "Mappen %1 finnes ikke"
constexpr UINT AFX_IDS_SHEET_OK = 0xF1F3;
constexpr UINT AFX_IDS_SHEET_CANCEL = 0xF1F4;
constexpr UINT AFX_IDS_SHEET_APPLY = 0xF1F5;
constexpr UINT ID_SEPARATOR = 0;
constexpr UINT ID_FILE_NEW = 0xE100;
constexpr UINT ID_FILE_OPEN = 0xE101;
constexpr UINT ID_FILE_CLOSE = 0xE102;
constexpr UINT ID_FILE_SAVE = 0xE103;
constexpr UINT ID_FILE_SAVE_AS = 0xE104;
constexpr UINT ID_FILE_PAGE_SETUP = 0xE105;
constexpr UINT ID_FILE_PRINT_SETUP = 0xE106;
constexpr UINT ID_FILE_PRINT = 0xE107;
constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;
constexpr UINT ID_FILE_SEND_MAIL = 0xE10C;
// The print preview's tool bar (resource 30723) and texts.
constexpr UINT AFX_IDD_PREVIEW_TOOLBAR = 30723;
constexpr UINT AFX_ID_PREVIEW_CLOSE = 0xE300;
constexpr UINT AFX_ID_PREVIEW_NUMPAGE = 0xE301;
constexpr UINT AFX_ID_PREVIEW_NEXT = 0xE302;
constexpr UINT AFX_ID_PREVIEW_PREV = 0xE303;
constexpr UINT AFX_ID_PREVIEW_PRINT = 0xE304;
constexpr UINT AFX_ID_PREVIEW_ZOOMIN = 0xE305;
constexpr UINT AFX_ID_PREVIEW_ZOOMOUT = 0xE306;
constexpr UINT AFX_IDS_PREVIEW_TITLE = 0xF0A0;  // the preview window's title
constexpr UINT AFX_IDS_ONEPAGE = 0xF0A1;        // the two-page button while two pages show
constexpr UINT AFX_IDS_TWOPAGE = 0xF0A2;
constexpr UINT AFX_IDS_PREVIEWPAGEDESC = 0xF0A3; // "%1": the page; "%1 av %2" once the count is known
constexpr UINT AFX_IDS_PREVIEWPAGESDESC = 0xF0A4;
constexpr UINT AFX_IDS_PRINTTOFILE = 0xF0A5;     // the print dialog's choice of a PDF file
constexpr UINT AFX_IDP_FAILED_TO_START_PRINT = 0xF106; // 61702
constexpr UINT AFX_IDP_COMMAND_FAILURE = 0xF109;       // 61705
// The print dialogs as the dialog responder sees them.
constexpr UINT AFX_IDD_PRINT = 1538;
constexpr UINT AFX_IDD_PRINTSETUP = 1539;
constexpr UINT ID_FILE_MRU_FILE1 = 0xE110;   // 57616; up to 16 recent files
constexpr UINT ID_FILE_MRU_FILE16 = 0xE11F;
constexpr UINT ID_EDIT_CLEAR = 0xE120;
constexpr UINT ID_EDIT_COPY = 0xE122;
constexpr UINT ID_EDIT_CUT = 0xE123;
constexpr UINT ID_EDIT_PASTE = 0xE125;
constexpr UINT ID_EDIT_UNDO = 0xE12B;
constexpr UINT ID_EDIT_REDO = 0xE12C;
constexpr UINT ID_WINDOW_NEW = 0xE130;
constexpr UINT ID_WINDOW_ARRANGE = 0xE131;   // 57649
constexpr UINT ID_WINDOW_CASCADE = 0xE132;
constexpr UINT ID_WINDOW_TILE_HORZ = 0xE133;
constexpr UINT ID_WINDOW_TILE_VERT = 0xE134;
constexpr UINT ID_APP_ABOUT = 0xE140;
constexpr UINT ID_APP_EXIT = 0xE141;
constexpr UINT ID_HELP_INDEX = 0xE142;
constexpr UINT ID_VIEW_TOOLBAR = 0xE800;
constexpr UINT ID_VIEW_STATUS_BAR = 0xE801;
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;     // 59392
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;  // 59648; pane (row, col) is + 16 * row + col
constexpr UINT AFX_IDW_PANE_LAST = 0xE9FF;
constexpr UINT AFX_IDM_FIRST_MDICHILD = 0xFF00; // the window list of the window menu

// What CWnd::Create and PreCreateWindow see of a new window.
struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    DWORD style = 0;
    const char* lpszName = nullptr;
    UINT nID = 0;
};
