#include "platform/core/StringTable.h"
#include "resources/test_tools_resourcesIds.h"
#include "tools/rescomp/ResourceCode.h"
#include "tools/rescomp/ResourceScript.h"

#include <gtest/gtest.h>

#include <optional>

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

struct Fault {
    const char* script;
    int line;
    const char* message;
};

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
        {"// menus come later\nMENU\nBEGIN\nEND", 2, "unknown block 'MENU'"},
        {"STRINGTABLE\nBEGIN\n 0 \"a\"\nEND", 3, "id 0 out of range 1..65535"},
        {"STRINGTABLE\nBEGIN\n 65536 \"a\"\nEND", 3, "id 65536 out of range 1..65535"},
        {"STRINGTABLE\nBEGIN\n 4294967297 \"a\"\nEND", 3, "id 4294967297 out of range 1..65535"},
        {"STRINGTABLE\nBEGIN\n 99999999999999999999999 \"a\"\nEND", 3, "id 99999999999999999999999 out of range 1..65535"},
        {"STRINGTABLE\nBEGIN\n 12ab \"a\"\nEND", 3, "bad number '12ab'"},
        {"STRINGTABLE\nBEGIN\n 5 \"a\"\n", 1, "STRINGTABLE without END"},
        {"STRINGTABLE\n 5 \"a\"\nEND", 2, "expected BEGIN after STRINGTABLE"},
        {"STRINGTABLE\nBEGIN\n IDS_A \"a\"\nEND", 3, "expected the id of IDS_A"},
        {"STRINGTABLE\nBEGIN\n 5\nEND", 4, "expected the text of string 5"},
        {"STRINGTABLE\nBEGIN\n \"a\"\nEND", 3, "expected a string id, a symbol or END"},
        {"STRINGTABLE\nBEGIN\n BEGIN 5 \"a\"\nEND", 3, "unexpected BEGIN in STRINGTABLE"},
        {"STRINGTABLE\nBEGIN\n 5 \"a\tb\"\nEND", 3, "control character in text (write it as an escape)"},
        {"STRINGTABLE\nBEGIN\n 5 \"bl\xE5\"\nEND", 3, "text is not valid UTF-8"},
        {"STRINGTABLE\nBEGIN\n 5 \"a\" /* open\n\nEND", 3, "unterminated comment"},
        {"STRINGTABLE\nBEGIN\n 5 \"a\" @\nEND", 3, "unexpected character '@'"},
        {"STRINGTABLE\nBEGIN\n 5 \"a\" \xC3\xA5\nEND", 3, "unexpected character"},
        {"\"loose text\"", 1, "expected a block keyword such as STRINGTABLE"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.script);
        try {
            Parse(fault.script);
            ADD_FAILURE() << "no fault reported";
        } catch (const ResourceScriptError& e) {
            EXPECT_EQ(e.Line(), fault.line);
            EXPECT_EQ(e.Message(), fault.message);
            EXPECT_EQ(std::string(e.what()), "test.vres:" + std::to_string(fault.line) + ": " + fault.message);
        }
    }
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

} // namespace
