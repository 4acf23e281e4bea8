// The registry emulation, the INI file engine and the program profile.
#include "platform/core/AppProfile.h"
#include "platform/core/ConfigRoot.h"
#include "platform/core/IniDocument.h"
#include "platform/core/PrivateProfile.h"
#include "platform/core/RegKey.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Checks settings stored as plain files below a temporary root, at three levels: CRegKey keeps a
// key as a directory with a "#values" file, PrivateProfile edits INI files, and CAppProfile maps
// sections to subkeys of one program key. Tests either write through the classes and compare the
// result, or put raw bytes in a file with WriteAll and read them through the classes. The fixtures
// own a TempConfigRoot, so a test starts without the keys of the one before. The concurrent tests
// run two writers against one store and count what is left.
std::string ReadAll(const std::string& path)
{
    return ScratchDir::Read(path);
}

// Binary mode keeps "\n" and "\r\n" as given, which the line-end checks depend on. The stream is a
// temporary, so the file is closed, and its bytes written, before the next statement reads it.
void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class RegKeyTest : public testing::Test {
protected:
    TempConfigRoot root;
};

TEST_F(RegKeyTest, OpenFailsOnAMissingKeyAndCreateMakesEveryParent)
{
    CRegKey key;
    EXPECT_FALSE(key.Open("Software\\XRB\\VANTO"));
    ASSERT_TRUE(key.Create("Software\\XRB\\VANTO"));
    EXPECT_EQ(key.GetPath(), "Software\\XRB\\VANTO");
    // Creating the deepest key also made "Software\XRB", so it opens without a Create of its own.
    // An empty path is refused.
    CRegKey parent;
    EXPECT_TRUE(parent.Open("Software\\XRB"));
    EXPECT_FALSE(parent.Open(""));
}

TEST_F(RegKeyTest, ValuesRoundTripAndNamesIgnoreCase)
{
    CRegKey key;
    ASSERT_TRUE(key.Create("Software\\XRB\\VANTO\\Kestin\\Kelvra_32\\Oppsett"));
    // The awkward cases are a name with "=", a value with line breaks and a backslash, and an
    // empty value. The values file holds one name=value pair a line, so these come back whole only
    // if they are escaped on the way in.
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"ÅpneSisteFil", "1"},
        {"Vindu", "44,0,1,-1,-1,-1,-1,10,10,800,600"},
        {"a=b", "x=y"},
        {"Lines", "one\r\ntwo\\three"},
        {"Empty", ""},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(key.SetStringValue(c.name, c.value)) << c.name;

    CRegKey again;
    // The path differs in case and mixes both slashes, yet has to reach the same key.
    ASSERT_TRUE(again.Open("software/xrb\\vanto\\KESTIN\\kelvra_32\\oppsett"));
    for (const auto& c : cases) {
        CString value;
        EXPECT_TRUE(again.QueryStringValue(c.name, value)) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
    CString value;
    // Case folding has to cover Å as well as the ASCII letters.
    EXPECT_TRUE(again.QueryStringValue("åpnesistefil", value));
    EXPECT_EQ(value, "1");
    // An empty value still counts as a value, so all the cases are listed.
    EXPECT_EQ(again.GetValueNames().size(), std::size(cases));
}

TEST_F(RegKeyTest, LongValuesAreKeptWholeUpToTheLimit)
{
    CRegKey key;
    ASSERT_TRUE(key.Create("Software\\Long"));
    // Exactly at the limit, which is still accepted.
    const std::string longest(CRegKey::kMaxValueBytes, 'x');
    ASSERT_TRUE(key.SetStringValue("v", longest.c_str()));
    CString value;
    ASSERT_TRUE(key.QueryStringValue("v", value));
    EXPECT_EQ(value.GetLength(), int(longest.size()));
    // A caller's own smaller maximum refuses the value rather than cutting it.
    EXPECT_FALSE(key.QueryStringValue("v", value, 100));
    // One byte more is refused, and the stored value stays.
    EXPECT_FALSE(key.SetStringValue("v", (longest + "x").c_str()));
    ASSERT_TRUE(key.QueryStringValue("v", value));
    EXPECT_EQ(value.GetLength(), int(longest.size()));
}

