/*
 * Translates strftime patterns and the C library's locale texts into a table of "Intl" entries,
 * from which GetValue then answers. A pattern is first cut into Tokens, and the date pictures, the
 * field order and the clock settings are all read from that list, not from the raw text. Both
 * constructors end in Build, which fills the table. The static pattern functions need no object,
 * and HasUserLocale looks only at the environment and the system's locales.
 */
#include "platform/core/LocaleIntlSource.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <string>
#include <vector>

namespace {

// One piece of a strftime pattern: a conversion or literal text.
struct Token {
    char conv = 0;      // 0 for literal text
    bool noPad = false; // the '-' or '_' flag
    // The '0' flag; it matters for conversions that pad with a blank by default, such as %e and
    // %k.
    bool zeroPad = false;
    std::string literal;
};

constexpr const char* kTwelveHourPattern = "%I:%M:%S %p";

// Appends the pieces of pattern to out and expands the composite conversions in place, so "%D"
// arrives as m, "/", d, "/", y. Conversions it does not know are kept as tokens for the callers to
// judge.
void Tokenize(std::string_view pattern, std::string_view ampm, int depth, std::vector<Token>& out)
{
    auto addLiteral = [&](std::string_view text) {
        // Text joins a literal that already stands last, even across the edge of an expansion, so
        // two literal tokens never stand side by side. Build relies on this when it looks for the
        // separator in the one token after the hour.
        if (out.empty() || out.back().conv != 0)
            out.push_back(Token{});
        out.back().literal += text;
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            addLiteral(pattern.substr(i, 1));
            continue;
        }
        Token token;
        ++i;
        while (i < pattern.size() && std::string_view("-_0^#").find(pattern[i]) != std::string_view::npos) {
            token.noPad |= pattern[i] == '-' || pattern[i] == '_';
            token.zeroPad |= pattern[i] == '0';
            ++i;
        }
        // Field widths and the E and O modifiers do not affect a picture: "%Ey" counts as "%y".
        while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9')
            ++i;
        if (i < pattern.size() && (pattern[i] == 'E' || pattern[i] == 'O'))
            ++i;
        // A pattern that ends inside a conversion loses that unfinished piece.
        if (i >= pattern.size())
            break;
        const char conv = pattern[i];
        // Composite conversions; the depth bound stops a pattern that names itself.
        const char* expansion = nullptr;
        switch (conv) {
        case 'T': expansion = "%H:%M:%S"; break;
        case 'R': expansion = "%H:%M"; break;
        case 'D': expansion = "%m/%d/%y"; break;
        case 'F': expansion = "%Y-%m-%d"; break;
        // Only a %r in the outer pattern takes the locale's own 12-hour pattern. Inside that
        // pattern, or when it is empty, %r means the fixed one, so the locale's pattern is never
        // expanded within itself.
        case 'r': expansion = depth == 0 && !ampm.empty() ? nullptr : kTwelveHourPattern; break;
        default: break;
        }
        if (conv == 'r' && !expansion) {
            Tokenize(ampm, ampm, depth + 1, out);
        } else if (expansion) {
            // The longest chain is %r, a composite inside the 12-hour pattern, then its plain
            // fields at depth 2, so the bound cuts nothing from it.
            if (depth < 2)
                Tokenize(expansion, ampm, depth + 1, out);
        } else if (conv == '%') {
            addLiteral("%");
        } else if (conv == 'n' || conv == 't') {
            addLiteral(" ");
        } else {
            token.conv = conv;
            out.push_back(token);
        }
    }
}

// A null pattern counts as an empty one and gives no tokens.
std::vector<Token> Tokenize(const char* pattern, const char* ampm = "")
{
    std::vector<Token> tokens;
    Tokenize(pattern ? pattern : "", ampm ? ampm : "", 0, tokens);
    return tokens;
}

// The date field of a conversion: 'd' day, 'M' month, 'y' year, 0 none.
char DateField(char conv)
{
    switch (conv) {
    case 'd': case 'e': return 'd';
    case 'm': case 'b': case 'h': case 'B': return 'M';
    case 'y': case 'Y': case 'g': case 'G': return 'y';
    default: return 0;
    }
}

// Leaves out b, h and B, the month names that DateField accepts as a month.
bool IsNumericDateConv(char conv)
{
    return std::string_view("demyYgG").find(conv) != std::string_view::npos;
}

// The order of day, month and year in a pattern, completed with the
// missing ones in the order d, M, y.
std::string FieldOrder(const std::vector<Token>& tokens)
{
    // A repeated field keeps its first place. "%m/%d" gives "Mdy", the missing year being added at
    // the end.
    std::string order;
    for (const Token& t : tokens)
        if (const char f = DateField(t.conv); f && order.find(f) == std::string::npos)
            order += f;
    for (const char f : std::string_view("dMy"))
        if (order.find(f) == std::string::npos)
            order += f;
    return order;
}

