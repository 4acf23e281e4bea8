// The string class in the code page: comparing, case, cutting without splitting a
// character, finding, replacing, formatting, and texts of the string table.
#include "platform/core/CodePage.h"
#include "platform/core/String.h"
#include "platform/core/StringTable.h"
#include "tests/support/NorwegianLocale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Runs the string class through tables of inputs and expected results, with UTF-8 text whose order
// and case rules come from Windows-1252. Lengths and positions count bytes, so many cases aim at
// the middle of a character. Comparison results go through Sign, because their sign matters and
// not their size. The string table tests install a small module of their own and then load, fill
// in and split its texts.
int Sign(int v)
{
    return (v > 0) - (v < 0);
}

// The sign is that of a compared with b; the tests also swap the two and expect the opposite.
struct CompareCase {
    const char* a;
    const char* b;
    int sign;
};

// Windows-1252 order: ASCII, then € (0x80) and the other 0x80-0x9F
// characters, then Å Æ Ø (0xC5 0xC6 0xD8), then å æ ø (0xE5 0xE6 0xF8);
// characters outside the code page after all of it, malformed bytes last.
TEST(StringTest, CompareInCodePageOrder)
{
    // A plain comparison of UTF-8 bytes would fail here: € starts with 0xE2 and Å with 0xC3, yet €
    // is 0x80 in the code page and comes first. A lone 0xC3 is a malformed byte and sorts after Ā,
    // which is outside the code page.
    const CompareCase cases[] = {
        {"", "", 0},           {"a", "a", 0},         {"", "a", -1},       {"ab", "abc", -1},
        {"abd", "abc", 1},     {"B", "a", -1},        {"z", "\xE2\x82\xAC", -1}, // z < €
        {"€", "Å", -1},        {"Å", "Æ", -1},        {"Æ", "Ø", -1},      {"Ø", "å", -1},
        {"å", "æ", -1},        {"æ", "ø", -1},        {"ø", "ÿ", -1},      {"Š", "Œ", -1},
        {"ÿ", "Ā", -1},        {"Ā", "\xC3", -1},     {"\xC3", "\xC4", -1}, {"\xC4", "\xC3", 1},
        {"a\xC3", "a\xC3", 0}, {"Øl", "Ål", 1},       {"ære", "øre", -1},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.a << "\" vs \"" << c.b << '"');
        EXPECT_EQ(Sign(CString(c.a).Compare(c.b)), c.sign);
        EXPECT_EQ(Sign(CString(c.b).Compare(c.a)), -c.sign);
        EXPECT_EQ(CString(c.a) < CString(c.b), c.sign < 0);
        EXPECT_EQ(CString(c.a) == CString(c.b), c.sign == 0);
    }
}

TEST(StringTest, CompareNoCase)
{
    // Letters are folded to lower case before they are compared. "_" (0x5F) therefore comes before
    // "A", taken as "a" (0x61), and Ø comes after å, the reverse of Compare. × and ÷ are 0x20
    // apart like a letter pair but are no pair, and ß does not equal "SS".
    const CompareCase cases[] = {
        {"ÆØÅ", "æøå", 0}, {"Kelvra", "kELVRA", 0}, {"Š Œ Ž Ÿ", "š œ ž ÿ", 0}, {"abc", "ABD", -1},
        {"a", "B", -1},    {"_", "A", -1},          {"Å", "æ", -1},           {"Æ", "ø", -1},
        {"Ø", "å", 1},     {"ß", "SS", 1},          {"×", "÷", -1},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.a << "\" vs \"" << c.b << '"');
        EXPECT_EQ(Sign(CString(c.a).CompareNoCase(c.b)), c.sign);
        EXPECT_EQ(Sign(CString(c.b).CompareNoCase(c.a)), -c.sign);
    }
}

// Texts with malformed bytes stay apart as map keys.
TEST(StringTest, OrderingKeepsDistinctBytesApart)
{
    // If malformed bytes were first turned into U+FFFD, all three keys would be one.
    std::map<CString, int> m;
    m["\xC3"] = 1;
    m["\xC4"] = 2;
    m["\xEF\xBF\xBD"] = 3; // a real U+FFFD
    EXPECT_EQ(m.size(), 3u);
}

TEST(StringTest, MakeUpperAndLower)
{
    // ÿ has its capital far away in the code page, at 0x9F, and ß has none there, so it stays as
    // it is.
    CString s = "blåbær Šž ÿ ß 1";
    s.MakeUpper();
    EXPECT_EQ(s, "BLÅBÆR ŠŽ Ÿ ß 1");
    s.MakeLower();
    EXPECT_EQ(s, "blåbær šž ÿ ß 1");
}

