/*
 * Keeps a text per key in a map and the keys' order of arrival in a vector. The two must change
 * together: each key of m_texts stands exactly once in m_keys, whose positions are the list's
 * positions.
 */
#include "framework/forms/QvStringMap.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CQvStringMap, CObject)

BOOL CQvStringMap::TextsEqual(const CString& a, const char* b) const
{
    if (m_nComparison == 1)
        return std::strcmp(a.c_str(), b) == 0;
    return std::strcoll(a.c_str(), b) == 0;
}

void CQvStringMap::SetAt(WORD wKey, const char* pszText)
{
    // A null text is stored as an empty one.
    const char* text = pszText ? pszText : "";
    const auto it = m_texts.find(wKey);
    if (it != m_texts.end()) {
        // Returns before m_bChanged is set; texts that collate as equal count as the same, and the
        // old one stays.
        if (TextsEqual(it->second, text))
            return;
        it->second = text;
    } else {
        m_texts.emplace(wKey, CString(text));
        m_keys.push_back(wKey);
    }
    m_bChanged = TRUE;
}

int CQvStringMap::IndexOfKey(WORD wKey) const
{
    const auto it = std::find(m_keys.begin(), m_keys.end(), wKey);
    return it == m_keys.end() ? kNotFound : int(it - m_keys.begin());
}

int CQvStringMap::KeyOfText(const char* pszText) const
{
    if (!pszText)
        return kNotFound;
    // Runs in ascending key order, not list order: if keys 5 and 2 were added in that order with
    // equal texts, 2 is found.
    for (const auto& [wKey, text] : m_texts)
        if (TextsEqual(text, pszText))
            return wKey;
    return kNotFound;
}

CString CQvStringMap::GetText(WORD wKey) const
{
    const auto it = m_texts.find(wKey);
    // An unknown key and a key with an empty text look alike here; IndexOfKey tells them apart.
    return it == m_texts.end() ? CString() : it->second;
}

CString CQvStringMap::GetTextAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? GetText(m_keys[std::size_t(nIndex)]) : CString();
}

int CQvStringMap::GetKeyAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? int(m_keys[std::size_t(nIndex)]) : kNotFound;
}

void CQvStringMap::RemoveAll()
{
    m_texts.clear();
    m_keys.clear();
    m_bChanged = TRUE;
}