// A pattern without any year counts as four-digit; the answer is false only when y or g occurs and
// neither Y nor G does.
bool HasFourDigitYear(const std::vector<Token>& tokens)
{
    for (const Token& t : tokens)
        if (t.conv == 'Y' || t.conv == 'G')
            return true;
    return !std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.conv == 'y' || t.conv == 'g'; });
}

// A literal of a picture: separators stay, anything with letters is quoted.
std::string PictureLiteral(const std::string& text)
{
    // Quote marks are dropped because they would end the quoted part early. The text " de "
    // becomes "' de '", while "/" stays as it is.
    std::string clean;
    bool hasLetters = false;
    for (const char c : text) {
        if (c == '\'' || c == '"')
            continue;
        hasLetters |= (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        clean += c;
    }
    return hasLetters ? "'" + clean + "'" : clean;
}

// The first separator character between the date fields, '.' when none.
char FirstSeparator(const std::vector<Token>& tokens)
{
    // Blanks do not count, so "%d %b %Y" answers '.', and "%d-%b-%Y" answers '-'. Bytes of UTF-8
    // sequences fall outside the tested range whether char is signed or not.
    for (const Token& t : tokens)
        for (const char c : t.literal)
            if (c != ' ' && c > 0x20 && c < 0x7F && !std::isalnum(static_cast<unsigned char>(c)))
                return c;
    return '.';
}

CString BlankLike(const CString& text)
{
    // No-break, narrow no-break and thin spaces group digits as a blank does.
    CString t = text;
    t.Replace("\xC2\xA0", " ");
    t.Replace("\xE2\x80\xAF", " ");
    t.Replace("\xE2\x80\x89", " ");
    return t;
}

} // namespace

// Works in two ways. When day, month and year each occur once as numbers and no other conversion
// is present, the pattern is carried over piece by piece: "%d.%m.%Y" gives "dd.MM.yyyy". Otherwise
// only the order, the first separator and the year's width are kept: "%a %d-%b-%Y" gives
// "dd-MM-yyyy".
CString CLocaleIntlSource::ShortDateFromStrftime(const char* pszPattern)
{
    const std::vector<Token> tokens = Tokenize(pszPattern);
    int numeric = 0;
    std::string seen;
    bool plain = true;
    for (const Token& t : tokens) {
        if (t.conv == 0)
            continue;
        const char f = DateField(t.conv);
        // A weekday, a month name or a second use of the same field rules out the piecewise way.
        if (!f || !IsNumericDateConv(t.conv) || seen.find(f) != std::string::npos)
            plain = false;
        else
            ++numeric, seen += f;
    }
    std::string picture;
    if (plain && numeric == 3) {
        for (const Token& t : tokens) {
            switch (t.conv) {
            case 0: picture += PictureLiteral(t.literal); break;
            // strftime pads %d and %m with a zero unless told not to, but %e with a blank unless
            // told to. So "%-d" and "%e" both give "d", and "%0e" gives "dd".
            case 'd': picture += t.noPad ? "d" : "dd"; break;
            case 'e': picture += t.zeroPad ? "dd" : "d"; break;
            case 'm': picture += t.noPad ? "M" : "MM"; break;
            case 'y': case 'g': picture += "yy"; break;
            default: picture += "yyyy"; break;
            }
        }
        return CString(picture);
    }
    const char sep = FirstSeparator(tokens);
    const bool fourDigits = HasFourDigitYear(tokens);
    for (const char f : FieldOrder(tokens)) {
        if (!picture.empty())
            picture += sep;
        picture += f == 'd' ? "dd" : f == 'M' ? "MM" : fourDigits ? "yyyy" : "yy";
    }
    return CString(picture);
}

CString CLocaleIntlSource::LongDateFromStrftime(const char* pszPattern)
{
    // Only two orders have pictures of their own; the other orders put the day first. "%m/%d/%y"
    // gives "MMMM d, yyyy".
    const std::string order = FieldOrder(Tokenize(pszPattern));
    if (order == "Mdy")
        return "MMMM d, yyyy";
    if (order == "yMd")
        return "yyyy MMMM d";
    return "d. MMMM yyyy";
}

