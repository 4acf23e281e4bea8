// The Windows-1252 code page: every byte survives a round trip through UTF-8,
// unmappable and malformed input is handled, text files are decoded.
#include "platform/core/CodePage.h"
#include "platform/core/String.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CodePageTest, EveryByteSurvivesARoundTrip)
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    const std::string utf8 = CodePage::Cp1252ToUtf8(bytes);
    EXPECT_TRUE(CodePage::IsValidUtf8(utf8));
    EXPECT_EQ(CString(utf8).GetCharCount(), 256);
    EXPECT_EQ(CodePage::Utf8ToCp1252(utf8), bytes);
}

TEST(CodePageTest, KnownCharacters)
{
    const std::pair<unsigned char, const char*> cases[] = {
        {0x41, "A"},           {0x80, "€"}, {0x8A, "Š"}, {0x9F, "Ÿ"}, {0x81, "\xC2\x81"}, {0x9D, "\xC2\x9D"},
        {0xA0, "\xC2\xA0"},    {0xC5, "Å"}, {0xC6, "Æ"}, {0xD8, "Ø"}, {0xE5, "å"},        {0xE6, "æ"},
        {0xF8, "ø"},           {0xFF, "ÿ"},
    };
    for (const auto& [byte, utf8] : cases) {
        EXPECT_EQ(CodePage::Cp1252ToUtf8(std::string(1, char(byte))), utf8) << int(byte);
        EXPECT_EQ(CodePage::Utf8ToCp1252(utf8), std::string(1, char(byte))) << int(byte);
    }
    EXPECT_EQ(CString("Blåbær €5").ToCp1252(), "Bl\xE5" "b\xE6r \x80" "5");
    EXPECT_EQ(CString::FromCp1252("Bl\xE5" "b\xE6r \x80" "5"), "Blåbær €5");
}

TEST(CodePageTest, UnmappableCharactersBecomeQuestionMarks)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Ā", "?"},                   // Latin Extended-A outside the code page
        {"\xC2\x80", "?"},            // a C1 control that 1252 gives to €
        {"中文", "??"},
        {"😀", "?"},
        {"æ中ø", "\xE6?\xF8"},
        {"\xEF\xBF\xBD", "?"},        // U+FFFD itself
        {"a\xC3", "a?"},              // a malformed byte
        {"\xE2\x82", "??"},           // a cut-off €
    };
    for (const auto& [utf8, cp1252] : cases)
        EXPECT_EQ(CodePage::Utf8ToCp1252(utf8), cp1252) << utf8;
}

TEST(CodePageTest, Utf8Validation)
{
    const char* valid[] = {
        "", "ascii", "æøå ÆØÅ", "€", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD", "\xF4\x8F\xBF\xBF",
    };
    for (const char* s : valid)
        EXPECT_TRUE(CodePage::IsValidUtf8(s)) << s;
    EXPECT_TRUE(CodePage::IsValidUtf8(std::string_view("a\0b", 3)));

    const std::string invalid[] = {
        "\xC3",             // cut off
        "\xC3\x28",         // no continuation
        "\x80",             // lone continuation
        "\xC0\xAF",         // overlong '/'
        "\xE0\x80\xAF",     // overlong
        "\xF0\x80\x80\xAF", // overlong
        "\xED\xA0\x80",     // surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xFF",
        "Bl\xE5",           // Windows-1252
        "ok\xE2\x82",       // cut-off € at the end
    };
    for (const std::string& s : invalid)
        EXPECT_FALSE(CodePage::IsValidUtf8(s)) << testing::PrintToString(s);
}

TEST(CodePageTest, DecodeAdvancesOneByteOverMalformedInput)
{
    const std::string s = "\xC3\x28\xE2\x82\xAC";
    std::size_t i = 0;
    EXPECT_EQ(CodePage::DecodeUtf8(s, i), char32_t(0xFFFD));
    EXPECT_EQ(i, 1u);
    EXPECT_EQ(CodePage::DecodeUtf8(s, i), char32_t('('));
    EXPECT_EQ(CodePage::DecodeUtf8(s, i), char32_t(0x20AC));
    EXPECT_EQ(i, s.size());

    std::string out;
    CodePage::AppendUtf8(out, 0xD800);
    CodePage::AppendUtf8(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Text files: UTF-8 when the bytes are valid UTF-8, else Windows-1252.
TEST(CodePageTest, FromTextFileBytes)
{
    const std::pair<std::string, const char*> cases[] = {
        {"", ""},
        {"Bruker=KL", "Bruker=KL"},
        {"Blåbær", "Blåbær"},
        {"Bl\xE5" "b\xE6r", "Blåbær"},
        {"\x80 og \xC3", "€ og Ã"},
        {"æ og \xE6", "Ã¦ og æ"}, // one bad byte makes the whole text 1252
    };
    for (const auto& [bytes, text] : cases) {
        const CString s = CString::FromTextFileBytes(bytes);
        EXPECT_EQ(s, text) << testing::PrintToString(bytes);
        EXPECT_TRUE(CString::IsValidUtf8(s.view()));
    }
}

} // namespace
