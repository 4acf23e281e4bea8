#pragma once
// CQvStringMap: the keyed items of a combo or list box: a text per 16-bit
// key, listed in the order the keys were first added.

#include "platform/core/Object.h"
#include "platform/core/String.h"

#include <map>
#include <vector>

class CQvStringMap : public CObject {
    DECLARE_DYNAMIC(CQvStringMap)
public:
    static constexpr int kNotFound = int(0x80000000);

    // A new key goes to the end; an existing key keeps its place and takes
    // the text when it differs. Changed unless the text was there already.
    void SetAt(WORD wKey, const char* pszText);
    int IndexOfKey(WORD wKey) const;
    // The first key whose text compares equal; kNotFound for none.
    int KeyOfText(const char* pszText) const;
    CString GetText(WORD wKey) const;
    CString GetTextAt(int nIndex) const;
    int GetKeyAt(int nIndex) const;
    int GetCount() const { return int(m_keys.size()); }
    void RemoveAll();

    BOOL m_bChanged = FALSE;
    // 0: texts compare by the locale's collation; 1: by character codes.
    int m_nComparison = 0;

private:
    BOOL TextsEqual(const CString& a, const char* b) const;

    std::map<WORD, CString> m_texts;
    std::vector<WORD> m_keys;
};
