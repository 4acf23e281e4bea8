// Number, date and time formatting and parsing after the country settings.
#include "framework/settings/CountrySettingsScope.h"
#include "framework/settings/QvCountrySettings.h"
#include "platform/core/FixedIntlSource.h"
#include "platform/core/LocaleIntlSource.h"
#include "resources/framework_resourcesIds.h"
#include "tests/framework/SettingsTestSupport.h"
#include "tests/support/NorwegianLocale.h"
#include "tests/support/EnvVarScope.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <locale.h>

namespace {

using CS = CQvCountrySettings;

// The tests built on this fixture work on the one shared settings object, here loaded with the
// fixed Norwegian entries: decimal comma, blank between thousands, day before month. A test can
// lay a second CCountrySettingsScope on top and watch the same object change. Members are
// destroyed in reverse order, so the Norwegian scope ends while the string resources are still in
// place.
class CountrySettingsTest : public testing::Test {
protected:
    // Month and day names come from these resources. Without them a date picture still formats,
    // but its names add nothing.
    CResourceModuleScope strings{QvFrameworkResources()};
    CCountrySettingsScope norwegian{CFixedIntlSource::Norwegian()};
    // A reference, not a copy: a scope opened inside a test changes what this name reads.
    CQvCountrySettings& settings = QvCountrySettings();
};

// ParseNumber returns a code, leaves the same code in m_nLastResult and writes the value even when
// it fails: 0 for malformed or empty text, the nearest limit with its sign for a number out of
// range.
TEST_F(CountrySettingsTest, ParseNumberCodesAndValues)
{
    // A 1 with 400 zeros, so 1e400 written without an exponent: the overflow has to be noticed
    // from the digits alone.
    const CString hugeInteger = "1" + CString('0', 400);
    // 309 digits, as many as the largest double has, but past it.
    const CString pastTheLargest = "179769313486231599" + CString('9', 291);
    // The number is already past the range when the x is reached. The expected code is
    // parseTooLarge and not parseBadChar, and the minus still decides which limit is given:
    // -DBL_MAX.
    const CString pastTheLargestThenBad = "-" + pastTheLargest + "x";
    // Also 309 digits, 16 plus 293 zeros, but the value 1.797693134862315e308 lies just under the
    // largest double. Counting digits is therefore not enough to tell overflow.
    const CString justBelowTheLargest = "1797693134862315" + CString('0', 293);
    // Some rules the rows fix: plain blanks around the number are skipped but a tab is not; a lone
    // comma reads as 0; an exponent without a mantissa counts from 1, so "e5" is 100000; an
    // exponent sign without digits is parseNoDigits. "1e-307" is still a normal double, while
    // "1e-308" is under DBL_MIN (about 2.2e-308) and is raised to it.
    const struct {
        const char* text;
        int code;
        double value;
    } cases[] = {
        {"1,5e3", CS::parseOk, 1500},
        {"1,5E3", CS::parseOk, 1500},
        {"1.5", CS::parseBadChar, 0},
        {"  42 ", CS::parseOk, 42},
        {"+7", CS::parseOk, 7},
        {"-,5", CS::parseOk, -0.5},
        {"0,33", CS::parseOk, 0.33},
        {",", CS::parseOk, 0},
        {"e5", CS::parseOk, 100000},
        {"-", CS::parseNoDigits, 0},
        {"1e+", CS::parseNoDigits, 0},
        {"1e-", CS::parseNoDigits, 0},
        {"", CS::parseEmpty, 0},
        {"   ", CS::parseEmpty, 0},
        {"1e5x", CS::parseBadChar, 0},
        {"1,2,3", CS::parseBadChar, 0},
        {"\t1", CS::parseBadChar, 0},
        {"1 000", CS::parseBadChar, 0},
        {"1e308", CS::parseOk, 1e308},
        {"2e308", CS::parseTooLarge, DBL_MAX},
        {"-1e400", CS::parseTooLarge, -DBL_MAX},
        {hugeInteger, CS::parseTooLarge, DBL_MAX},
        {pastTheLargest, CS::parseTooLarge, DBL_MAX},
        {pastTheLargestThenBad, CS::parseTooLarge, -DBL_MAX},
        {justBelowTheLargest, CS::parseOk, 1797693134862315e293},
        {"1e-307", CS::parseOk, 1e-307},
        {"1e-308", CS::parseTooSmall, DBL_MIN},
        {"1e-400", CS::parseTooSmall, DBL_MIN},
        {"-1e-400", CS::parseTooSmall, -DBL_MIN},
    };
    for (const auto& c : cases) {
        // The start value occurs in no row, so an expected 0 proves that the failing parse wrote
        // it.
        double value = -99;
        EXPECT_EQ(settings.ParseNumber(c.text, value), c.code) << c.text;
        // Compared exactly: the parsed value must be the same double that the compiler makes of
        // the literal.
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(settings.m_nLastResult, c.code) << c.text;
    }
    // The inner scope turns the signs around for the same settings object: the point is now the
    // decimal sign and the comma a bad character.
    CCountrySettingsScope english(CFixedIntlSource::English());
    double value = 0;
    EXPECT_EQ(settings.ParseNumber("1.5", value), CS::parseOk);
    EXPECT_EQ(value, 1.5);
    EXPECT_EQ(settings.ParseNumber("1,5", value), CS::parseBadChar);
}

// The limits are those of 32 bits whatever the width of LONG on the platform. Thus 2147483648, one
// past the top, gives parseTooLarge and 2147483647, and a decimal number such as "1,5" is refused,
// not cut to 1.
TEST_F(CountrySettingsTest, ParseLongStaysInThirtyTwoBits)
{
    const struct {
        const char* text;
        int code;
        LONG value;
    } cases[] = {
        {"-2147483648", CS::parseOk, INT32_MIN},
        {"2147483647", CS::parseOk, INT32_MAX},
        {"-10", CS::parseOk, -10},
        {" +5 ", CS::parseOk, 5},
        {"2147483648", CS::parseTooLarge, INT32_MAX},
        {"-2147483649", CS::parseTooLarge, INT32_MIN},
        {"99999999999999999999999", CS::parseTooLarge, INT32_MAX},
        {"12a", CS::parseBadChar, 0},
        {"1 2", CS::parseBadChar, 0},
        {"1,5", CS::parseBadChar, 0},
        {"", CS::parseEmpty, 0},
        {"+", CS::parseNoDigits, 0},
    };
    for (const auto& c : cases) {
        LONG value = -99;
        EXPECT_EQ(settings.ParseLong(c.text, value), c.code) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        // ParseInt has to agree with ParseLong in both code and value for each row.
        int i = -99;
        EXPECT_EQ(settings.ParseInt(c.text, i), c.code) << c.text;
        EXPECT_EQ(i, c.value) << c.text;
    }
}

// The range is the narrower one of float, and the limits given back are FLT_MAX and FLT_MIN.
// "1e39" is a fine double but exceeds 3.4e38. "1e-400" is too small even for a double and must
// still end at FLT_MIN, since DBL_MIN turned into a float would be 0.
TEST_F(CountrySettingsTest, ParseFloatClampsToTheFloatRange)
{
    const struct {
        const char* text;
        int code;
        float value;
    } cases[] = {
        {"1e39", CS::parseTooLarge, FLT_MAX},
        {"-1e39", CS::parseTooLarge, -FLT_MAX},
        {"1e-50", CS::parseTooSmall, FLT_MIN},
        {"-1e-50", CS::parseTooSmall, -FLT_MIN},
        {"1e-40", CS::parseTooSmall, FLT_MIN}, // a float could only hold it denormal
        {"1e-400", CS::parseTooSmall, FLT_MIN},
        {"1e400", CS::parseTooLarge, FLT_MAX},
        {"0", CS::parseOk, 0},
        {"1,5", CS::parseOk, 1.5f},
        {"x", CS::parseBadChar, 0},
    };
    for (const auto& c : cases) {
        float value = -99;
        EXPECT_EQ(settings.ParseFloat(c.text, value), c.code) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // Pins the limits themselves: FLT_MIN is the smallest normal float, not the smallest denormal
    // one.
    EXPECT_FLOAT_EQ(FLT_MIN, 1.1754944e-38f);
    EXPECT_FLOAT_EQ(FLT_MAX, 3.4028235e38f);
}

// The arguments after the text are a printf format or null, whether to group thousands, and the
// number of decimals. The decimals count where there is no usable format; otherwise the precision
// in the format rules.
TEST_F(CountrySettingsTest, NumbersAreFormattedWithTheLocalSigns)
{
    CString text;
    settings.FormatDouble(1234.5, text, nullptr, TRUE, 2);
    EXPECT_EQ(text, "1 234,50");
    // A whole number can be given decimals too: 12 with 2 decimals has zeros appended after the
    // local sign.
    settings.FormatInt(12, text, nullptr, FALSE, 2);
    EXPECT_EQ(text, "12,00");
    // The minus is no digit of a group: -123456 becomes "-123 456", and below, 123 gets no
    // separator in front.
    settings.FormatLong(-123456, text, nullptr, TRUE, 0);
    EXPECT_EQ(text, "-123 456");
    settings.FormatInt(123, text, nullptr, TRUE, 0);
    EXPECT_EQ(text, "123");
    settings.FormatDouble(1234567.891, text, "%.2f", TRUE);
    EXPECT_EQ(text, "1 234 567,89");
    settings.FormatDouble(1234567.891, text, "%.1lf", FALSE);
    EXPECT_EQ(text, "1234567,9");
    settings.FormatInt(1234567, text, "%i", TRUE);
    EXPECT_EQ(text, "1 234 567");
    // The lowest 32-bit value has no positive counterpart in 32 bits, so code that negates it
    // before formatting would fail here.
    settings.FormatLong(INT32_MIN, text, "%li", FALSE);
    EXPECT_EQ(text, "-2147483648");
    settings.FormatFloat(0.1f, text, nullptr, FALSE, 3);
    EXPECT_EQ(text, "0,100");
    // 2.5 lies exactly between 2 and 3 and is rounded to the even digit, as the C library does it.
    settings.FormatFloat(2.5f, text, nullptr, FALSE, 0);
    EXPECT_EQ(text, "2");
    settings.FormatDouble(-0.5, text, nullptr, TRUE, 2);
    EXPECT_EQ(text, "-0,50");
    // Text around the conversion and its zero padding are kept. The three digits of 007 are too
    // few to be grouped even though grouping is on.
    settings.FormatInt(7, text, "Nr. %03d", TRUE);
    EXPECT_EQ(text, "Nr. 007");
    // 1e300 has 301 digits before its decimals, more than the buffer takes. The text is cut to one
    // character less than the buffer size.
    settings.FormatDouble(1e300, text, nullptr, FALSE, 2);
    EXPECT_EQ(text.GetLength(), CS::kBufferSize - 1);

    // A format that does not fit the value is not used.
    const char* unfit[] = {"%s", "%d %d", "%*d", "%999999999d", "%.2f", "%n", "no conversion", "%", "%hld", "%Ld", "%1$d"};
    // Passing these to printf with one int would read a wrong or absent argument, write through a
    // pointer (%n) or fill an enormous width. Each falls back to the path without a format, so 5
    // with 1 decimal gives "5,0".
    for (const char* format : unfit) {
        settings.FormatInt(5, text, format, FALSE, 1);
        EXPECT_EQ(text, "5,0") << format;
    }
    // The same fallback for a double: integer and string conversions, two conversions, an outsized
    // precision and length modifiers that do not go with it all end as 1.5 with 2 decimals.
    for (const char* format : {"%d", "%s", "%.999999f", "%Lf %f", "%hf", "%lLf"}) {
        settings.FormatDouble(1.5, text, format, FALSE, 2);
        EXPECT_EQ(text, "1,50") << format;
    }
    // A single L is accepted for a double, and the precision 3 of the format wins over the
    // argument 2.
    settings.FormatDouble(1.5, text, "%.3Lf", FALSE);
    EXPECT_EQ(text, "1,500");

    // Under English settings the roles swap: comma between the groups, point before the decimals.
    CCountrySettingsScope english(CFixedIntlSource::English());
    settings.FormatDouble(1234567.5, text, nullptr, TRUE, 1);
    EXPECT_EQ(text, "1,234,567.5");
}

// A negative value that rounds to zero at the shown precision shows as
// zero: a table never shows "-0,0".
TEST_F(CountrySettingsTest, ANegativeValueThatShowsAsZeroHasNoMinus)
{
    struct SCase {
        double value;
        const char* pszFormat;
        int nDecimals;
        const char* pszText;
    };
    // What decides is the shown digits, not the value. -0.04 with one decimal shows 0,0 and loses
    // its minus; -0.05 is stored slightly larger in magnitude, rounds to 0,1 and keeps it. With
    // %.2e the digits 1,00 are not zero, so both the leading minus and that of the exponent stay.
    // In "Mv %.1f kNm" the minus has to go from the middle of the text.
    const SCase cases[] = {
        {-0.00001, "%.1f", 2, "0,0"}, {-0.04, "%.1f", 2, "0,0"},     {-0.05, "%.1f", 2, "-0,1"},
        {-0.06, "%.1f", 2, "-0,1"},   {0.0, "%.1f", 2, "0,0"},       {-0.0, "%.1f", 2, "0,0"},
        {-0.004, nullptr, 2, "0,00"}, {-0.4, "%.0f", 2, "0"},        {-0.6, "%.0f", 2, "-1"},
        {-1.0, "%.1f", 2, "-1,0"},    {-0.0001, "%.2e", 2, "-1,00e-04"}, {-0.0, "%g", 2, "0"},
        {-0.00001, "Mv %.1f kNm", 2, "Mv 0,0 kNm"},
    };
    CString text;
    for (const SCase& c : cases) {
        settings.FormatDouble(c.value, text, c.pszFormat, FALSE, c.nDecimals);
        EXPECT_EQ(text, c.pszText) << c.value << " " << (c.pszFormat ? c.pszFormat : "");
        // The float nearest to -0.0001 is slightly smaller in magnitude, yet still rounds to
        // -1,00e-04, so both types share one expected text.
        settings.FormatFloat(float(c.value), text, c.pszFormat, FALSE, c.nDecimals);
        EXPECT_EQ(text, c.pszText) << c.value << " as a float";
    }
}

TEST_F(CountrySettingsTest, BufferHelpersStayInsideTheirBuffers)
{
    // The size is that of the whole buffer with its terminator: six digits, one separator and the
    // terminator need 8, and with 7 the text is left as it was. Grouping takes the digits at the
    // start, after an optional sign, and stops at the decimal sign; text that starts with a letter
    // is left alone.
    const struct {
        const char* in;
        int size;
        const char* out;
    } thousands[] = {
        {"123456", 8, "123 456"},
        {"123456", 7, "123456"}, // no room for the separator
        {"+1234", 100, "+1 234"},
        {"-1234567,891", 100, "-1 234 567,891"},
        {"abc1234", 100, "abc1234"},
        {"1e+05", 100, "1e+05"},
    };
    for (const auto& c : thousands) {
        char buffer[100] = {};
        std::strcpy(buffer, c.in);
        settings.InsertThousandsSeparators(buffer, c.size);
        EXPECT_STREQ(buffer, c.out) << c.in << " in " << c.size;
    }
    // Four characters without a terminator in a buffer of four: the helper may not search past the
    // size for the end, and changes nothing.
    char unterminated[4] = {'1', '2', '3', '4'};
    settings.InsertThousandsSeparators(unterminated, 4);
    EXPECT_EQ(std::string(unterminated, 4), "1234");

    // The zeros stop where the buffer is full. With size 6, "12" takes a point and two of the five
    // zeros before the terminator; with size 4 there is room for the point alone, with size 3 for
    // nothing. A count of zero or less adds nothing, not even the point.
    const struct {
        int size;
        int n;
        const char* out;
    } zeros[] = {{100, 3, "12.000"}, {6, 5, "12.00"}, {4, 2, "12."}, {3, 2, "12"}, {100, 0, "12"}, {100, -3, "12"}};
    for (const auto& c : zeros) {
        char buffer[100] = "12";
        // Called without a settings object, so it writes a plain point and not the local sign.
        CS::AppendDecimalZeros(buffer, c.size, c.n);
        EXPECT_STREQ(buffer, c.out) << c.size << ' ' << c.n;
    }

    char swap[] = "1.5.3";
    // TRUE goes from point to local sign, FALSE back again. The last sign in the text is the one
    // changed, so the first point of "1.5.3" stays.
    settings.SwapDecimalSign(swap, TRUE);
    EXPECT_STREQ(swap, "1.5,3");
    settings.SwapDecimalSign(swap, FALSE);
    EXPECT_STREQ(swap, "1.5.3");
    const CFixedIntlSource empty;
    // These settings have no decimal sign: the character is 0. Writing it into the text would end
    // the string early, so the swap must leave the text as it is.
    const CQvCountrySettings none(empty);
    none.SwapDecimalSign(swap, TRUE);
    EXPECT_STREQ(swap, "1.5.3");
}

// With nothing to read, the settings stand at a 24-hour clock with leading zeros, and 0 means that
// a sign is lacking. Without a decimal sign "1.5" cannot be a number, so even the point is a bad
// character.
TEST(CountrySettingsDefaultsTest, AMissingSourceGivesTheDefaults)
{
    const CFixedIntlSource empty;
    CQvCountrySettings settings(empty);
    EXPECT_EQ(settings.m_nTime, 1);
    EXPECT_EQ(settings.m_nTLZero, 1);
    EXPECT_EQ(settings.m_cDecimal, 0);
    EXPECT_EQ(settings.m_cThousand, 0);
    EXPECT_EQ(settings.m_cTime, 0);
    EXPECT_TRUE(settings.m_ShortDate.empty());
    double value = 0;
    EXPECT_EQ(settings.ParseNumber("1.5", value), CS::parseBadChar);

    // Entries that do not fit are brought into shape: of ",," the first character is taken, text
    // where a number is expected gives 0, and a number past 32 bits stops at INT32_MAX.
    const CFixedIntlSource odd{{"sDecimal", ",,"}, {"sThousand", "\xE2\x80\xAF"}, {"sTime", "\xC3\xA6"},
                               {"iTime", "garbage"}, {"iTLZero", "99999999999"}};
    // A read that returns false leaves the earlier values standing. After SetSource, the read of
    // "intl" fills them from the new source.
    EXPECT_FALSE(settings.ReadIntlSettings("Windows"));
    EXPECT_EQ(settings.m_cDecimal, 0);
    settings.SetSource(odd);
    EXPECT_TRUE(settings.ReadIntlSettings("intl"));
    EXPECT_EQ(settings.m_cDecimal, ',');
    EXPECT_EQ(settings.m_cThousand, ' '); // a narrow no-break space groups as a blank
    EXPECT_EQ(settings.m_cTime, 0);       // cannot be kept in one byte
    EXPECT_EQ(settings.m_nTime, 0);
    EXPECT_EQ(settings.m_nTLZero, INT32_MAX);
}

// A picture becomes a list of elements: kind 0 carries literal text, kinds 1 to 4 are one to four
// d, 5 to 8 one to four M, 9 is yy and 10 yyyy. A run of a length without a kind, such as yyy or
// ddddd, leaves the whole list empty. Upper and lower case are told apart.
TEST(DateFormatTest, PicturesBecomeElements)
{
    const struct {
        const char* format;
        std::vector<std::pair<int, const char*>> elements; // kind, literal text
    } cases[] = {
        {"dd.MM.yyyy", {{2, ""}, {0, "."}, {6, ""}, {0, "."}, {10, ""}}},
        {"d. MMMM yyyy", {{1, ""}, {0, ". "}, {8, ""}, {0, " "}, {10, ""}}},
        {"dddd, MMMM dd, yyyy", {{4, ""}, {0, ", "}, {8, ""}, {0, " "}, {2, ""}, {0, ", "}, {10, ""}}},
        {"yy/M/d", {{9, ""}, {0, "/"}, {5, ""}, {0, "/"}, {1, ""}}},
        {"'den' d", {{0, "den"}, {1, ""}}},
        {"ddd MMM", {{3, ""}, {0, " "}, {7, ""}}},
        {"yyy", {}},
        {"y", {}},
        {"ddddd", {}},
        {"", {}},
        {"text", {{0, "text"}}},
    };
    for (const auto& c : cases) {
        CQvDateFmtList list{CQvDateFmtElement(1)}; // emptied first
        CS::ParseDateFormat(list, c.format);
        // An assertion that stops the test, because the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(list.size(), c.elements.size()) << c.format;
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].m_nKind, c.elements[i].first) << c.format << " #" << i;
            EXPECT_EQ(list[i].m_strText, c.elements[i].second) << c.format << " #" << i;
        }
    }
}

