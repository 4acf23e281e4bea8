/*
 * Turns numbers, dates and times into text and back under country settings that ReadIntlSettings
 * copies from a source into members. Numbers are mostly formatted in the C convention first;
 * Finish then puts in the local decimal sign and the thousands separators. The public parse
 * methods return a result code and hand it to Remember, while the helpers they share do not, so
 * that trial parses leave no trace. SetSource changes none of the settings in use:
 * ReadIntlSettings must be called after it. The program shares one object, reached through
 * QvCountrySettings().
 */
#include "framework/settings/QvCountrySettings.h"

#include "framework/settings/SettingsText.h"
#include "platform/core/CodePage.h"
#include "platform/core/LocaleIntlSource.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CQvCountrySettings, CObject)

namespace {

// A name is read into a buffer of 50 characters.
constexpr int kMaxNameChars = 49;
// Widths and precisions above this cannot fit the buffer anyway.
constexpr int kMaxFormatField = 99;
// Longer date and time entries are refused, not searched.
constexpr std::size_t kMaxEntryBytes = 100;

// The type a printf format's one conversion takes.
enum class ArgType { invalid, intType, longType, longLongType, doubleType, longDoubleType };

// Checks that a format holds exactly one conversion, without '*' and with
// bounded width and precision, and gives the type it takes.
ArgType CheckFormat(std::string_view format)
{
    ArgType type = ArgType::invalid;
    int conversions = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        // "%%" is plain text. A lone '%' at the end runs off the text and is refused below, where
        // the conversion letter is missing.
        if (++i < format.size() && format[i] == '%')
            continue;
        while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos)
            ++i;
        auto number = [&] {
            int n = 0;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                // Held at 100 so that a long row of digits cannot overflow. "%123d" goes 1, 12,
                // 100 and is refused as above 99.
                n = std::min(n * 10 + (format[i] - '0'), kMaxFormatField + 1);
                ++i;
            }
            return n;
        };
        if (number() > kMaxFormatField)
            return ArgType::invalid;
        if (i < format.size() && format[i] == '.') {
            // A point without digits counts as precision 0, as in printf.
            ++i;
            if (number() > kMaxFormatField)
                return ArgType::invalid;
        }
        int shorts = 0, longs = 0, longDoubles = 0;
        for (; i < format.size() && std::string_view("hlL").find(format[i]) != std::string_view::npos; ++i) {
            shorts += format[i] == 'h';
            longs += format[i] == 'l';
            longDoubles += format[i] == 'L';
        }
        // A second conversion would read an argument that the callers do not pass.
        if (i >= format.size() || ++conversions > 1)
            return ArgType::invalid;
        // 'h' and 'hh' stay with int, because a variable argument list promotes the smaller types
        // to it. '*', 's', 'n' and other letters outside the two sets end in the refusal.
        const char conv = format[i];
        // Only the length modifiers that printf defines for the conversion.
        if (std::string_view("diuoxX").find(conv) != std::string_view::npos && longDoubles == 0
            && (shorts == 0 || longs == 0) && shorts <= 2 && longs <= 2)
            type = longs == 0 ? ArgType::intType : longs == 1 ? ArgType::longType : ArgType::longLongType;
        else if (std::string_view("fFeEgGaA").find(conv) != std::string_view::npos && shorts == 0
                 && longs + longDoubles <= 1)
            type = longDoubles ? ArgType::longDoubleType : ArgType::doubleType;
        else
            return ArgType::invalid;
    }
    // A text without a conversion is refused too, so the callers use their own format instead of
    // losing the value.
    return conversions == 1 ? type : ArgType::invalid;
}

bool IsIntegerType(ArgType t)
{
    return t == ArgType::intType || t == ArgType::longType || t == ArgType::longLongType;
}

bool IsFloatingType(ArgType t)
{
    return t == ArgType::doubleType || t == ArgType::longDoubleType;
}

// The type must be the one CheckFormat gave for this same format: the variable argument is read by
// the format, so a mismatch in width would be undefined behaviour.
CString FormatInteger(long long value, const char* pszFormat, ArgType type)
{
    CString text;
    // The value widened (or, for "%i", narrowed back) to the conversion's type.
    switch (type) {
    case ArgType::intType: text.Format(pszFormat, int(value)); break;
    case ArgType::longType: text.Format(pszFormat, long(value)); break;
    default: text.Format(pszFormat, value); break;
    }
    return text;
}

CString FormatFloating(double value, const char* pszFormat, ArgType type)
{
    CString text;
    if (type == ArgType::longDoubleType)
        text.Format(pszFormat, static_cast<long double>(value));
    else
        text.Format(pszFormat, value);
    return text;
}

