// The family configuration, the family settings and the user settings.
#include "framework/settings/AppUserFile.h"
#include "framework/settings/FamilyConfig.h"
#include "framework/settings/VantoCfgFile.h"
#include "framework/settings/VantoIniFile.h"
#include "platform/core/ConfigRoot.h"
#include "platform/core/RegKey.h"
#include "tests/framework/SettingsTestSupport.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

// Checks which source each setting is read from and what becomes of absent, empty, oversized or
// malformed values. Tests that touch storage first make a TempConfigRoot, then plant values with
// the helpers below or with a setter, and read them back through the settings classes. Some read
// the raw key as well, which pins the stored section, key name and text and not just the round
// trip. The placement and clamp tests also feed literal values to static functions of
// CAppUserFile.
void SetRegistryValue(const char* keyPath, const char* name, const char* value)
{
    CRegKey key;
    // A failed ASSERT leaves only this helper, so the calling test runs on and fails again at its
    // own expectation.
    ASSERT_TRUE(key.Create(keyPath));
    ASSERT_TRUE(key.SetStringValue(name, value));
}

// The body goes under the [VANTO] header, so callers pass bare "key=value" lines, each with its
// own CRLF.
void WriteVantoCfg(const std::string& body)
{
    WriteFileBytes((ConfigRoot::WindowsDirectory() + "VANTO.CFG").str(), "[VANTO]\r\n" + body);
}

TEST(FamilyConfigTest, RegistryWinsOverTheFileAndTheFileOverTheEnvironment)
{
    // An empty value counts as not given: "" in the registry falls through to the file, and
    // "Vanto=" in the file falls through to VANTODIR. The directory comes back with a closing
    // separator, added to "/opt/cfg" but not doubled on "/opt/cfg/" or "C:\Vanto\". The mode is
    // file only when the file supplies the directory; with no source at all it is key.
    const struct {
        const char* registry; // "Vanto" in Software\XRB\VANTO, null: not set
        const char* file;     // "Vanto" in VANTO.CFG, null: no file
        const char* env;      // VANTODIR, null: unset
        const char* expected;
        CQvIniFile::Mode mode;
    } cases[] = {
        {"/opt/reg", "/opt/cfg", "/opt/env", "/opt/reg/", CQvIniFile::Mode::key},
        {nullptr, "/opt/cfg", "/opt/env", "/opt/cfg/", CQvIniFile::Mode::file},
        {"", "/opt/cfg/", nullptr, "/opt/cfg/", CQvIniFile::Mode::file},
        {nullptr, nullptr, "/opt/env", "/opt/env/", CQvIniFile::Mode::key},
        {nullptr, "", "C:\\Vanto\\", "C:\\Vanto\\", CQvIniFile::Mode::key},
        {nullptr, nullptr, nullptr, "", CQvIniFile::Mode::key},
    };
    for (const auto& c : cases) {
        // A new root for each row, since a row with null must not find the key or file that an
        // earlier row wrote.
        TempConfigRoot root;
        EnvVarScope env("VANTODIR", c.env);
        if (c.registry)
            SetRegistryValue("Software\\XRB\\VANTO", "Vanto", c.registry);
        if (c.file)
            WriteVantoCfg(std::string("Vanto=") + c.file + "\r\n");
        EXPECT_EQ(FamilyConfig::FamilyDirectory(), c.expected) << c.expected;
        CVantoCfgFile cfg;
        EXPECT_EQ(cfg.GetMode(), c.mode) << c.expected;
        // The key path ends at the parent key: VANTO, a section in the file, is a subkey in the
        // registry.
        if (c.mode == CQvIniFile::Mode::key)
            EXPECT_EQ(cfg.GetKeyPath(), "Software\\XRB");
        else
            EXPECT_EQ(CString(cfg.GetFilePath()), ConfigRoot::WindowsDirectory() + "VANTO.CFG");
    }
    TempConfigRoot root;
    EnvVarScope env("VANTODIR", "/opt/vanto");
    EXPECT_EQ(FamilyConfig::HelpFilePath(), "/opt/vanto/VANTO.HLP");
}

