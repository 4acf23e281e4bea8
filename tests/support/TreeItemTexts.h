#pragma once
// The texts of a tree as the user reads it: the item and its siblings with
// their descendants, depth first, indented by two blanks per level.

#include "framework/tree/TreeItemRef.h"

#include <string>
#include <vector>

inline void AppendTreeItemTexts(std::vector<std::string>& rTexts, const CTreeItemRef& item, int nLevel)
{
    for (CTreeItemRef at = item; !at.IsNull(); at = at.GetNextSibling()) {
        rTexts.push_back(std::string(std::size_t(2 * nLevel), ' ') + static_cast<const char*>(at.GetText()));
        AppendTreeItemTexts(rTexts, at.GetChild(), nLevel + 1);
    }
}

inline std::vector<std::string> TreeItemTexts(const CTreeItemRef& first)
{
    std::vector<std::string> texts;
    AppendTreeItemTexts(texts, first, 0);
    return texts;
}
