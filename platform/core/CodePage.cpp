/*
 * Converts text between UTF-8 and Windows-1252 by way of single code points. Each whole-text
 * conversion decodes one character, then encodes its code point in the other form. Malformed UTF-8
 * becomes U+FFFD, which the code page lacks, so it ends as '?' there. No state is kept between
 * calls.
 */
#include "platform/core/CodePage.h"

namespace CodePage {
namespace {

// Indexed by byte minus 0x80. Both directions read this one table, which keeps them inverse to
// each other.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kReplacement = 0xFFFD;

} // namespace

// i must be below s.size() on entry. For E2 82 AC the lead byte gives 2, then 0x82, then 0x20AC,
// and i moves by 3.
char32_t DecodeUtf8(std::string_view s, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int extra;
    char32_t cp;
    char32_t minimum;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // i + extra is the index of the last byte needed, so reaching the size already means a cut
    // sequence.
    if (i + std::size_t(extra) >= s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + std::size_t(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms (C0 AF would give 0x2F, below the minimum 0x80), surrogates and
    // values past the Unicode range.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += std::size_t(extra) + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = kReplacement;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

bool IsValidUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        const char32_t cp = DecodeUtf8(s, i);
        // A genuine U+FFFD in the text takes three bytes, while a malformed sequence advances only
        // one; that tells them apart.
        if (cp == kReplacement && !(i - start == 3 && s.substr(start, 3) == "\xEF\xBF\xBD"))
            return false;
    }
    return true;
}

int ToCp1252Byte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return int(cp);
    // Code points 0x80 to 0x9F also come here: U+0081 is found at index 1, but U+0080 is not in
    // the table and gives -1.
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == cp)
            return 0x80 + k;
    return -1;
}

char32_t FromCp1252Byte(unsigned char b)
{
    return (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char32_t(b);
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    // Each step consumes at least one byte and adds exactly one, so the output never outgrows
    // this.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const int b = ToCp1252Byte(DecodeUtf8(utf8, i));
        out += b >= 0 ? char(b) : '?';
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252)
{
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 4);
    for (char c : cp1252)
        AppendUtf8(out, FromCp1252Byte(static_cast<unsigned char>(c)));
    return out;
}

} // namespace CodePage
