/*
 * Answers setting lookups from a small in-memory list instead of the system. The constructor feeds
 * its entries through SetValue, so a name occurs once however its case varies, and GetValue can
 * stop at the first hit. Two ready-made tables are shared as constant objects.
 */
#include "platform/core/FixedIntlSource.h"

#include <algorithm>

CFixedIntlSource::CFixedIntlSource(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    // When the list repeats a name, the later value replaces the earlier one.
    for (const auto& [key, value] : entries)
        SetValue(key, value);
}

BOOL CFixedIntlSource::GetValue(const char* pszKey, CString& rValue) const
{
    if (!pszKey)
        return FALSE;
    for (const auto& [key, value] : m_entries) {
        if (key.CompareNoCase(pszKey) == 0) {
            rValue = value;
            return TRUE;
        }
    }
    // rValue is left untouched when the name is unknown.
    return FALSE;
}

void CFixedIntlSource::SetValue(const char* pszKey, const char* pszValue)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const auto& e) { return e.first.CompareNoCase(pszKey) == 0; });
    if (it == m_entries.end())
        m_entries.emplace_back(CString(pszKey), CString(pszValue));
    else
        it->second = pszValue;
}

const CFixedIntlSource& CFixedIntlSource::Norwegian()
{
    // Built on the first call and kept for the rest of the program, so the returned reference may
    // be held.
    static const CFixedIntlSource source{
        {"iTime", "1"},
        {"iTLZero", "1"},
        {"sTime", ":"},
        {"sThousand", " "},
        {"sDecimal", ","},
        {"s1159", ""},
        {"s2359", ""},
        {"sShortDate", "dd.MM.yyyy"},
        {"sLongDate", "d. MMMM yyyy"},
    };
    return source;
}

const CFixedIntlSource& CFixedIntlSource::English()
{
    static const CFixedIntlSource source{
        {"iTime", "0"},
        {"iTLZero", "0"},
        {"sTime", ":"},
        {"sThousand", ","},
        {"sDecimal", "."},
        {"s1159", "AM"},
        {"s2359", "PM"},
        {"sShortDate", "M/d/yyyy"},
        {"sLongDate", "dddd, MMMM dd, yyyy"},
    };
    return source;
}
