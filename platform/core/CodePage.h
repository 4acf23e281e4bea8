#pragma once
// UTF-8 and Windows-1252, the code page of every exchanged file.

#include <string>
#include <string_view>

namespace CodePage {

// The code point at byte index i, advancing i past it; a malformed sequence
// yields U+FFFD and advances one byte.
char32_t DecodeUtf8(std::string_view s, std::size_t& i);
void AppendUtf8(std::string& out, char32_t cp);
bool IsValidUtf8(std::string_view s);

// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
// The five unassigned bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D map to the C1
// controls of the same value, so every byte survives a round trip.
int ToCp1252Byte(char32_t cp);
char32_t FromCp1252Byte(unsigned char b);

// '?' replaces every character outside the code page.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);

} // namespace CodePage
