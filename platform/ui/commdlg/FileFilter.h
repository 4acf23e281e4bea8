#pragma once
// The filter string of the file dialogs: pairs of a description and its
// patterns, each part ended by '|', the whole ended by "||":
// "Prosjekt (*.vqb)|*.vqb|Alle filer (*.*)|*.*||". Patterns of one entry
// are separated by ';'.

#include "platform/core/String.h"

#include <vector>

struct CFileFilter {
    CString description;
    std::vector<CString> patterns;
};

// The entries of a filter string in order. An empty part ends the string
// ("||"), as does its end without the final "||"; an entry whose patterns
// are all blank is left out. A null or empty string has no entries.
std::vector<CFileFilter> ParseFileFilter(const char* pszFilter);