// The one character a setting keeps: the first character of its text. The
// blanks that group digits count as a blank, typographic apostrophes as an
// apostrophe; anything else outside ASCII cannot be kept and gives none.
char FirstChar(const CString& text)
{
    if (text.IsEmpty())
        return 0;
    std::size_t i = 0;
    const char32_t cp = CodePage::DecodeUtf8(text.view(), i);
    if (cp == 0xA0 || cp == 0x202F || cp == 0x2009 || cp == 0x2007)
        return ' ';
    if (cp == 0x2019 || cp == 0x2018 || cp == 0x02BC)
        return '\'';
    // The 0 works as "no such sign" in the rest of the class: no grouping, no decimal sign, or
    // nothing between hours and minutes.
    return cp >= 0x20 && cp < 0x7F ? char(cp) : 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Strips blanks but not tabs. The result points into the argument, whose text must outlive it.
std::string_view TrimBlanks(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void AppendTwoDigits(CString& text, int n, bool bLeadingZero)
{
    if (bLeadingZero && n < 10)
        text += '0';
    text.AppendFormat("%d", n);
}

CString LoadName(UINT nID)
{
    return AfxLoadString(nID).LeftChars(kMaxNameChars);
}

// The month must lie from 1 to 12, since it indexes the table; ParseDateFields tests that earlier
// in the same condition. The year 2000 counts as a leap year, 2100 does not.
int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// A run of date letters as an element; counts without a kind add none.
void AddRun(CQvDateFmtList& list, char letter, int count)
{
    // The kinds are computed, so they must match the numbering of CQvDateFmtElement: days 1 to 4,
    // months 5 to 8, years 9 and 10. "MMMM" gives 4 + 4 = 8, while "yyy" adds nothing.
    int kind = 0;
    switch (letter) {
    case 'd': case 'D': kind = count >= 1 && count <= 4 ? count : 0; break;
    case 'm': case 'M': kind = count >= 1 && count <= 4 ? 4 + count : 0; break;
    case 'y': case 'Y': kind = count == 2 ? 9 : count == 4 ? 10 : 0; break;
    default: break;
    }
    if (kind)
        list.emplace_back(kind);
}

bool IsDateLetter(char c)
{
    return std::string_view("dDmMyY").find(c) != std::string_view::npos;
}

// Integer digits of the largest double.
constexpr int kMaxIntegerDigits = DBL_MAX_10_EXP + 1;

// Whether the digits, read as a whole number, pass the largest double.
bool BeyondLargestDouble(std::string_view digits)
{
    // from_chars reports an error when the value is out of range. The digits may not be empty,
    // which would count as an error as well.
    double value = 0;
    return std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc();
}

// Parses a double after the country settings' rules, without keeping the
// last result. The checks follow the characters as typed, so the first
// fault found is the one told; the value is the correctly rounded
// conversion of the same digits in the C convention.
int ParseDoubleText(std::string_view s, char chDecimal, double& rValue)
{
    rValue = 0;
    s = TrimBlanks(s);
    if (s.empty())
        return CQvCountrySettings::parseEmpty;
    std::size_t i = 0;
    const bool negative = s[0] == '-';
    if (s[0] == '-' || s[0] == '+') {
        // A sign with nothing after it has its own code, apart from an empty text.
        if (s.size() == 1)
            return CQvCountrySettings::parseNoDigits;
        ++i;
    }
    const double sign = negative ? -1.0 : 1.0;
    enum class State { integer, fraction, exponent } state = State::integer;
    std::string text; // the mantissa in the C convention
    int integerDigits = 0; // significant ones
    bool mantissaDigits = false, hasExponent = false, exponentNegative = false;
    int exponent = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (state != State::exponent && IsDigit(c)) {
            // Appended before the size test, which needs this digit in the text.
            text += c;
            mantissaDigits = true;
            // Leading zeros are not counted. The costly conversion is made just at the 309th
            // significant digit, where the answer depends on the digits; one more digit is too
            // large in any case.
            if (state == State::integer && (integerDigits > 0 || c != '0')
                && (++integerDigits > kMaxIntegerDigits
                    || (integerDigits == kMaxIntegerDigits && BeyondLargestDouble(text)))) {
                rValue = sign * DBL_MAX;
                return CQvCountrySettings::parseTooLarge;
            }
        } else if (state == State::integer && chDecimal && c == chDecimal) {
            // A second decimal sign finds the state changed and ends as a bad character. Without a
            // decimal sign in the settings no fraction can be entered.
            state = State::fraction;
            text += '.';
        } else if (state != State::exponent && (c == 'e' || c == 'E')) {
            state = State::exponent;
            hasExponent = true;
            // Steps onto the sign, and the loop moves past it. "1e+" has no digits, whereas "1e"
            // passes with exponent 0 and reads as 1.
            if (i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
                exponentNegative = s[++i] == '-';
                if (i + 1 == s.size())
                    return CQvCountrySettings::parseNoDigits;
            }
        } else if (state == State::exponent && IsDigit(c)) {
            const int d = c - '0';
            // Tested before the digit is added, so the exponent stays within 308. For "e309" it is
            // 30 > (308 - 9) / 10 = 29, too large; for "e308" 30 > 30 fails and the digit is
            // taken. The exponent is judged by itself, whatever the mantissa.
            if (!exponentNegative && exponent > (DBL_MAX_10_EXP - d) / 10) {
                rValue = sign * DBL_MAX;
                return CQvCountrySettings::parseTooLarge;
            }
            // The same test against 307: "e-308" gives the smallest normal double and the code for
            // too small.
            if (exponentNegative && exponent > (-DBL_MIN_10_EXP - d) / 10) {
                rValue = sign * DBL_MIN;
                return CQvCountrySettings::parseTooSmall;
            }
            exponent = exponent * 10 + d;
        } else {
            return CQvCountrySettings::parseBadChar;
        }
    }
    if (!mantissaDigits && !hasExponent)
        return CQvCountrySettings::parseOk; // a lone decimal sign reads as 0
    // So "e3" becomes "1e3" and reads as 1000.
    if (!mantissaDigits)
        text = "1"; // an exponent alone is a power of ten
    if (hasExponent)
        text += (exponentNegative ? "e-" : "e") + std::to_string(exponent);
    // from_chars ignores the C locale, which is why the local decimal sign was replaced by a point
    // while collecting.
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
        // Out of range: past the largest double, or below the smallest
        // (denormal) one, which reads as 0.
        if (!exponentNegative) {
            rValue = sign * DBL_MAX;
            return CQvCountrySettings::parseTooLarge;
        }
        value = 0;
    }
    // The sign was kept out of the converted text and is applied here, so "-0" gives a negative
    // zero.
    rValue = sign * value;
    return CQvCountrySettings::parseOk;
}

