/*
 * Parses the text of a resource script into a ResourceScript, or throws ResourceScriptError at the
 * first fault. The Lexer turns the text into tokens on demand and keeps one in hand; the Parser
 * picks a parse function by each block's keyword, and that function reads tokens up to the end of
 * its block and appends one result to the script. Symbols must be defined, imported or built in
 * before they are used, so the order of blocks matters. Maps from ids and symbols to lines live as
 * long as the Parser, so duplicates are found across blocks.
 */
#include "tools/rescomp/ResourceScript.h"

#include "platform/core/CodePage.h"
#include "platform/core/CursorResource.h"
#include "platform/core/ResourceModule.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/WindowDefs.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

// The base class gets the joined form, so what() reads like "app.rc:12: unknown symbol IDS_X",
// while the line and the bare message are also kept apart for callers that want to lay them out
// themselves.
ResourceScriptError::ResourceScriptError(const std::string& fileName, int line, const std::string& message)
    : std::runtime_error(fileName + ":" + std::to_string(line) + ": " + message),
      m_line(line),
      m_message(message)
{
}

namespace {

// Bar is the '|' between flags. End is returned again on every call once the text is used up, so a
// loop that reads on after the end keeps seeing End and never runs past the text.
enum class TokenKind { Word, Number, Text, Comma, Bar, End };

struct Token {
    // End by default, so Scan can return an otherwise untouched token, carrying only its line,
    // when nothing but blanks and comments is left.
    TokenKind kind = TokenKind::End;
    std::string value;       // the word, the number as written, or the text
    // Holds the magnitude only. Whoever reads it must look at negative and decimal as well: "-5"
    // has number 5 and "12.5" has number 12.
    std::uint64_t number = 0; // magnitude, saturated at 2^32
    bool negative = false;   // a number written with a leading '-'
    bool decimal = false;    // a number with a fraction ("12.5"); value holds it all
    int line = 0;
};

// Compares ranges by hand instead of calling isalpha, so the result does not depend on the locale
// and a byte above 0x7F is never part of a word, whether char is signed or not.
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
    // Bytes above 0x7F fail one of the two tests whichever way char is signed: as negative values
    // they are not above ' ', as positive ones not below 0x7F. The space is left out too.
    return c > ' ' && c < 0x7F;
}

// Splits the script into words, numbers and texts, skipping blanks and
// comments, with one token of look-ahead.
class Lexer {
public:
    // Keeps a view of the text and a reference to the file name, so both must outlive the lexer. A
    // UTF-8 byte order mark is stepped over here, since Scan would otherwise stop at its first
    // byte as an unexpected character.
    Lexer(std::string_view text, const std::string& fileName) : m_text(text), m_fileName(fileName)
    {
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF")
            m_pos = 3;
    }

