// The resource compiler: reading every kind of resource script entry, faults
// that name file and line, and the code it writes for the programs.
#include "platform/core/CursorResource.h"
#include "platform/core/Resources.h"
#include "platform/core/StringTable.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/WindowDefs.h"
#include "resources/test_tools_all_resourcesIds.h"
#include "resources/test_tools_import_resourcesIds.h"
#include "resources/test_tools_resourcesIds.h"
#include "tools/rescomp/ResourceCode.h"
#include "tools/rescomp/ResourceScript.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>

namespace {

ResourceScript Parse(std::string_view text)
{
    return ParseResourceScript(text, "test.vres");
}

TEST(ResourceScriptTest, ReadsEntriesWithAndWithoutSymbols)
{
    const ResourceScript script = Parse("\xEF\xBB\xBF// comment\n"
                                        "STRINGTABLE\n"
                                        "BEGIN\n"
                                        "    IDS_NOT_VANTO_FILE   27368   \"Dette er ikke en VANTO fil.\"\n"
                                        "    27012 \"1043\\nNorsk\"\n"
                                        "    IDS_HEX 0xFFFF \"a\\tb\\\\c\\\"d\\re\" /* two */ \"f\"\n"
                                        "        \"g\"\n"
                                        "END\n"
                                        "STRINGTABLE BEGIN 7 \"x\" END\n");
    ASSERT_EQ(script.strings.size(), 4u);
    EXPECT_EQ(script.strings[0].symbol, "IDS_NOT_VANTO_FILE");
    EXPECT_EQ(script.strings[0].id, 27368u);
    EXPECT_EQ(script.strings[0].text, "Dette er ikke en VANTO fil.");
    EXPECT_EQ(script.strings[0].line, 4);
    EXPECT_EQ(script.strings[1].symbol, "");
    EXPECT_EQ(script.strings[1].text, "1043\nNorsk");
    EXPECT_EQ(script.strings[2].id, 65535u);
    EXPECT_EQ(script.strings[2].text, "a\tb\\c\"d\refg");
    EXPECT_EQ(script.strings[3].id, 7u);
    EXPECT_EQ(script.strings[3].line, 9);
    EXPECT_EQ(script.symbols.size(), 2u);
    EXPECT_EQ(script.symbols.at("IDS_HEX"), 65535u);
}

TEST(ResourceScriptTest, KeepsUtf8AndEmptyTexts)
{
    const ResourceScript script = Parse("STRINGTABLE\nBEGIN\n 1 \"Ønsker du å endre grensene?\"\n 2 \"\"\nEND");
    ASSERT_EQ(script.strings.size(), 2u);
    EXPECT_EQ(script.strings[0].text, "\xC3\x98nsker du \xC3\xA5 endre grensene?");
    EXPECT_EQ(script.strings[1].text, "");
}

TEST(ResourceScriptTest, ReadsMenusWithNestedPopupsSeparatorsAndSymbols)
{
    const ResourceScript script = Parse("MENU IDR_MAIN 2\n"
                                        "BEGIN\n"
                                        "    POPUP \"&Fil\"\n"
                                        "    BEGIN\n"
                                        "        MENUITEM \"&Ny\\tCtrl+N\", ID_NEW 57600\n"
                                        "        MENUITEM SEPARATOR\n"
                                        "        POPUP \"Siste\", GRAYED\n"
                                        "        BEGIN\n"
                                        "            MENUITEM \"fil\", 57616, GRAYED, CHECKED\n"
                                        "        END\n"
                                        "    END\n"
                                        "    MENUITEM \"&Hjelp\", 57664\n"
                                        "END\n"
                                        "MENU 3 BEGIN MENUITEM \"Ny\", ID_NEW MENUITEM \"Om\", IDR_MAIN END\n");
    ASSERT_EQ(script.menus.size(), 2u);
    const ScriptMenu& menu = script.menus[0];
    EXPECT_EQ(menu.id, 2u);
    struct Expected {
        unsigned level, flags, id;
        const char* text;
    };
    const Expected expected[] = {
        {0, QV_MENU_POPUP, 0, "&Fil"},
        {1, 0, 57600, "&Ny\tCtrl+N"},
        {1, QV_MENU_SEPARATOR, 0, ""},
        {1, QV_MENU_POPUP | QV_MENU_GRAYED, 0, "Siste"},
        {2, QV_MENU_GRAYED | QV_MENU_CHECKED, 57616, "fil"},
        {0, 0, 57664, "&Hjelp"},
    };
    ASSERT_EQ(menu.items.size(), std::size(expected));
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu.items[i].level, expected[i].level);
        EXPECT_EQ(menu.items[i].flags, expected[i].flags);
        EXPECT_EQ(menu.items[i].id, expected[i].id);
        EXPECT_EQ(menu.items[i].text, expected[i].text);
    }
    // Symbols defined once are referred to by name afterwards.
    EXPECT_EQ(script.menus[1].items[0].id, 57600u);
    EXPECT_EQ(script.menus[1].items[1].id, 2u);
    EXPECT_EQ(script.symbols.at("ID_NEW"), 57600u);
    EXPECT_EQ(script.symbols.at("IDR_MAIN"), 2u);
}

