// The settings store in its three modes.
#include "framework/settings/QvIniFile.h"
#include "platform/core/ConfigRoot.h"
#include "platform/core/PrivateProfile.h"
#include "tests/framework/SettingsTestSupport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/NorwegianLocale.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Mode = CQvIniFile::Mode;

// A store in each mode over a private settings root.
class IniModeTest : public testing::TestWithParam<Mode> {
protected:
    // Brings the store into the mode under test. A new store is already in file mode and only
    // needs a path; key mode comes from opening a key, and profile mode from the flag together
    // with the program profile held by the fixture. The closing check stops a test that would
    // otherwise run in the wrong mode.
    void SetUp() override
    {
        switch (GetParam()) {
        case Mode::file:
            ASSERT_TRUE(store.LocateFile("test.ini", root.Path().c_str(), nullptr, FALSE));
            break;
        case Mode::key:
            ASSERT_TRUE(store.OpenRegistryKey("Software\\Test", TRUE));
            break;
        case Mode::profile:
            store.SetRegistryFlag(TRUE);
            break;
        }
        ASSERT_EQ(store.GetMode(), GetParam());
    }

    // The default is a text that no test stores, so a missing value can be told from one that is
    // stored but empty.
    CString Read(const char* section, const char* key, const char* def = "<default>")
    {
        CString value;
        store.ReadString(section, key, def, value);
        return value;
    }

    // Declared first, so the private root is in place before the profile and the store are made
    // and goes away after them.
    TempConfigRoot root;
    AppProfileScope profile{"Software\\Test\\App_32"};
    CQvIniFile store;
};