// A name brings a blank of its own after it. "d. MMMM yyyy" thus gives "5. januar  2025" with two
// blanks, one from the name and one from the picture, and "ddd MMM" ends in a blank.
TEST_F(CountrySettingsTest, DatesFollowThePictures)
{
    // Day and month have one digit, so d and dd, and M and MM, give different texts.
    const CTime sunday(2025, 1, 5, 13, 5, 9);
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"dd.MM.yyyy", "05.01.2025"},
        {"d. MMMM yyyy", "5. januar  2025"},
        {"dddd d.M.yy", "søndag  5.1.25"},
        {"ddd MMM", "sø  jan "},
    };
    for (const auto& c : cases) {
        CQvDateFmtList list;
        CS::ParseDateFormat(list, c.format);
        CString text;
        settings.FormatDate(sunday, text, list);
        EXPECT_EQ(text, c.expected) << c.format;
    }
    CString text;
    // The settings hold their short and long pictures already split into elements, ready for
    // FormatDate.
    settings.FormatDate(sunday, text, settings.m_ShortDate);
    EXPECT_EQ(text, "05.01.2025");
    settings.FormatDate(sunday, text, settings.m_LongDate);
    EXPECT_EQ(text, "5. januar  2025");
}

// Stands outside the fixture because the fixture would supply the string resources. The month name
// then vanishes together with its own blank, and ". " and " " from the picture remain between day
// and year.
TEST(DateNamesTest, NamesThatCannotBeLoadedAddNothing)
{
    CCountrySettingsScope norwegian(CFixedIntlSource::Norwegian());
    CString text;
    QvCountrySettings().FormatDate(CTime(2025, 1, 5, 12, 0, 0), text, QvCountrySettings().m_LongDate);
    EXPECT_EQ(text, "5.  2025");
}