// "aæøå": a at 0, æ at 1-2, ø at 3-4, å at 5-6.
TEST(StringTest, LeftMidRightNeverSplitACharacter)
{
    const CString s = "aæøå";
    // Left and Right drop a character they would cut: Left(2) ends inside æ and gives "a", and
    // Right(3) starts inside ø and gives "å". Mid moves its start back instead, so Mid(2) still
    // has the whole æ. Negative counts give nothing, a negative start counts as 0, and LeftChars
    // counts characters, not bytes.
    const std::pair<CString, const char*> cases[] = {
        {s.Left(0), ""},        {s.Left(1), "a"},        {s.Left(2), "a"},      {s.Left(3), "aæ"},
        {s.Left(7), "aæøå"},    {s.Left(100), "aæøå"},   {s.Left(-1), ""},      {s.Right(1), ""},
        {s.Right(2), "å"},      {s.Right(3), "å"},       {s.Right(4), "øå"},    {s.Right(100), "aæøå"},
        {s.Right(-5), ""},      {s.Mid(1), "æøå"},       {s.Mid(2), "æøå"},     {s.Mid(2, 2), "æ"},
        {s.Mid(3, 4), "øå"},    {s.Mid(7), ""},          {s.Mid(100, 1), ""},   {s.Mid(-3, 2), "a"},
        {s.LeftChars(2), "aæ"}, {s.LeftChars(10), "aæøå"},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result, expected);
    EXPECT_EQ(s.GetLength(), 7);
    EXPECT_EQ(s.GetCharCount(), 4);

    // Characters of 2, 3, 4 and 1 bytes, 10 in all. The loops try each cut position and go one
    // past both ends.
    const CString all = "Ø€😀x";
    for (int first = -1; first <= all.GetLength() + 1; ++first) {
        EXPECT_TRUE(CString::IsValidUtf8(all.Mid(first).view())) << first;
        EXPECT_TRUE(CString::IsValidUtf8(all.Left(first).view())) << first;
        EXPECT_TRUE(CString::IsValidUtf8(all.Right(first).view())) << first;
        EXPECT_LE(all.Left(first).GetLength(), std::max(first, 0));
        EXPECT_LE(all.Right(first).GetLength(), std::max(first, 0));
        for (int count = 0; count <= all.GetLength() + 1; ++count)
            EXPECT_TRUE(CString::IsValidUtf8(all.Mid(first, count).view())) << first << ',' << count;
    }
}

TEST(StringTest, Find)
{
    // Positions are byte offsets: å and æ take two bytes each, so the last "bær" is at 13 although
    // only ten characters precede it. A start outside the text finds nothing.
    const CString s = "blåbær på bær";
    EXPECT_EQ(s.Find('b'), 0);
    EXPECT_EQ(s.Find('b', 1), 4);
    EXPECT_EQ(s.Find("bær"), 4);
    EXPECT_EQ(s.Find("bær", 5), 13);
    EXPECT_EQ(s.Find("å"), 2);
    EXPECT_EQ(s.Find("x"), -1);
    EXPECT_EQ(s.Find('b', -1), -1);
    EXPECT_EQ(s.Find('b', 100), -1);
    EXPECT_EQ(s.Find(nullptr), -1);
    EXPECT_EQ(s.ReverseFind('b'), 13);
    EXPECT_EQ(s.FindOneOf("xp"), 9);
    EXPECT_EQ(s.FindOneOf(""), -1);
}

TEST(StringTest, Replace)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        int count;
        const char* result;
    };
    // Matches are taken from the left without overlap, so "aaa" has one "aa". Inserted text is not
    // searched again, or replacing "a" with "aa" would not end. An empty search text changes
    // nothing, and a null replacement deletes.
    const Case cases[] = {
        {"abab ab", "ab", "x", 3, "xx x"},  {"aaa", "aa", "b", 1, "ba"},   {"aa", "a", "aa", 2, "aaaa"},
        {"æøå", "ø", "oe", 1, "æoeå"},      {"abc", "", "x", 0, "abc"},    {"abc", "b", nullptr, 1, "ac"},
        {"abc", "x", "y", 0, "abc"},
    };
    for (const Case& c : cases) {
        CString s = c.text;
        EXPECT_EQ(s.Replace(c.from, c.to), c.count) << c.text;
        EXPECT_EQ(s, c.result) << c.text;
    }
    CString path = "a\\b\\c";
    EXPECT_EQ(path.Replace('\\', '/'), 2);
    EXPECT_EQ(path, "a/b/c");
}

TEST(StringTest, Trim)
{
    CString s = " \t x  y \r\n";
    s.Trim();
    EXPECT_EQ(s, "x  y");
    s = "xyxzyx";
    // The argument is a set of characters, not a prefix: x, y and x go, and z stops it.
    s.TrimLeft("xy");
    EXPECT_EQ(s, "zyx");
    s.TrimRight("x");
    EXPECT_EQ(s, "zy");
    s.TrimRight(nullptr);
    s.TrimLeft(nullptr);
    EXPECT_EQ(s, "zy");
    s = "   ";
    s.Trim();
    EXPECT_TRUE(s.IsEmpty());
}