TEST_F(RegKeyTest, DeleteValueAndSubKey)
{
    CRegKey key;
    ASSERT_TRUE(key.Create("Software\\XRB\\VANTO\\Bruker"));
    ASSERT_TRUE(key.SetStringValue("Navn", "Firma AS"));
    // Deleting a value that is already gone also reports success, so callers need no check first.
    EXPECT_TRUE(key.DeleteValue("NAVN"));
    EXPECT_TRUE(key.DeleteValue("Navn")); // already gone
    CString value;
    EXPECT_FALSE(key.QueryStringValue("Navn", value));

    CRegKey family;
    ASSERT_TRUE(family.Open("Software\\XRB\\VANTO"));
    // The name is relative to the open key, here "Software\XRB\VANTO", and ignores case.
    EXPECT_TRUE(family.DeleteSubKey("bruker"));
    EXPECT_FALSE(key.Open("Software\\XRB\\VANTO\\Bruker"));
}

TEST_F(RegKeyTest, KeyNamesNeverLeaveTheRoot)
{
    CRegKey key;
    // The parts "..", "%2F", "#values" and ".hidden" would mean something to the file system or to
    // the store's own file names. They must act as ordinary key names.
    ASSERT_TRUE(key.Create("Software\\..\\..\\x%2F#values\\.hidden"));
    ASSERT_TRUE(key.SetStringValue("v", "1"));
    const std::string registry = ConfigRoot::RegistryDirectory().str();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Path()))
        EXPECT_EQ(entry.path().string().rfind(root.Path(), 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(root.Path()).parent_path() / "x%2F#values"));
    CRegKey again;
    EXPECT_TRUE(again.Open("software\\..\\..\\X%2F#VALUES\\.HIDDEN"));
    CString value;
    EXPECT_TRUE(again.QueryStringValue("v", value));
}

TEST_F(RegKeyTest, DamagedValueLinesAreSkipped)
{
    CRegKey key;
    ASSERT_TRUE(key.Create("Software\\Damaged"));
    ASSERT_TRUE(key.SetStringValue("good", "1"));
    // The directory text ends in a slash, so the key's path can be joined on directly.
    const std::string file = ConfigRoot::RegistryDirectory().str() + "Software/Damaged/#values";
    // The added lines are one without "=", one with an unknown escape, one with an empty name, and
    // a good one. The good line comes last to show that reading goes on after the damage.
    WriteAll(file, ReadAll(file) + "no equals sign\nbad\\qescape=1\n=no name\nlater=2\n");
    CString value;
    EXPECT_TRUE(key.QueryStringValue("good", value));
    EXPECT_TRUE(key.QueryStringValue("later", value));
    EXPECT_EQ(value, "2");
    EXPECT_EQ(key.GetValueNames().size(), 2u);
}

TEST_F(RegKeyTest, NamesInEitherEncodingAreOneValue)
{
    CRegKey key;
    ASSERT_TRUE(key.Create("Software\\Legacy"));
    const std::string file = ConfigRoot::RegistryDirectory().str() + "Software/Legacy/#values";
    // A name written in Windows-1252 twice, then in UTF-8: the last one counts.
    WriteAll(file, "A\xE9=1\nA\xE9=2\na\xC3\xA9=3\nB=4\n");
    CString value;
    ASSERT_TRUE(key.QueryStringValue("Aé", value));
    EXPECT_EQ(value, "3");
    // The duplicates merge into one entry that keeps the spelling of the first line and the value
    // of the last.
    EXPECT_EQ(key.GetValueNames(), (std::vector<CString>{"Aé", "B"}));

    // Writing the value changes that value alone.
    ASSERT_TRUE(key.SetStringValue("AÉ", "5"));
    ASSERT_TRUE(key.QueryStringValue("aé", value));
    EXPECT_EQ(value, "5");
    ASSERT_TRUE(key.QueryStringValue("B", value));
    EXPECT_EQ(value, "4");
    EXPECT_EQ(key.GetValueNames().size(), 2u);
    // No duplicate line may survive the deletion, or an older value would show up again.
    ASSERT_TRUE(key.DeleteValue("Aé"));
    EXPECT_FALSE(key.QueryStringValue("Aé", value));
}

