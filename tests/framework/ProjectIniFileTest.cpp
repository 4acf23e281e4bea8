// The page layout in the user's standard key and in template files.
#include "framework/settings/ProjectIniFile.h"
#include "platform/core/RegKey.h"
#include "resources/framework_resourcesIds.h"
#include "tests/framework/SettingsTestSupport.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Exercises CProjectIniFile in its two storage modes: without a path it works on a key under the
// user's settings, with a path on a template file. Values go in through setters, WriteDefaults or
// raw text, and come back through getters, often on a second object so that they must have passed
// through the storage. The expected texts pin the stored format down to section order, line ends
// and field order. The fixture is built anew for each test, so no test sees what another one
// stored.
bool SameFont(const LOGFONT& a, const LOGFONT& b)
{
    // The comparison covers the bytes after the end of the face name too, so two fonts with equal
    // names differ here if one has leftovers behind the terminator.
    return std::memcmp(&a, &b, sizeof(LOGFONT)) == 0;
}

// The configuration root is declared before the resource scope, so it is constructed first and
// destroyed last.
class ProjectIniFileTest : public testing::Test {
protected:
    // Only joins the names; the file need not exist.
    std::string PathOf(const char* name) const { return root.Path() + "/" + name; }

    TempConfigRoot root;
    CResourceModuleScope strings{QvFrameworkResources()};
};

TEST_F(ProjectIniFileTest, AFreshUserGetsTheDefaultsAndAnEmptyKey)
{
    CProjectIniFile project;
    ASSERT_EQ(project.GetMode(), CQvIniFile::Mode::key);
    CRegKey key;
    // Opened before any getter or setter is called, so constructing the project must itself have
    // made the key, and made it without values. The defaults checked below therefore come from the
    // program, not from storage.
    ASSERT_TRUE(key.Open("Software\\XRB\\VANTO\\Kestin"));
    EXPECT_TRUE(key.GetValueNames().empty());

    EXPECT_EQ(project.GetFlag(), 125796318);
    EXPECT_EQ(project.GetTopMargin(), 10.0);
    EXPECT_EQ(project.GetBottomMargin(), 10.0);
    EXPECT_EQ(project.GetLeftMargin(), 20.0);
    EXPECT_EQ(project.GetRightMargin(), 10.0);
    EXPECT_EQ(project.GetPenWidth1(), 0.1);
    EXPECT_EQ(project.GetPagenoStart(), 1);
    // Starts with other text so that the getter must replace it. The returned 7 is the length of
    // the prefix: five characters and two trailing spaces.
    CString text = "x";
    EXPECT_EQ(project.GetPagenoPrefix(text), 7);
    EXPECT_EQ(text, "Side:  ");
    EXPECT_EQ(project.GetHeaderText(text), 0);
    project.GetFirstPageText(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(project.GetBlankLinesCount(), 7);
    EXPECT_EQ(project.GetFontCount(), 12);
    // Types 0 to 5 default to one blank line and the last one, 6, to none.
    for (int n = 0; n < CProjectIniFile::kBlankLineTypes; ++n)
        EXPECT_EQ(project.GetBlankLines(n), n < 6 ? 1 : 0);

    LOGFONT font;
    int size = 0;
    LONG colour = -1;
    // The result is the length of the font's text, here 42, even though nothing is stored and the
    // default is used. The fields run colour, size, height, width, escapement, orientation,
    // weight, italic, underline, strikeout, character set, output precision, clip precision,
    // quality, pitch and family, face name.
    EXPECT_EQ(project.GetFont(0, font, size, colour), int(std::strlen("0,200,-27,0,0,0,700,0,0,0,0,0,0,2,34,Arial")));
    EXPECT_EQ(font.lfHeight, -27);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfQuality, 2);
    EXPECT_EQ(font.lfPitchAndFamily, 34);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    EXPECT_EQ(size, 200);
    EXPECT_EQ(colour, 0);
    project.GetFont(5, font, size, colour);
    EXPECT_EQ(font.lfUnderline, 1);
    EXPECT_EQ(size, 110);
}

TEST_F(ProjectIniFileTest, TemplateFileKeepsThePrefixBetweenQuotes)
{
    CProjectIniFile project(PathOf("mal.vqb").c_str());
    ASSERT_EQ(project.GetMode(), CQvIniFile::Mode::file);
    EXPECT_STREQ(project.GetFilePath(), PathOf("mal.vqb").c_str());
    ASSERT_TRUE(project.SetPagenoPrefix("Side:  "));
    // The quotes mark where the value ends, so the two trailing spaces stay part of it.
    EXPECT_NE(ReadFileBytes(PathOf("mal.vqb")).find("PagenoPrefix=\"Side:  \"\r\n"), std::string::npos);
    CString text;
    // A new object reads while the first is still alive, so the setter must already have put the
    // value in the file. Length 7 shows that the quotes are dropped again and the spaces kept.
    EXPECT_EQ(CProjectIniFile(PathOf("mal.vqb").c_str()).GetPagenoPrefix(text), 7);
    EXPECT_EQ(text, "Side:  ");
}

