#pragma once
// Numbers and pieces of settings texts. Settings texts are untrusted: the
// conversions saturate instead of overflowing and never read past the text.

#include "platform/core/String.h"

#include <string_view>
#include <vector>

namespace SettingsText {

// Reads an integer as strtoll does (leading white space, a sign, digits in
// the base; base 0 takes the 0x and 0 prefixes), saturating at the 64-bit
// range; 0 when there are no digits. *pUsed gets the characters used (0
// without digits).
LONGLONG ScanInteger(std::string_view text, int base = 10, std::size_t* pUsed = nullptr);
// The value clamped into the 32-bit range.
LONG ClampToLong(LONGLONG value);
// TRUE when the whole piece is one integer of the range [nMin, nMax].
bool ParseWholeInteger(std::string_view piece, LONGLONG nMin, LONGLONG nMax, LONGLONG& value, int base = 10);
// Reads a number as strtod does in the C locale; no number, an infinite
// or a NaN result give 0.
double ScanDouble(std::string_view text);
// The non-empty pieces between any of the separator characters.
std::vector<std::string_view> SplitPieces(std::string_view text, std::string_view separators);

} // namespace SettingsText