class PrivateProfileTest : public testing::Test {
protected:
    TempConfigRoot root;
    // Built from root, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::string path = root.Path() + "/QMT_32.INI";
};

TEST_F(PrivateProfileTest, ReadsWithWindowsRules)
{
    // The text mixes both line ends, has blanks around names and values, and quotes that are
    // paired or left open.
    WriteAll(path,
             "; comment\r\n"
             "[Oppsett]\r\n"
             "  Name  =  spaced value  \r\n"
             "Quoted=\"  kept blanks  \"\r\n"
             "Single='x'\r\n"
             "Half=\"open\r\n"
             "[Other]\n"
             "Name=other\n");
    // Blanks around a value are dropped unless a pair of quotes holds them. Paired double or
    // single quotes are removed, while the lone quote in "Half" stays part of the value. A missing
    // key or section returns FALSE and gives the default.
    const struct {
        const char* section;
        const char* key;
        const char* expected;
        BOOL found;
    } cases[] = {
        {"oppsett", "NAME", "spaced value", TRUE},
        {"Oppsett", "Quoted", "  kept blanks  ", TRUE},
        {"Oppsett", "Single", "x", TRUE},
        {"Oppsett", "Half", "\"open", TRUE},
        {"Other", "Name", "other", TRUE},
        {"Oppsett", "Missing", "default", FALSE},
        {"Missing", "Name", "default", FALSE},
    };
    for (const auto& c : cases) {
        CString value;
        EXPECT_EQ(PrivateProfile::GetString(c.section, c.key, "default", value, path.c_str()), c.found)
            << c.section << "/" << c.key;
        EXPECT_EQ(value, c.expected) << c.section << "/" << c.key;
    }
    CString value;
    // A missing file counts as a missing key, and a null default gives an empty string.
    EXPECT_FALSE(PrivateProfile::GetString("a", "b", nullptr, value, (root.Path() + "/none.ini").c_str()));
    EXPECT_EQ(value, "");
}

TEST_F(PrivateProfileTest, WritesKeepOtherLinesAndUseCp1252WithCrLf)
{
    WriteAll(path, "; keep me\n[A]\nx=1\n\n[B]\ny=2\n");
    ASSERT_TRUE(PrivateProfile::WriteString("a", "X", "3", path.c_str()));
    ASSERT_TRUE(PrivateProfile::WriteString("A", "new", "æøå", path.c_str()));
    ASSERT_TRUE(PrivateProfile::WriteString("C", "z", "4", path.c_str()));
    // The changed line takes the caller's spelling "X". The new key goes in before the blank line
    // that closes [A], the new section goes to the end, and the old LF line ends become CRLF. Each
    // of æøå is one byte in Windows-1252.
    EXPECT_EQ(ReadAll(path), "; keep me\r\n[A]\r\nX=3\r\nnew=\xE6\xF8\xE5\r\n\r\n[B]\r\ny=2\r\n[C]\r\nz=4\r\n");

    CString value;
    ASSERT_TRUE(PrivateProfile::GetString("A", "new", nullptr, value, path.c_str()));
    EXPECT_EQ(value, "æøå");

    // A null value removes the key, and a null key removes the whole section. The blank line after
    // [A] belongs to that section, so it survives the removal of [B].
    ASSERT_TRUE(PrivateProfile::WriteString("A", "X", nullptr, path.c_str()));
    ASSERT_TRUE(PrivateProfile::WriteString("B", nullptr, nullptr, path.c_str()));
    EXPECT_EQ(ReadAll(path), "; keep me\r\n[A]\r\nnew=\xE6\xF8\xE5\r\n\r\n[C]\r\nz=4\r\n");
    EXPECT_TRUE(PrivateProfile::WriteString(nullptr, nullptr, nullptr, path.c_str()));
}