// The cut counts characters, not bytes: "ÆØÅX" gives "ÆØÅ", where three bytes of UTF-8 would end
// in the middle of Ø. A variable name holding "=" yields empty initials, as does a named variable
// that is unset.
TEST(FamilyConfigTest, InitialsComeFromConfigurationOrEnvironmentCutToThreeCharacters)
{
    // One byte over the limit makes VANTOUSER count as unset, so the search goes on to the
    // variable named by Uservar and gives "KLM". An empty VANTOUSER, by contrast, ends the search.
    const std::string tooLong(FamilyConfig::kMaxEnvironmentBytes + 1, 'Q');
    const struct {
        const char* registryUser;
        const char* vantoUser; // VANTOUSER, null: unset
        const char* userVar;   // "Nett"/"Uservar", null: not set
        const char* varValue;  // the value of the variable it names
        const char* expected;
    } cases[] = {
        {"ABCD", "XYZ", nullptr, nullptr, "ABC"},
        {nullptr, "ÆØÅX", nullptr, nullptr, "ÆØÅ"},
        {nullptr, "IJ", "QV_TEST_INIT", "KLMN", "IJ"},
        {nullptr, nullptr, "QV_TEST_INIT", "KLMN", "KLM"},
        {nullptr, "", "QV_TEST_INIT", "KLMN", ""}, // set but empty still counts
        {nullptr, tooLong.c_str(), "QV_TEST_INIT", "KLMN", "KLM"},
        {nullptr, nullptr, "QV_TEST_INIT", nullptr, ""},
        {nullptr, nullptr, "NAME=WITH=EQUALS", "x", ""},
        {nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        TempConfigRoot root;
        EnvVarScope user("VANTOUSER", c.vantoUser);
        EnvVarScope var("QV_TEST_INIT", c.varValue);
        if (c.registryUser) {
            // The directory is set along with the user because a registry user without it is
            // passed over, as the next test shows.
            SetRegistryValue("Software\\XRB\\VANTO", "Vanto", "/opt/vanto");
            SetRegistryValue("Software\\XRB\\VANTO", "VantoUser", c.registryUser);
        }
        if (c.userVar)
            SetRegistryValue("Software\\XRB\\VANTO\\Nett", "Uservar", c.userVar);
        EXPECT_EQ(FamilyConfig::UserInitials(), c.expected) << c.expected;
    }
}

// The user is taken from the source that gave the directory. REG has no directory beside it, so
// the file is chosen, and its user also goes before VANTOUSER.
TEST(FamilyConfigTest, TheFileGivesTheUserWhenItGivesTheDirectory)
{
    TempConfigRoot root;
    EnvVarScope user("VANTOUSER", "ENV");
    SetRegistryValue("Software\\XRB\\VANTO", "VantoUser", "REG"); // no directory: not used
    WriteVantoCfg("Vanto=/opt/cfg\r\nVantoUser=cfg\r\n");
    CVantoCfgFile cfg;
    CString value;
    EXPECT_EQ(cfg.GetUser(value), 3);
    EXPECT_EQ(value, "cfg");
    EXPECT_EQ(FamilyConfig::UserInitials(), "cfg");
}

TEST(VantoIniFileTest, CompanyDataAndNetworkSettings)
{
    TempConfigRoot root;
    CVantoIniFile ini;
    ASSERT_EQ(ini.GetMode(), CQvIniFile::Mode::key);
    CRegKey key;
    EXPECT_TRUE(key.Open("Software\\XRB\\VANTO")); // created

    EXPECT_TRUE(ini.SetFirmName("Stål & Co AS"));
    EXPECT_TRUE(ini.SetFirmAddress1("Storgata 1"));
    EXPECT_TRUE(ini.SetFirmPostTown("0150 Oslo"));
    EXPECT_TRUE(ini.SetFirmPhone("22 00 00 00"));
    EXPECT_TRUE(ini.SetFirmFax("22 00 00 01"));
    // Written past the setters, so the getter must look in exactly this section and under this
    // key.
    SetRegistryValue("Software\\XRB\\VANTO\\Bruker", "Adresse2", "Postboks 2");

    // A second object, so the texts must come from the store and not from anything the first one
    // holds.
    CVantoIniFile again;
    CString text;
    const struct {
        int (CVantoIniFile::*get)(CString&);
        const char* expected;
    } cases[] = {
        {&CVantoIniFile::GetFirmName, "Stål & Co AS"}, {&CVantoIniFile::GetFirmAddress1, "Storgata 1"},
        {&CVantoIniFile::GetFirmAddress2, "Postboks 2"}, {&CVantoIniFile::GetFirmPostTown, "0150 Oslo"},
        {&CVantoIniFile::GetFirmPhone, "22 00 00 00"},   {&CVantoIniFile::GetFirmFax, "22 00 00 01"},
    };
    for (const auto& c : cases) {
        // The length returned is in bytes: "Stål & Co AS" has 12 characters but counts 13 in
        // UTF-8.
        EXPECT_EQ((again.*c.get)(text), int(std::strlen(c.expected)));
        EXPECT_EQ(text, c.expected);
    }
    EXPECT_EQ(again.GetUserVariable(text), 0);
    EXPECT_EQ(again.GetPrintLogo(), 0);
    // Set after the object was made and read as 0 once already, so the getter must ask the
    // registry anew at each call.
    SetRegistryValue("Software\\XRB\\VANTO\\Utskrift", "VantoLogo", "1");
    EXPECT_EQ(again.GetPrintLogo(), 1);
}

// Members are made in the order declared: the root first, then the profile within it, and last the
// settings object, which is expected to be in profile mode.
class AppUserFileTest : public testing::Test {
protected:
    TempConfigRoot root;
    AppProfileScope profile{"Software\\XRB\\VANTO\\Kestin\\Kelvra_32"};
    CAppUserFile user;
};

TEST_F(AppUserFileTest, OptionsAndColoursHaveTheirDefaults)
{
    ASSERT_EQ(user.GetMode(), CQvIniFile::Mode::profile);
    EXPECT_EQ(user.Get3DLook(), 2);
    EXPECT_EQ(user.GetOpenLastFile(), 1);
    EXPECT_EQ(user.GetCancelCalculation(), 1);
    EXPECT_EQ(user.GetGraphicColour(2, 0x00FF00), 0x00FF00);
    EXPECT_TRUE(user.SetGraphicColour(2, 0x123456));
    EXPECT_EQ(user.GetGraphicColour(2, 0), 0x123456);
    CString raw;
    // Colour index 2 is stored under "Farge3", as the keys count from 1, and as decimal text:
    // 0x123456 is 1193046.
    user.ReadString("Oppsett", "Farge3", nullptr, raw);
    EXPECT_EQ(raw, "1193046");
    // A negative index reads as the caller's default and is refused on writing.
    EXPECT_EQ(user.GetGraphicColour(-1, 7), 7);
    EXPECT_FALSE(user.SetGraphicColour(-1, 7));

    ASSERT_TRUE(user.WriteInt("Oppsett", "ÅpneSisteFil", 0));
    EXPECT_EQ(CAppUserFile().GetOpenLastFile(), 0);
    // Setup sections keep the index as it is, while window and recent file keys add one: 0 gives
    // "Oppsett0" but "Vindu1".
    EXPECT_EQ(CAppUserFile::SetupSectionName(0), "Oppsett0");
    EXPECT_EQ(CAppUserFile::WindowKey(0), "Vindu1");
    EXPECT_EQ(CAppUserFile::RecentFileKey(3), "Fil4");
}

TEST_F(AppUserFileTest, IntermediateFileModeAndStep)
{
    // The step counts only in mode 2, so "1,500" and "3 100" give 0. It is held to 0 through
    // 65535: 70000 becomes 65535, -5 becomes 0, and a number too large for 64 bits still ends at
    // 65535. Commas, semicolons and blanks separate, also several in a row; text that is no number
    // reads as 0.
    const struct {
        const char* text; // null: not set
        int mode;
        LONG step;
    } cases[] = {
        {"2,70000", 2, 65535}, {"2", 2, 0},       {"1,500", 1, 0},  {"", 0, 0},
        {nullptr, 0, 0},       {"2; -5", 2, 0},   {"3 100", 3, 0},  {"2 ,, 4096", 2, 4096},
        {"abc", 0, 0},         {"2,abc", 2, 0},   {"2,99999999999999999999", 2, 65535},
    };
    for (const auto& c : cases) {
        user.WriteString("Oppsett", "Mellomfil", c.text);
        // Starts at -1, a value no row expects, so a call that leaves the step unwritten is
        // caught.
        LONG step = -1;
        EXPECT_EQ(user.GetIntermediateFileMode(step), c.mode) << (c.text ? c.text : "(none)");
        EXPECT_EQ(step, c.step) << (c.text ? c.text : "(none)");
    }
}

TEST_F(AppUserFileTest, PlacementTextRoundTrips)
{
    WINDOWPLACEMENT placement;
    placement.flags = 2;
    placement.showCmd = 3;
    placement.ptMinPosition = {-1, -1};
    placement.ptMaxPosition = {-8, -8};
    placement.rcNormalPosition = {10, 20, 810, 620};
    CString text;
    CAppUserFile::FormatWindowPlacement(placement, text);
    // After the leading 44 come flags, showCmd, the minimised and maximised points, and the normal
    // rectangle as left, top, right, bottom.
    EXPECT_EQ(text, "44,2,3,-1,-1,-8,-8,10,20,810,620");

    for (const char* variant : {"44,2,3,-1,-1,-8,-8,10,20,810,620", "44; 2; 3; -1; -1; -8; -8; 10; 20; 810; 620",
                                "44 2 3 -1 -1 -8 -8 10 20 810 620,"}) {
        WINDOWPLACEMENT read;
        ASSERT_TRUE(CAppUserFile::ParseWindowPlacement(variant, read)) << variant;
        CString again;
        CAppUserFile::FormatWindowPlacement(read, again);
        EXPECT_EQ(again, text) << variant;
    }
    // In turn: no text, ten numbers instead of eleven, a letter within a number, negative flags,
    // and a coordinate one above INT_MAX.
    for (const char* bad : {"", "44,2,3,-1,-1,-8,-8,10,20,810", "44,2,3,-1,-1,-8,-8,10,20,810,6x0",
                            "44,-2,3,-1,-1,-8,-8,10,20,810,620", "44,2,3,-1,-1,-8,-8,10,20,810,2147483648"}) {
        WINDOWPLACEMENT kept;
        // The mark shows that a refused text leaves the caller's placement as it was.
        kept.showCmd = 77;
        EXPECT_FALSE(CAppUserFile::ParseWindowPlacement(bad, kept)) << bad;
        EXPECT_EQ(kept.showCmd, 77u) << bad;
    }

    ASSERT_TRUE(user.WriteMainWindowPlacement(placement));
    ASSERT_TRUE(user.WriteFramePlacement(1, 2, placement));
    CString stored;
    // Frame placement (1, 2) lands in section "Oppsett1" under "Vindu3"; only the second index is
    // shifted.
    user.ReadString("Oppsett1", "Vindu3", nullptr, stored);
    EXPECT_EQ(stored, text);
    WINDOWPLACEMENT main, frame;
    EXPECT_TRUE(user.ReadMainWindowPlacement(main));
    EXPECT_TRUE(user.ReadFramePlacement(1, 2, frame));
    EXPECT_EQ(frame.rcNormalPosition.right, 810);
    EXPECT_FALSE(user.ReadFramePlacement(0, 0, frame));

    // The save takes any type with a GetWindowPlacement, so no real window is needed. The
    // rectangle is filled in even when the call reports failure, so a refusal can only rest on the
    // returned value.
    struct FakeWindow {
        bool available;
        BOOL GetWindowPlacement(WINDOWPLACEMENT* p) const
        {
            p->rcNormalPosition = {1, 2, 3, 4};
            return available;
        }
    };
    const FakeWindow gone{false}, shown{true};
    EXPECT_FALSE(user.SaveMainWindowPlacement(&gone));
    EXPECT_TRUE(user.SaveMainWindowPlacement(&shown));
    EXPECT_TRUE(user.ReadMainWindowPlacement(main));
    EXPECT_EQ(main.rcNormalPosition.bottom, 4);
}

TEST(PlacementClampTest, NormalRectangleIsMovedIntoTheVisibleArea)
{
    const RECT screen{0, 0, 1920, 1080};
    // The size is kept where it fits and the rectangle is moved: 3000 to 3800 is 800 wide, so left
    // becomes 1920 - 800 = 1120. A side longer than the screen is cut to it, and one that is short
    // or reversed becomes 100, so 500 to 400 turns into 500 to 600. The INT_MIN to INT_MAX row has
    // a width that does not fit in an int.
    const struct {
        RECT in;
        RECT out;
    } cases[] = {
        {{100, 100, 900, 700}, {100, 100, 900, 700}},
        {{3000, 100, 3800, 700}, {1120, 100, 1920, 700}},
        {{-500, -300, 300, 200}, {0, 0, 800, 500}},
        {{0, 0, 5000, 3000}, {0, 0, 1920, 1080}},
        {{500, 500, 400, 400}, {500, 500, 600, 600}},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 1920, 1080}},
        {{INT_MAX - 5, 10, INT_MAX, 20}, {1820, 10, 1920, 110}},
    };
    for (const auto& c : cases) {
        WINDOWPLACEMENT p;
        p.rcNormalPosition = c.in;
        CAppUserFile::ClampPlacementToScreen(p, screen);
        const RECT& r = p.rcNormalPosition;
        EXPECT_TRUE(r.left == c.out.left && r.top == c.out.top && r.right == c.out.right && r.bottom == c.out.bottom)
            << c.in.left << ',' << c.in.top << " -> " << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom;
    }
    WINDOWPLACEMENT p;
    p.rcNormalPosition = {5000, 5000, 6000, 6000};
    // An empty screen rectangle gives nothing to clamp to, and the placement stays where it was.
    CAppUserFile::ClampPlacementToScreen(p, RECT{0, 0, 0, 0});
    EXPECT_EQ(p.rcNormalPosition.left, 5000);
}