// On the 12-hour clock hour 13 becomes 1 and both midnight and noon show as 12, told apart by the
// suffix, which follows without a blank. The leading-zero entry governs hours, minutes and seconds
// alike: 9:05:07 turns into "9:5:7AM" without it. An empty separator simply joins the parts.
TEST(TimeFormatTest, ClockAndLeadingZeros)
{
    const struct {
        const char* iTime;
        const char* iTLZero;
        const char* sep;
        int hour, minute, second;
        const char* expected;
    } cases[] = {
        {"1", "1", ":", 13, 5, 9, "13:05:09"},
        {"0", "1", ":", 13, 5, 9, "01:05:09PM"},
        {"0", "1", ":", 12, 0, 0, "12:00:00PM"},
        {"0", "1", ":", 0, 30, 0, "12:30:00AM"},
        {"0", "0", ":", 9, 5, 7, "9:5:7AM"},
        {"1", "0", ".", 9, 5, 7, "9.5.7"},
        {"1", "1", "", 9, 5, 7, "090507"},
    };
    for (const auto& c : cases) {
        // Suffixes are given for the 12-hour rows alone; the 24-hour rows have empty ones and
        // expect none.
        const CFixedIntlSource source{{"iTime", c.iTime}, {"iTLZero", c.iTLZero}, {"sTime", c.sep},
                                      {"s1159", c.iTime[0] == '0' ? "AM" : ""},
                                      {"s2359", c.iTime[0] == '0' ? "PM" : ""}};
        const CQvCountrySettings settings(source);
        CString text;
        settings.FormatTime(CTime(2025, 6, 1, c.hour, c.minute, c.second), text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(CountrySettingsTest, DatesAndTimesAreParsedAfterTheSettings)
{
    // Day, month and year must all be there, parted by the separator of the settings; a missing
    // part is parseNoDigits, a surplus one parseBadChar. Of two-digit years 25 becomes 2025 and 75
    // becomes 1975. The day is checked against the month and leap year, so 29 February passes in
    // 2024 and fails in 2025, and the years 1969 and 2106 are refused.
    const struct {
        const char* text;
        int code;
        int year = 0, month = 0, day = 0;
    } dates[] = {
        {"05.01.2025", CS::parseOk, 2025, 1, 5},
        {" 5.1.25 ", CS::parseOk, 2025, 1, 5},
        {"5.1.75", CS::parseOk, 1975, 1, 5},
        {"29.02.2024", CS::parseOk, 2024, 2, 29},
        {"29.02.2025", CS::parseBadChar},
        {"32.01.2025", CS::parseBadChar},
        {"1.13.2025", CS::parseBadChar},
        {"5.1.1969", CS::parseBadChar},
        {"1.1.2106", CS::parseBadChar},
        {"5.1", CS::parseNoDigits},
        {"5.1.2025.3", CS::parseBadChar},
        {"5/1/2025", CS::parseBadChar},
        {".5.1.2025", CS::parseBadChar},
        {"a.1.2025", CS::parseBadChar},
        {"005.1.2025", CS::parseBadChar},
        {"", CS::parseEmpty},
    };
    for (const auto& c : dates) {
        // An arbitrary moment that a failed parse must leave untouched, unlike the number parsers,
        // which write a value on failure.
        CTime time(12345);
        EXPECT_EQ(settings.ParseDate(c.text, time), c.code) << c.text;
        EXPECT_EQ(settings.m_nLastResult, c.code);
        const CTime expected = c.code == CS::parseOk ? CTime(c.year, c.month, c.day, 0, 0, 0) : CTime(12345);
        EXPECT_EQ(time, expected) << c.text;
    }

    // Seconds may be left out and are then 0, but a separator with nothing after it is
    // parseNoDigits. Hours end at 23 and minutes at 59.
    const struct {
        const char* text;
        int code;
        int hour = 0, minute = 0, second = 0;
    } times[] = {
        {"13:05", CS::parseOk, 13, 5, 0},
        {"13:05:09", CS::parseOk, 13, 5, 9},
        {"0:00", CS::parseOk, 0, 0, 0},
        {"24:00", CS::parseBadChar},
        {"12:60", CS::parseBadChar},
        {"13", CS::parseNoDigits},
        {"13:", CS::parseNoDigits},
        {"1:2:3:4", CS::parseBadChar},
        {"13.05", CS::parseBadChar},
        {"1:05 PM", CS::parseBadChar}, // no suffixes on the 24-hour clock
        {"", CS::parseEmpty},
    };
    for (const auto& c : times) {
        int h = -1, m = -1, s = -1;
        EXPECT_EQ(settings.ParseTimeOfDay(c.text, h, m, s), c.code) << c.text;
        if (c.code == CS::parseOk) {
            EXPECT_TRUE(h == c.hour && m == c.minute && s == c.second) << c.text;
        }
    }
    CTime time(2025, 1, 5, 8, 0, 0);
    ASSERT_EQ(settings.ParseTime("13:05", time), CS::parseOk);
    EXPECT_EQ(time, CTime(2025, 1, 5, 13, 5, 0)); // the date stays

    ASSERT_EQ(settings.ParseDateTime("05.01.2025 13:05", time), CS::parseOk);
    EXPECT_EQ(time, CTime(2025, 1, 5, 13, 5, 0));
    // A date alone sets the clock to midnight: the 13:05 from the call before does not survive.
    ASSERT_EQ(settings.ParseDateTime("06.01.2025", time), CS::parseOk);
    EXPECT_EQ(time, CTime(2025, 1, 6, 0, 0, 0));
    EXPECT_EQ(settings.ParseDateTime("05.01.2025 25:00", time), CS::parseBadChar);
    // Thousands of leading blanks must neither overflow nor hide the text. What counts is the "1",
    // a date whose month and year are lacking.
    EXPECT_EQ(settings.ParseDateTime(std::string(5000, ' ').append("1").c_str(), time), CS::parseNoDigits);

    // The characters an entry field lets through follow the settings: digits and the separators in
    // force. P is refused here because the Norwegian clock has no suffix, and the character 0 is
    // refused as well.
    EXPECT_TRUE(settings.IsDateInputChar('5'));
    EXPECT_TRUE(settings.IsDateInputChar('.'));
    EXPECT_FALSE(settings.IsDateInputChar('/'));
    EXPECT_FALSE(settings.IsDateInputChar(0));
    EXPECT_TRUE(settings.IsTimeInputChar(':'));
    EXPECT_FALSE(settings.IsTimeInputChar('P'));
}

// With a suffix the hour must be 1 to 12: 12 AM is hour 0, 12 PM stays 12, and 0:30 AM or 13:05 PM
// is refused. Without one the hour is read on the 24-hour clock. Case does not matter, nor does
// the blank before the suffix.
TEST_F(CountrySettingsTest, TwelveHourEntries)
{
    CCountrySettingsScope english(CFixedIntlSource::English());
    const struct {
        const char* text;
        int code;
        int hour = 0;
    } cases[] = {
        {"1:05 PM", CS::parseOk, 13}, {"1:05pm", CS::parseOk, 13},       {"12:00 AM", CS::parseOk, 0},
        {"12:00 PM", CS::parseOk, 12}, {"13:05", CS::parseOk, 13},       {"13:05 PM", CS::parseBadChar},
        {"0:30 AM", CS::parseBadChar}, {"PM", CS::parseNoDigits},
    };
    for (const auto& c : cases) {
        int h = -1, m = -1, s = -1;
        EXPECT_EQ(settings.ParseTimeOfDay(c.text, h, m, s), c.code) << c.text;
        if (c.code == CS::parseOk) {
            EXPECT_EQ(h, c.hour) << c.text;
        }
    }
    CTime time;
    // The English order puts the month first, so 1/5 is 5 January. The blank before PM must not be
    // mistaken for the one that parts date from time.
    ASSERT_EQ(settings.ParseDateTime("1/5/2025 1:05:09 PM", time), CS::parseOk);
    EXPECT_EQ(time, CTime(2025, 1, 5, 13, 5, 9));
    EXPECT_TRUE(settings.IsDateInputChar('/'));
    EXPECT_TRUE(settings.IsTimeInputChar('p'));
    EXPECT_TRUE(settings.IsTimeInputChar(' '));
    EXPECT_FALSE(settings.IsTimeInputChar('x'));
    CString text;
    settings.FormatTime(CTime(2025, 1, 5, 13, 5, 9), text);
    EXPECT_EQ(text, "1:5:9PM");
}

// Scopes nest: each puts back what it found, so the inner end brings the Norwegian signs back and
// the outer end whatever was there before the test.
TEST(CountrySettingsScopeTest, RestoresTheSettingsItReplaced)
{
    const char before = QvCountrySettings().m_cDecimal;
    {
        CCountrySettingsScope norwegian(CFixedIntlSource::Norwegian());
        EXPECT_EQ(QvCountrySettings().m_cDecimal, ',');
        {
            CCountrySettingsScope english(CFixedIntlSource::English());
            EXPECT_EQ(QvCountrySettings().m_cDecimal, '.');
        }
        EXPECT_EQ(QvCountrySettings().m_cDecimal, ',');
        EXPECT_EQ(QvCountrySettings().m_cThousand, ' ');
    }
    EXPECT_EQ(QvCountrySettings().m_cDecimal, before);
}

// The programs' users are Norwegian: their own locale gives the decimal
// comma, and numbers are typed and shown with it.
TEST(LocaleIntlSourceTest, TheNorwegianUsersOwnLocale)
{
    NorwegianLocaleScope norwegian;
    // Stops here if the Norwegian locale could not be set up, as the checks below would then say
    // nothing.
    ASSERT_TRUE(norwegian.Active());
    const CLocaleIntlSource user;
    for (const auto& [key, expected] : std::vector<std::pair<const char*, const char*>>{
             {"sDecimal", ","}, {"sThousand", " "}, {"sShortDate", "dd.MM.yyyy"}, {"iTime", "1"}}) {
        CString value;
        EXPECT_TRUE(user.GetValue(key, value)) << key;
        EXPECT_EQ(value, expected) << key;
    }

    // From here the user's own locale drives the shared settings through the same parsing and
    // formatting as the fixed entries do.
    CResourceModuleScope strings{QvFrameworkResources()};
    CCountrySettingsScope scope(user);
    CQvCountrySettings& settings = QvCountrySettings();
    double value = 0;
    EXPECT_EQ(settings.ParseNumber("2,5", value), CS::parseOk);
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(settings.ParseNumber("2.5", value), CS::parseBadChar);
    float fValue = 0;
    EXPECT_EQ(settings.ParseFloat("-1 234,75", fValue), CS::parseBadChar); // no separators typed
    // Sign, decimal comma and exponent together: -1234,75e-1 is -123,475.
    EXPECT_EQ(settings.ParseFloat("-1234,75e-1", fValue), CS::parseOk);
    EXPECT_EQ(fValue, -123.475f);
    CString text;
    settings.FormatDouble(1234.5, text, "%.2f", TRUE);
    EXPECT_EQ(text, "1 234,50");
}

// The C (POSIX) locale stands for no country: the programs then show
// Norwegian dates and numbers, as they speak Norwegian, and not the C
// library's American order.
TEST(CountrySettingsSystemTest, WithoutALocaleTheProgramsOwnLanguageRules)
{
    // Passing null leaves these variables unset, so that LC_ALL alone decides; an empty LC_ALL
    // counts as unset too.
    EnvVarScope lang("LANG", nullptr), time("LC_TIME", nullptr), numeric("LC_NUMERIC", nullptr);
    for (const char* pszAll : {"C", "POSIX", "C.UTF-8", ""}) {
        SCOPED_TRACE(pszAll);
        EnvVarScope all("LC_ALL", pszAll);
        EXPECT_FALSE(CLocaleIntlSource::HasUserLocale());
        const CQvCountrySettings settings;
        CString date;
        // Day 14 cannot be a month, so the text shows plainly which order was used.
        settings.FormatDate(CTime(2026, 12, 14, 9, 30, 0), date, settings.m_ShortDate);
        EXPECT_EQ(date, "14.12.2026");
        EXPECT_EQ(settings.m_cDecimal, ',');
    }
    EnvVarScope all("LC_ALL", "xx_NOWHERE.UTF-8");
    EXPECT_FALSE(CLocaleIntlSource::HasUserLocale()) << "a locale the system does not have";
    all.Set("nb_NO.UTF-8");
    // The machine need not have this locale installed; the last two checks run where it can be
    // opened.
    if (locale_t loc = ::newlocale(LC_ALL_MASK, "nb_NO.UTF-8", locale_t(nullptr))) {
        ::freelocale(loc);
        EXPECT_TRUE(CLocaleIntlSource::HasUserLocale());
        // With a user locale in force the system source is the very object that User() gives, not
        // a copy.
        EXPECT_EQ(&CQvCountrySettings::SystemSource(), &CLocaleIntlSource::User());
    }
}

TEST(LocaleIntlSourceTest, LocalePatternsBecomeWindowsEntries)
{
    using Parts = CLocaleIntlSource::Parts;
    const struct {
        const char* name;
        // In order: decimal sign, thousands sign, date pattern, time pattern, the 12-hour pattern
        // that %r stands for, and the two suffixes.
        Parts parts;
        // Lists just the entries that the row is about; the others are not checked.
        std::vector<std::pair<const char*, const char*>> expected;
    } cases[] = {
        {"nb_NO",
         Parts{",", "\xE2\x80\xAF", "%d. %b %Y", "kl. %H.%M %z", "", "", ""},
         {{"sDecimal", ","}, {"sThousand", " "}, {"sShortDate", "dd.MM.yyyy"}, {"sLongDate", "d. MMMM yyyy"},
          {"iTime", "1"}, {"iTLZero", "1"}, {"sTime", "."}, {"s1159", ""}, {"s2359", ""}}},
        {"en_US",
         Parts{".", ",", "%m/%d/%Y", "%r", "%I:%M:%S %p", "AM", "PM"},
         {{"sThousand", ","}, {"sShortDate", "MM/dd/yyyy"}, {"sLongDate", "MMMM d, yyyy"}, {"iTime", "0"},
          {"iTLZero", "1"}, {"sTime", ":"}, {"s1159", "AM"}, {"s2359", "PM"}}},
        {"en_GB",
         Parts{".", ",", "%d/%m/%y", "%T", "%l:%M:%S %P %Z", "am", "pm"},
         {{"sShortDate", "dd/MM/yy"}, {"iTime", "1"}, {"s1159", ""}, {"s2359", ""}}},
        {"de_DE", Parts{",", ".", "%d.%m.%Y", "%T", "", "", ""}, {{"sThousand", "."}, {"sShortDate", "dd.MM.yyyy"}}},
        {"C", Parts{}, {{"sDecimal", "."}, {"sThousand", ""}, {"sShortDate", "MM/dd/yy"}, {"iTime", "1"}}},
        {"ISO", Parts{".", " ", "%F", "%R", "", "", ""}, {{"sShortDate", "yyyy-MM-dd"}, {"sLongDate", "yyyy MMMM d"}}},
        {"no padding", Parts{".", "", "%-d.%-m.%Y", "%-I:%M %p", "", "a", "p"},
         {{"sShortDate", "d.M.yyyy"}, {"iTime", "0"}, {"iTLZero", "0"}, {"s1159", "a"}}},
        {"space padded", Parts{".", "", "%e/%m/%Y", "%k:%M", "", "", ""},
         {{"sShortDate", "d/MM/yyyy"}, {"iTLZero", "0"}}},
        {"names", Parts{".", "", "%A %d de %B de %Y", "%H:%M", "", "", ""}, {{"sShortDate", "dd.MM.yyyy"}}},
        {"odd decimal", Parts{"\xD9\xAB", "", "%d.%m.%Y", "%H:%M", "", "", ""}, {{"sDecimal", "."}}},
        {"self reference", Parts{".", "", "%x", "%r", "%r", "", ""}, {{"sShortDate", "dd.MM.yyyy"}, {"iTime", "0"}}},
    };
    for (const auto& c : cases) {
        const CLocaleIntlSource source(c.parts);
        for (const auto& [key, value] : c.expected) {
            CString text;
            EXPECT_TRUE(source.GetValue(key, text)) << c.name << ' ' << key;
            EXPECT_EQ(text, value) << c.name << ' ' << key;
        }
    }
    // The user's own locale always yields a usable decimal sign.
    CString decimal;
    ASSERT_TRUE(CLocaleIntlSource::User().GetValue("sDecimal", decimal));
    EXPECT_EQ(decimal.GetLength(), 1);
}

} // namespace