TEST(ResourceScriptTest, ReadsAcceleratorsByLetterAndKeyName)
{
    const ResourceScript script = Parse("ACCELERATORS 2\n"
                                        "BEGIN\n"
                                        "    \"N\", ID_NEW 57600, CONTROL\n"
                                        "    \"z\", 57643, CONTROL\n"
                                        "    VK_F1, 26050\n"
                                        "    VK_F12, 26051\n"
                                        "    VK_DELETE, 57632, SHIFT, CONTROL\n"
                                        "    \"7\", 1, ALT\n"
                                        "END\n");
    ASSERT_EQ(script.accelTables.size(), 1u);
    const std::vector<ScriptAccel>& a = script.accelTables[0].accels;
    ASSERT_EQ(a.size(), 6u);
    const ScriptAccel expected[] = {
        {'N', QV_ACCEL_CONTROL, 57600}, {'Z', QV_ACCEL_CONTROL, 57643},
        {VK_F1, 0, 26050},              {VK_F12, 0, 26051},
        {VK_DELETE, QV_ACCEL_SHIFT | QV_ACCEL_CONTROL, 57632}, {'7', QV_ACCEL_ALT, 1},
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].key, expected[i].key);
        EXPECT_EQ(a[i].flags, expected[i].flags);
        EXPECT_EQ(a[i].command, expected[i].command);
    }
}

TEST(ResourceScriptTest, ReadsToolBarsOverEmbeddedBitmaps)
{
    std::vector<std::string> asked;
    const ScriptFileLoader loader = [&](const std::string& path) {
        asked.push_back(path);
        if (path == "missing.bmp")
            throw std::runtime_error("No such file");
        return std::string("BM\0\1\xFF", 5);
    };
    const ResourceScript script = ParseResourceScript("TOOLBAR IDR_MAIN 2, 16, 15\n"
                                                      "BEGIN\n"
                                                      "    BUTTON ID_NEW 57600\n"
                                                      "    SEPARATOR\n"
                                                      "    BUTTON ID_NEW\n"
                                                      "END\n"
                                                      "BITMAP IDR_MAIN \"bars/main.bmp\"\n",
                                                      "test.vres", loader);
    ASSERT_EQ(script.toolBars.size(), 1u);
    EXPECT_EQ(script.toolBars[0].id, 2u);
    EXPECT_EQ(script.toolBars[0].cxButton, 16u);
    EXPECT_EQ(script.toolBars[0].cyButton, 15u);
    EXPECT_EQ(script.toolBars[0].buttons, (std::vector<unsigned>{57600, 0, 57600}));
    ASSERT_EQ(script.bitmaps.size(), 1u);
    EXPECT_EQ(script.bitmaps[0].path, "bars/main.bmp");
    EXPECT_EQ(script.bitmaps[0].bytes, std::string("BM\0\1\xFF", 5));
    EXPECT_EQ(asked, std::vector<std::string>{"bars/main.bmp"});

    try {
        ParseResourceScript("\nBITMAP 4 \"missing.bmp\"", "test.vres", loader);
        ADD_FAILURE() << "no fault reported";
    } catch (const ResourceScriptError& e) {
        EXPECT_EQ(e.Line(), 2);
        EXPECT_EQ(e.Message(), "cannot read missing.bmp: No such file");
    }
}

// A cursor's picture is embedded with its hot spot, which lies in the
// largest picture a cursor may have.
TEST(ResourceScriptTest, ReadsCursorsWithTheirHotSpots)
{
    const ScriptFileLoader loader = [](const std::string&) { return std::string("/* XPM */"); };
    const ResourceScript script =
        ParseResourceScript("CURSOR IDC_PEN 150 \"cursors/pen.xpm\", 3, 255\nCURSOR 151 \"b.xpm\", 0, 0\n", "test.vres",
                            loader);
    ASSERT_EQ(script.cursors.size(), 2u);
    EXPECT_EQ(script.cursors[0].id, 150u);
    EXPECT_EQ(script.cursors[0].path, "cursors/pen.xpm");
    EXPECT_EQ(script.cursors[0].bytes, "/* XPM */");
    EXPECT_EQ(script.cursors[0].xHotSpot, 3);
    EXPECT_EQ(script.cursors[0].yHotSpot, 255);
    EXPECT_EQ(script.symbols.at("IDC_PEN"), 150u);

    const struct {
        const char* pszScript;
        const char* pszMessage;
    } faults[] = {
        {"CURSOR 2 \"a.xpm\"", "expected ',' after the file of the CURSOR"},
        {"CURSOR 2 \"a.xpm\", 1", "expected ',' after the hot spot's x"},
        {"CURSOR 2 \"a.xpm\", 256, 0", "hot spot x 256 out of range 0..255"},
        {"CURSOR 2 \"a.xpm\", 0, -1", "hot spot y -1 out of range 0..255"},
        {"CURSOR 2 \"a.xpm\", 0, 0\nCURSOR 2 \"b.xpm\", 0, 0", "duplicate CURSOR id 2 (first on line 1)"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.pszScript);
        try {
            ParseResourceScript(f.pszScript, "test.vres", loader);
            ADD_FAILURE() << "no fault reported";
        } catch (const ResourceScriptError& e) {
            EXPECT_EQ(e.Message(), f.pszMessage);
        }
    }
}

