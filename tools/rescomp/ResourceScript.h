#pragma once
// A parsed resource script: the suite's one text format for the resources of
// a program. A script is a sequence of blocks, each opened by its keyword:
//
//     // comment
//     STRINGTABLE
//     BEGIN
//         IDS_NOT_VANTO_FILE   27368   "Dette er ikke en VANTO fil."
//         27012 "1043\nNorsk"
//     END
//
//     MENU IDR_MAIN 2
//     BEGIN
//         POPUP "&Fil"
//         BEGIN
//             MENUITEM "&Ny\tCtrl+N",  ID_FILE_NEW 57600
//             MENUITEM SEPARATOR
//             MENUITEM "Siste fil",    ID_FILE_MRU_FILE1 57616, GRAYED
//         END
//     END
//
//     ACCELERATORS IDR_MAIN
//     BEGIN
//         "N",     ID_FILE_NEW, CONTROL
//         VK_F1,   26050
//         VK_DELETE, 57632, SHIFT
//     END
//
//     TOOLBAR IDR_MAIN, 16, 15          // button size; the strip is BITMAP IDR_MAIN
//     BEGIN
//         BUTTON ID_FILE_NEW
//         SEPARATOR
//     END
//
//     BITMAP IDR_MAIN "main.bmp"        // relative to the script, embedded
//
//     CURSOR IDC_PEN 150 "pen.xpm", 3, 28   // a picture and its hot spot (x, y)
//
//     SYMBOLS                           // ids that have no resource here
//     BEGIN
//         ID_DOCUMENT_INFO   26000
//     END
//
//     DIALOG IDD_ABOUT 100, 0, 0, 200, 80
//     CAPTION "Om programmet"
//     FONT 8, "MS Sans Serif"
//     BEGIN
//         TEXT        "Versjon",  -1,              7,  7, 100,  8
//         EDIT        "",         IDC_NAME 1000,   7, 20, 100, 12, TABSTOP | READONLY
//         PUSHBUTTON  "OK",       IDOK,          140, 60,  50, 14, DEFAULT
//     END
//
// Ids lie in 1..65535 (control ids in -1..65535). Where an id is expected, a
// symbol followed by the id defines the symbol, which becomes a constant of
// the generated header; a symbol alone refers to one defined earlier, to one
// of the scripts this one builds on (imported), or to one of the window
// layer's standard ids: IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES,
// IDNO, IDC_STATIC for -1, and the standard string and command ids such as
// AFX_IDS_APP_TITLE and ID_FILE_NEW. A string entry may name its id by such
// a symbol alone ("ID_FILE_NEW "Lag et nytt dokument""), so that every id
// keeps the one name it has. Texts are UTF-8 in double quotes with the
// escapes \n \t \r \" \\;
// quoted pieces that follow each other are joined. A control's text may
// instead be a string id or a string symbol: the string is shown.
//
// Control kinds: PUSHBUTTON 1, BITMAPBUTTON 2, CHECKBOX 3, RADIOBUTTON 4,
// GROUPBOX 5, USERBUTTON 6, EDIT 8, SIMPLECOMBO 9, DROPCOMBO 10, LISTCOMBO 11,
// LISTBOX 13, TEXT 14, ICON 15, PICTURE 16 (its text is a bitmap id),
// RECT 17, FRAME 18, GRID 19, SPIN 20, TREE 21. Flags: GROUP, TABSTOP,
// DISABLED, HIDDEN, DEFAULT, READONLY, MULTILINE, TRISTATE, RIGHT, CENTER,
// SORT, BORDER, PASSWORD.
//
// A GRID may be followed by its initial state; COLUMNS comes first, each
// other line at most once:
//
//         GRID        "",         IDC_MEMBERS 1010, 7, 7, 200, 90, TABSTOP
//         BEGIN
//             COLUMNS 3
//             HEADERS "Navn", "Lengde [mm]", "Type"   // columns 1, 2, ...
//             WIDTHS  4, 16, 10.5, 10                 // column 0 (row headers) first
//             HEIGHTS 12.5, 12.5                      // header row, data rows (points)
//             TYPES   1, 2, 8                         // 1 text, 2 number, 3 check, 5 display, 8 combo
//         END

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Symbols by name: those a script defines, or those of the scripts it
// builds on.
using ScriptSymbols = std::map<std::string, unsigned, std::less<>>;