CLocaleIntlSource::CLocaleIntlSource()
{
    // The empty name makes newlocale read the environment. The result is a separate object, so the
    // locale of the process stays as it was.
    locale_t loc = ::newlocale(LC_CTYPE_MASK | LC_NUMERIC_MASK | LC_TIME_MASK, "", locale_t(nullptr));
    if (!loc)
        loc = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // If even the C locale cannot be had, the defaults of Parts stand in for it.
    if (!loc) {
        Build(Parts{});
        return;
    }
    // The locale's texts in UTF-8 (a locale in a legacy code set reads as
    // Windows-1252, near enough for separators and clock suffixes).
    auto text = [loc](nl_item item) { return CString::FromTextFileBytes(::nl_langinfo_l(item, loc)); };
    // The texts must be read before freelocale, since the pointers from nl_langinfo_l may not
    // outlive the locale.
    const CString decimal = text(RADIXCHAR), thousands = text(THOUSEP), dateFormat = text(D_FMT),
                  timeFormat = text(T_FMT), ampm = text(T_FMT_AMPM), am = text(AM_STR), pm = text(PM_STR);
    ::freelocale(loc);
    // Parts holds bare pointers, so the strings above must live until Build returns.
    Parts parts;
    parts.decimal = decimal;
    parts.thousands = thousands;
    parts.dateFormat = dateFormat;
    parts.timeFormat = timeFormat;
    parts.timeFormatAmPm = ampm;
    parts.am = am;
    parts.pm = pm;
    Build(parts);
}

CLocaleIntlSource::CLocaleIntlSource(const Parts& parts)
{
    Build(parts);
}

// Fills all nine entries, so a later GetValue does not depend on the locale. A time pattern
// "%I:%M:%S %p" gives iTime "0", iTLZero "1" and sTime ":", together with the two suffixes.
void CLocaleIntlSource::Build(const Parts& parts)
{
    const CString decimal(parts.decimal);
    // The decimal sign must be one plain character.
    m_table.SetValue("sDecimal", decimal.GetLength() == 1 && static_cast<unsigned char>(decimal[0]) < 0x80
                                     ? decimal.c_str() : ".");
    m_table.SetValue("sThousand", BlankLike(CString(parts.thousands)));
    m_table.SetValue("sShortDate", ShortDateFromStrftime(parts.dateFormat));
    m_table.SetValue("sLongDate", LongDateFromStrftime(parts.dateFormat));

    const std::vector<Token> tokens = Tokenize(parts.timeFormat, parts.timeFormatAmPm);
    // These values stand when the pattern has no hour: 24-hour clock, leading zero, colon.
    bool twelve = false, leadingZero = true;
    char sep = ':';
    const auto hour = std::find_if(tokens.begin(), tokens.end(), [](const Token& t) {
        return t.conv == 'H' || t.conv == 'k' || t.conv == 'I' || t.conv == 'l';
    });
    if (hour != tokens.end()) {
        twelve = hour->conv == 'I' || hour->conv == 'l';
        leadingZero = (hour->conv == 'H' || hour->conv == 'I') ? !hour->noPad : hour->zeroPad;
        const auto next = hour + 1;
        if (next != tokens.end() && next->conv == 0) {
            // Only the first character that is not a blank decides. "%H.%M" gives '.', while
            // "%Hh%M" keeps ':' because a letter is no separator.
            for (const char c : next->literal) {
                if (c == ' ')
                    continue;
                if (c > 0x20 && c < 0x7F && !std::isalnum(static_cast<unsigned char>(c)))
                    sep = c;
                break;
            }
        }
    }
    m_table.SetValue("iTime", twelve ? "0" : "1");
    m_table.SetValue("iTLZero", leadingZero ? "1" : "0");
    m_table.SetValue("sTime", CString(sep, 1));
    // A 24-hour pattern shows no suffix, whatever the locale names them.
    m_table.SetValue("s1159", twelve ? parts.am : "");
    m_table.SetValue("s2359", twelve ? parts.pm : "");
}

BOOL CLocaleIntlSource::GetValue(const char* pszKey, CString& rValue) const
{
    return m_table.GetValue(pszKey, rValue);
}

BOOL CLocaleIntlSource::HasUserLocale()
{
    // The name that rules a category: LC_ALL, then the category's own
    // variable, then LANG.
    const auto named = [](const char* pszCategory) -> std::string {
        // A variable that is set but empty counts as not set, and the search goes on to the next
        // name.
        for (const char* name : {"LC_ALL", pszCategory, "LANG"})
            if (const char* value = std::getenv(name); value && *value)
                return value;
        return std::string();
    };
    for (const char* category : {"LC_TIME", "LC_NUMERIC"}) {
        const std::string name = named(category);
        // Names such as "C.UTF-8" differ from C only in the character set, so they count as C too.
        if (name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0)
            continue;
        // A name counts only if the system can load it. One category with such a name is enough.
        if (locale_t loc = ::newlocale(LC_ALL_MASK, name.c_str(), locale_t(nullptr))) {
            ::freelocale(loc);
            return TRUE;
        }
    }
    return FALSE;
}

const CLocaleIntlSource& CLocaleIntlSource::User()
{
    // Built at the first call and kept, so later changes to the environment have no effect.
    static const CLocaleIntlSource source;
    return source;
}