TEST(ResourceScriptTest, ReadsDialogTemplatesWithEveryControlKind)
{
    const ResourceScript script = Parse("STRINGTABLE BEGIN IDS_NAME 27500 \"Navn\" END\n"
                                        "DIALOG IDD_ALL 300, 0, -4, 240, 180\n"
                                        "CAPTION \"Alle \" \"kontroller\"\n"
                                        "FONT 8, \"MS Sans Serif\"\n"
                                        "BEGIN\n"
                                        "    PUSHBUTTON   \"OK\", IDOK, 1, 2, 50, 14, DEFAULT | TABSTOP\n"
                                        "    BITMAPBUTTON \"PIL\", 2001, 0, 0, 1, 1\n"
                                        "    CHECKBOX     \"Valg\", 2002, 0, 0, 1, 1, TRISTATE\n"
                                        "    RADIOBUTTON  \"A\", IDC_A 2003, 0, 0, 1, 1, GROUP\n"
                                        "    GROUPBOX     \"Gruppe\", IDC_STATIC, 0, 0, 1, 1\n"
                                        "    USERBUTTON   \"\", 2005, 0, 0, 1, 1\n"
                                        "    EDIT         \"\", 2006, 0, 0, 1, 1, READONLY | MULTILINE | PASSWORD\n"
                                        "    SIMPLECOMBO  \"\", 2007, 0, 0, 1, 1, SORT\n"
                                        "    DROPCOMBO    \"\", 2008, 0, 0, 1, 1\n"
                                        "    LISTCOMBO    \"\", 2009, 0, 0, 1, 1\n"
                                        "    LISTBOX      \"\", 2010, 0, 0, 1, 1, BORDER\n"
                                        "    TEXT         IDS_NAME, -1, 0, 0, 1, 1, RIGHT\n"
                                        "    ICON         \"\", -1, 0, 0, 1, 1\n"
                                        "    PICTURE      4, -1, 0, 0, 1, 1, CENTER\n"
                                        "    RECT         \"\", -1, 0, 0, 1, 1, HIDDEN\n"
                                        "    FRAME        \"\", -1, 0, 0, 1, 1, DISABLED\n"
                                        "    GRID         \"\", 2016, 0, 0, 1, 1\n"
                                        "    SPIN         \"\", 2017, 0, 0, 1, 1\n"
                                        "    TREE         \"\", IDC_TREE 2018, 0, 0, 1, 1\n"
                                        "END\n");
    ASSERT_EQ(script.dialogs.size(), 1u);
    const ScriptDialog& d = script.dialogs[0];
    EXPECT_EQ(d.id, 300u);
    EXPECT_EQ(d.x, 0);
    EXPECT_EQ(d.y, -4);
    EXPECT_EQ(d.cx, 240);
    EXPECT_EQ(d.cy, 180);
    EXPECT_EQ(d.caption, "Alle kontroller");
    EXPECT_EQ(d.fontSize, 8);
    EXPECT_EQ(d.fontFace, "MS Sans Serif");
    const int kinds[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    ASSERT_EQ(d.controls.size(), std::size(kinds));
    for (std::size_t i = 0; i < d.controls.size(); ++i)
        EXPECT_EQ(d.controls[i].kind, kinds[i]) << i;

    const ScriptControl& ok = d.controls[0];
    EXPECT_EQ(ok.id, 1);
    EXPECT_EQ(ok.text, "OK");
    EXPECT_EQ(ok.x, 1);
    EXPECT_EQ(ok.y, 2);
    EXPECT_EQ(ok.cx, 50);
    EXPECT_EQ(ok.cy, 14);
    EXPECT_EQ(ok.flags, QV_CTL_DEFAULT | QV_CTL_TABSTOP);
    EXPECT_EQ(d.controls[2].flags, QV_CTL_TRISTATE);
    EXPECT_EQ(d.controls[3].id, 2003);
    EXPECT_EQ(d.controls[4].id, -1);
    EXPECT_EQ(d.controls[6].flags, QV_CTL_READONLY | QV_CTL_MULTILINE | QV_CTL_PASSWORD);
    EXPECT_EQ(d.controls[11].textId, 27500u);
    EXPECT_EQ(d.controls[11].text, "");
    EXPECT_EQ(d.controls[11].flags, QV_CTL_RIGHT);
    EXPECT_EQ(d.controls[13].textId, 4u);
    EXPECT_EQ(d.controls[18].id, 2018);
    EXPECT_EQ(script.symbols.at("IDC_TREE"), 2018u);
}

struct Fault {
    const char* script;
    int line;
    const char* message;
};

// Each script fails with its line and message, named by the file.
void ExpectFaults(std::span<const Fault> faults, const ScriptSymbols& imported = {})
{
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.script);
        try {
            ParseResourceScript(fault.script, "test.vres", {}, imported);
            ADD_FAILURE() << "no fault reported";
        } catch (const ResourceScriptError& e) {
            EXPECT_EQ(e.Line(), fault.line);
            EXPECT_EQ(e.Message(), fault.message);
            EXPECT_EQ(std::string(e.what()), "test.vres:" + std::to_string(fault.line) + ": " + fault.message);
        }
    }
}