TEST(StringTest, FormatUsesTheCConvention)
{
    CString s;
    // 2.25 is an exact tie between 2.2 and 2.3, and goes to the even digit.
    s.Format("%.3f|%i|%li|%u|%s|%5.1f", 1.5, -42, 2147483647L, 4000000000u, "æ", 2.25);
    EXPECT_EQ(s, "1.500|-42|2147483647|4000000000|æ|  2.2");
    s.AppendFormat("|%c", 'x');
    EXPECT_EQ(s, "1.500|-42|2147483647|4000000000|æ|  2.2|x");

    // Long enough to overrun a small fixed buffer; all 1002 characters must arrive.
    const std::string longText(1000, 'q');
    s.Format("<%s>", longText.c_str());
    EXPECT_EQ(s, ("<" + longText + ">").c_str());
}

TEST(StringTest, FormatIgnoresACommaLocale)
{
    NorwegianLocaleScope norwegian;
    // Without the locale in force the test would pass without proving anything.
    ASSERT_TRUE(norwegian.Active());
    CString s;
    s.Format("%.2f %g", 1234.5, 0.25);
    EXPECT_EQ(s, "1234.50 0.25");
}

class StringTableTest : public testing::Test {
protected:
    static constexpr QvStringEntry kStrings[] = {
        {100, "Save changes to %1?"},
        {101, "%1 og %2"},
        {102, "100% %1 %3"},
        {103, "1043\nNorsk"},
        {104, ""},
    };
    static constexpr CResourceModule kModule{"test", kStrings, std::size(kStrings)};
    // Built anew for each test, while the table it refers to is static and so outlives it.
    CResourceModuleScope m_scope{kModule};
};

TEST_F(StringTableTest, LoadString)
{
    CString s = "old";
    EXPECT_TRUE(s.LoadString(103));
    EXPECT_EQ(s, "1043\nNorsk");
    // An empty text that exists is a success. A missing id also gives an empty string but returns
    // FALSE, and the old text is cleared in both cases.
    EXPECT_TRUE(s.LoadString(104));
    EXPECT_EQ(s, "");
    s = "old";
    EXPECT_FALSE(s.LoadString(99));
    EXPECT_EQ(s, "");
    EXPECT_EQ(AfxLoadString(100), "Save changes to %1?");
    EXPECT_EQ(AfxLoadString(65535), "");
}

TEST_F(StringTableTest, AfxFormatString)
{
    struct Case {
        UINT id;
        const char* v1;
        const char* v2;
        bool two;
        const char* result;
    };
    // Both markers are replaced in one pass: with "%2" as first value, two passes would give "b og
    // b". A null value counts as empty, a "%" without a known number stays, and a missing id
    // leaves the result empty.
    const Case cases[] = {
        {100, "qvdok1", nullptr, false, "Save changes to qvdok1?"},
        {101, "x", nullptr, false, "x og %2"}, // no second value: "%2" stays
        {101, "%2", "b", true, "%2 og b"},     // a value is not substituted again
        {101, nullptr, "b", true, " og b"},
        {102, "a", "b", true, "100% a %3"},
        {99, "a", "b", true, ""},
    };
    for (const Case& c : cases) {
        CString s = "old";
        if (c.two)
            AfxFormatString2(s, c.id, c.v1, c.v2);
        else
            AfxFormatString1(s, c.id, c.v1);
        EXPECT_EQ(s, c.result) << c.id;
    }
}

TEST(StringTest, AfxExtractSubString)
{
    struct Case {
        const char* full;
        int sub;
        char sep;
        BOOL found;
        const char* piece;
    };
    // Pieces count from 0, and empty ones count too: "a;;b" has an empty piece 1, and "a\n" has
    // one after its separator. An empty text has a single empty piece, but a null text has none.
    // When nothing is found the old piece is cleared.
    const Case cases[] = {
        {"1043\nNorsk", 0, '\n', TRUE, "1043"}, {"1043\nNorsk", 1, '\n', TRUE, "Norsk"},
        {"1043\nNorsk", 2, '\n', FALSE, ""},    {"a;;b", 1, ';', TRUE, ""},
        {"a;;b", 2, ';', TRUE, "b"},            {"a\n", 1, '\n', TRUE, ""},
        {"", 0, '\n', TRUE, ""},                {"abc", -1, '\n', FALSE, ""},
        {nullptr, 0, '\n', FALSE, ""},
    };
    for (const Case& c : cases) {
        CString piece = "old";
        EXPECT_EQ(AfxExtractSubString(piece, c.full, c.sub, c.sep), c.found) << c.sub;
        EXPECT_EQ(piece, c.piece) << c.sub;
    }
}

} // namespace