// A template the user saves stands alone in its folder.
TEST_F(ProjectIniFileTest, ASavedTemplateGetsNoCompanionFile)
{
    // A folder of its own, so that the listing below holds nothing but what the project wrote.
    const std::string folder = PathOf("maler");
    std::filesystem::create_directories(folder);
    CProjectIniFile project((folder + "/mal.vqb").c_str());
    ASSERT_TRUE(project.WriteDefaults());
    ASSERT_TRUE(project.SetPagenoPrefix("Side "));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"mal.vqb"});
}

TEST_F(ProjectIniFileTest, SettersAndGettersRoundTripInBothPlaces)
{
    for (const bool file : {true, false}) {
        // The temporary string from PathOf lives until the declaration is complete, so its pointer
        // is valid only during the constructor call.
        CProjectIniFile project(file ? PathOf("p.vqb").c_str() : nullptr);
        ASSERT_TRUE(project.SetTitle("Hall 3"));
        ASSERT_TRUE(project.SetFlag(0x1234));
        ASSERT_TRUE(project.SetTopMargin(12.5f));
        ASSERT_TRUE(project.SetPenWidth1(0.35f));
        ASSERT_TRUE(project.SetPagenoStart(-3));
        ASSERT_TRUE(project.SetHeaderText("Beregning av søyler"));
        ASSERT_TRUE(project.SetFooterText("Bunntekst"));
        ASSERT_TRUE(project.SetInitials("ÅBC"));
        ASSERT_TRUE(project.SetFirstPageText("Linje 1\r\nLinje 2"));
        ASSERT_TRUE(project.SetLastPageText(""));
        ASSERT_TRUE(project.SetBlankLines(6, 3));

        CString text;
        // The title is read by its section and key, which also fixes the names it is stored under.
        project.ReadString("Project", "Title", nullptr, text);
        EXPECT_EQ(text, "Hall 3");
        EXPECT_EQ(project.GetFlag(), 0x1234);
        EXPECT_EQ(project.GetTopMargin(), 12.5);
        // 0.35f widens to about 0.34999999, is written as 0.350000 and parses to the double 0.35;
        // a comparison with 0.35f would fail.
        EXPECT_EQ(project.GetPenWidth1(), 0.35); // "%lf" keeps six decimals of the widened float
        EXPECT_EQ(project.GetPagenoStart(), -3);
        project.GetHeaderText(text);
        EXPECT_EQ(text, "Beregning av søyler");
        project.GetFooterText(text);
        EXPECT_EQ(text, "Bunntekst");
        project.GetInitials(text);
        EXPECT_EQ(text, "ÅBC");
        project.GetFirstPageText(text);
        EXPECT_EQ(text, "Linje 1\r\nLinje 2");
        project.GetLastPageText(text);
        EXPECT_EQ(text, "");
        EXPECT_EQ(project.GetBlankLines(6), 3);
    }
}

TEST_F(ProjectIniFileTest, FontsRoundTripWithTheWholeFaceName)
{
    CProjectIniFile project(PathOf("fonts.vqb").c_str());
    // The face name is the last field, so a comma inside it does not end it. A name holds at most
    // 31 characters: of the 36 in the long one, the 26 letters and 01234 remain.
    const struct {
        const char* face;
        const char* readBack;
    } faces[] = {
        {"Courier", "Courier"},
        {"Times New Roman", "Times New Roman"},
        {"Face, with comma", "Face, with comma"},
        {"Abcdefghijklmnopqrstuvwxyz0123456789", "Abcdefghijklmnopqrstuvwxyz01234"},
        {"", ""},
    };
    for (const auto& f : faces) {
        LOGFONT font;
        font.lfHeight = -16;
        font.lfWidth = 7;
        font.lfEscapement = 900;
        font.lfOrientation = -900;
        font.lfWeight = 600;
        font.lfItalic = 1;
        font.lfUnderline = 1;
        font.lfStrikeOut = 1;
        font.lfCharSet = 255;
        font.lfOutPrecision = 3;
        font.lfClipPrecision = 2;
        font.lfQuality = 4;
        font.lfPitchAndFamily = 0x22;
        // The long name is already cut here, before SetFont sees it.
        std::strncpy(font.lfFaceName, f.face, LF_FACESIZE - 1);
        ASSERT_TRUE(project.SetFont(3, font, 125, -1));

        LOGFONT read;
        int size = 0;
        LONG colour = 0;
        EXPECT_GT(project.GetFont(3, read, size, colour), 0);
        // Clears the whole array first, since strcpy leaves the bytes after the terminator alone
        // and SameFont would compare them.
        std::memset(font.lfFaceName, 0, LF_FACESIZE);
        std::strcpy(font.lfFaceName, f.readBack);
        EXPECT_TRUE(SameFont(read, font)) << f.face << " read as " << read.lfFaceName;
        EXPECT_EQ(size, 125);
        EXPECT_EQ(colour, -1); // a long prints and reads back as 32 bits
    }
    CString text;
    // Font index 3 is stored as Font4: keys count from 1, indexes from 0. The raw text fixes the
    // field order, and 0x22 is written in decimal as 34.
    project.ReadString("Fonts", "Font4", nullptr, text);
    EXPECT_EQ(text, "-1,125,-16,7,900,-900,600,1,1,1,255,3,2,4,34,");
}