// A whole number of at most nMaxDigits digits.
bool ParseField(std::string_view digits, int nMaxDigits, int& rValue)
{
    // The limit on the length also keeps the sum below from overflowing. A refused field leaves
    // rValue unchanged.
    if (digits.empty() || int(digits.size()) > nMaxDigits || !std::all_of(digits.begin(), digits.end(), IsDigit))
        return false;
    rValue = 0;
    for (const char c : digits)
        rValue = rValue * 10 + (c - '0');
    return true;
}

} // namespace

CQvCountrySettings::CQvCountrySettings()
    : CQvCountrySettings(SystemSource())
{
}

const CIntlSource& CQvCountrySettings::SystemSource()
{
    // The user's locale comes first; without one the fixed Norwegian settings apply.
    if (CLocaleIntlSource::HasUserLocale())
        return CLocaleIntlSource::User();
    return CFixedIntlSource::Norwegian();
}

// The address of the source is kept, not a copy, so the source must outlive this object or be
// replaced through SetSource before it goes.
CQvCountrySettings::CQvCountrySettings(const CIntlSource& source)
    : m_pSource(&source)
{
    ReadIntlSettings();
}

const CIntlSource& CQvCountrySettings::SetSource(const CIntlSource& source)
{
    // The old source is handed back so that a caller can restore it, as CCountrySettingsScope
    // does. The members still hold the old settings at this point.
    const CIntlSource& old = *m_pSource;
    m_pSource = &source;
    return old;
}

BOOL CQvCountrySettings::ReadIntlSettings(const char* pszSection)
{
    // A null section reads the settings in any case; a section other than "Intl", compared without
    // regard to case, leaves them untouched.
    if (pszSection && CString(pszSection).CompareNoCase("Intl") != 0)
        return FALSE;
    auto text = [this](const char* key) {
        CString value;
        m_pSource->GetValue(key, value);
        return value;
    };
    auto number = [this](const char* key, int nDefault) {
        CString value;
        // The default applies when the source does not have the key, not when its text is no
        // number.
        return m_pSource->GetValue(key, value) ? SettingsText::ClampToLong(SettingsText::ScanInteger(value.view()))
                                               : nDefault;
    };
    // Compared with 0 later on: 0 means the 12-hour clock, other values the 24-hour clock.
    m_nTime = number("iTime", 1);
    m_nTLZero = number("iTLZero", 1);
    m_cTime = FirstChar(text("sTime"));
    m_cThousand = FirstChar(text("sThousand"));
    m_cDecimal = FirstChar(text("sDecimal"));
    m_s1159 = text("s1159");
    m_s2359 = text("s2359");
    // The pictures are split up once here, so formatting and parsing walk ready lists.
    ParseDateFormat(m_ShortDate, text("sShortDate"));
    ParseDateFormat(m_LongDate, text("sLongDate"));
    return TRUE;
}

