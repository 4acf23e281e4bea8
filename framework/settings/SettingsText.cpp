/*
 * Converts settings text to numbers and cuts it into pieces, independently of the process locale.
 * ScanInteger does the digit work; ParseWholeInteger adds the tests for full use and range, and
 * ClampToLong narrows a result to 32 bits.
 */
#include "framework/settings/SettingsText.h"

#include "platform/core/CLocale.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace SettingsText {
namespace {

bool IsCSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    // Above any base up to 36, so such a character ends the digit loop.
    return 99;
}


} // namespace

LONGLONG ScanInteger(std::string_view text, int base, std::size_t* pUsed)
{
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // The prefix counts only with a hex digit behind it: "0xg" reads as 0 with one character used.
    auto hexPrefix = [&] {
        return i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')
               && DigitValue(text[i + 2]) < 16;
    };
    if ((base == 0 || base == 16) && hexPrefix()) {
        i += 2;
        base = 16;
    } else if (base == 0) {
        base = i < text.size() && text[i] == '0' ? 8 : 10;
    }
    // The negative side reaches one further, to 2^63.
    const unsigned long long limit = negative ? 1ull << 63 : (1ull << 63) - 1;
    unsigned long long magnitude = 0;
    const std::size_t first = i;
    for (; i < text.size() && DigitValue(text[i]) < base; ++i) {
        const unsigned d = unsigned(DigitValue(text[i]));
        // Compares by division before multiplying, so nothing wraps; once at the limit, further
        // digits leave it there.
        magnitude = magnitude > (limit - d) / unsigned(base) ? limit : magnitude * unsigned(base) + d;
    }
    if (pUsed)
        *pUsed = i == first ? 0 : i;
    if (i == first)
        return 0;
    // 2^63 has no positive LONGLONG to negate, hence its own case.
    return negative ? (magnitude == 1ull << 63 ? LLONG_MIN : -LONGLONG(magnitude)) : LONGLONG(magnitude);
}

LONG ClampToLong(LONGLONG value)
{
    return LONG(std::clamp<LONGLONG>(value, INT32_MIN, INT32_MAX));
}

// Leading white space is accepted, trailing is not: " 12" passes, "12 " fails. On failure value is
// left unchanged.
bool ParseWholeInteger(std::string_view piece, LONGLONG nMin, LONGLONG nMax, LONGLONG& value, int base)
{
    std::size_t used = 0;
    const LONGLONG v = ScanInteger(piece, base, &used);
    if (used == 0 || used != piece.size() || v < nMin || v > nMax)
        return false;
    value = v;
    return true;
}

double ScanDouble(std::string_view text)
{
    // strtod_l needs a terminator, which a string_view need not have.
    const std::string copy(text);
    const double value = ::strtod_l(copy.c_str(), nullptr, QvCLocale());
    return std::isfinite(value) ? value : 0.0;
}

// "a,,b," split at "," gives "a" and "b". The pieces point into text, which must outlive them.
std::vector<std::string_view> SplitPieces(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace SettingsText
