#include "tools/rescomp/ResourceScript.h"

#include "platform/core/CodePage.h"

#include <algorithm>
#include <cstdint>

ResourceScriptError::ResourceScriptError(const std::string& fileName, int line, const std::string& message)
    : std::runtime_error(fileName + ":" + std::to_string(line) + ": " + message),
      m_line(line),
      m_message(message)
{
}

namespace {

enum class TokenKind { Word, Number, Text, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string value;       // the word, the number as written, or the text
    std::uint64_t number = 0; // saturated at 2^32
    int line = 0;
};

bool IsWordStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsWordChar(char c)
{
    return IsWordStart(c) || (c >= '0' && c <= '9');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Printable ASCII, safe to quote in a fault message.
bool IsPrintable(char c)
{
    return c > ' ' && c < 0x7F;
}

// Splits the script into words, numbers and texts, skipping blanks and
// comments, with one token of look-ahead.
class Lexer {
public:
    Lexer(std::string_view text, const std::string& fileName) : m_text(text), m_fileName(fileName)
    {
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF")
            m_pos = 3;
    }

    const Token& Peek()
    {
        if (!m_hasPeeked) {
            m_peeked = Scan();
            m_hasPeeked = true;
        }
        return m_peeked;
    }

    Token Next()
    {
        Peek();
        m_hasPeeked = false;
        return std::move(m_peeked);
    }

    [[noreturn]] void Fail(int line, const std::string& message) const
    {
        throw ResourceScriptError(m_fileName, line, message);
    }

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Current() const { return m_text[m_pos]; }
    bool LookingAt(std::string_view s) const { return m_text.substr(m_pos, s.size()) == s; }

    void SkipBlanksAndComments()
    {
        while (!AtEnd()) {
            const char c = Current();
            if (c == '\n') {
                ++m_line;
                ++m_pos;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++m_pos;
            } else if (LookingAt("//")) {
                while (!AtEnd() && Current() != '\n')
                    ++m_pos;
            } else if (LookingAt("/*")) {
                const int start = m_line;
                m_pos += 2;
                while (!AtEnd() && !LookingAt("*/")) {
                    if (Current() == '\n')
                        ++m_line;
                    ++m_pos;
                }
                if (AtEnd())
                    Fail(start, "unterminated comment");
                m_pos += 2;
            } else {
                return;
            }
        }
    }

    Token Scan()
    {
        SkipBlanksAndComments();
        Token token;
        token.line = m_line;
        if (AtEnd())
            return token;
        const char c = Current();
        if (IsWordStart(c)) {
            token.kind = TokenKind::Word;
            token.value = ScanWhile(IsWordChar);
        } else if (IsDigit(c)) {
            token.kind = TokenKind::Number;
            token.value = ScanWhile(IsWordChar);
            token.number = ParseNumber(token.value, token.line);
        } else if (c == '"') {
            token.kind = TokenKind::Text;
            token.value = ScanText();
        } else {
            Fail(m_line, IsPrintable(c) ? std::string("unexpected character '") + c + "'" : "unexpected character");
        }
        return token;
    }

    template <class Pred>
    std::string ScanWhile(Pred pred)
    {
        const std::size_t start = m_pos;
        while (!AtEnd() && pred(Current()))
            ++m_pos;
        return std::string(m_text.substr(start, m_pos - start));
    }

    // Decimal or 0x hexadecimal; the value saturates so that a huge number
    // is reported as out of range, not wrapped into range.
    std::uint64_t ParseNumber(const std::string& s, int line) const
    {
        const bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
        const unsigned base = hex ? 16 : 10;
        constexpr std::uint64_t kCap = std::uint64_t(1) << 32;
        std::uint64_t value = 0;
        for (std::size_t i = hex ? 2 : 0; i < s.size(); ++i) {
            const char d = s[i];
            unsigned digit;
            if (IsDigit(d))
                digit = unsigned(d - '0');
            else if (hex && d >= 'a' && d <= 'f')
                digit = unsigned(d - 'a' + 10);
            else if (hex && d >= 'A' && d <= 'F')
                digit = unsigned(d - 'A' + 10);
            else
                Fail(line, "bad number '" + s + "'");
            value = std::min(kCap, value * base + digit);
        }
        return value;
    }

    // One quoted piece, escapes resolved.
    std::string ScanText()
    {
        const int line = m_line;
        std::string out;
        ++m_pos; // opening quote
        for (;;) {
            if (AtEnd() || Current() == '\n' || Current() == '\r')
                Fail(line, "unterminated text");
            const char c = Current();
            ++m_pos;
            if (c == '"')
                break;
            if (c == '\\') {
                if (AtEnd() || Current() == '\n')
                    Fail(line, "unterminated text");
                const char e = Current();
                ++m_pos;
                switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                default:
                    Fail(line, IsPrintable(e) ? std::string("bad escape '\\") + e + "' in text" : "bad escape in text");
                }
            } else if (static_cast<unsigned char>(c) < 0x20) {
                Fail(line, "control character in text (write it as an escape)");
            } else {
                out += c;
            }
        }
        if (!CodePage::IsValidUtf8(out))
            Fail(line, "text is not valid UTF-8");
        return out;
    }

    std::string_view m_text;
    const std::string& m_fileName;
    std::size_t m_pos = 0;
    int m_line = 1;
    Token m_peeked;
    bool m_hasPeeked = false;
};

class Parser {
public:
    Parser(std::string_view text, const std::string& fileName) : m_lexer(text, fileName) {}

