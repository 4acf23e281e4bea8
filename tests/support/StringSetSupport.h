#pragma once
// The string ids that two resource modules both define: within what one
// program loads, an id defined twice means one set hides the other's text.

#include "platform/core/ResourceModule.h"

#include <algorithm>
#include <iterator>
#include <vector>

// The ids that both sets define (their tables are sorted by id).
inline std::vector<UINT> SharedStringIds(const CResourceModule& a, const CResourceModule& b)
{
    std::vector<UINT> first, second, shared;
    for (std::size_t i = 0; i < a.m_nStrings; ++i)
        first.push_back(a.m_strings[i].id);
    for (std::size_t i = 0; i < b.m_nStrings; ++i)
        second.push_back(b.m_strings[i].id);
    std::set_intersection(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(shared));
    return shared;
}