// An id keeps one name: a script gives texts to the window layer's standard
// ids and to the ids of the scripts it imports under their names, and names
// ids without a resource of their own in a SYMBOLS block.
TEST(ResourceScriptTest, UsesStandardAndImportedSymbolsWithoutDefiningThemAgain)
{
    const ScriptSymbols imported{{"IDS_SHARED", 27008}, {"ID_SHARED_COMMAND", 26000}};
    const ResourceScript script = ParseResourceScript("SYMBOLS\n"
                                                      "BEGIN\n"
                                                      "    ID_OWN_COMMAND  26100\n"
                                                      "END\n"
                                                      "STRINGTABLE\n"
                                                      "BEGIN\n"
                                                      "    AFX_IDS_APP_TITLE   \"Program\"\n"
                                                      "    ID_FILE_NEW         \"Nytt dokument\"\n"
                                                      "    IDS_SHARED          \"VANTO\"\n"
                                                      "    ID_OWN_COMMAND      \"Egen\"\n"
                                                      "    IDS_OWN     100     \"Egen tekst\"\n"
                                                      "END\n"
                                                      "MENU 2 BEGIN MENUITEM \"Felles\", ID_SHARED_COMMAND END\n",
                                                      "test.vres", {}, imported);
    std::map<unsigned, std::string> texts;
    for (const ScriptString& entry : script.strings)
        texts[entry.id] = entry.text;
    EXPECT_EQ(texts, (std::map<unsigned, std::string>{{100, "Egen tekst"},
                                                      {27008, "VANTO"},
                                                      {26100, "Egen"},
                                                      {AFX_IDS_APP_TITLE, "Program"},
                                                      {ID_FILE_NEW, "Nytt dokument"}}));
    EXPECT_EQ(script.menus.at(0).items.at(0).id, 26000u);
    // Only the script's own symbols go into its header.
    EXPECT_EQ(script.symbols, (ScriptSymbols{{"IDS_OWN", 100}, {"ID_OWN_COMMAND", 26100}}));

    const Fault faults[] = {
        {"STRINGTABLE BEGIN\n IDS_SHARED 27008 \"a\" END", 2, "symbol IDS_SHARED is imported; use it without an id"},
        {"SYMBOLS BEGIN\n ID_FILE_NEW 57600 END", 2, "'ID_FILE_NEW' cannot be a symbol"},
        {"SYMBOLS BEGIN\n ID_X \"a\" END", 2, "expected the id of ID_X"},
        {"SYMBOLS BEGIN\n 5 END", 2, "expected a symbol or END in SYMBOLS"},
        {"SYMBOLS BEGIN\n ID_X 5\n ID_X 6 END", 3, "duplicate symbol ID_X (first on line 2)"},
        {"STRINGTABLE BEGIN IDS_SHARED \"a\"\n 27008 \"b\" END", 2, "duplicate string id 27008 (first on line 1)"},
    };
    ExpectFaults(faults, imported);
}