TEST_P(IniModeTest, ValuesRoundTripWholeUpToTheLimit)
{
    const std::string longValue(300, 'v'); // over the old 256-byte buffers
    // Exactly at the limit, so it must be stored whole; the write further down with one byte more
    // must fail.
    const std::string largest(CQvIniFile::kMaxValueBytes, 'w');
    const struct {
        const char* key;
        std::string value;
    } cases[] = {
        {"Plain", "C:\\Vanto\\"},
        {"Norwegian", "Ærlig øl på å"},
        {"Euro", "12 €"},
        {"Equals", "a=b;c"},
        {"ÅpneSisteFil", "1"},
        {"Long", longValue},
        {"Largest", largest},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(store.WriteString("Oppsett", c.key, c.value.c_str())) << c.key;
    for (const auto& c : cases) {
        CString value;
        // The section was written as "Oppsett" and is read as "oppsett", so its case must not
        // matter. The returned length counts bytes, not characters: "12 €" gives 6, as the euro
        // sign takes three bytes in UTF-8.
        EXPECT_EQ(store.ReadString("oppsett", c.key, nullptr, value), int(c.value.size())) << c.key;
        EXPECT_EQ(value.str(), c.value) << c.key;
    }
    // One byte more is refused and the old value stays.
    EXPECT_FALSE(store.WriteString("Oppsett", "Largest", std::string(CQvIniFile::kMaxValueBytes + 1, 'x').c_str()));
    EXPECT_EQ(Read("Oppsett", "Largest").str(), largest);
}

TEST_P(IniModeTest, MissingValuesGiveTheDefault)
{
    // The old content shows that a read which finds nothing still overwrites the output; a null
    // default gives an empty string and length 0.
    CString value = "old";
    EXPECT_EQ(store.ReadString("Nothing", "Here", nullptr, value), 0);
    EXPECT_EQ(value, "");
    EXPECT_EQ(Read("Nothing", "Here"), "<default>");
    EXPECT_EQ(store.ReadInt("Nothing", "Here", -7), -7);
    EXPECT_EQ(store.ReadDouble("Nothing", "Here", 20.0), 20.0);
    // The default goes through "%lf": six decimals.
    EXPECT_EQ(store.ReadDouble("Nothing", "Here", 0.1234567), 0.123457);
}

TEST_P(IniModeTest, IntegersReadAsStrtolThroughSixtyFourBits)
{
    // Reading stops at the first character that does not belong to the number, so "12abc" gives
    // 12. 2147483648 is beyond 32 bits and is held at INT32_MAX rather than wrapping to a negative
    // number; the texts of 26 digits do not fit 64 bits either and end at the same limits.
    const struct {
        const char* text;
        LONG expected;
    } cases[] = {
        {"42", 42},
        {"-17", -17},
        {"  +8", 8},
        {"12abc", 12},
        {"abc", 0}, // present but no number: 0, not the default
        {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX},
        {"-2147483649", INT32_MIN},
        {"99999999999999999999999999", INT32_MAX},
        {"-99999999999999999999999999", INT32_MIN},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(store.WriteString("Numbers", "Value", c.text));
        // The default 99 is none of the expected results, so a stored text wrongly treated as
        // missing would show up.
        EXPECT_EQ(store.ReadInt("Numbers", "Value", 99), c.expected) << c.text;
        EXPECT_EQ(store.ReadIntValue("Numbers", "Value", 99), c.expected) << c.text;
    }
    ASSERT_TRUE(store.WriteInt("Numbers", "Written", -123456));
    EXPECT_EQ(Read("Numbers", "Written"), "-123456");
}

TEST_P(IniModeTest, DoublesAreKeptWithADecimalPoint)
{
    // Whatever the user's locale says.
    NorwegianLocaleScope norwegian;
    // Without the Norwegian locale in force a decimal point would prove nothing, so the test stops
    // here if it could not be set.
    ASSERT_TRUE(norwegian.Active());
    ASSERT_TRUE(store.WriteDouble("Numbers", "Ten", 10.0));
    EXPECT_EQ(Read("Numbers", "Ten"), "10.000000");
    ASSERT_TRUE(store.WriteDouble("Numbers", "Tenth", 0.1));
    EXPECT_EQ(Read("Numbers", "Tenth"), "0.100000");
    // The six stored decimals are enough for this value: "0.100000" reads back as the very double
    // 0.1.
    EXPECT_EQ(store.ReadDouble("Numbers", "Tenth", 5.0), 0.1);

    // A comma ends the number, so "1,5" gives 1. Text that is no number, an overflow and "nan"
    // give 0 and not the caller's default of 7, because the value is present.
    const struct {
        const char* text;
        double expected;
    } cases[] = {{"1.5e3", 1500.0}, {"-2.25", -2.25}, {"abc", 0.0}, {"1,5", 1.0}, {"1e999", 0.0}, {"nan", 0.0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(store.WriteString("Numbers", "Value", c.text));
        EXPECT_EQ(store.ReadDouble("Numbers", "Value", 7.0), c.expected) << c.text;
    }
}

TEST_P(IniModeTest, QuotedValuesKeepTheirBlanks)
{
    // Blanks at either end, an empty text and quotes inside the text must all survive; the
    // returned length leaves out the quotes put around the stored value.
    for (const char* text : {"Side:  ", "  both  ", "", "a \"b\" c"}) {
        ASSERT_TRUE(store.WriteQuotedString("PageLayout", "PagenoPrefix", text));
        CString value;
        EXPECT_EQ(store.ReadQuotedString("PageLayout", "PagenoPrefix", nullptr, value), int(std::strlen(text)));
        EXPECT_EQ(value, text) << '[' << text << ']';
    }
    CString value;
    // The default passes through the same removal of quotes as a stored value, so it has to be
    // given in quotes to keep its trailing blanks.
    store.ReadQuotedString("PageLayout", "Missing", "\"Side:  \"", value);
    EXPECT_EQ(value, "Side:  ");
}

TEST_P(IniModeTest, LinesAreWrittenAndStaleOnesDeleted)
{
    // A text is kept as "Count" and one key per line, numbered from Line1.
    ASSERT_TRUE(store.WriteLines("FirstPageText", "a\r\nb"));
    EXPECT_EQ(store.ReadInt("FirstPageText", "Count", 0), 2);
    EXPECT_EQ(Read("FirstPageText", "Line1"), "a");
    EXPECT_EQ(Read("FirstPageText", "Line2"), "b");

    // The shorter text must also delete Line2, or the old line would remain in the section beside
    // a count of 1.
    ASSERT_TRUE(store.WriteLines("FirstPageText", "x"));
    EXPECT_EQ(store.ReadInt("FirstPageText", "Count", 0), 1);
    EXPECT_EQ(Read("FirstPageText", "Line2"), "<default>");
    CString text;
    store.ReadLines("FirstPageText", "default", text);
    EXPECT_EQ(text, "x");

    // An empty text is one empty line, and a line end at the close of the text begins another, so
    // "a\r\n" counts 2. A carriage return alone ends a line too, but is read back as the full
    // pair.
    const struct {
        const char* text;
        int count;
        const char* readBack;
    } cases[] = {
        {"", 1, ""},
        {"a\r\n", 2, "a\r\n"},
        {"a\rb\r\nc", 3, "a\r\nb\r\nc"},
        {"one\r\n\r\nthree", 3, "one\r\n\r\nthree"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(store.WriteLines("Text", c.text));
        EXPECT_EQ(store.ReadInt("Text", "Count", 0), c.count) << c.text;
        store.ReadLines("Text", "default", text);
        EXPECT_EQ(text, c.readBack);
    }
    // A line feed alone does not end a line.
    ASSERT_TRUE(store.WriteLines("Text", "a\nb"));
    EXPECT_EQ(store.ReadInt("Text", "Count", 0), 1);

    // A section that does not exist gives the default text whole, and with a null default an empty
    // text.
    store.ReadLines("NoSuchSection", "the default", text);
    EXPECT_EQ(text, "the default");
    store.ReadLines("NoSuchSection", nullptr, text);
    EXPECT_EQ(text, "");
}

TEST_P(IniModeTest, DeleteRemovesAValue)
{
    ASSERT_TRUE(store.WriteString("S", "K", "v"));
    EXPECT_TRUE(store.DeleteValue("S", "K"));
    EXPECT_EQ(Read("S", "K"), "<default>");
    // Deleting a value that was never there counts as success, so callers need not look for it
    // first.
    EXPECT_TRUE(store.DeleteValue("S", "NeverThere"));
    ASSERT_TRUE(store.WriteString("S", "K2", "v"));
    // Writing a null pointer deletes the value, just as DeleteValue does.
    EXPECT_TRUE(store.WriteString("S", "K2", nullptr));
    EXPECT_EQ(Read("S", "K2"), "<default>");
    EXPECT_TRUE(store.Flush());
}

TEST_P(IniModeTest, CallersOwnMaximumCutsByCharacters)
{
    ASSERT_TRUE(store.WriteString("S", "K", "ÆØÅabc"));
    CString value;
    EXPECT_EQ(store.GetPrivateString("S", "K", nullptr, value, 2), 4); // two characters, four bytes
    EXPECT_EQ(value, "ÆØ");
    // Room for three bytes and the closing zero. The filler is not zero, so the string comparison
    // would notice a terminator that was not written.
    char buffer[4] = {'#', '#', '#', '#'};
    // Three bytes would split 'Ø': the buffer gets 'Æ' only.
    EXPECT_EQ(store.GetPrivateString("S", "K", nullptr, buffer, 3), 2);
    EXPECT_STREQ(buffer, "Æ");
    // The default is cut to the maximum as well: three bytes of "defaults" remain.
    EXPECT_EQ(store.GetPrivateString("S", "Missing", "defaults", buffer, 3), 3);
    EXPECT_STREQ(buffer, "def");
    // A negative maximum copies nothing and answers 0.
    EXPECT_EQ(store.GetPrivateString("S", "K", nullptr, buffer, -1), 0);
}

// Runs each IniModeTest once per mode, with the mode's name in the test name, so a failure tells
// which kind of storage broke. A mode added later must be listed here and named in the switch,
// where it would otherwise be called "Profile".
INSTANTIATE_TEST_SUITE_P(Modes, IniModeTest, testing::Values(Mode::file, Mode::key, Mode::profile),
                         [](const testing::TestParamInfo<Mode>& param) {
                             switch (param.param) {
                             case Mode::file: return "File";
                             case Mode::key: return "Key";
                             default: return "Profile";
                             }
                         });

class IniFileTest : public testing::Test {
protected:
    std::string PathOf(const char* name) const { return root.Path() + "/" + name; }

    TempConfigRoot root;
};

TEST_F(IniFileTest, LocateFileChoosesTheDirectory)
{
    // The first folder is the one chosen when the file is in neither; the second wins only if the
    // file already exists there.
    const std::string first = root.Path() + "/first", second = root.Path() + "/second";
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);

    CQvIniFile neither;
    ASSERT_TRUE(neither.LocateFile("QMT_32.INI", first.c_str(), second.c_str(), FALSE));
    EXPECT_STREQ(neither.GetFilePath(), (first + "/QMT_32.INI").c_str());
    // A second call keeps the path.
    EXPECT_TRUE(neither.LocateFile("OTHER.INI", second.c_str(), nullptr, TRUE));
    EXPECT_STREQ(neither.GetFilePath(), (first + "/QMT_32.INI").c_str());

    WriteFileBytes(second + "/QMT_32.INI", "[a]\r\nb=c\r\n");
    CQvIniFile inSecond;
    // The first folder is given with a trailing slash this time, so a separator must be added only
    // where it is missing.
    ASSERT_TRUE(inSecond.LocateFile("QMT_32.INI", (first + "/").c_str(), second.c_str(), FALSE));
    EXPECT_STREQ(inSecond.GetFilePath(), (second + "/QMT_32.INI").c_str());

    CQvIniFile windows;
    // With the last argument TRUE, a file not found in the given folder is placed in the Windows
    // directory instead of the first folder.
    ASSERT_TRUE(windows.LocateFile("VANTO.CFG", first.c_str(), nullptr, TRUE));
    EXPECT_EQ(CString(windows.GetFilePath()), ConfigRoot::WindowsDirectory() + "VANTO.CFG");

    CQvIniFile bare;
    // With no folders at all the bare name becomes the path.
    ASSERT_TRUE(bare.LocateFile("project.vqb", nullptr, nullptr, FALSE));
    EXPECT_STREQ(bare.GetFilePath(), "project.vqb");

    // Directories with a backslash.
    EXPECT_TRUE(CQvIniFile::FileExistsIn("QMT_32.INI", (second + "\\").c_str()));
    EXPECT_FALSE(CQvIniFile::FileExistsIn("QMT_32.INI", first.c_str()));
    EXPECT_FALSE(CQvIniFile::FileExistsIn("second", root.Path().c_str())); // a folder is no file
}

TEST_F(IniFileTest, OpenRegistryKeyLeavesTheStoreAloneOnFailure)
{
    CQvIniFile store;
    // An empty or null key path is refused, whatever the second argument, and the store stays in
    // file mode with no key path.
    EXPECT_FALSE(store.OpenRegistryKey("", FALSE));
    EXPECT_FALSE(store.OpenRegistryKey(nullptr, TRUE));
    EXPECT_EQ(store.GetMode(), Mode::file);
    EXPECT_TRUE(store.GetKeyPath().IsEmpty());
    ASSERT_TRUE(store.OpenRegistryKey("Software\\New\\Key", TRUE)); // open-first falls back to create
    EXPECT_EQ(store.GetMode(), Mode::key);
    EXPECT_EQ(store.GetKeyPath(), "Software\\New\\Key");
}

TEST_F(IniFileTest, KeyModeDeletesOnAnEmptyValue)
{
    CQvIniFile store;
    ASSERT_TRUE(store.OpenRegistryKey("Software\\XRB\\VANTO", FALSE));
    ASSERT_TRUE(store.WriteString("Bruker", "Navn", "Firma AS"));
    ASSERT_TRUE(store.WriteString("Bruker", "Navn", ""));
    CString value;
    store.ReadString("Bruker", "Navn", "default", value);
    EXPECT_EQ(value, "default");
    // Looks at the key past the store, to show that the empty text removed the value itself and
    // was not merely read as missing. The key stays, with no values in it.
    CRegKey key;
    ASSERT_TRUE(key.Open("Software\\XRB\\VANTO\\Bruker"));
    EXPECT_TRUE(key.GetValueNames().empty());
}

TEST_F(IniFileTest, RegistryOperationsNeedKeyMode)
{
    CQvIniFile store;
    ASSERT_TRUE(store.LocateFile("a.ini", root.Path().c_str(), nullptr, FALSE));
    CString value;
    // In file mode the read falls back to the default and returns its length, 4, and the write
    // answers FALSE instead of going to the file.
    EXPECT_EQ(store.ReadRegistryString("S", "K", "dflt", value), 4);
    EXPECT_EQ(value, "dflt");
    EXPECT_FALSE(store.WriteRegistryString("S", "K", "v"));
}

TEST_F(IniFileTest, FailedWritesAnswerFalseAndKeepTheOldFile)
{
    // With no path ever set, writes must fail and reads give the default.
    CQvIniFile noPath;
    EXPECT_FALSE(noPath.WriteString("S", "K", "v"));
    EXPECT_FALSE(noPath.WriteLines("S", "v"));
    CString value;
    noPath.ReadString("S", "K", "d", value);
    EXPECT_EQ(value, "d");

    CQvIniFile missingFolder;
    // Setting a path does not check it, so a missing folder first shows when the write fails.
    missingFolder.SetFilePath((root.Path() + "/no/such/folder/a.ini").c_str());
    EXPECT_FALSE(missingFolder.WriteString("S", "K", "v"));

    CQvIniFile folder;
    // A folder stands where the settings file should be, so the file cannot be written.
    std::filesystem::create_directories(PathOf("dir.ini"));
    folder.SetFilePath(PathOf("dir.ini").c_str());
    EXPECT_FALSE(folder.WriteString("S", "K", "v"));

    CQvIniFile profile; // profile mode without a program profile
    profile.SetRegistryFlag(TRUE);
    AppProfileScope none("");
    EXPECT_FALSE(profile.WriteString("S", "K", "v"));

    // A file too large to be read is never rewritten.
    const std::string huge = "[S]\r\nK=old\r\n;" + std::string(PrivateProfile::kMaxFileBytes, ';');
    WriteFileBytes(PathOf("huge.ini"), huge);
    CQvIniFile tooLarge;
    tooLarge.SetFilePath(PathOf("huge.ini").c_str());
    EXPECT_FALSE(tooLarge.WriteString("S", "K", "new"));
    EXPECT_FALSE(tooLarge.WriteLines("T", "a"));
    // The file does hold K=old, but as it is too large to be read the default comes back.
    tooLarge.ReadString("S", "K", "unread", value);
    EXPECT_EQ(value, "unread");
    EXPECT_EQ(std::filesystem::file_size(PathOf("huge.ini")), huge.size());

    // A read-only folder, as an ordinary user (root writes anywhere).
    const std::string sub = PathOf("locked");
    std::filesystem::create_directories(sub);
    WriteFileBytes(sub + "/a.ini", "[S]\r\nK=old\r\n");
    // The checks run in a child process that has given up root's rights, as the folder's mode
    // would not stop root.
    EXPECT_TRUE(ChildProcess::RunAsOrdinaryUser(
        [&] {
            // Mode 0500 lets the folder be read and entered but no file in it be created, replaced
            // or removed. The mode is set back at the end of the block.
            ASSERT_EQ(::chmod(sub.c_str(), 0500), 0);
            CQvIniFile locked;
            locked.SetFilePath((sub + "/a.ini").c_str());
            EXPECT_FALSE(locked.WriteString("S", "K", "new"));
            EXPECT_FALSE(locked.WriteLines("T", "a\r\nb"));
            ::chmod(sub.c_str(), 0700);
        },
        {root.Path()}));
    EXPECT_EQ(ReadFileBytes(sub + "/a.ini"), "[S]\r\nK=old\r\n");
}

TEST_F(IniFileTest, ProgramsWritingTextsAtOnceKeepEachOthers)
{
    // Two programs of the suite rewrite one settings file at the same time.
    constexpr int kTexts = 50;
    const std::string path = PathOf("VANTO.CFG");
    // A section of its own for each writer and number, from Text0_0 to Text1_49, so neither
    // program overwrites a text of the other by name and a missing one can only be a lost update.
    const auto section = [](int writer, int i) {
        CString name;
        name.Format("Text%d_%d", writer, i);
        return name;
    };
    // Each write changes one section of a file that both programs share. If one program read the
    // file, and the other wrote before the first had put its own copy back, the other's text would
    // vanish.
    ASSERT_TRUE(ChildProcess::RunAtOnce(2, [&](int writer) {
        CQvIniFile store;
        store.SetFilePath(path.c_str());
        for (int i = 0; i < kTexts; ++i)
            ASSERT_TRUE(store.WriteLines(section(writer, i), "first\r\nsecond"));
    }));
    CQvIniFile store;
    store.SetFilePath(path.c_str());
    int kept = 0;
    for (int writer = 0; writer < 2; ++writer) {
        for (int i = 0; i < kTexts; ++i) {
            CString text;
            store.ReadLines(section(writer, i), "lost", text);
            // The comparison adds 1 for each text that came through whole; a lost one reads as
            // "lost" and adds nothing, so 100 are expected.
            kept += text == "first\r\nsecond";
        }
    }
    EXPECT_EQ(kept, 2 * kTexts);
}

TEST_F(IniFileTest, FilesAreWrittenInWindows1252AndReadEitherWay)
{
    CQvIniFile store;
    store.SetFilePath(PathOf("cp.ini").c_str());
    ASSERT_TRUE(store.WriteString("Bruker", "Navn", "Ærø € Ω"));
    // In Windows-1252 Æ is C6, ø is F8 and the euro sign 80, one byte each; Ω has no place in that
    // code page and becomes a question mark.
    EXPECT_EQ(ReadFileBytes(PathOf("cp.ini")), "[Bruker]\r\nNavn=\xC6r\xF8 \x80 ?\r\n");

    // The same name in UTF-8 must read correctly too, and the section and key are found although
    // their case differs.
    WriteFileBytes(PathOf("utf8.ini"), "[Bruker]\r\nNavn=Ærø\r\n");
    CQvIniFile utf8;
    utf8.SetFilePath(PathOf("utf8.ini").c_str());
    CString value;
    utf8.ReadString("bruker", "NAVN", nullptr, value);
    EXPECT_EQ(value, "Ærø");
}

TEST_F(IniFileTest, DamagedValuesAreRefusedOrCut)
{
    // One byte over the largest value: it is refused whole and the default returned, not cut to
    // fit.
    std::string bytes = "[S]\r\nHuge=" + std::string(CQvIniFile::kMaxValueBytes + 1, 'x') + "\r\n";
    // The length is given because the text holds a zero byte, where a plain C string would end; 12
    // counts that byte and the line end. Reading the value stops at the zero and gives "ab".
    bytes += std::string("Zero=ab\0cd\r\n", 12);
    WriteFileBytes(PathOf("damaged.ini"), bytes);
    CQvIniFile store;
    store.SetFilePath(PathOf("damaged.ini").c_str());
    CString value;
    store.ReadString("S", "Huge", "refused", value);
    EXPECT_EQ(value, "refused");
    store.ReadString("S", "Zero", nullptr, value);
    EXPECT_EQ(value, "ab");
}

TEST_F(IniFileTest, MultiLineTextsAreCapped)
{
    CQvIniFile store;
    store.SetFilePath(PathOf("lines.ini").c_str());
    // A stored count far above the cap reads the first thousand lines only.
    std::string bytes = "[Text]\r\nCount=2000000000\r\n";
    // One line more than the cap, so that Line1001 is there to be left out of the read.
    for (int i = 1; i <= 1001; ++i)
        bytes += "Line" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    WriteFileBytes(PathOf("lines.ini"), bytes);
    CString text;
    store.ReadLines("Text", nullptr, text);
    EXPECT_TRUE(text.str().ends_with("\r\n1000"));
    // The 1000 lines are joined by 999 line ends, with none after the last.
    EXPECT_EQ(std::count(text.str().begin(), text.str().end(), '\n'), CQvIniFile::kMaxLines - 1);

    // Writing keeps to the cap and clears stale lines up to the capped old count.
    std::string many;
    // Gives 1501 lines, counting the empty one after the last line end; only 1000 are stored.
    for (int i = 0; i < 1500; ++i)
        many += "l\r\n";
    ASSERT_TRUE(store.WriteLines("Text", many.c_str()));
    EXPECT_EQ(store.ReadInt("Text", "Count", 0), CQvIniFile::kMaxLines);
    // The old count is now 1000, so Line2 to Line1000 are deleted.
    ASSERT_TRUE(store.WriteLines("Text", "only"));
    CString line;
    store.ReadString("Text", "Line2", "gone", line);
    EXPECT_EQ(line, "gone");
    store.ReadString("Text", "Line1001", "gone", line);
    EXPECT_EQ(line, "1001"); // beyond the capped old count: left alone

    // Text beyond 65535 bytes is dropped.
    const std::string longLine(40000, 'a');
    // The text is 80002 bytes. What is kept is the first line, its line end and the first 25533
    // bytes of the second line, 65535 in all.
    ASSERT_TRUE(store.WriteLines("Big", (longLine + "\r\n" + longLine).c_str()));
    store.ReadLines("Big", nullptr, text);
    EXPECT_EQ(text.GetLength(), CQvIniFile::kMaxLinesBytes);
}

TEST(IniNumberedKeyTest, StemAndNumber)
{
    // The index counts from 0 but the keys from 1, so index 11 gives "Font12"; TRUE as the third
    // argument keeps the index as it is, which gives "Oppsett0".
    EXPECT_EQ(CQvIniFile::MakeNumberedKey("Line", 0), "Line1");
    EXPECT_EQ(CQvIniFile::MakeNumberedKey("Oppsett", 0, TRUE), "Oppsett0");
    EXPECT_EQ(CQvIniFile::MakeNumberedKey("Font", 11), "Font12");
    // Adding 1 to the largest 32-bit int would overflow, so the number has to be worked out in a
    // wider type.
    EXPECT_EQ(CQvIniFile::MakeNumberedKey("Farge", 2147483647), "Farge2147483648");
}

} // namespace