TEST_F(ProjectIniFileTest, MalformedFontTextsGiveTheDefaultFont)
{
    CProjectIniFile project(PathOf("bad.vqb").c_str());
    LOGFONT defaultFont;
    int defaultSize = 0;
    LONG defaultColour = 0;
    ASSERT_TRUE(CProjectIniFile::GetDefaultFont(2, defaultFont, defaultSize, defaultColour));
    // A refused text reports the length of the default text that replaces it, not its own.
    const int defaultLength = int(std::strlen("0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,Arial"));
    // Among these are a text with too few fields, an italic value of 300 that does not fit a byte,
    // a weight beyond 32 bits and semicolons for commas. One bad field discards the whole text:
    // the valid size 200 is not kept.
    for (const char* bad : {"0,200,-27", "garbage", "", "0,200,-27,0,0,0,700,300,0,0,0,0,0,2,34,Arial",
                            "0,200,-27,0,0,0,99999999999,0,0,0,0,0,0,2,34,Arial", "0;200;-27;0;0;0;700;0;0;0;0;0;0;2;34;Arial"}) {
        // Written as a plain string, because SetFont would only produce well-formed text.
        ASSERT_TRUE(project.WriteString("Fonts", "Font3", bad));
        LOGFONT font;
        int size = 0;
        // Starts at 5, so the 0 expected below must have been set by GetFont.
        LONG colour = 5;
        EXPECT_EQ(project.GetFont(2, font, size, colour), defaultLength) << bad;
        EXPECT_TRUE(SameFont(font, defaultFont)) << bad;
        EXPECT_EQ(size, defaultSize);
        EXPECT_EQ(colour, 0);
    }
    // "%i" reads hexadecimal and octal too, as the stored format always did.
    ASSERT_TRUE(project.WriteString("Fonts", "Font3", "0x10,010,-12,0,0,0,400,0,0,0,0,0,0,2,34,Arial"));
    LOGFONT font;
    int size = 0;
    LONG colour = 0;
    project.GetFont(2, font, size, colour);
    // 0x10 is 16 and octal 010 is 8; a purely decimal reading would give 0 and 10.
    EXPECT_EQ(colour, 16);
    EXPECT_EQ(size, 8);
}