TEST(ResourceScriptTest, FaultsNameFileAndLine)
{
    const Fault faults[] = {
        {"STRINGTABLE\nBEGIN\n 5 \"a\"\n 5 \"b\"\nEND", 4, "duplicate string id 5 (first on line 3)"},
        {"STRINGTABLE\nBEGIN\n A 5 \"a\"\n A 6 \"b\"\nEND", 4, "duplicate symbol A (first on line 3)"},
        {"STRINGTABLE BEGIN 5 \"a\" END\nSTRINGTABLE BEGIN\n5 \"b\" END", 3, "duplicate string id 5 (first on line 1)"},
        {"STRINGTABLE\nBEGIN\n 5 \"a\\qb\"\nEND", 3, "bad escape '\\q' in text"},
        {"STRINGTABLE\nBEGIN\n 5 \"a\\x41\"\nEND", 3, "bad escape '\\x' in text"},
        {"STRINGTABLE\nBEGIN\n 5 \"abc\nEND", 3, "unterminated text"},
        {"STRINGTABLE\nBEGIN\n 5 \"abc\\\nEND", 3, "unterminated text"},
        {"STRINGTABLE\nBEGIN\n 5 \"abc", 3, "unterminated text"},
        {"STRINGTABLE\r\nBEGIN\r\n 5 \"abc\r\nEND", 3, "unterminated text"},
        {"// not ours\nRCDATA\nBEGIN\nEND", 2, "unknown block 'RCDATA'"},
        {"STRINGTABLE\nBEGIN\n 0 \"a\"\nEND", 3, "id 0 out of range 1..65535"},
        {"STRINGTABLE\nBEGIN\n 65536 \"a\"\nEND", 3, "id 65536 out of range 1..65535"},
        {"STRINGTABLE\nBEGIN\n 4294967297 \"a\"\nEND", 3, "id 4294967297 out of range 1..65535"},
        {"STRINGTABLE\nBEGIN\n 99999999999999999999999 \"a\"\nEND", 3, "id 99999999999999999999999 out of range 1..65535"},
        {"STRINGTABLE\nBEGIN\n 12ab \"a\"\nEND", 3, "bad number '12ab'"},
        {"STRINGTABLE\nBEGIN\n 5 \"a\"\n", 1, "STRINGTABLE without END"},
        {"STRINGTABLE\n 5 \"a\"\nEND", 2, "expected BEGIN after STRINGTABLE"},
        {"STRINGTABLE\nBEGIN\n IDS_A \"a\"\nEND", 3, "unknown symbol IDS_A"},
        {"STRINGTABLE\nBEGIN\n IDS_A , \"a\"\nEND", 3, "expected the id of IDS_A"},
        {"STRINGTABLE\nBEGIN\n 5\nEND", 4, "expected the text of string 5"},
        {"STRINGTABLE\nBEGIN\n \"a\"\nEND", 3, "expected a string id, a symbol or END"},
        {"STRINGTABLE\nBEGIN\n BEGIN 5 \"a\"\nEND", 3, "unexpected BEGIN in STRINGTABLE"},
        {"STRINGTABLE\nBEGIN\n 5 \"a\tb\"\nEND", 3, "control character in text (write it as an escape)"},
        {"STRINGTABLE\nBEGIN\n 5 \"bl\xE5\"\nEND", 3, "text is not valid UTF-8"},
        {"STRINGTABLE\nBEGIN\n 5 \"a\" /* open\n\nEND", 3, "unterminated comment"},
        {"STRINGTABLE\nBEGIN\n 5 \"a\" @\nEND", 3, "unexpected character '@'"},
        {"STRINGTABLE\nBEGIN\n 5 \"a\" \xC3\xA5\nEND", 3, "unexpected character"},
        {"\"loose text\"", 1, "expected a block keyword such as STRINGTABLE"},
        // Menus
        {"MENU 2\nBEGIN\n MENUITEM \"a\", 5\n", 1, "MENU without END"},
        {"MENU 2\nBEGIN\n POPUP \"a\"\n BEGIN\n MENUITEM \"b\", 5\n", 3, "POPUP without END"},
        {"MENU 2\nBEGIN\n POPUP \"a\"\n BEGIN\n MENUITEM \"b\", 5\nEND", 1, "MENU without END"},
        {"MENU 2\nBEGIN\n MENUITEM \"a\" 5\nEND", 3, "expected ',' after the text of the MENUITEM"},
        {"MENU 2\nBEGIN\n MENUITEM \"a\", ID_X\nEND", 3, "unknown symbol ID_X"},
        {"MENU 2\nBEGIN\n MENUITEM \"a\", 5, BOLD\nEND", 3, "expected a flag of a menu item"},
        {"MENU 2\nBEGIN\n ITEM \"a\", 5\nEND", 3, "expected POPUP, MENUITEM or END in MENU"},
        {"MENU 2 BEGIN END\nMENU 2 BEGIN END", 2, "duplicate MENU id 2 (first on line 1)"},
        {"MENU A 2 BEGIN END\nSTRINGTABLE BEGIN A 3 \"x\" END", 2, "duplicate symbol A (first on line 1)"},
        {"MENU IDOK 2 BEGIN END", 1, "'IDOK' cannot be a symbol"},
        {"MENU 0 BEGIN END", 1, "id 0 out of range 1..65535"},
        // Accelerators
        {"ACCELERATORS 2\nBEGIN\n \"NN\", 5\nEND", 3, "an accelerator key in quotes is one letter or digit"},
        {"ACCELERATORS 2\nBEGIN\n VK_F13, 5\nEND", 3, "unknown key VK_F13"},
        {"ACCELERATORS 2\nBEGIN\n VK_F1, 5, CTRL\nEND", 3, "expected a flag of an accelerator"},
        {"ACCELERATORS 2\nBEGIN\n \"a\", 5, CONTROL\n \"A\", 6, CONTROL\nEND", 4,
         "duplicate accelerator (first on line 3)"},
        // Tool bars and bitmaps
        {"TOOLBAR 2, 16, 15\nBEGIN\n BUTTON 5\nEND", 1, "TOOLBAR 2 has no BITMAP of its id"},
        {"TOOLBAR 2, 0, 15 BEGIN END", 1, "button width 0 out of range 1..256"},
        {"TOOLBAR 2 16, 15 BEGIN END", 1, "expected ',' after the id of the TOOLBAR"},
        {"TOOLBAR 2, 16, 15\nBEGIN\n KNAPP 5\nEND", 3, "expected BUTTON, SEPARATOR or END in TOOLBAR"},
        {"BITMAP 2 \"a.bmp\"", 1, "cannot read a.bmp: no files here"},
        {"BITMAP 2 \"/etc/passwd\"", 1, "the file of a BITMAP is relative to the script"},
        {"BITMAP 2", 1, "expected the file of the BITMAP"},
        {"CURSOR 2 \"a.xpm\", 0, 0", 1, "cannot read a.xpm: no files here"},
        {"CURSOR 2 \"/a.xpm\", 0, 0", 1, "the file of a CURSOR is relative to the script"},
        // Dialogs
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n EDIT \"\", 7, 0, 0, 1, 1\n EDIT \"\", 7, 0, 0, 1, 1\nEND", 4,
         "duplicate control id 7 (first on line 3)"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n KNAPP \"\", 7, 0, 0, 1, 1\nEND", 3, "expected a control kind or END in DIALOG"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n EDIT \"\", 7, 0, 0, -1, 1\nEND", 3, "width -1 out of range 0..32767"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n EDIT \"\", -2, 0, 0, 1, 1\nEND", 3, "control id -2 out of range -1..65535"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n EDIT \"\", 7, 0, 0, 1, 1, BOLD\nEND", 3, "expected a flag of a control"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n EDIT \"\", 7, 0, 0, 1\nEND", 4, "expected ',' after the width"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n TEXT IDS_X, 7, 0, 0, 1, 1\nEND", 3, "unknown symbol IDS_X"},
        {"DIALOG 5, 0, 0, 10, 10\nCAPTION \"a\"\nCAPTION \"b\"\nBEGIN END", 3,
         "expected CAPTION, FONT or BEGIN in DIALOG"},
        {"DIALOG 5, 0, 0, 10, 10\nFONT 0, \"x\"\nBEGIN END", 2, "font size 0 out of range 1..72"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n EDIT \"\", 7, 0, 0, 1, 1\n", 1, "DIALOG without END"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n EDIT \"\", 7, 0, 0, 1.5, 1\nEND", 3, "expected width"},
        // Grids
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n GRID \"\", 7, 0, 0, 1, 1\n BEGIN\n TYPES 1\n END\nEND", 5,
         "COLUMNS must come first in GRID"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n GRID \"\", 7, 0, 0, 1, 1\n BEGIN\n END\nEND", 3, "GRID without COLUMNS"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n GRID \"\", 7, 0, 0, 1, 1\n BEGIN\n COLUMNS 0\n END\nEND", 5,
         "column count 0 out of range 1..1000"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n GRID \"\", 7, 0, 0, 1, 1\n BEGIN\n COLUMNS 2\n TYPES 1, 2, 1\n END\nEND", 6,
         "more TYPES than the grid has"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n GRID \"\", 7, 0, 0, 1, 1\n BEGIN\n COLUMNS 2\n TYPES 4\n END\nEND", 6,
         "cell type 4 is not 1, 2, 3, 5 or 8"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n GRID \"\", 7, 0, 0, 1, 1\n BEGIN\n COLUMNS 1\n WIDTHS 4, 900\n END\nEND", 6,
         "width 900 out of range 0..500"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n GRID \"\", 7, 0, 0, 1, 1\n BEGIN\n COLUMNS 1\n HEIGHTS 1, 2, 3\n END\nEND", 6,
         "more HEIGHTS than the grid has"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n GRID \"\", 7, 0, 0, 1, 1\n BEGIN\n COLUMNS 1\n COLUMNS 2\n END\nEND", 6,
         "duplicate COLUMNS in GRID"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n GRID \"\", 7, 0, 0, 1, 1\n BEGIN\n COLUMNS 1\n ROWS 2\n END\nEND", 6,
         "expected COLUMNS, HEADERS, WIDTHS, HEIGHTS, TYPES or END in GRID"},
        {"DIALOG 5, 0, 0, 10, 10\nBEGIN\n GRID \"\", 7, 0, 0, 1, 1\n BEGIN\n COLUMNS 1\n", 3, "GRID without END"},
    };
    ExpectFaults(faults);
}