void CQvCountrySettings::ParseDateFormat(CQvDateFmtList& list, const char* pszFormat)
{
    // Collects runs of one letter and the text between them. "dd.MM.yyyy" becomes two-digit day,
    // ".", two-digit month, ".", four-digit year.
    list.clear();
    char prev = 0, runLetter = 0, quoteChar = 0;
    int runCount = 0;
    bool inQuotes = false, quotesClosed = false;
    CString unquoted, quoted;
    // Text between two elements gives at most one literal: the quoted part if there is one,
    // otherwise the unquoted. The state is then cleared for the next stretch.
    auto addPending = [&] {
        if (!quoted.IsEmpty())
            list.emplace_back(CQvDateFmtElement::literal, quoted);
        else if (!unquoted.IsEmpty())
            list.emplace_back(CQvDateFmtElement::literal, unquoted);
        quoted.Empty();
        unquoted.Empty();
        inQuotes = quotesClosed = false;
    };
    for (const char* p = pszFormat ? pszFormat : ""; *p; ++p) {
        const char c = *p;
        // A change of character ends a run, and so does a change of case. The run must be stored
        // before this character is handled, or the elements would come out of order.
        if (runCount > 0 && c != prev) {
            AddRun(list, runLetter, runCount);
            runCount = 0;
            inQuotes = false;
        }
        if (c == '"' || c == '\'') {
            if (!inQuotes) {
                inQuotes = true;
                quoteChar = c;
            } else if (c != quoteChar || c == prev) {
                quoted += c;
            } else {
                inQuotes = false;
                quotesClosed = true;
            }
        } else if (IsDateLetter(c) && !inQuotes) {
            // Text waiting from before the run goes into the list first.
            if (runCount == 0)
                addPending();
            runLetter = c;
            ++runCount;
        } else if (inQuotes) {
            // Date letters land here as well while quotes are open, so "d' de 'MMMM" gives the
            // day, " de " and the month's name.
            quoted += c;
        } else if (!quotesClosed) {
            unquoted += c;
        }
        prev = c;
    }
    // The end of the picture closes a run or the waiting text; both cannot be open, since a run's
    // first letter stored the text.
    if (runCount > 0)
        AddRun(list, runLetter, runCount);
    else
        addPending();
}

void CQvCountrySettings::FormatDate(const CTime& time, CString& rText, const CQvDateFmtList& format) const
{
    rText.Empty();
    std::tm tm{};
    // A time that cannot be converted gives an empty text.
    if (!time.GetLocalTm(tm))
        return;
    // Adds a blank after the name, so the picture's own text follows that blank. A missing name
    // adds nothing.
    auto name = [&](UINT nID, int nChars) {
        const CString text = LoadName(nID);
        if (!text.IsEmpty())
            rText += (nChars > 0 ? text.LeftChars(nChars) : text) + " ";
    };
    for (const CQvDateFmtElement& e : format) {
        switch (e.m_nKind) {
        case CQvDateFmtElement::literal: rText += e.m_strText; break;
        case CQvDateFmtElement::day: rText.AppendFormat("%d", tm.tm_mday); break;
        case CQvDateFmtElement::day2: AppendTwoDigits(rText, tm.tm_mday, true); break;
        // Relies on consecutive resource numbers from Sunday on, as tm_wday counts from 0 for
        // Sunday; the months below need the same from January.
        case CQvDateFmtElement::weekdayShort: name(IDS_SUNDAY + UINT(tm.tm_wday), 2); break;
        case CQvDateFmtElement::weekdayName: name(IDS_SUNDAY + UINT(tm.tm_wday), 0); break;
        case CQvDateFmtElement::month: rText.AppendFormat("%d", tm.tm_mon + 1); break;
        case CQvDateFmtElement::month2: AppendTwoDigits(rText, tm.tm_mon + 1, true); break;
        case CQvDateFmtElement::monthShort: name(IDS_JANUARY + UINT(tm.tm_mon), 3); break;
        case CQvDateFmtElement::monthName: name(IDS_JANUARY + UINT(tm.tm_mon), 0); break;
        // tm_year counts from 1900, so 2005 is held as 105 and shows as "05".
        case CQvDateFmtElement::year2: AppendTwoDigits(rText, (tm.tm_year + 1900) % 100, true); break;
        case CQvDateFmtElement::year4: rText.AppendFormat("%d", tm.tm_year + 1900); break;
        default: break;
        }
    }
}

