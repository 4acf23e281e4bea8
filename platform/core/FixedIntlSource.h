#pragma once
// CFixedIntlSource: country settings from a fixed table of entries, for
// tests and for a program that must not follow the user's locale.

#include "platform/core/IntlSource.h"

#include <initializer_list>
#include <utility>
#include <vector>

class CFixedIntlSource : public CIntlSource {
public:
    CFixedIntlSource() = default;
    CFixedIntlSource(std::initializer_list<std::pair<const char*, const char*>> entries);

    BOOL GetValue(const char* pszKey, CString& rValue) const override;
    // Adds or replaces an entry (names compare without regard to case).
    void SetValue(const char* pszKey, const char* pszValue);

    // Norwegian: decimal comma, blank thousands separator, "dd.MM.yyyy",
    // 24-hour clock with ':' and leading zeros.
    static const CFixedIntlSource& Norwegian();
    // English (United States): decimal point, ',' between thousands,
    // "M/d/yyyy", 12-hour clock with "AM" and "PM".
    static const CFixedIntlSource& English();

private:
    std::vector<std::pair<CString, CString>> m_entries;
};