TEST_F(PrivateProfileTest, ValueLineBreaksCannotForgeKeys)
{
    // Written as it is, this value would add a section [B] with y=2 to the file.
    ASSERT_TRUE(PrivateProfile::WriteString("A", "x", "1\r\n[B]\r\ny=2", path.c_str()));
    CString value;
    EXPECT_FALSE(PrivateProfile::GetString("B", "y", nullptr, value, path.c_str()));
}

TEST_F(PrivateProfileTest, OversizedOrUnwritableFilesAreLeftAlone)
{
    // The two short lines take 10 bytes, so the file is 10 bytes over the limit. The key sits
    // right at the start, but the file is refused as a whole.
    const std::string huge = "[A]\r\nx=1\r\n" + std::string(PrivateProfile::kMaxFileBytes, ';');
    WriteAll(path, huge);
    CString value;
    EXPECT_FALSE(PrivateProfile::GetString("A", "x", "d", value, path.c_str()));
    EXPECT_EQ(value, "d");
    // A write rewrites the file, so it must fail when the old content was not read, or that
    // content would be lost.
    EXPECT_FALSE(PrivateProfile::WriteString("A", "x", "2", path.c_str()));
    EXPECT_EQ(ReadAll(path).size(), huge.size());

    EXPECT_FALSE(PrivateProfile::WriteString("A", "x", "2", (root.Path() + "/no/such/dir/f.ini").c_str()));
}

// Two programs of the suite write the same settings at the same time (both
// on exit, say): each read-change-rewrite must keep the other's changes.
class ConcurrentWritersTest : public testing::Test {
protected:
    static constexpr int kValues = 100;
    // The "V" keeps the two numbers apart, so different pairs cannot give the same name.
    static CString Name(int writer, int i)
    {
        CString name;
        name.Format("W%dV%d", writer, i);
        return name;
    }

    TempConfigRoot root;
};

TEST_F(ConcurrentWritersTest, ProfileFileKeepsEveryValue)
{
    const std::string path = root.Path() + "/VANTO.CFG";
    ASSERT_TRUE(ChildProcess::RunAtOnce(2, [&](int writer) {
        for (int i = 0; i < kValues; ++i)
            ASSERT_TRUE(PrivateProfile::WriteString("Oppsett", Name(writer, i), "1", path.c_str()));
    }));
    int kept = 0;
    for (int writer = 0; writer < 2; ++writer) {
        for (int i = 0; i < kValues; ++i) {
            CString value;
            // The result is 1 for a value that was found, so the sum counts the survivors: 2 * 100
            // when no write was lost.
            kept += PrivateProfile::GetString("Oppsett", Name(writer, i), nullptr, value, path.c_str());
        }
    }
    EXPECT_EQ(kept, 2 * kValues);
}