void CQvCountrySettings::FormatTime(const CTime& time, CString& rText) const
{
    rText.Empty();
    std::tm tm{};
    if (!time.GetLocalTm(tm))
        return;
    int hour = tm.tm_hour;
    if (m_nTime == 0) {
        // The 12-hour clock shows noon and midnight as 12.
        hour %= 12;
        if (hour == 0)
            hour = 12;
    }
    // One flag governs hours, minutes and seconds alike.
    const bool leadingZero = m_nTLZero != 0;
    AppendTwoDigits(rText, hour, leadingZero);
    if (m_cTime)
        rText += m_cTime;
    AppendTwoDigits(rText, tm.tm_min, leadingZero);
    if (m_cTime)
        rText += m_cTime;
    AppendTwoDigits(rText, tm.tm_sec, leadingZero);
    // Chosen by the unreduced hour, because hour may already be on the 12-hour clock. The suffix
    // is added under both clocks.
    rText += tm.tm_hour >= 12 ? m_s2359 : m_s1159;
}

void CQvCountrySettings::Finish(const CString& text, CString& rText, bool bSwap, bool bThousands) const
{
    std::array<char, kBufferSize> buffer{};
    // Leaves at least one zero of the cleared buffer as terminator; longer text is cut.
    const CString cut = text.Left(kBufferSize - 1);
    std::memcpy(buffer.data(), cut.c_str(), std::size_t(cut.GetLength()));
    // The swap must come before the grouping. With '.' as thousands separator, "1234567" would
    // become "1.234.567" and a later swap would take its last point for the decimal sign.
    if (bSwap)
        SwapDecimalSign(buffer.data(), TRUE);
    if (bThousands)
        InsertThousandsSeparators(buffer.data(), kBufferSize);
    rText = buffer.data();
}

void CQvCountrySettings::FormatInt(int nValue, CString& rText, const char* pszFormat, BOOL bThousands,
                                   int nDecimals) const
{
    FormatLong(LONG(nValue), rText, pszFormat, bThousands, nDecimals);
}

void CQvCountrySettings::FormatLong(LONG nValue, CString& rText, const char* pszFormat, BOOL bThousands,
                                    int nDecimals) const
{
    const ArgType type = pszFormat && *pszFormat ? CheckFormat(pszFormat) : ArgType::invalid;
    // A fitting format from the caller decides the text by itself: nDecimals is ignored and no
    // decimal sign is swapped.
    if (IsIntegerType(type)) {
        Finish(FormatInteger(nValue, pszFormat, type), rText, false, bThousands);
        return;
    }
    std::array<char, kBufferSize> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%ld", long(nValue));
    // With two decimals 1234 becomes "1234.00", and Finish then puts in the local signs.
    AppendDecimalZeros(buffer.data(), kBufferSize, nDecimals);
    Finish(buffer.data(), rText, true, bThousands);
}

void CQvCountrySettings::FormatFloat(float fValue, CString& rText, const char* pszFormat, BOOL bThousands,
                                     int nDecimals) const
{
    FormatDouble(double(fValue), rText, pszFormat, bThousands, nDecimals);
}

void CQvCountrySettings::FormatDouble(double dValue, CString& rText, const char* pszFormat, BOOL bThousands,
                                      int nDecimals) const
{
    ArgType type = pszFormat && *pszFormat ? CheckFormat(pszFormat) : ArgType::invalid;
    CString format;
    if (!IsFloatingType(type)) {
        // Builds "%.2f" for two decimals. This also replaces a caller's format that takes an
        // integer, which would misread the double.
        format.Format("%%.%if", std::clamp(nDecimals, 0, kMaxFormatField));
        type = ArgType::doubleType;
    } else {
        format = pszFormat;
    }
    // A value that shows as zero shows as zero, without a minus sign.
    CString text = FormatFloating(dValue, format, type);
    // Tried in the format in use, since that decides what shows as zero: -0.001 gives "-0.00" with
    // "%.2f" and is replaced by "0.00", but keeps its sign with "%e". Values of -1 and below need
    // no trial.
    if (std::signbit(dValue) && dValue > -1.0) {
        const CString zero = FormatFloating(0.0, format, type);
        if (FormatFloating(-dValue, format, type) == zero)
            text = zero;
    }
    Finish(text, rText, true, bThousands);
}

