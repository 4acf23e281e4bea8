#pragma once
// CLocaleIntlSource: the country settings of the user's locale (the
// LC_ALL, LC_NUMERIC, LC_TIME and LANG variables of the environment), put
// into the Windows form of the "Intl" entries. The locale's strftime
// patterns become d/M/y date pictures; its time pattern gives the clock,
// the leading zero and the time separator. A locale that cannot be loaded
// counts as the C locale.

#include "platform/core/FixedIntlSource.h"

class CLocaleIntlSource : public CIntlSource {
public:
    // What a locale tells, as the C library gives it.
    struct Parts {
        const char* decimal = ".";
        const char* thousands = "";
        const char* dateFormat = "%m/%d/%y";       // D_FMT
        const char* timeFormat = "%H:%M:%S";       // T_FMT
        const char* timeFormatAmPm = "%I:%M:%S %p"; // T_FMT_AMPM
        const char* am = "AM";
        const char* pm = "PM";
    };

    // Reads the user's locale.
    CLocaleIntlSource();
    // Uses the given parts (UTF-8 texts).
    explicit CLocaleIntlSource(const Parts& parts);

    BOOL GetValue(const char* pszKey, CString& rValue) const override;

    // The source of the user's locale, read once.
    static const CLocaleIntlSource& User();
    // Whether the environment names a locale of the system for dates or
    // numbers other than the C (POSIX) locale, which stands for no country
    // at all.
    static BOOL HasUserLocale();

    // A short date picture from a strftime date pattern: numeric day and
    // month in the pattern's order; a pattern with names or pieces missing
    // gives its order joined by its first separator.
    static CString ShortDateFromStrftime(const char* pszPattern);
    // A long date picture (with the month's name) in the pattern's order.
    static CString LongDateFromStrftime(const char* pszPattern);

private:
    void Build(const Parts& parts);

    CFixedIntlSource m_table;
};