TEST_F(ConcurrentWritersTest, RegistryKeyKeepsEveryValueAndEveryDeletion)
{
    CRegKey key;
    ASSERT_TRUE(key.Create("Software\\XRB\\VANTO"));
    // Steps of four from 0 to 96 give 25 old values, under writer number 9 so that they cannot
    // clash with writers 0 and 1.
    for (int i = 0; i < kValues; i += 4)
        ASSERT_TRUE(key.SetStringValue(Name(9, i), "old"));
    // One program adds values while the other adds its own and deletes.
    ASSERT_TRUE(ChildProcess::RunAtOnce(2, [&](int writer) {
        for (int i = 0; i < kValues; ++i) {
            ASSERT_TRUE(key.SetStringValue(Name(writer, i), "1"));
            // Writer 1 deletes the old values between its own additions. If writer 0 saved a stale
            // copy of the file, a deleted value would come back.
            if (writer == 1 && i % 4 == 0) {
                ASSERT_TRUE(key.DeleteValue(Name(9, i)));
            }
        }
    }));
    std::vector<CString> expected;
    for (int writer = 0; writer < 2; ++writer)
        for (int i = 0; i < kValues; ++i)
            expected.push_back(Name(writer, i));
    // The two writers mix in an order that differs from run to run, so both lists are sorted
    // before they are compared.
    std::vector<CString> names = key.GetValueNames();
    const auto byText = [](const CString& a, const CString& b) { return a.Compare(b) < 0; };
    std::sort(names.begin(), names.end(), byText);
    std::sort(expected.begin(), expected.end(), byText);
    EXPECT_EQ(names, expected);
}

class AppProfileTest : public testing::Test {
protected:
    // The program key is static and outlives the fixture, so it is cleared to keep it out of the
    // next test.
    void TearDown() override { CAppProfile::SetRegistryKey(""); }
    TempConfigRoot root;
};

TEST_F(AppProfileTest, WithoutAKeyNothingIsStored)
{
    CAppProfile::SetRegistryKey("");
    EXPECT_FALSE(CAppProfile::WriteProfileString("Oppsett", "x", "1"));
    EXPECT_EQ(CAppProfile::GetProfileString("Oppsett", "x", "d"), "d");
    EXPECT_EQ(CAppProfile::GetProfileInt("Oppsett", "x", 7), 7);
}

TEST_F(AppProfileTest, SectionsAreSubkeysOfTheProgramKey)
{
    CAppProfile::SetRegistryKey("Software\\XRB\\VANTO\\Kestin\\Kelvra_32");
    ASSERT_TRUE(CAppProfile::WriteProfileInt("Oppsett", "AvbrytBeregning", 0));
    ASSERT_TRUE(CAppProfile::WriteProfileString("SisteFiler", "Fil1", "/data/bjelke.qvh"));
    // Reading through CRegKey shows that the section really is a subkey, not just something
    // CAppProfile can read back.
    CRegKey key;
    ASSERT_TRUE(key.Open("Software\\XRB\\VANTO\\Kestin\\Kelvra_32\\SisteFiler"));
    CString value;
    ASSERT_TRUE(key.QueryStringValue("Fil1", value));
    EXPECT_EQ(value, "/data/bjelke.qvh");

    // A stored 0 must win over the default 1.
    EXPECT_EQ(CAppProfile::GetProfileInt("Oppsett", "AvbrytBeregning", 1), 0);
    // Numbers are parsed from the text: leading blanks are skipped and reading stops at the first
    // other character, so "  42abc" gives 42. A number too large for an int gives the largest int.
    ASSERT_TRUE(CAppProfile::WriteProfileString("Oppsett", "Farge1", "  42abc"));
    EXPECT_EQ(CAppProfile::GetProfileInt("Oppsett", "Farge1", 5), 42);
    ASSERT_TRUE(CAppProfile::WriteProfileString("Oppsett", "Farge1", "99999999999"));
    EXPECT_EQ(CAppProfile::GetProfileInt("Oppsett", "Farge1", 5), 2147483647);

    // A null value deletes the entry, so the default comes back. A null entry name deletes the
    // whole section.
    ASSERT_TRUE(CAppProfile::WriteProfileString("Oppsett", "AvbrytBeregning", nullptr));
    EXPECT_EQ(CAppProfile::GetProfileInt("Oppsett", "AvbrytBeregning", 1), 1);
    ASSERT_TRUE(CAppProfile::WriteProfileString("SisteFiler", nullptr, nullptr));
    EXPECT_EQ(CAppProfile::GetProfileString("SisteFiler", "Fil1"), "");
}

} // namespace