void CQvCountrySettings::InsertThousandsSeparators(char* pBuffer, int nSize) const
{
    if (!m_cThousand || !pBuffer || nSize <= 0)
        return;
    const std::size_t length = ::strnlen(pBuffer, std::size_t(nSize));
    if (length >= std::size_t(nSize))
        return; // not terminated inside the buffer
    // A leading sign is stepped over. A text starting with something else than a digit, such as
    // padding blanks, is left ungrouped.
    std::size_t start = 0;
    if (pBuffer[0] == '+' || pBuffer[0] == '-')
        start = 1;
    else if (!IsDigit(pBuffer[0]))
        return;
    std::size_t end = start;
    while (end < length && IsDigit(pBuffer[end]))
        ++end;
    // The integer digits end at the decimal sign; other text after them
    // (an exponent, a unit) stays as it is.
    const std::size_t digits = end - start;
    // Three digits need no separator, four need one and seven need two.
    const std::size_t separators = digits == 0 ? 0 : (digits - 1) / 3;
    // Without room for the separators and the terminating zero the number stays whole but
    // ungrouped.
    if (separators == 0 || length + separators + 1 > std::size_t(nSize))
        return;
    // Both parts are copied out first, because the grouped digits are longer and would overwrite
    // the start of the tail.
    const std::string tail(pBuffer + end, length - end);
    const std::string integer(pBuffer + start, digits);
    std::string grouped;
    for (std::size_t i = 0; i < digits; ++i) {
        // A separator goes in where the digits left are a multiple of three: for 1234567 before
        // positions 1 and 4, giving 1, 234 and 567.
        if (i > 0 && (digits - i) % 3 == 0)
            grouped += m_cThousand;
        grouped += integer[i];
    }
    std::memcpy(pBuffer + start, grouped.data(), grouped.size());
    std::memcpy(pBuffer + start + grouped.size(), tail.data(), tail.size());
    pBuffer[start + grouped.size() + tail.size()] = 0;
}

void CQvCountrySettings::AppendDecimalZeros(char* pBuffer, int nSize, int n)
{
    if (n < 1 || !pBuffer || nSize <= 0)
        return;
    const int length = int(::strnlen(pBuffer, std::size_t(nSize)));
    // The 2 is for the point and the terminating zero. In a buffer of 10 holding 6 characters, 5
    // requested zeros are cut to 10 - 6 - 2 = 2.
    if (length + n + 2 > nSize)
        n = nSize - length - 2;
    if (n < 0)
        return;
    // A plain point, which FormatLong leaves to Finish to turn into the local sign.
    pBuffer[length] = '.';
    std::memset(pBuffer + length + 1, '0', std::size_t(n));
    pBuffer[length + 1 + n] = 0;
}

void CQvCountrySettings::SwapDecimalSign(char* pBuffer, BOOL bToLocal) const
{
    if (!m_cDecimal || !pBuffer)
        return;
    const char from = bToLocal ? '.' : m_cDecimal;
    // Changes the last occurrence alone, so earlier signs of the same kind stay.
    if (char* p = std::strrchr(pBuffer, from))
        *p = bToLocal ? m_cDecimal : '.';
}

int CQvCountrySettings::ParseLong(const char* pszText, LONG& rValue)
{
    rValue = 0;
    const std::string_view text = TrimBlanks(pszText ? pszText : "");
    if (text.empty())
        return Remember(parseEmpty);
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') {
        if (text.size() == 1)
            return Remember(parseNoDigits);
        i = 1;
    }
    // The negative side reaches one further, and the value is gathered without its sign in 64
    // bits, so -2147483648 needs no special case.
    const LONGLONG limit = negative ? 2147483648LL : 2147483647LL;
    LONGLONG value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) {
            rValue = 0;
            return Remember(parseBadChar);
        }
        const int d = text[i] - '0';
        // Tested before multiplying. For 2147483648 the value so far is 214748364 and (2147483647
        // - 8) / 10 is 214748363, so it is too large; with a minus sign the bound is 214748364 and
        // it passes. Characters after the overflow are not looked at.
        if (value > (limit - d) / 10) {
            rValue = negative ? INT32_MIN : INT32_MAX;
            return Remember(parseTooLarge);
        }
        value = value * 10 + d;
    }
    rValue = LONG(negative ? -value : value);
    return Remember(parseOk);
}

int CQvCountrySettings::ParseInt(const char* pszText, int& rValue)
{
    LONG value = 0;
    // ParseLong has already remembered the code.
    const int code = ParseLong(pszText, value);
    rValue = int(value);
    return code;
}

int CQvCountrySettings::ParseNumber(const char* pszText, double& rValue)
{
    return Remember(ParseDoubleText(pszText ? pszText : "", m_cDecimal, rValue));
}

int CQvCountrySettings::ParseFloat(const char* pszText, float& rValue)
{
    double value = 0;
    // The helper is called directly instead of ParseNumber, so that the code remembered is the one
    // for float.
    int code = ParseDoubleText(pszText ? pszText : "", m_cDecimal, value);
    // Zero is a good value and is let through. A small number is raised to the smallest normal
    // float, and copysign keeps its sign even where the conversion to float gives a zero.
    if (code == parseTooSmall || (value != 0 && std::fabs(value) < FLT_MIN)) {
        rValue = std::copysign(FLT_MIN, float(value));
        code = parseTooSmall;
    } else if (value > FLT_MAX) {
        rValue = FLT_MAX;
        code = parseTooLarge;
    } else if (value < -FLT_MAX) {
        rValue = -FLT_MAX;
        code = parseTooLarge;
    } else {
        rValue = float(value);
    }
    return Remember(code);
}