struct ScriptString {
    unsigned id = 0;
    std::string symbol; // may be empty
    std::string text;   // UTF-8, escapes resolved
    int line = 0;       // where the entry starts
};

struct ScriptMenuItem {
    unsigned level = 0;
    unsigned flags = 0; // QV_MENU_*
    unsigned id = 0;
    std::string text;
};

struct ScriptMenu {
    unsigned id = 0;
    std::vector<ScriptMenuItem> items;
    int line = 0;
};

struct ScriptAccel {
    unsigned key = 0;
    unsigned flags = 0; // QV_ACCEL_*
    unsigned command = 0;
};

struct ScriptAccelTable {
    unsigned id = 0;
    std::vector<ScriptAccel> accels;
    int line = 0;
};

struct ScriptToolBar {
    unsigned id = 0;
    unsigned cxButton = 0;
    unsigned cyButton = 0;
    std::vector<unsigned> buttons; // 0 = separator
    int line = 0;
};

// The initial state of a GRID control (see QvGridResource).
struct ScriptGrid {
    int cols = 0;
    std::vector<std::string> headers;
    std::vector<std::string> widths;  // decimal numbers as written
    std::vector<std::string> heights;
    std::vector<int> cellTypes;
};

struct ScriptControl {
    int kind = 0;
    int id = -1;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string text;
    unsigned textId = 0;
    unsigned flags = 0; // QV_CTL_*
    bool hasGrid = false;
    ScriptGrid grid;
    int line = 0;
};

struct ScriptDialog {
    unsigned id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    int fontSize = 8;
    std::string fontFace = "MS Sans Serif";
    std::vector<ScriptControl> controls;
    int line = 0;
};

struct ScriptBitmap {
    unsigned id = 0;
    std::string path;  // as written
    std::string bytes; // the file's contents
    int line = 0;
};

// A cursor: its picture's file, embedded, and the hot spot in the picture.
struct ScriptCursor {
    unsigned id = 0;
    std::string path;
    std::string bytes;
    int xHotSpot = 0;
    int yHotSpot = 0;
    int line = 0;
};

struct ResourceScript {
    std::vector<ScriptString> strings; // in script order
    std::vector<ScriptMenu> menus;
    std::vector<ScriptAccelTable> accelTables;
    std::vector<ScriptToolBar> toolBars;
    std::vector<ScriptDialog> dialogs;
    std::vector<ScriptBitmap> bitmaps;
    std::vector<ScriptCursor> cursors;
    // Every symbol the script defines, whatever block defines it.
    ScriptSymbols symbols;
};

// A fault in a script; what() reads "file:line: message".
class ResourceScriptError : public std::runtime_error {
public:
    ResourceScriptError(const std::string& fileName, int line, const std::string& message);
    int Line() const { return m_line; }
    const std::string& Message() const { return m_message; }

private:
    int m_line;
    std::string m_message;
};

// Reads a file that a BITMAP or a CURSOR names (a path relative to the script) and
// returns its bytes; throws std::runtime_error with a short reason.
using ScriptFileLoader = std::function<std::string(const std::string& path)>;

// Parses the script text; fileName only names the script in faults. Without
// a loader a BITMAP or CURSOR block is a fault. The imported symbols may be used but
// not defined again.
ResourceScript ParseResourceScript(std::string_view text, const std::string& fileName,
                                   const ScriptFileLoader& loader = {}, const ScriptSymbols& imported = {});
