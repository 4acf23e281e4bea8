#pragma once
// CQvCountrySettings: numbers, dates and times to text and typed numbers,
// dates and times back to values, after the country settings (decimal
// sign, thousands separator, clock, date pictures). The settings come from
// a CIntlSource in place of the Windows section "Intl": the user's locale
// (Norwegian, the programs' language, when the system names none) unless
// another source is set. Parses never throw; they answer a code,
// also kept as the last result.

#include "framework/settings/QvDateFmtElement.h"
#include "platform/core/IntlSource.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"

#include <string_view>

class CQvCountrySettings : public CObject {
    DECLARE_DYNAMIC(CQvCountrySettings)
public:
    // Parse results.
    enum {
        parseOk = 0,
        parseEmpty = 1,    // empty or blanks only
        parseNoDigits = 2, // a sign (or a field) without digits
        parseBadChar = 3,  // a character that does not belong
        parseTooLarge = 9, // the largest value of the type, signed
        parseTooSmall = 10 // the smallest normal value of the type, signed
    };
    // Formatting works in buffers of this size; longer results are cut.
    static constexpr int kBufferSize = 100;

    // Reads the settings from the system's source.
    CQvCountrySettings();
    // The user's locale; without one (the C or POSIX locale) the
    // Norwegian settings, as the programs speak Norwegian.
    static const CIntlSource& SystemSource();
    explicit CQvCountrySettings(const CIntlSource& source);
    CQvCountrySettings(const CQvCountrySettings&) = delete;
    CQvCountrySettings& operator=(const CQvCountrySettings&) = delete;

    // Reads every setting again from the source; a section name other than
    // "Intl" (case ignored) changes nothing and answers FALSE.
    BOOL ReadIntlSettings(const char* pszSection = nullptr);
    // The source later reads use (it must outlive its use); answers the old one.
    const CIntlSource& SetSource(const CIntlSource& source);
    const CIntlSource& GetSource() const { return *m_pSource; }

    static void ParseDateFormat(CQvDateFmtList& list, const char* pszFormat);
    void FormatDate(const CTime& time, CString& rText, const CQvDateFmtList& format) const;
    void FormatTime(const CTime& time, CString& rText) const;

    // Without a format: the digits, nDecimals zeros after the local decimal
    // sign. A format must hold one conversion that fits the value's type,
    // else the value is formatted as without one.
    void FormatInt(int nValue, CString& rText, const char* pszFormat = nullptr, BOOL bThousands = FALSE,
                   int nDecimals = 0) const;
    void FormatLong(LONG nValue, CString& rText, const char* pszFormat = nullptr, BOOL bThousands = FALSE,
                    int nDecimals = 0) const;
    void FormatFloat(float fValue, CString& rText, const char* pszFormat = nullptr, BOOL bThousands = FALSE,
                     int nDecimals = 2) const;
    void FormatDouble(double dValue, CString& rText, const char* pszFormat = nullptr, BOOL bThousands = FALSE,
                      int nDecimals = 2) const;

    // Groups the integer digits of a number text by three.
    void InsertThousandsSeparators(char* pBuffer, int nSize) const;
    // Appends a point and n zeros, fewer when the buffer is too small.
    static void AppendDecimalZeros(char* pBuffer, int nSize, int n);
    // bToLocal: the last point becomes the local decimal sign; else the
    // last local decimal sign becomes a point.
    void SwapDecimalSign(char* pBuffer, BOOL bToLocal) const;

    int ParseInt(const char* pszText, int& rValue);
    int ParseLong(const char* pszText, LONG& rValue);
    int ParseFloat(const char* pszText, float& rValue);
    int ParseNumber(const char* pszText, double& rValue);

    // A date typed after the short date picture: day, month and year in its
    // order, parted by its separators; a year of one or two digits lies in
    // 1970-2069. The time of day is midnight. rTime is set only on success.
    int ParseDate(const char* pszText, CTime& rTime);
    // A time typed as hours, minutes and optional seconds parted by the
    // time separator, with the morning or afternoon suffix on the 12-hour
    // clock. The date of rTime stays.
    int ParseTime(const char* pszText, CTime& rTime);
    int ParseTimeOfDay(const char* pszText, int& rHour, int& rMinute, int& rSecond);
    // A date, optionally followed by blanks and a time.
    int ParseDateTime(const char* pszText, CTime& rTime);
    // Characters that date and time entries accept.
    BOOL IsDateInputChar(char ch) const;
    BOOL IsTimeInputChar(char ch) const;

    int m_nLastResult = parseOk;
    int m_nTime = 1;   // 0: 12-hour clock
    int m_nTLZero = 1; // leading zeros in times
    char m_cTime = 0;  // time separator, 0 for none
    char m_cThousand = 0;
    char m_cDecimal = 0;
    CString m_s1159; // morning suffix
    CString m_s2359; // afternoon suffix
    CQvDateFmtList m_ShortDate;
    CQvDateFmtList m_LongDate;

private:
    int Remember(int nCode) { return m_nLastResult = nCode; }
    // The formatted text cut to the buffer, the decimal sign made local
    // when asked, then the thousands separators when asked.
    void Finish(const CString& text, CString& rText, bool bSwap, bool bThousands) const;
    std::string DateSeparators() const;
    int ParseDateFields(std::string_view text, int& rYear, int& rMonth, int& rDay) const;
    int ParseTimeFields(std::string_view text, int& rHour, int& rMinute, int& rSecond) const;

    const CIntlSource* m_pSource;
};

// The one country settings object of the program.
CQvCountrySettings& QvCountrySettings();