std::string CQvCountrySettings::DateSeparators() const
{
    std::string separators;
    for (const CQvDateFmtElement& e : m_ShortDate) {
        if (e.m_nKind != CQvDateFmtElement::literal)
            continue;
        for (const char c : e.m_strText.view()) {
            // isalnum is undefined for negative values, which a plain char above 127 can be.
            const auto b = static_cast<unsigned char>(c);
            if (b >= 0x20 && b < 0x7F && !std::isalnum(b) && c != '\'' && c != '"'
                && separators.find(c) == std::string::npos)
                separators += c;
        }
    }
    // A picture without usable separators still lets the common ones be typed.
    return separators.empty() ? std::string("./-") : separators;
}

int CQvCountrySettings::ParseDateFields(std::string_view text, int& rYear, int& rMonth, int& rDay) const
{
    text = TrimBlanks(text);
    if (text.empty())
        return parseEmpty;
    if (text.size() > kMaxEntryBytes)
        return parseBadChar;
    // The fields' order in the short date picture, completed by d, M, y.
    std::string order;
    // The first mention of a field fixes its place: "M/d/yyyy" gives "Mdy". Weekdays are passed
    // over, and the month test needs the four month kinds to be numbered in a row.
    for (const CQvDateFmtElement& e : m_ShortDate) {
        const int k = e.m_nKind;
        const char f = (k == CQvDateFmtElement::day || k == CQvDateFmtElement::day2) ? 'd'
                       : (k >= CQvDateFmtElement::month && k <= CQvDateFmtElement::monthName) ? 'M'
                       : (k == CQvDateFmtElement::year2 || k == CQvDateFmtElement::year4) ? 'y'
                                                                                            : 0;
        if (f && order.find(f) == std::string::npos)
            order += f;
    }
    for (const char f : std::string_view("dMy"))
        if (order.find(f) == std::string::npos)
            order += f;

    const std::string separators = DateSeparators();
    std::vector<std::string_view> groups;
    std::size_t i = 0;
    // Each turn takes a group of digits and the separators after it. Several separators in a row
    // and trailing ones are accepted, so "1.2.2003." passes, but a leading one is refused.
    while (i < text.size()) {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        if (i == start)
            return parseBadChar; // a separator first, or a character that is none
        groups.push_back(text.substr(start, i - start));
        const std::size_t sepStart = i;
        while (i < text.size() && separators.find(text[i]) != std::string::npos)
            ++i;
        if (i < text.size() && i == sepStart)
            return parseBadChar;
    }
    if (groups.size() < 3)
        return parseNoDigits;
    if (groups.size() > 3)
        return parseBadChar;
    int day = 0, month = 0, year = 0;
    for (std::size_t g = 0; g < 3; ++g) {
        int& field = order[g] == 'd' ? day : order[g] == 'M' ? month : year;
        if (!ParseField(groups[g], order[g] == 'y' ? 4 : 2, field))
            return parseBadChar;
        // One or two digits are placed in a century: 69 becomes 2069 and 70 becomes 1970. Four
        // typed digits are taken as they are.
        if (order[g] == 'y' && groups[g].size() <= 2)
            field += field < 70 ? 2000 : 1900;
    }
    // Times are kept as 32-bit seconds from 1970.
    if (year < 1970 || year > 2105 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return parseBadChar;
    // The results are set together at the end, so a refused text leaves the caller's values alone.
    rYear = year;
    rMonth = month;
    rDay = day;
    return parseOk;
}

int CQvCountrySettings::ParseTimeFields(std::string_view text, int& rHour, int& rMinute, int& rSecond) const
{
    text = TrimBlanks(text);
    if (text.empty())
        return parseEmpty;
    if (text.size() > kMaxEntryBytes)
        return parseBadChar;
    int meridian = 0; // 1 morning, 2 afternoon
    // Suffixes are recognised on the 12-hour clock alone; on the 24-hour clock their letters are
    // refused below as bad characters.
    if (m_nTime == 0) {
        // The longer suffix first, in case one ends the other.
        const bool pmFirst = m_s2359.GetLength() >= m_s1159.GetLength();
        const CString* suffixes[2] = {pmFirst ? &m_s2359 : &m_s1159, pmFirst ? &m_s1159 : &m_s2359};
        for (const CString* suffix : suffixes) {
            const std::size_t n = std::size_t(suffix->GetLength());
            if (n > 0 && n <= text.size() && CString(text.substr(text.size() - n)).CompareNoCase(*suffix) == 0) {
                meridian = suffix == &m_s2359 ? 2 : 1;
                // Trimmed again, as a blank may stand between the time and its suffix.
                text = TrimBlanks(text.substr(0, text.size() - n));
                break;
            }
        }
    }
    const char separator = m_cTime ? m_cTime : ':';
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the end to store the last part. "12:" therefore gives "12" and an empty
    // part, which is refused as lacking digits.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        } else if (!IsDigit(text[i])) {
            return parseBadChar;
        }
    }
    if (parts.size() > 3)
        return parseBadChar;
    // Seconds may be left out; hours and minutes may not.
    if (parts.size() < 2 || std::any_of(parts.begin(), parts.end(), [](auto p) { return p.empty(); }))
        return parseNoDigits;
    int hour = 0, minute = 0, second = 0;
    if (!ParseField(parts[0], 2, hour) || !ParseField(parts[1], 2, minute)
        || (parts.size() == 3 && !ParseField(parts[2], 2, second)))
        return parseBadChar;
    if (meridian) {
        if (hour < 1 || hour > 12)
            return parseBadChar;
        // The remainder turns 12 into 0 first: 12 in the morning is hour 0, 12 in the afternoon
        // hour 12, and 1 in the afternoon hour 13. Without a suffix the hour is read as 0 to 23.
        hour = hour % 12 + (meridian == 2 ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59)
        return parseBadChar;
    rHour = hour;
    rMinute = minute;
    rSecond = second;
    return parseOk;
}