TEST_F(ProjectIniFileTest, CountsFromATemplateAreCappedToTheTables)
{
    // A stored count is limited to the range from 0 to the table size, 12 fonts and 7 blank-line
    // types. So 50 gives 12, -3 gives 0, 5 stays 5, and a number too large for an int gives 12.
    const struct {
        const char* fonts;
        const char* blanks;
        int fontCount;
        int blankCount;
    } cases[] = {
        {"50", "100", 12, 7}, {"-3", "-1", 0, 0}, {"abc", "", 0, 0}, {"5", "2", 5, 2}, {"99999999999", "7", 12, 7},
    };
    for (const auto& c : cases) {
        WriteFileBytes(PathOf("shared.vqb"), std::string("[Fonts]\r\nCount=") + c.fonts + "\r\n[BlankLines]\r\nCount="
                                                 + c.blanks + "\r\n");
        CProjectIniFile project(PathOf("shared.vqb").c_str());
        EXPECT_EQ(project.GetFontCount(), c.fontCount) << c.fonts;
        EXPECT_EQ(project.GetBlankLinesCount(), c.blankCount) << c.blanks;
    }
    CProjectIniFile project(PathOf("shared.vqb").c_str());
    LOGFONT font;
    // Marker values: an index outside 0 to 11 must return 0 and leave the caller's font and size
    // as they were.
    font.lfWeight = 123;
    int size = 77;
    LONG colour = 9;
    EXPECT_EQ(project.GetFont(12, font, size, colour), 0);
    EXPECT_EQ(project.GetFont(-1, font, size, colour), 0);
    EXPECT_EQ(font.lfWeight, 123);
    EXPECT_EQ(size, 77);
    EXPECT_FALSE(project.SetFont(12, font, size, colour));
    EXPECT_FALSE(CProjectIniFile::GetDefaultFont(12, font, size, colour));
    // Indexes 7 and -1 lie just outside the valid 0 to 6. The getter answers 0, which is also a
    // legal value, so only the setter's FALSE tells a bad index apart.
    EXPECT_EQ(project.GetBlankLines(7), 0);
    EXPECT_EQ(project.GetBlankLines(-1), 0);
    EXPECT_FALSE(project.SetBlankLines(7, 1));
    EXPECT_EQ(CProjectIniFile::GetDefaultBlankLines(0), 1);
    EXPECT_EQ(CProjectIniFile::GetDefaultBlankLines(6), 0);
    EXPECT_EQ(CProjectIniFile::GetDefaultBlankLines(7), 0);
}

TEST_F(ProjectIniFileTest, WriteDefaultsWritesTheWholeLayout)
{
    CProjectIniFile project(PathOf("empty.vqb").c_str());
    ASSERT_TRUE(project.WriteDefaults());
    // Spelled out in full because the file is compared byte for byte: a change in section order,
    // key order, number format or line ends fails the test.
    std::string expected =
        "[PageLayout]\r\nFlag=125796318\r\nTopMargin=10.000000\r\nBottomMargin=10.000000\r\nLeftMargin=20.000000\r\n"
        "RightMargin=10.000000\r\nPenWidth1=0.100000\r\nPagenoStart=1\r\nPagenoPrefix=\"Side:  \"\r\nHeaderText=\r\n"
        "FooterText=\r\nInitials=\r\n[FirstPageText]\r\nLine1=\r\nCount=1\r\n[LastPageText]\r\nLine1=\r\nCount=1\r\n"
        "[BlankLines]\r\nCount=7\r\n";
    // Table index 0 becomes Blanks1, and index 6 becomes Blanks7 with the value 0.
    for (int n = 0; n < 7; ++n)
        expected += "Blanks" + std::to_string(n + 1) + "=" + (n < 6 ? "1" : "0") + "\r\n";
    expected += "[Fonts]\r\nCount=12\r\n";
    const char* fonts[] = {
        "0,200,-27,0,0,0,700,0,0,0,0,0,0,2,34,Arial", "0,160,-21,0,0,0,400,0,0,0,0,0,0,2,34,Arial",
        "0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,Arial",  "0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,Arial",
        "0,80,-11,0,0,0,400,0,0,0,0,0,0,2,34,Arial",  "0,110,-15,0,0,0,700,0,1,0,0,0,0,2,34,Arial",
        "0,100,-13,0,0,0,700,0,1,0,0,0,0,2,34,Arial", "0,90,-12,0,0,0,700,0,0,0,0,0,0,2,34,Arial",
        "0,90,-12,0,0,0,700,0,1,0,0,0,0,2,34,Arial",  "0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,Arial",
        "0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,Arial",  "0,80,-11,0,0,0,400,0,0,0,0,0,0,2,34,Arial",
    };
    for (int n = 0; n < 12; ++n)
        expected += "Font" + std::to_string(n + 1) + "=" + fonts[n] + "\r\n";
    EXPECT_EQ(ReadFileBytes(PathOf("empty.vqb")), expected);

    CProjectIniFile again(PathOf("empty.vqb").c_str());
    EXPECT_EQ(again.GetBlankLinesCount(), 7);
    EXPECT_EQ(again.GetFontCount(), 12);
    // Ties the written texts to GetDefaultFont: a default changed in only one of the two places
    // shows up here with its index.
    for (int n = 0; n < 12; ++n) {
        LOGFONT font, defaultFont;
        int size = 0, defaultSize = 0;
        LONG colour = 1, defaultColour = 0;
        again.GetFont(n, font, size, colour);
        CProjectIniFile::GetDefaultFont(n, defaultFont, defaultSize, defaultColour);
        EXPECT_TRUE(SameFont(font, defaultFont)) << n;
        EXPECT_EQ(size, defaultSize) << n;
    }
    CString text = "x";
    again.GetFirstPageText(text);
    EXPECT_EQ(text, "");
}

} // namespace