TEST_F(AppUserFileTest, RecentFilesThatAreGoneAreDropped)
{
    const std::string a = root.Path() + "/a.qvk", b = root.Path() + "/b.qvk";
    WriteFileBytes(a, "x");
    WriteFileBytes(b, "x");
    ASSERT_TRUE(user.SetRecentFile(0, a.c_str()));
    ASSERT_TRUE(user.SetRecentFile(1, (root.Path() + "/gone.qvk").c_str()));
    ASSERT_TRUE(user.SetRecentFile(2, b.c_str()));
    ASSERT_TRUE(user.SetRecentFile(3, ""));
    // The list closes up over the missing file and the empty slot, so b moves from slot 2 to index
    // 1.
    const std::vector<CString> files = user.LoadRecentFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].str(), a);
    EXPECT_EQ(files[1].str(), b);

    // Saving a shorter list must also blank the slots after it, or b in slot 2 would be listed
    // twice at the next load.
    ASSERT_TRUE(user.SaveRecentFiles({CString(b)}));
    CString path;
    EXPECT_EQ(user.GetRecentFile(0, path), int(b.size()));
    for (int n = 1; n < 4; ++n) {
        EXPECT_EQ(user.GetRecentFile(n, path), 0);
        CString raw;
        // The default "<missing>" tells a key written empty from one that is not there.
        user.ReadString("SisteFiler", CAppUserFile::RecentFileKey(n), "<missing>", raw);
        EXPECT_EQ(raw, ""); // written as an empty text
    }
    // The slots run from 0 to 3: reading beyond them gives length 0, and writing below them is
    // refused.
    EXPECT_EQ(user.GetRecentFile(4, path), 0);
    EXPECT_FALSE(user.SetRecentFile(-1, "x"));
}

} // namespace