int CQvCountrySettings::ParseDate(const char* pszText, CTime& rTime)
{
    int year = 0, month = 0, day = 0;
    const int code = ParseDateFields(pszText ? pszText : "", year, month, day);
    // A date alone means midnight; on failure rTime keeps its old value.
    if (code == parseOk)
        rTime = CTime(year, month, day, 0, 0, 0);
    return Remember(code);
}

int CQvCountrySettings::ParseTimeOfDay(const char* pszText, int& rHour, int& rMinute, int& rSecond)
{
    return Remember(ParseTimeFields(pszText ? pszText : "", rHour, rMinute, rSecond));
}

int CQvCountrySettings::ParseTime(const char* pszText, CTime& rTime)
{
    int hour = 0, minute = 0, second = 0;
    const int code = ParseTimeFields(pszText ? pszText : "", hour, minute, second);
    if (code == parseOk) {
        std::tm tm{};
        // The typed time is joined to the date rTime already holds, or to today's when that time
        // cannot be converted.
        if (!rTime.GetLocalTm(tm))
            CTime::GetCurrentTime().GetLocalTm(tm);
        rTime = CTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, hour, minute, second);
    }
    return Remember(code);
}

int CQvCountrySettings::ParseDateTime(const char* pszText, CTime& rTime)
{
    const std::string_view text = TrimBlanks(pszText ? pszText : "");
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // A date without a time is tried first and reads as midnight. Its code is also what is
    // reported when the attempts below fail, even if the fault lies in the time.
    const int code = ParseDateFields(text, year, month, day);
    if (code == parseOk) {
        rTime = CTime(year, month, day, 0, 0, 0);
        return Remember(code);
    }
    if (text.size() <= kMaxEntryBytes) {
        // The date may hold blanks itself: try each blank as the border.
        for (std::size_t i = text.find(' '); i != std::string_view::npos; i = text.find(' ', i + 1)) {
            // For "1.2.2003 12:30" the single blank splits it into a good date and a good time.
            // With several blanks the first split where both halves pass is taken.
            if (ParseDateFields(text.substr(0, i), year, month, day) == parseOk
                && ParseTimeFields(text.substr(i + 1), hour, minute, second) == parseOk) {
                rTime = CTime(year, month, day, hour, minute, second);
                return Remember(parseOk);
            }
        }
    }
    return Remember(code);
}

BOOL CQvCountrySettings::IsDateInputChar(char ch) const
{
    // Judges the character alone, not its place in the text; the full check is left to ParseDate.
    return IsDigit(ch) || (ch && DateSeparators().find(ch) != std::string::npos);
}

BOOL CQvCountrySettings::IsTimeInputChar(char ch) const
{
    if (IsDigit(ch) || ch == (m_cTime ? m_cTime : ':'))
        return TRUE;
    if (m_nTime != 0 || !ch)
        return FALSE;
    const CString c(&ch, 1);
    // Compared in upper case, so a suffix may be typed in either case, as ParseTimeFields accepts
    // it.
    auto inSuffix = [&](const CString& suffix) {
        CString upper = suffix, one = c;
        upper.MakeUpper();
        one.MakeUpper();
        return upper.Find(one) >= 0;
    };
    return ch == ' ' || inSuffix(m_s1159) || inSuffix(m_s2359);
}

CQvCountrySettings& QvCountrySettings()
{
    // Constructed at the first call, which also reads the settings. Callers share this object, so
    // a change of source affects them all.
    static CQvCountrySettings settings;
    return settings;
}