// Reads a C++ string literal back the way the compiler does, so that the
// test does not trust the writer's own idea of its escapes.
std::optional<std::string> DecodeLiteral(const std::string& literal)
{
    if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"')
        return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
        const char c = literal[i];
        if (c == '"' || c == '\n')
            return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        const char e = literal[++i];
        const auto isOctal = [](char d) { return d >= '0' && d <= '7'; };
        if (isOctal(e)) {
            unsigned value = 0;
            std::size_t n = 0;
            for (; n < 3 && i + 1 < literal.size() && isOctal(literal[i]); ++n, ++i)
                value = value * 8 + unsigned(literal[i] - '0');
            --i;
            if (value > 0xFF)
                return std::nullopt;
            out += char(value);
        } else if (e == 'x') {
            return std::nullopt; // greedy hex escapes are what the writer must avoid
        } else {
            const std::string simple = "n\nt\tr\r\"\"\\\\?\?''";
            const std::size_t k = simple.find(e);
            if (k == std::string::npos || k % 2)
                return std::nullopt;
            out += simple[k + 1];
        }
    }
    return out;
}

TEST(ResourceCodeTest, StringLiteralsHoldExactlyTheBytes)
{
    std::string allBytes;
    for (int b = 1; b < 256; ++b)
        allBytes += char(b);
    const std::string cases[] = {
        "", "plain", allBytes, "\xC3\xA5" "1", "\xE2\x82\xAC" "789", "?\?= ?\?/ ?\?'", "\\x41\"", "a\tb\r\nc",
    };
    for (const std::string& bytes : cases) {
        const std::string literal = CppStringLiteral(bytes);
        SCOPED_TRACE(literal);
        for (const char c : literal)
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "raw byte in the literal";
        EXPECT_EQ(literal.find("??"), std::string::npos);
        EXPECT_EQ(DecodeLiteral(literal), bytes);
    }
}

