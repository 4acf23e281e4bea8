#pragma once
// Helpers of the profile-table tests.

#include <string>

// The piece n times: a code, name or text of a given length in characters
// ("\xC3\xA6" is one character, "\xF0\x9F\x94\xA9" another of four bytes).
inline std::string Repeated(const char* pszPiece, int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += pszPiece;
    return text;
}

// A code, name and text stored unchecked (an older file, another
// program's clipboard data), and what is wrong with them.
struct SUncheckedTexts {
    const char* pszWhat;
    std::string code;
    std::string name;
    std::string text;
};