    ResourceScript Parse()
    {
        for (Token token = m_lexer.Next(); token.kind != TokenKind::End; token = m_lexer.Next()) {
            if (token.kind != TokenKind::Word)
                m_lexer.Fail(token.line, "expected a block keyword such as STRINGTABLE");
            const Block* block = FindBlock(token.value);
            if (!block)
                m_lexer.Fail(token.line, "unknown block '" + token.value + "'");
            (this->*block->parse)(token.line);
        }
        return std::move(m_script);
    }

private:
    // One row per kind of block; a new kind of resource is a parse function
    // and a row here.
    struct Block {
        std::string_view keyword;
        void (Parser::*parse)(int line);
    };

    static const Block* FindBlock(std::string_view keyword)
    {
        static const Block kBlocks[] = {
            {"STRINGTABLE", &Parser::ParseStringTable},
        };
        for (const Block& block : kBlocks)
            if (block.keyword == keyword)
                return &block;
        return nullptr;
    }

    static bool IsKeyword(std::string_view word)
    {
        return word == "BEGIN" || word == "END" || FindBlock(word);
    }

    void ExpectBegin(std::string_view keyword)
    {
        const Token token = m_lexer.Next();
        if (token.kind != TokenKind::Word || token.value != "BEGIN")
            m_lexer.Fail(token.line, "expected BEGIN after " + std::string(keyword));
    }

    unsigned CheckId(const Token& token)
    {
        if (token.number < 1 || token.number > 65535)
            m_lexer.Fail(token.line, "id " + token.value + " out of range 1..65535");
        return unsigned(token.number);
    }

    void DefineSymbol(const std::string& symbol, unsigned id, int line)
    {
        const auto [it, inserted] = m_symbolLines.emplace(symbol, line);
        if (!inserted)
            m_lexer.Fail(line, "duplicate symbol " + symbol + " (first on line " + std::to_string(it->second) + ")");
        m_script.symbols.emplace(symbol, id);
    }

    // STRINGTABLE BEGIN { [symbol] id "text"... } END
    void ParseStringTable(int blockLine)
    {
        ExpectBegin("STRINGTABLE");
        for (;;) {
            Token token = m_lexer.Next();
            if (token.kind == TokenKind::End)
                m_lexer.Fail(blockLine, "STRINGTABLE without END");
            if (token.kind == TokenKind::Word && token.value == "END")
                return;
            ScriptString entry;
            entry.line = token.line;
            if (token.kind == TokenKind::Word) {
                if (IsKeyword(token.value))
                    m_lexer.Fail(token.line, "unexpected " + token.value + " in STRINGTABLE");
                entry.symbol = token.value;
                token = m_lexer.Next();
                if (token.kind != TokenKind::Number)
                    m_lexer.Fail(token.line, "expected the id of " + entry.symbol);
            } else if (token.kind != TokenKind::Number) {
                m_lexer.Fail(token.line, "expected a string id, a symbol or END");
            }
            entry.id = CheckId(token);

            token = m_lexer.Next();
            if (token.kind != TokenKind::Text)
                m_lexer.Fail(token.line, "expected the text of string " + std::to_string(entry.id));
            entry.text = std::move(token.value);
            while (m_lexer.Peek().kind == TokenKind::Text)
                entry.text += m_lexer.Next().value;

            const auto [it, inserted] = m_stringLines.emplace(entry.id, entry.line);
            if (!inserted)
                m_lexer.Fail(entry.line, "duplicate string id " + std::to_string(entry.id) + " (first on line " +
                                             std::to_string(it->second) + ")");
            if (!entry.symbol.empty())
                DefineSymbol(entry.symbol, entry.id, entry.line);
            m_script.strings.push_back(std::move(entry));
        }
    }

    Lexer m_lexer;
    ResourceScript m_script;
    std::map<unsigned, int> m_stringLines;         // string id -> line of its entry
    std::map<std::string, int, std::less<>> m_symbolLines; // symbol -> line of its definition
};

} // namespace

ResourceScript ParseResourceScript(std::string_view text, const std::string& fileName)
{
    return Parser(text, fileName).Parse();
}
