#pragma once
// CIntlSource: where the country settings come from. It answers the entries
// that Windows keeps in the profile section "Intl" (iTime, iTLZero, sTime,
// sThousand, sDecimal, s1159, s2359, sShortDate, sLongDate), as text in
// their Windows form: date formats as d/M/y pictures, "1" for the 24-hour
// clock and so on. The program reads the user's locale; tests install a
// fixed table.

#include "platform/core/String.h"

class CIntlSource {
public:
    virtual ~CIntlSource() = default;

    // The entry's text; FALSE when the source has no such entry (the reader
    // then keeps its default).
    virtual BOOL GetValue(const char* pszKey, CString& rValue) const = 0;

protected:
    CIntlSource() = default;
    CIntlSource(const CIntlSource&) = default;
    CIntlSource& operator=(const CIntlSource&) = default;
};