    // The reference points at the lexer's own slot, which Next moves from and the following scan
    // overwrites. Use it before calling Next, or copy what is needed.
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
        // Fills the slot if it is empty, then marks it empty again before moving the token out.
        // The moved-from token is never read, because the next Peek sees m_hasPeeked false and
        // scans afresh.
        Peek();
        m_hasPeeked = false;
        return std::move(m_peeked);
    }

    // Being noreturn lets callers end a branch with Fail and still use variables that only the
    // other branches set, as ParseNumber does with digit.
    [[noreturn]] void Fail(int line, const std::string& message) const
    {
        throw ResourceScriptError(m_fileName, line, message);
    }

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    // Only valid when AtEnd() is false; callers test that first.
    char Current() const { return m_text[m_pos]; }
    // Near the end of the text substr gives a shorter piece, which simply compares unequal, so no
    // separate length check is needed.
    bool LookingAt(std::string_view s) const { return m_text.substr(m_pos, s.size()) == s; }

    void SkipBlanksAndComments()
    {
        while (!AtEnd()) {
            const char c = Current();
            // Only '\n' counts a line. The '\r' of a CRLF ending is skipped as a blank, so such
            // files get the same line numbers as those with plain '\n'.
            if (c == '\n') {
                ++m_line;
                ++m_pos;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++m_pos;
            } else if (LookingAt("//")) {
                // Stops in front of the line break and leaves it for the outer loop, which is
                // where the line is counted.
                while (!AtEnd() && Current() != '\n')
                    ++m_pos;
            } else if (LookingAt("/*")) {
                // The opening line is remembered because an unterminated comment runs to the end
                // of the script, where the current line would say nothing about the place to look.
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

    // Decides the kind of token from its first character, with a second one needed only after '-'.
    // A text cannot hold a raw line break, so every token lies on one line, and the line is taken
    // after the blanks in front of it are skipped.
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
            // Takes letters along with the digits, which lets "0x1F" through as one token and
            // makes "12ab" a bad number instead of the number 12 followed by the word ab.
            token.value = ScanWhile(IsWordChar);
            token.number = ParseNumber(token.value, token.line);
            // The '.' is not a word character, so the whole part has already been read and checked
            // when the fraction is looked for.
            ScanFraction(token);
        } else if (c == '-' && m_pos + 1 < m_text.size() && IsDigit(m_text[m_pos + 1])) {
            // The sign is stepped over and put back into value only, so that fault messages show
            // the number as written; ParseNumber gets the digits without it. A '-' with a blank
            // after it does not come here and is an unexpected character. No fraction is read
            // after a negative number, so "-1.5" fails at the '.'.
            ++m_pos;
            token.kind = TokenKind::Number;
            token.value = "-" + ScanWhile(IsWordChar);
            token.number = ParseNumber(token.value.substr(1), token.line);
            token.negative = true;
        } else if (c == '"') {
            token.kind = TokenKind::Text;
            token.value = ScanText();
        } else if (c == ',' || c == '|') {
            token.kind = c == ',' ? TokenKind::Comma : TokenKind::Bar;
            token.value = std::string(1, c);
            ++m_pos;
        } else {
            Fail(m_line, IsPrintable(c) ? std::string("unexpected character '") + c + "'" : "unexpected character");
        }
        return token;
    }

    // ".5" after the digits of a decimal number.
    void ScanFraction(Token& token)
    {
        // Needs a digit right after the '.', so "12." leaves the '.' unread and the next scan
        // rejects it. For "12.5" value becomes "12.5" and decimal is set, while number stays 12.
        if (AtEnd() || Current() != '.' || m_pos + 1 >= m_text.size() || !IsDigit(m_text[m_pos + 1]))
            return;
        ++m_pos;
        token.value += "." + ScanWhile(IsDigit);
        token.decimal = true;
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
        // At least one digit must follow the prefix: a bare "0x" is read as decimal and fails at
        // the 'x'. A leading zero alone has no meaning here, so "010" is ten.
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
            // Capping at every step also keeps the arithmetic in range: value is at most 2^32
            // before the step, so value * 16 + 15 fits easily in 64 bits. "99999999999" ends as
            // 2^32, which lies above every limit the parser checks against.
            value = std::min(kCap, value * base + digit);
        }
        return value;
    }

    // One quoted piece, escapes resolved.
    std::string ScanText()
    {
        // The current character must be the opening quote. The result has its escapes resolved, so
        // it may hold line breaks and quotes that the script could only write as escapes.
        const int line = m_line;
        std::string out;
        ++m_pos; // opening quote
        for (;;) {
            // Tested before each character, so a missing closing quote is reported on the line of
            // the text and does not swallow the lines that follow. The '\r' is included for
            // scripts with CRLF endings.
            if (AtEnd() || Current() == '\n' || Current() == '\r')
                Fail(line, "unterminated text");
            const char c = Current();
            ++m_pos;
            if (c == '"')
                break;
            if (c == '\\') {
                // A backslash as the last character of the line does not continue the text on the
                // next one; it counts as a missing closing quote.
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
        // Checked on the finished piece, not byte by byte, as a character may take several bytes.
        // Each quoted piece must be valid by itself, so a character cannot be split between two
        // adjacent texts.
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


// A word of a fixed vocabulary and its value.
struct Named {
    std::string_view name;
    unsigned value;
};

// A linear search that returns the first match, or nullptr when the word is unknown. The pointer
// refers to the table entry itself, and the tables used here live as long as the program. Matching
// is case-sensitive.
template <std::size_t N>
const Named* FindNamed(const Named (&table)[N], std::string_view name)
{
    for (const Named& n : table)
        if (n.name == name)
            return &n;
    return nullptr;
}

// This table serves twice: LookupSymbol finds these names without any definition, and DefineSymbol
// refuses them. Adding a name therefore makes every script that defines it as its own symbol fail.
// The macro takes both the spelling and the value from one name, so the two cannot drift apart.
const Named kBuiltinIds[] = {
    // The answers of the standard buttons (abort, retry and ignore have no
    // use in the suite but a template may still name them).
    {"IDOK", IDOK}, {"IDCANCEL", IDCANCEL}, {"IDABORT", 3}, {"IDRETRY", 4}, {"IDIGNORE", 5},
    {"IDYES", IDYES}, {"IDNO", IDNO},
#define QV_STANDARD_ID(name) {#name, name}
    // The window layer's standard strings, commands and windows: a script
    // gives them texts under the layer's names.
    QV_STANDARD_ID(AFX_IDS_APP_TITLE),    QV_STANDARD_ID(AFX_IDS_IDLEMESSAGE),
    QV_STANDARD_ID(AFX_IDS_OPENFILE),     QV_STANDARD_ID(AFX_IDS_SAVEFILE),
    QV_STANDARD_ID(AFX_IDS_ALLFILTER),    QV_STANDARD_ID(AFX_IDS_FILE_NOT_FOUND),
    QV_STANDARD_ID(AFX_IDS_FILE_EXISTS),  QV_STANDARD_ID(AFX_IDS_FOLDER_NOT_FOUND),
    QV_STANDARD_ID(AFX_IDS_SHEET_OK),     QV_STANDARD_ID(AFX_IDS_SHEET_CANCEL),
    QV_STANDARD_ID(AFX_IDS_SHEET_APPLY),
    QV_STANDARD_ID(ID_FILE_NEW),          QV_STANDARD_ID(ID_FILE_OPEN),
    QV_STANDARD_ID(ID_FILE_CLOSE),        QV_STANDARD_ID(ID_FILE_SAVE),
    QV_STANDARD_ID(ID_FILE_SAVE_AS),      QV_STANDARD_ID(ID_FILE_PAGE_SETUP),
    QV_STANDARD_ID(ID_FILE_PRINT_SETUP),  QV_STANDARD_ID(ID_FILE_PRINT),
    QV_STANDARD_ID(ID_FILE_PRINT_PREVIEW), QV_STANDARD_ID(ID_FILE_SEND_MAIL),
    QV_STANDARD_ID(ID_FILE_MRU_FILE1),    QV_STANDARD_ID(ID_EDIT_CLEAR),
    QV_STANDARD_ID(ID_EDIT_COPY),         QV_STANDARD_ID(ID_EDIT_CUT),
    QV_STANDARD_ID(ID_EDIT_PASTE),        QV_STANDARD_ID(ID_EDIT_UNDO),
    QV_STANDARD_ID(ID_EDIT_REDO),         QV_STANDARD_ID(ID_WINDOW_NEW),
    QV_STANDARD_ID(ID_WINDOW_ARRANGE),    QV_STANDARD_ID(ID_WINDOW_CASCADE),
    QV_STANDARD_ID(ID_WINDOW_TILE_HORZ),  QV_STANDARD_ID(ID_WINDOW_TILE_VERT),
    QV_STANDARD_ID(ID_APP_ABOUT),         QV_STANDARD_ID(ID_APP_EXIT),
    QV_STANDARD_ID(ID_HELP_INDEX),        QV_STANDARD_ID(ID_VIEW_TOOLBAR),
    QV_STANDARD_ID(ID_VIEW_STATUS_BAR),
    QV_STANDARD_ID(AFX_ID_PREVIEW_CLOSE), QV_STANDARD_ID(AFX_ID_PREVIEW_NEXT),
    QV_STANDARD_ID(AFX_ID_PREVIEW_PREV),  QV_STANDARD_ID(AFX_ID_PREVIEW_PRINT),
    QV_STANDARD_ID(AFX_ID_PREVIEW_ZOOMIN), QV_STANDARD_ID(AFX_ID_PREVIEW_ZOOMOUT),
    QV_STANDARD_ID(AFX_IDS_PREVIEW_TITLE), QV_STANDARD_ID(AFX_IDS_ONEPAGE),
    QV_STANDARD_ID(AFX_IDS_TWOPAGE),      QV_STANDARD_ID(AFX_IDS_PREVIEWPAGEDESC),
    QV_STANDARD_ID(AFX_IDS_PREVIEWPAGESDESC), QV_STANDARD_ID(AFX_IDS_PRINTTOFILE),
#undef QV_STANDARD_ID
};

// The words that may open a control line in a DIALOG. They are not keywords in the sense of
// IsKeyword, so a new kind added here does not take a symbol name away from the scripts.
const Named kControlKinds[] = {
    {"PUSHBUTTON", QV_KIND_PUSHBUTTON}, {"BITMAPBUTTON", QV_KIND_BITMAPBUTTON}, {"CHECKBOX", QV_KIND_CHECKBOX},
    {"RADIOBUTTON", QV_KIND_RADIOBUTTON}, {"GROUPBOX", QV_KIND_GROUPBOX},   {"USERBUTTON", QV_KIND_USERBUTTON},
    {"EDIT", QV_KIND_EDIT},               {"SIMPLECOMBO", QV_KIND_SIMPLECOMBO}, {"DROPCOMBO", QV_KIND_DROPCOMBO},
    {"LISTCOMBO", QV_KIND_LISTCOMBO},     {"LISTBOX", QV_KIND_LISTBOX},       {"TEXT", QV_KIND_TEXT},
    {"ICON", QV_KIND_ICON},               {"PICTURE", QV_KIND_PICTURE},       {"RECT", QV_KIND_RECT},
    {"FRAME", QV_KIND_FRAME},             {"GRID", QV_KIND_GRID},             {"SPIN", QV_KIND_SPIN},
    {"TREE", QV_KIND_TREE},
};

// The words after a control's rectangle, joined by '|' alone. For example, "PUSHBUTTON "OK", IDOK,
// 10, 20, 50, 14, DEFAULT | TABSTOP" gives the flags QV_CTL_DEFAULT and QV_CTL_TABSTOP combined.
const Named kControlFlags[] = {
    {"GROUP", QV_CTL_GROUP},         {"TABSTOP", QV_CTL_TABSTOP},     {"DISABLED", QV_CTL_DISABLED},
    {"HIDDEN", QV_CTL_HIDDEN},       {"DEFAULT", QV_CTL_DEFAULT},     {"READONLY", QV_CTL_READONLY},
    {"MULTILINE", QV_CTL_MULTILINE}, {"TRISTATE", QV_CTL_TRISTATE},   {"RIGHT", QV_CTL_RIGHT},
    {"CENTER", QV_CTL_CENTER},       {"SORT", QV_CTL_SORT},           {"BORDER", QV_CTL_BORDER},
    {"PASSWORD", QV_CTL_PASSWORD},
};

// The pop-up and separator flags are absent on purpose of the syntax: ParseMenuItems sets them
// from POPUP and SEPARATOR, and a script cannot write them as flag words.
const Named kMenuFlags[] = {{"GRAYED", QV_MENU_GRAYED}, {"CHECKED", QV_MENU_CHECKED}};
const Named kAccelFlags[] = {{"CONTROL", QV_ACCEL_CONTROL}, {"SHIFT", QV_ACCEL_SHIFT}, {"ALT", QV_ACCEL_ALT}};

// Pop-ups nest no deeper than this; a real menu has two or three levels.
constexpr unsigned kMaxMenuDepth = 16;

// A recursive descent parser over the lexer's tokens. One object parses one script, because Parse
// moves the result out and the line maps are never cleared.
class Parser {
public:
    // The loader and the imported symbols are held by reference, like the file name in the lexer,
    // so they must stay alive until Parse has returned.
    Parser(std::string_view text, const std::string& fileName, const ScriptFileLoader& loader,
           const ScriptSymbols& imported)
        : m_lexer(text, fileName), m_loader(loader), m_imported(imported)
    {
    }

    ResourceScript Parse()
    {
        // Each parse function starts just after its keyword and consumes its block completely, so
        // the next token here must again be a block keyword or the end of the script.
        for (Token token = m_lexer.Next(); token.kind != TokenKind::End; token = m_lexer.Next()) {
            if (token.kind != TokenKind::Word)
                m_lexer.Fail(token.line, "expected a block keyword such as STRINGTABLE");
            const Block* block = FindBlock(token.value);
            if (!block)
                m_lexer.Fail(token.line, "unknown block '" + token.value + "'");
            (this->*block->parse)(token.line);
        }
        // Done only after the last block, so a TOOLBAR may come before or after the BITMAP that
        // shares its id. The fault is reported on the line of the TOOLBAR.
        for (const ScriptToolBar& toolBar : m_script.toolBars)
            if (!m_bitmapLines.count(toolBar.id))
                m_lexer.Fail(toolBar.line, "TOOLBAR " + std::to_string(toolBar.id) + " has no BITMAP of its id");
        // The explicit move matters: a member is not moved implicitly on return, so without it the
        // whole script would be copied, file bytes included.
        return std::move(m_script);
    }

private:
    // One row per kind of block; a new kind of resource is a parse function
    // and a row here.
    struct Block {
        std::string_view keyword;
        // Called with the line of the block's keyword, which the block keeps as its own line and
        // uses in faults about duplicates or a missing END.
        void (Parser::*parse)(int line);
    };

    static const Block* FindBlock(std::string_view keyword)
    {
        // IsKeyword searches this table as well, so a row added here also reserves its keyword:
        // scripts can no longer use that word as a symbol.
        static const Block kBlocks[] = {
            {"STRINGTABLE", &Parser::ParseStringTable}, {"MENU", &Parser::ParseMenu},
            {"ACCELERATORS", &Parser::ParseAccelerators}, {"TOOLBAR", &Parser::ParseToolBar},
            {"DIALOG", &Parser::ParseDialog},           {"BITMAP", &Parser::ParseBitmap},
            {"CURSOR", &Parser::ParseCursor},           {"SYMBOLS", &Parser::ParseSymbols},
        };
        for (const Block& block : kBlocks)
            if (block.keyword == keyword)
                return &block;
        return nullptr;
    }

    // Keeps structural words from being taken for symbols. Without it a missing id, as in "MENU
    // BEGIN", would make BEGIN the name of a symbol and hide the real fault.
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

    void ExpectComma(const std::string& after)
    {
        const Token token = m_lexer.Next();
        if (token.kind != TokenKind::Comma)
            m_lexer.Fail(token.line, "expected ',' after " + after);
    }

    // Consumes a comma if one is next and tells whether it did, which is how optional trailing
    // parts such as flags are recognised. After true, the caller must read something, so a
    // dangling comma is a fault.
    bool SkipComma()
    {
        if (m_lexer.Peek().kind != TokenKind::Comma)
            return false;
        m_lexer.Next();
        return true;
    }

    // Reads the next token; the end of the script inside a block is a fault
    // that names the block's opening line.
    Token NextInBlock(std::string_view keyword, int blockLine)
    {
        Token token = m_lexer.Next();
        if (token.kind == TokenKind::End)
            m_lexer.Fail(blockLine, std::string(keyword) + " without END");
        return token;
    }

    static bool IsEnd(const Token& token) { return token.kind == TokenKind::Word && token.value == "END"; }

    // Joins adjacent quoted pieces, so a long text can be spread over several lines: "Save " "as"
    // gives "Save as". At least one piece is required, though it may be empty.
    std::string ExpectText(const std::string& what)
    {
        Token token = m_lexer.Next();
        if (token.kind != TokenKind::Text)
            m_lexer.Fail(token.line, "expected the text of " + what);
        std::string text = std::move(token.value);
        while (m_lexer.Peek().kind == TokenKind::Text)
            text += m_lexer.Next().value;
        return text;
    }

    unsigned CheckId(const Token& token)
    {
        // The decimal flag has to be tested because number holds only the whole part: "12.5" would
        // otherwise pass as id 12. Zero, negative and saturated numbers are refused by the range.
        if (token.negative || token.decimal || token.number < 1 || token.number > 65535)
            m_lexer.Fail(token.line, "id " + token.value + " out of range 1..65535");
        return unsigned(token.number);
    }

    int ExpectInt(const std::string& what, int min, int max)
    {
        const Token token = m_lexer.Next();
        if (token.kind != TokenKind::Number || token.decimal)
            m_lexer.Fail(token.line, "expected " + what);
        // The magnitude is at most 2^32, so it can be negated in a long long without overflow. The
        // limits are compared before the value is narrowed to int.
        const long long value = token.negative ? -static_cast<long long>(token.number) : static_cast<long long>(token.number);
        if (value < min || value > max)
            m_lexer.Fail(token.line, what + " " + token.value + " out of range " + std::to_string(min) + ".." +
                                         std::to_string(max));
        return int(value);
    }

    // Records a new symbol under the line of its name. Built-in and imported names are refused, so
    // a name never has two meanings, and IDC_STATIC is refused because LookupSymbol gives it the
    // value -1 for control ids.
    void DefineSymbol(const std::string& symbol, unsigned id, int line)
    {
        if (IsKeyword(symbol) || FindNamed(kBuiltinIds, symbol) || symbol == "IDC_STATIC")
            m_lexer.Fail(line, "'" + symbol + "' cannot be a symbol");
        // Imported symbols never enter m_script.symbols, so GenerateIdsHeader does not write them
        // a second time; the header that it includes already defines them.
        if (m_imported.count(symbol))
            m_lexer.Fail(line, "symbol " + symbol + " is imported; use it without an id");
        // When the symbol is already there, emplace leaves the entry alone and returns it, so the
        // message can name the line of the first definition.
        const auto [it, inserted] = m_symbolLines.emplace(symbol, line);
        if (!inserted)
            m_lexer.Fail(line, "duplicate symbol " + symbol + " (first on line " + std::to_string(it->second) + ")");
        m_script.symbols.emplace(symbol, id);
    }

    // The value of a symbol defined earlier or built in.
    long long LookupSymbol(const Token& token, bool allowStatic)
    {
        if (allowStatic && token.value == "IDC_STATIC")
            return -1;
        if (const Named* builtin = FindNamed(kBuiltinIds, token.value))
            return builtin->value;
        if (const auto it = m_imported.find(token.value); it != m_imported.end())
            return it->second;
        const auto it = m_script.symbols.find(token.value);
        if (it == m_script.symbols.end())
            m_lexer.Fail(token.line, "unknown symbol " + token.value);
        return it->second;
    }

    // "[symbol] id" defining the symbol, or a symbol alone referring to it.
    unsigned ParseId(const std::string& what)
    {
        const Token token = m_lexer.Next();
        if (token.kind == TokenKind::Number)
            return CheckId(token);
        if (token.kind != TokenKind::Word || IsKeyword(token.value))
            m_lexer.Fail(token.line, "expected " + what);
        // The look-ahead tells the two forms apart: "MENU IDR_MAIN 128" defines IDR_MAIN as 128,
        // while "MENU IDR_MAIN" followed by BEGIN refers to a symbol that must already be known.
        if (m_lexer.Peek().kind != TokenKind::Number)
            return unsigned(LookupSymbol(token, false));
        const unsigned id = CheckId(m_lexer.Next());
        DefineSymbol(token.value, id, token.line);
        return id;
    }

    // A control id: -1 (IDC_STATIC) or 0..65535, with a symbol as for ids.
    int ParseControlId()
    {
        const Token token = m_lexer.Next();
        const auto check = [&](const Token& t) {
            // With a '-' only the magnitude 1 is let through, so "-2" and "-0" are both out of
            // range. Unlike CheckId, this accepts 0.
            if (t.negative ? t.number != 1 : t.number > 65535)
                m_lexer.Fail(t.line, "control id " + t.value + " out of range -1..65535");
            return t.negative ? -1 : int(t.number);
        };
        if (token.kind == TokenKind::Number)
            return check(token);
        if (token.kind != TokenKind::Word || IsKeyword(token.value))
            m_lexer.Fail(token.line, "expected a control id");
        if (m_lexer.Peek().kind != TokenKind::Number)
            return int(LookupSymbol(token, true));
        const Token number = m_lexer.Next();
        const int id = check(number);
        // Symbols are stored as unsigned, where -1 would turn into 4294967295. IDC_STATIC is the
        // one name for -1.
        if (id < 0)
            m_lexer.Fail(number.line, "a symbol cannot stand for -1");
        DefineSymbol(token.value, unsigned(id), token.line);
        return id;
    }

    // Flag words after a comma, joined by '|' (also by further commas when
    // allowCommas is set).
    template <std::size_t N>
    unsigned ParseFlags(const Named (&table)[N], const std::string& what, bool allowCommas)
    {
        // Called when the separating comma has been read, so at least one flag must follow. Flags
        // are combined with OR and a repeated one changes nothing. With allowCommas, "GRAYED,
        // CHECKED" equals "GRAYED | CHECKED"; the token that ends the list is only peeked at and
        // stays for the caller.
        unsigned flags = 0;
        for (;;) {
            const Token token = m_lexer.Next();
            const Named* flag = token.kind == TokenKind::Word ? FindNamed(table, token.value) : nullptr;
            if (!flag)
                m_lexer.Fail(token.line, "expected a flag of " + what);
            flags |= flag->value;
            const TokenKind next = m_lexer.Peek().kind;
            if (next == TokenKind::Bar || (allowCommas && next == TokenKind::Comma))
                m_lexer.Next();
            else
                return flags;
        }
    }

    // Fails when a resource of this kind already has the id.
    void CheckUnique(std::map<unsigned, int>& lines, unsigned id, int line, const std::string& kind)
    {
        // Each kind of resource has its own map, so MENU 128 and DIALOG 128 can live side by side,
        // which a TOOLBAR and its BITMAP rely on. An existing entry is left as it is and supplies
        // the first line for the message.
        const auto [it, inserted] = lines.emplace(id, line);
        if (!inserted)
            m_lexer.Fail(line, "duplicate " + kind + " id " + std::to_string(id) + " (first on line " +
                                   std::to_string(it->second) + ")");
    }

    // STRINGTABLE BEGIN { [symbol] id "text"... | known-symbol "text"... } END
    void ParseStringTable(int blockLine)
    {
        ExpectBegin("STRINGTABLE");
        for (;;) {
            Token token = NextInBlock("STRINGTABLE", blockLine);
            if (IsEnd(token))
                return;
            ScriptString entry;
            entry.line = token.line;
            if (token.kind == TokenKind::Word) {
                if (IsKeyword(token.value))
                    m_lexer.Fail(token.line, "unexpected " + token.value + " in STRINGTABLE");
                // A text straight after the word means the symbol is already known and only gets
                // its text, as with ID_FILE_NEW "New". Otherwise an id must follow and the entry
                // defines the symbol: IDS_HELLO 100 "Hello".
                if (m_lexer.Peek().kind == TokenKind::Text) {
                    entry.id = unsigned(LookupSymbol(token, false));
                } else {
                    entry.symbol = token.value;
                    token = m_lexer.Next();
                    if (token.kind != TokenKind::Number)
                        m_lexer.Fail(token.line, "expected the id of " + entry.symbol);
                    entry.id = CheckId(token);
                }
            } else if (token.kind == TokenKind::Number) {
                entry.id = CheckId(token);
            } else {
                m_lexer.Fail(token.line, "expected a string id, a symbol or END");
            }
            entry.text = ExpectText("string " + std::to_string(entry.id));

            CheckUnique(m_stringLines, entry.id, entry.line, "string");
            // The symbol is set only in the defining form. A reference to a known symbol leaves it
            // empty, as defining that name again would fail.
            if (!entry.symbol.empty())
                DefineSymbol(entry.symbol, entry.id, entry.line);
            m_script.strings.push_back(std::move(entry));
        }
    }

    // SYMBOLS BEGIN { symbol id } END: names for ids that have no resource
    // in this script (commands whose texts the programs bring, strings of a
    // program's own script).
    void ParseSymbols(int blockLine)
    {
        ExpectBegin("SYMBOLS");
        for (;;) {
            const Token token = NextInBlock("SYMBOLS", blockLine);
            if (IsEnd(token))
                return;
            // A number alone is no use in this block, so unlike STRINGTABLE every entry must start
            // with a name, and the id after it is required.
            if (token.kind != TokenKind::Word || IsKeyword(token.value))
                m_lexer.Fail(token.line, "expected a symbol or END in SYMBOLS");
            const Token number = m_lexer.Next();
            if (number.kind != TokenKind::Number)
                m_lexer.Fail(number.line, "expected the id of " + token.value);
            DefineSymbol(token.value, CheckId(number), token.line);
        }
    }

    // MENU id BEGIN { POPUP "text" [, GRAYED] BEGIN ... END
    //               | MENUITEM "text", id [, GRAYED] [, CHECKED] | MENUITEM SEPARATOR } END
    void ParseMenu(int blockLine)
    {
        ScriptMenu menu;
        menu.line = blockLine;
        menu.id = ParseId("the id of the MENU");
        CheckUnique(m_menuLines, menu.id, blockLine, "MENU");
        ExpectBegin("MENU");
        ParseMenuItems(menu, 0, "MENU", blockLine);
        m_script.menus.push_back(std::move(menu));
    }

    // Reads items up to the END that matches the BEGIN its caller has read. The tree is stored
    // flat, in script order with a level per item: a pop-up File holding Open, then a pop-up Edit,
    // gives levels 0, 1, 0. openLine is the line of the innermost open menu or pop-up, so a
    // missing END is reported there.
    void ParseMenuItems(ScriptMenu& menu, unsigned level, std::string_view keyword, int openLine)
    {
        for (;;) {
            const Token token = NextInBlock(keyword, openLine);
            if (IsEnd(token))
                return;
            ScriptMenuItem item;
            item.level = level;
            if (token.kind == TokenKind::Word && token.value == "POPUP") {
                // The items of a pop-up lie one level deeper than itself, so levels run from 0 to
                // 15: a pop-up at level 14 is accepted and one at level 15 is refused. This also
                // bounds the recursion below.
                if (level + 1 >= kMaxMenuDepth)
                    m_lexer.Fail(token.line, "pop-ups nested too deeply");
                item.flags = QV_MENU_POPUP;
                item.text = ExpectText("the POPUP");
                if (SkipComma())
                    item.flags |= ParseFlags(kMenuFlags, "a menu item", true);
                // Must be stored before the recursive call, because only its place directly in
                // front of its items ties them to it.
                menu.items.push_back(std::move(item));
                ExpectBegin("POPUP");
                ParseMenuItems(menu, level + 1, "POPUP", token.line);
            } else if (token.kind == TokenKind::Word && token.value == "MENUITEM") {
                // The reference is to the look-ahead slot, so it is used only for this test; the
                // next read from the lexer replaces what it refers to.
                const Token& next = m_lexer.Peek();
                if (next.kind == TokenKind::Word && next.value == "SEPARATOR") {
                    m_lexer.Next();
                    item.flags = QV_MENU_SEPARATOR;
                } else {
                    item.text = ExpectText("the MENUITEM");
                    ExpectComma("the text of the MENUITEM");
                    item.id = ParseId("a command id");
                    if (SkipComma())
                        item.flags |= ParseFlags(kMenuFlags, "a menu item", true);
                }
                menu.items.push_back(std::move(item));
            } else {
                m_lexer.Fail(token.line, "expected POPUP, MENUITEM or END in " + std::string(keyword));
            }
        }
    }

    // ACCELERATORS id BEGIN { "K" | VK_name, command [, CONTROL] [, SHIFT] [, ALT] } END
    void ParseAccelerators(int blockLine)
    {
        ScriptAccelTable table;
        table.line = blockLine;
        table.id = ParseId("the id of the ACCELERATORS");
        CheckUnique(m_accelLines, table.id, blockLine, "ACCELERATORS");
        ExpectBegin("ACCELERATORS");
        // Local to the block, so two tables may bind the same key. The flags are part of the map's
        // key: S with CONTROL and S with CONTROL and SHIFT are different accelerators.
        std::map<std::pair<unsigned, unsigned>, int> keyLines;
        for (;;) {
            const Token token = NextInBlock("ACCELERATORS", blockLine);
            if (IsEnd(token))
                break;
            ScriptAccel accel;
            if (token.kind == TokenKind::Text) {
                const std::string& key = token.value;
                // A text of any other length becomes '\0' and fails the test below, which covers
                // the empty text and letters that take more than one byte in UTF-8.
                const char c = key.size() == 1 ? key[0] : '\0';
                // Letters are stored in upper case: "s" gives 's' - 'a' + 'A', which is 'S' or 83.
                // "s" and "S" with the same flags therefore count as duplicates.
                if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
                    accel.key = unsigned(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
                else
                    m_lexer.Fail(token.line, "an accelerator key in quotes is one letter or digit");
            } else if (token.kind == TokenKind::Word) {
                // A result of 0 is taken to mean that the name is unknown.
                accel.key = VirtualKeyFromName(token.value.c_str());
                if (!accel.key)
                    m_lexer.Fail(token.line, "unknown key " + token.value);
            } else {
                m_lexer.Fail(token.line, "expected a key or END in ACCELERATORS");
            }
            ExpectComma("the key");
            accel.command = ParseId("a command id");
            if (SkipComma())
                accel.flags = ParseFlags(kAccelFlags, "an accelerator", true);
            const auto [it, inserted] = keyLines.emplace(std::pair(accel.key, accel.flags), token.line);
            if (!inserted)
                m_lexer.Fail(token.line, "duplicate accelerator (first on line " + std::to_string(it->second) + ")");
            table.accels.push_back(accel);
        }
        m_script.accelTables.push_back(std::move(table));
    }

    // TOOLBAR id, cx, cy BEGIN { BUTTON command | SEPARATOR } END
    void ParseToolBar(int blockLine)
    {
        ScriptToolBar toolBar;
        toolBar.line = blockLine;
        toolBar.id = ParseId("the id of the TOOLBAR");
        CheckUnique(m_toolBarLines, toolBar.id, blockLine, "TOOLBAR");
        ExpectComma("the id of the TOOLBAR");
        toolBar.cxButton = unsigned(ExpectInt("button width", 1, 256));
        ExpectComma("the button width");
        toolBar.cyButton = unsigned(ExpectInt("button height", 1, 256));
        ExpectBegin("TOOLBAR");
        for (;;) {
            const Token token = NextInBlock("TOOLBAR", blockLine);
            if (IsEnd(token))
                break;
            // Buttons and separators share one list to keep their order, with 0 standing for a
            // separator: BUTTON 100, SEPARATOR, BUTTON 101 is stored as 100, 0, 101. Commands are
            // not checked for duplicates.
            if (token.kind == TokenKind::Word && token.value == "BUTTON")
                toolBar.buttons.push_back(ParseId("a command id"));
            else if (token.kind == TokenKind::Word && token.value == "SEPARATOR")
                toolBar.buttons.push_back(0);
            else
                m_lexer.Fail(token.line, "expected BUTTON, SEPARATOR or END in TOOLBAR");
        }
        m_script.toolBars.push_back(std::move(toolBar));
    }

    // BITMAP id "file"
    void ParseBitmap(int blockLine)
    {
        ScriptBitmap bitmap;
        bitmap.line = blockLine;
        bitmap.id = ParseId("the id of the BITMAP");
        CheckUnique(m_bitmapLines, bitmap.id, blockLine, "BITMAP");
        ReadFileOf("BITMAP", bitmap.path, bitmap.bytes);
        m_script.bitmaps.push_back(std::move(bitmap));
    }

    // CURSOR id "file", x, y
    void ParseCursor(int blockLine)
    {
        ScriptCursor cursor;
        cursor.line = blockLine;
        cursor.id = ParseId("the id of the CURSOR");
        CheckUnique(m_cursorLines, cursor.id, blockLine, "CURSOR");
        ReadFileOf("CURSOR", cursor.path, cursor.bytes);
        ExpectComma("the file of the CURSOR");
        // Hot spots count from 0, so the largest position is one less than the largest side.
        cursor.xHotSpot = ExpectInt("hot spot x", 0, int(QV_MAX_CURSOR_SIDE) - 1);
        ExpectComma("the hot spot's x");
        cursor.yHotSpot = ExpectInt("hot spot y", 0, int(QV_MAX_CURSOR_SIDE) - 1);
        m_script.cursors.push_back(std::move(cursor));
    }

    // The quoted file of a block, relative to the script, and its bytes.
    void ReadFileOf(const std::string& keyword, std::string& rPath, std::string& rBytes)
    {
        const Token path = m_lexer.Next();
        // Reads a single quoted piece and does not join adjacent ones as ExpectText does, so a
        // path has to be written in one text.
        if (path.kind != TokenKind::Text || path.value.empty())
            m_lexer.Fail(path.line, "expected the file of the " + keyword);
        if (path.value.front() == '/')
            m_lexer.Fail(path.line, "the file of a " + keyword + " is relative to the script");
        if (!m_loader)
            m_lexer.Fail(path.line, "cannot read " + path.value + ": no files here");
        // Turns whatever standard exception the loader throws into a fault at the line of the
        // path, so the user sees which block asked for the file.
        try {
            rBytes = m_loader(path.value);
        } catch (const std::exception& e) {
            m_lexer.Fail(path.line, "cannot read " + path.value + ": " + e.what());
        }
        // An empty file cannot be written out as an array: ByteArray would give an empty line and
        // the generated initializer would hold nothing but a comma.
        if (rBytes.empty())
            m_lexer.Fail(path.line, path.value + " is empty");
        rPath = path.value;
    }

    // DIALOG id, x, y, cx, cy [CAPTION "text"] [FONT size, "face"]
    // BEGIN { KIND text, id, x, y, cx, cy [, FLAG | FLAG ...] } END
    void ParseDialog(int blockLine)
    {
        ScriptDialog dialog;
        dialog.line = blockLine;
        dialog.id = ParseId("the id of the DIALOG");
        CheckUnique(m_dialogLines, dialog.id, blockLine, "DIALOG");
        ParseRect("DIALOG", dialog.x, dialog.y, dialog.cx, dialog.cy, true);
        // CAPTION and FONT may come in either order and may be left out, but a second one no
        // longer matches its branch and ends in the fault below. Parts left out keep the defaults
        // of ScriptDialog.
        bool hasCaption = false, hasFont = false;
        for (;;) {
            const Token token = m_lexer.Next();
            if (token.kind == TokenKind::Word && token.value == "CAPTION" && !hasCaption) {
                dialog.caption = ExpectText("the CAPTION");
                hasCaption = true;
            } else if (token.kind == TokenKind::Word && token.value == "FONT" && !hasFont) {
                dialog.fontSize = ExpectInt("font size", 1, 72);
                ExpectComma("the font size");
                dialog.fontFace = ExpectText("the FONT");
                hasFont = true;
            } else if (token.kind == TokenKind::Word && token.value == "BEGIN") {
                break;
            } else {
                m_lexer.Fail(token.line, "expected CAPTION, FONT or BEGIN in DIALOG");
            }
        }
        // Declared per dialog, so different dialogs may reuse control ids.
        std::map<int, int> idLines;
        for (;;) {
            const Token token = NextInBlock("DIALOG", blockLine);
            if (IsEnd(token))
                break;
            const Named* kind = token.kind == TokenKind::Word ? FindNamed(kControlKinds, token.value) : nullptr;
            if (!kind)
                m_lexer.Fail(token.line, "expected a control kind or END in DIALOG");
            ScriptControl control;
            control.kind = int(kind->value);
            control.line = token.line;
            ParseControlText(control);
            ExpectComma("the text of the control");
            control.id = ParseControlId();
            ParseRect("control", control.x, control.y, control.cx, control.cy, false);
            if (SkipComma())
                control.flags = ParseFlags(kControlFlags, "a control", false);
            // The state of a grid is optional, so BEGIN is only peeked at. After any other kind of
            // control a BEGIN is left for the next round of the loop, which rejects it as an
            // unknown control kind.
            if (control.kind == QV_KIND_GRID && IsWord(m_lexer.Peek(), "BEGIN")) {
                m_lexer.Next();
                ParseGrid(control);
            }
            // Controls with id -1 are skipped, so a dialog can have any number of them. Id 0 is an
            // ordinary id here and must be unique.
            if (control.id >= 0) {
                const auto [it, inserted] = idLines.emplace(control.id, control.line);
                if (!inserted)
                    m_lexer.Fail(control.line, "duplicate control id " + std::to_string(control.id) +
                                                   " (first on line " + std::to_string(it->second) + ")");
            }
            dialog.controls.push_back(std::move(control));
        }
        m_script.dialogs.push_back(std::move(dialog));
    }

    static bool IsWord(const Token& token, std::string_view word)
    {
        return token.kind == TokenKind::Word && token.value == word;
    }

    // A decimal number from 0 to max, as written.
    std::string ExpectDecimal(const std::string& what, double max)
    {
        // The digits are returned as text, not as a double, because they are copied into the
        // generated source; "12.5" appears there as 12.5 with no rounding or formatting in
        // between. The conversion below serves only to check the range.
        const Token token = m_lexer.Next();
        if (token.kind != TokenKind::Number || token.negative || token.value.size() > 12)
            m_lexer.Fail(token.line, "expected " + what);
        double value = 0.0;
        // from_chars ignores the locale, so the decimal point is always '.'. It does not know the
        // 0x prefix and stops after the 0 of "0x10"; comparing end with the end of the text then
        // makes that a fault.
        const auto [end, error] = std::from_chars(token.value.data(), token.value.data() + token.value.size(), value);
        if (error != std::errc() || end != token.value.data() + token.value.size() || value > max)
            m_lexer.Fail(token.line, what + " " + token.value + " out of range 0.." + std::to_string(int(max)));
        return token.value;
    }

    // A list of items separated by commas, up to nMax of them.
    template <class Item>
    void ParseList(const std::string& what, std::size_t nMax, int line, Item item)
    {
        // Reads at least one item and goes on as long as a comma follows. The count is checked
        // before an item is read, so item never runs more than nMax times; fewer items than nMax
        // are accepted. A fault about too many is reported on the given line, that of the list's
        // keyword.
        std::size_t n = 0;
        do {
            if (++n > nMax)
                m_lexer.Fail(line, "more " + what + " than the grid has");
            item();
        } while (SkipComma());
    }

    // The initial state of a grid, after its BEGIN (see the header).
    void ParseGrid(ScriptControl& control)
    {
        constexpr int kMaxCols = 1000;
        control.hasGrid = true;
        ScriptGrid& grid = control.grid;
        std::map<std::string, int, std::less<>> seen;
        for (;;) {
            const Token token = NextInBlock("GRID", control.line);
            if (IsEnd(token))
                break;
            if (token.kind != TokenKind::Word)
                m_lexer.Fail(token.line, "expected COLUMNS, HEADERS, WIDTHS, HEIGHTS, TYPES or END in GRID");
            // Every word is recorded, so each list can be given only once. This also fixes the
            // column count, which the limits of the later lists depend on.
            if (!seen.emplace(token.value, token.line).second)
                m_lexer.Fail(token.line, "duplicate " + token.value + " in GRID");
            // The column count is at least 1 once it is given, so 0 can stand for "not given yet",
            // both here and in the check after the loop.
            if (token.value != "COLUMNS" && grid.cols == 0)
                m_lexer.Fail(token.line, "COLUMNS must come first in GRID");
            const std::size_t cols = std::size_t(grid.cols);
            if (token.value == "COLUMNS") {
                grid.cols = ExpectInt("column count", 1, kMaxCols);
            } else if (token.value == "HEADERS") {
                ParseList("HEADERS", cols, token.line, [&] { grid.headers.push_back(ExpectText("a header")); });
            } else if (token.value == "WIDTHS") {
                // One more width than there are columns is allowed: a grid with COLUMNS 3 takes up
                // to 4 widths, but only 3 headers and 3 types.
                ParseList("WIDTHS", cols + 1, token.line, [&] { grid.widths.push_back(ExpectDecimal("width", 500)); });
            } else if (token.value == "HEIGHTS") {
                ParseList("HEIGHTS", 2, token.line, [&] { grid.heights.push_back(ExpectDecimal("height", 400)); });
            } else if (token.value == "TYPES") {
                ParseList("TYPES", cols, token.line, [&] {
                    // The range check comes first and rejects anything outside 0..8; the test
                    // after it then drops the values in between that are not allowed.
                    const int type = ExpectInt("cell type", 0, 8);
                    if (type != 1 && type != 2 && type != 3 && type != 5 && type != 8)
                        m_lexer.Fail(token.line, "cell type " + std::to_string(type) + " is not 1, 2, 3, 5 or 8");
                    grid.cellTypes.push_back(type);
                });
            } else {
                m_lexer.Fail(token.line, "expected COLUMNS, HEADERS, WIDTHS, HEIGHTS, TYPES or END in GRID");
            }
        }
        if (grid.cols == 0)
            m_lexer.Fail(control.line, "GRID without COLUMNS");
    }

    // A quoted text, or a string id or string symbol whose text is shown.
    void ParseControlText(ScriptControl& control)
    {
        // Leaves either text or textId set, never both. The text is left in the lexer for
        // ExpectText, which also joins the pieces that follow; for an id the token is taken here.
        // A symbol must already be known, as no definition is accepted in this place.
        const Token& next = m_lexer.Peek();
        if (next.kind == TokenKind::Text) {
            control.text = ExpectText("the control");
            return;
        }
        const Token token = m_lexer.Next();
        if (token.kind == TokenKind::Number)
            control.textId = CheckId(token);
        else if (token.kind == TokenKind::Word && !IsKeyword(token.value))
            control.textId = unsigned(LookupSymbol(token, false));
        else
            m_lexer.Fail(token.line, "expected the text of the control");
    }

    // ", x, y, cx, cy" (the first comma only after an id).
    void ParseRect(const std::string& what, int& x, int& y, int& cx, int& cy, bool idBefore)
    {
        // A comma is read in both cases; idBefore only chooses how the fault names what stands in
        // front of it. Positions may be negative, but width and height start at 0.
        ExpectComma(idBefore ? "the id of the " + what : "the control id");
        x = ExpectInt("x", -32768, 32767);
        ExpectComma("x");
        y = ExpectInt("y", -32768, 32767);
        ExpectComma("y");
        cx = ExpectInt("width", 0, 32767);
        ExpectComma("the width");
        cy = ExpectInt("height", 0, 32767);
    }

    // Declared first, and built from the text and file name that the constructor gets; all reading
    // and all faults of the parser go through it.
    Lexer m_lexer;
    const ScriptFileLoader& m_loader;
    const ScriptSymbols& m_imported;
    // Filled block by block and handed out by Parse only when the whole script has been read, so a
    // fault leaves the caller with no partial result.
    ResourceScript m_script;
    std::map<unsigned, int> m_stringLines;  // string id -> line of its entry
    std::map<unsigned, int> m_menuLines;    // menu id -> line of its block, and so on
    std::map<unsigned, int> m_accelLines;
    std::map<unsigned, int> m_toolBarLines;
    std::map<unsigned, int> m_dialogLines;
    std::map<unsigned, int> m_bitmapLines;
    std::map<unsigned, int> m_cursorLines;
    // Holds the same names as m_script.symbols and exists for the line numbers, which the finished
    // script does not carry for symbols.
    std::map<std::string, int, std::less<>> m_symbolLines; // symbol -> line of its definition
};

} // namespace

// The temporary Parser lives until the end of the return statement, so the references it keeps to
// the arguments stay valid while it works. The result owns its strings and bytes, and the text may
// be released afterwards.
ResourceScript ParseResourceScript(std::string_view text, const std::string& fileName, const ScriptFileLoader& loader,
                                   const ScriptSymbols& imported)
{
    return Parser(text, fileName, loader, imported).Parse();
}