TEST(ResourceCodeTest, ModuleSourceSortsByIdAndHandlesAnEmptyScript)
{
    const ResourceScript script = Parse("STRINGTABLE BEGIN B 30 \"b\" 10 \"a\" C 20 \"c\" END");
    const std::string source = GenerateModuleSource(script, "QvTest", "resources/testIds.h", "t.vres");
    const std::size_t a = source.find("{10u, \"a\"}");
    const std::size_t c = source.find("{20u, \"c\"}");
    const std::size_t b = source.find("{30u, \"b\"}");
    ASSERT_NE(a, std::string::npos);
    EXPECT_LT(a, c);
    EXPECT_LT(c, b);
    EXPECT_NE(source.find("#include \"resources/testIds.h\""), std::string::npos);
    EXPECT_NE(source.find("const CResourceModule& QvTest()"), std::string::npos);

    const std::string header = GenerateIdsHeader(script, "QvTest", "t.vres");
    EXPECT_NE(header.find("constexpr UINT C = 20;\nconstexpr UINT B = 30;\n"), std::string::npos);
    EXPECT_NE(header.find("const CResourceModule& QvTest();"), std::string::npos);

    const std::string empty = GenerateModuleSource(Parse("// nothing yet\n"), "QvEmpty", "e.h", "e.vres");
    EXPECT_NE(empty.find("{\"QvEmpty\", nullptr, 0}"), std::string::npos);
    EXPECT_EQ(empty.find("kStrings"), std::string::npos);
}

// A script that imports another includes its header and reads back exactly
// the symbols that header defines.
TEST(ResourceCodeTest, IdsHeaderIncludesImportsAndReadsBack)
{
    const ResourceScript script = Parse("SYMBOLS BEGIN ID_A 26000 END\n"
                                        "STRINGTABLE BEGIN IDS_B 65535 \"b\" 7 \"c\" IDS_C 1 \"d\" END");
    const std::string header = GenerateIdsHeader(script, "QvTest", "t.vres", {"resources/baseIds.h"});
    EXPECT_NE(header.find("#include \"platform/core/ResourceModule.h\"\n#include \"resources/baseIds.h\"\n"),
              std::string::npos);
    EXPECT_EQ(ParseIdsHeader(header), script.symbols);
    EXPECT_EQ(ParseIdsHeader("constexpr UINT A = 5\nconstexpr UINT B = x;\nconstexpr UINT 9C = 5;\n"
                             "constexpr UINT D = 123456;\nconstexpr int E = 5;\nconstexpr UINT F = 6;"),
              (ScriptSymbols{{"F", 6}}));
}

TEST(ResourceCodeTest, ScriptNameCannotBreakOutOfItsComment)
{
    const std::string header = GenerateIdsHeader(Parse(""), "QvTest", "evil\nname\\");
    EXPECT_NE(header.find("// Generated by rescomp from evil?name?;"), std::string::npos);
}

// The test script went through the real resource compiler and C++ compiler.
TEST(ResourceCodeTest, CompiledModuleHoldsTheScriptTexts)
{
    const CResourceModule& module = QvTestToolsResources();
    ASSERT_EQ(module.m_nStrings, 5u);
    for (std::size_t i = 1; i < module.m_nStrings; ++i)
        EXPECT_LT(module.m_strings[i - 1].id, module.m_strings[i].id);

    static_assert(IDS_TEST_PUNCTUATION == 100 && IDS_TEST_CONTROLS == 200 && IDS_TEST_DIGITS_AFTER_LETTERS == 300);
    CResourceModuleScope scope(module);
    EXPECT_STREQ(CStringTable::Lookup(1), "");
    EXPECT_STREQ(CStringTable::Lookup(IDS_TEST_PUNCTUATION), R"("?\ ??= ??/ ??' \x41 \101 %s)");
    EXPECT_STREQ(CStringTable::Lookup(IDS_TEST_CONTROLS), "a\tb\r\nc");
    EXPECT_STREQ(CStringTable::Lookup(IDS_TEST_DIGITS_AFTER_LETTERS),
                 "\xC3\xA5" "1 \xC3\xB8" "9 \xC3\x86" "0 \xE2\x82\xAC" "7 \xF0\x9F\x98\x80" "4");
    EXPECT_STREQ(CStringTable::Lookup(65535), "last id joined");
}

// Every kind of resource went through the compilers and is found by id;
// a module added later hides the same id of an earlier one.
TEST(ResourceCodeTest, CompiledModuleFindsEveryKindById)
{
    static_assert(IDR_TEST == 2 && ID_TEST_NEW == 57600 && IDD_TEST == 300 && IDC_TEST_NAME == 1000);
    EXPECT_EQ(CResources::FindMenu(IDR_TEST), nullptr);
    CResourceModuleScope scope(QvTestAllResources());

    const QvMenuResource* menu = CResources::FindMenu(IDR_TEST);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->nItems, 4u);
    EXPECT_STREQ(menu->items[0].text, "&Fil");
    EXPECT_EQ(menu->items[0].flags, QV_MENU_POPUP);
    EXPECT_EQ(menu->items[1].id, ID_TEST_NEW);
    EXPECT_STREQ(menu->items[1].text, "&Ny\tCtrl+N");
    EXPECT_EQ(menu->items[2].flags, QV_MENU_SEPARATOR);
    EXPECT_EQ(menu->items[3].flags, QV_MENU_GRAYED);
    EXPECT_EQ(menu->items[3].level, 1u);

    const QvAccelResource* accels = CResources::FindAccelerators(IDR_TEST);
    ASSERT_NE(accels, nullptr);
    ASSERT_EQ(accels->nAccels, 2u);
    EXPECT_EQ(accels->accels[0].key, 'N');
    EXPECT_EQ(accels->accels[0].flags, QV_ACCEL_CONTROL);
    EXPECT_EQ(accels->accels[1].key, VK_F1);
    EXPECT_EQ(accels->accels[1].command, 26050u);

    const QvToolBarResource* toolBar = CResources::FindToolBar(IDR_TEST);
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(std::vector<UINT>(toolBar->buttons, toolBar->buttons + toolBar->nButtons),
              (std::vector<UINT>{57600, 0, 57665}));

    const QvBitmapResource* bitmap = CResources::FindBitmap(IDR_TEST);
    ASSERT_NE(bitmap, nullptr);
    const std::string bytes(reinterpret_cast<const char*>(bitmap->bytes), bitmap->size);
    EXPECT_EQ(bytes.rfind("/* XPM */\n", 0), 0u);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "};\n");

    const QvCursorResource* cursor = CResources::FindCursor(IDC_TEST_CURSOR);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(cursor->bytes), cursor->size), bytes);
    EXPECT_EQ(cursor->xHotSpot, 3);
    EXPECT_EQ(cursor->yHotSpot, 1);

    const QvDialogResource* dialog = CResources::FindDialog(IDD_TEST);
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->caption, "Pr\xC3\xB8ve");
    EXPECT_EQ(dialog->fontSize, 8);
    EXPECT_STREQ(dialog->fontFace, "MS Sans Serif");
    ASSERT_EQ(dialog->nControls, 4u);
    EXPECT_EQ(dialog->controls[0].grid, nullptr);
    const QvGridResource* grid = dialog->controls[3].grid;
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->nCols, 3);
    ASSERT_EQ(grid->nHeaders, 2u);
    EXPECT_STREQ(grid->headers[1], "Lengde [mm]");
    EXPECT_EQ(std::vector<double>(grid->widths, grid->widths + grid->nWidths), (std::vector<double>{4.0, 12.5}));
    EXPECT_EQ(std::vector<double>(grid->heights, grid->heights + grid->nHeights), (std::vector<double>{12.5, 21.0}));
    EXPECT_EQ(std::vector<int>(grid->cellTypes, grid->cellTypes + grid->nCellTypes), (std::vector<int>{1, 2, 8}));
    EXPECT_EQ(dialog->controls[1].kind, QV_KIND_EDIT);
    EXPECT_EQ(dialog->controls[1].id, int(IDC_TEST_NAME));
    EXPECT_EQ(dialog->controls[1].flags, QV_CTL_TABSTOP);
    EXPECT_EQ(dialog->controls[0].id, -1);
    EXPECT_EQ(dialog->controls[2].x, 35);

    EXPECT_EQ(CResources::FindDialog(IDR_TEST), nullptr);
    EXPECT_EQ(CResources::FindMenu(IDD_TEST), nullptr);
}

// A script compiled with an import: the imported header comes with its own,
// and the texts are under the imported and the standard ids.
TEST(ResourceCodeTest, CompiledModuleOfAnImportingScript)
{
    static_assert(IDS_TEST_OWN == 400 && ID_TEST_NEW == 57600);
    CResourceModuleScope scope(QvTestImportResources());
    EXPECT_STREQ(CStringTable::Lookup(ID_TEST_NEW), "Lag et nytt dokument");
    EXPECT_STREQ(CStringTable::Lookup(AFX_IDS_IDLEMESSAGE), "Klar");
    EXPECT_STREQ(CStringTable::Lookup(IDS_TEST_OWN), "Egen");
}

} // namespace
