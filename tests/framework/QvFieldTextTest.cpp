// A field's value as text: flags, results, undefined values and the
// country settings.
#include "RecordTestSupport.h"

#include "framework/settings/CountrySettingsScope.h"
#include "platform/core/FixedIntlSource.h"
#include "platform/core/LocaleIntlSource.h"
#include "platform/core/StringTable.h"
#include "resources/framework_resourcesIds.h"
#include "tests/support/NorwegianLocale.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// These tests check how a record turns a single field into display text. The ids below tie each
// test to a member of CTextItem, whose DoFieldExchange declares the field's flags, calculation tag
// and format; FormatField is then asked for one id at a time. The fixture keeps the framework's
// strings and Norwegian country settings in force, because the expected decimal commas, yes and no
// words and dates depend on them. Results also depend on the document: they show only when its
// calculation status covers the field's tag.
enum : int {
    T_FLOAT = 0,   // "%.3f"
    T_RESULT = 1,  // float result, calculation tag 4
    T_LONG = 2,
    T_DOUBLE = 3,
    T_STRINGID = 4, // byte holding a string id
    T_NEG = 5,      // int shown negated
    T_BOOLRESULT = 6,
    T_TIME = 7,
    T_REF = 8,
    T_BYTENEG = 9,
    T_LONGNEG = 10,
};

class CTextItem : public CQvRecord {
    DECLARE_DYNCREATE(CTextItem)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        ExchangeFloat(pDX, &CTextItem::m_float, T_FLOAT, 0, 0, "%.3f", 0, 0, 0, 0, 0);
        // The fourth argument, 4, ties the result to the document's calculation status: with
        // status 0 the text is empty, with status 4 the value 7.26 goes through "%.1f" and shows
        // as "7,3".
        ExchangeFloat(pDX, &CTextItem::m_result, T_RESULT, 0, 4, "%.1f", 0, 0, 0, 0, 0);
        ExchangeLong(pDX, &CTextItem::m_long, T_LONG, 0, 0, nullptr, 0, 0, 0, 0, 0);
        // No format is given here, and the text then has two decimals: -0.126 shows as "-0,13".
        ExchangeDouble(pDX, &CTextItem::m_double, T_DOUBLE, 0, 0);
        ExchangeByte(pDX, &CTextItem::m_stringId, T_STRINGID, QVF_STRINGID, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeInt(pDX, &CTextItem::m_neg, T_NEG, QVF_NEGATED, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeBool(pDX, &CTextItem::m_boolResult, T_BOOLRESULT, 0, 4, FALSE);
        ExchangeTime(pDX, &CTextItem::m_time, T_TIME, 0, 0);
        ExchangeRecord(pDX, &CTextItem::m_ref, T_REF, 0);
        ExchangeByte(pDX, &CTextItem::m_byteNeg, T_BYTENEG, QVF_NEGATED, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeLong(pDX, &CTextItem::m_longNeg, T_LONGNEG, QVF_NEGATED, 0, nullptr, 0, 0, 0, 0, 0);
    }
    float m_float = 0;
    float m_result = 0;
    LONG m_long = 0;
    double m_double = 0;
    BYTE m_stringId = 0;
    int m_neg = 0;
    BOOL m_boolResult = FALSE;
    CTime m_time;
    CQvRecordPtr m_ref;
    BYTE m_byteNeg = 0;
    LONG m_longNeg = 0;
};
IMPLEMENT_DYNCREATE(CTextItem, CQvRecord)

class FieldTextTest : public testing::Test {
protected:
    // Formats into a new string on each call, so an expected empty text cannot be hidden by what
    // an earlier call left behind.
    CString Text(CTextItem& item, int nFieldId, DWORD dwFlags = 0, UINT nBase = 0)
    {
        CString text;
        item.FormatField(text, nFieldId, dwFlags, nBase);
        return text;
    }

    // The members are built in this order and destroyed in reverse, so the strings and country
    // settings are in force for the whole life of the document and the item.
    CResourceModuleScope strings{QvFrameworkResources()};
    CCountrySettingsScope country{CFixedIntlSource::Norwegian()};
    CTestDocument doc;
    CTextItem item;
};

TEST_F(FieldTextTest, NumbersFollowTheFieldFormatAndTheCountrySettings)
{
    item.m_float = 1234.5f;
    item.m_long = 1234567;
    item.m_double = -0.126;
    // The field's "%.3f" gives the three decimals and the country settings the comma; digits are
    // grouped only when the caller asks with QVFMT_THOUSANDS.
    EXPECT_EQ(Text(item, T_FLOAT), "1234,500");
    EXPECT_EQ(Text(item, T_FLOAT, QVFMT_THOUSANDS), "1 234,500");
    EXPECT_EQ(Text(item, T_LONG, QVFMT_THOUSANDS), "1 234 567");
    EXPECT_EQ(Text(item, T_DOUBLE), "-0,13");
}

TEST_F(FieldTextTest, NumbersInTheNorwegianUsersOwnLocale)
{
    NorwegianLocaleScope norwegian;
    ASSERT_TRUE(norwegian.Active());
    const CLocaleIntlSource user;
    // Takes the place of the fixture's fixed Norwegian settings until the test ends, so the same
    // texts must now come from the user's locale.
    CCountrySettingsScope scope(user);
    item.m_float = 1234.5f;
    item.m_double = -0.126;
    EXPECT_EQ(Text(item, T_FLOAT), "1234,500");
    EXPECT_EQ(Text(item, T_FLOAT, QVFMT_THOUSANDS), "1 234,500");
    EXPECT_EQ(Text(item, T_DOUBLE), "-0,13");
}

TEST_F(FieldTextTest, UndefinedValuesShowStars)
{
    // The undefined value is recognised after the negation: -INT_MAX in a negated field becomes
    // INT_MAX and shows stars, while in a plain field it is an ordinary number. For float, both
    // signs of FLT_MAX and NaN count as undefined. A negated byte has no undefined value here and
    // wraps: 1 becomes 255.
    const struct {
        std::function<void(CTextItem&)> set;
        int nFieldId;
        const char* expected;
    } cases[] = {
        {[](CTextItem& r) { r.m_neg = -5; }, T_NEG, "5"},
        {[](CTextItem& r) { r.m_neg = -INT_MAX; }, T_NEG, "****"},
        {[](CTextItem& r) { r.m_neg = INT_MIN; }, T_NEG, "****"}, // saturates, no overflow
        {[](CTextItem& r) { r.m_long = INT_MAX; }, T_LONG, "****"},
        {[](CTextItem& r) { r.m_long = -INT_MAX; }, T_LONG, "-2147483647"},
        {[](CTextItem& r) { r.m_longNeg = -INT_MAX; }, T_LONGNEG, "****"},
        {[](CTextItem& r) { r.m_float = FLT_MAX; }, T_FLOAT, "****"},
        {[](CTextItem& r) { r.m_float = -FLT_MAX; }, T_FLOAT, "****"},
        {[](CTextItem& r) { r.m_float = std::nanf(""); }, T_FLOAT, "****"},
        {[](CTextItem& r) { r.m_double = DBL_MAX; }, T_DOUBLE, "****"},
        {[](CTextItem& r) { r.m_double = std::nan(""); }, T_DOUBLE, "****"},
        {[](CTextItem& r) { r.m_byteNeg = 1; }, T_BYTENEG, "255"},
    };
    for (const auto& c : cases) {
        CTextItem r;
        c.set(r);
        EXPECT_EQ(Text(r, c.nFieldId), c.expected) << c.nFieldId;
    }
}

// A result of a calculation that is not valid shows no value: neither a 0
// nor a yes or no would be true of the input.
TEST_F(FieldTextTest, ResultsShowNothingUntilTheirCalculationIsValid)
{
    auto* pItem = new CTextItem; // the list owns it
    // The record must be in a list of the document, since the status set on the document below
    // decides whether its results show.
    doc.Items().AddTail(pItem, 0, nullptr);
    pItem->m_result = 7.26f;
    pItem->m_boolResult = TRUE;
    doc.SetCalcStatus(0);
    EXPECT_EQ(Text(*pItem, T_RESULT), "");
    EXPECT_EQ(Text(*pItem, T_BOOLRESULT), "");
    doc.SetCalcStatus(4);
    EXPECT_EQ(Text(*pItem, T_RESULT), "7,3");
    EXPECT_EQ(Text(*pItem, T_BOOLRESULT), "Ja");
    // A valid FALSE must read "Nei", which keeps it apart from the empty text of a result that is
    // not valid.
    pItem->m_boolResult = FALSE;
    EXPECT_EQ(Text(*pItem, T_BOOLRESULT), "Nei");
}

TEST_F(FieldTextTest, StringIdsAndBooleans)
{
    // The byte is added to the base the caller passes: 0 gives the string IDS_YES itself, 1 the
    // string after it.
    item.m_stringId = 0;
    EXPECT_EQ(Text(item, T_STRINGID, QVFMT_STRINGBASE, IDS_YES), "Ja");
    item.m_stringId = 1;
    EXPECT_EQ(Text(item, T_STRINGID, QVFMT_STRINGBASE, IDS_YES), "Nei");
    EXPECT_EQ(Text(item, T_STRINGID), ""); // string 1 does not exist
}

TEST_F(FieldTextTest, TimesShowDateAndTimeOfDay)
{
    item.m_time = CTime(2026, 12, 14, 9, 5, 0);
    EXPECT_EQ(Text(item, T_TIME, QVFMT_TIMEOFDAY), "09:05:00");
    EXPECT_EQ(Text(item, T_TIME, QVFMT_SHORTDATE), "14.12.2026");
    EXPECT_EQ(Text(item, T_TIME, QVFMT_SHORTDATE | QVFMT_TIMEOFDAY), "14.12.2026 09:05:00");
    // With neither the date nor the time flag there is nothing to show, even though the time is
    // set.
    EXPECT_EQ(Text(item, T_TIME), "");
}

TEST_F(FieldTextTest, PointersShowTheRowNumberOfTheReferredRecord)
{
    CQvRecordList& items = doc.Items();
    for (int i = 0; i < 3; ++i)
        items.AddTail(nullptr, 0, nullptr);
    // The null passed to AddTail leaves it to the list to make the records, so they are fetched
    // back by index; index 2 shows as row 3.
    CTestItem* pThird = static_cast<CTestItem*>(items.GetAt(2));
    EXPECT_EQ(Text(item, T_REF), "");
    item.SetFieldRecord(pThird, T_REF);
    EXPECT_EQ(Text(item, T_REF), "3");
    CTextItem loose;
    item.SetFieldRecord(&loose, T_REF); // a record in no list counts as row 1
    EXPECT_EQ(Text(item, T_REF), "1");
    // The fixture's item outlives the local record, so its pointer is cleared while that record
    // still exists.
    item.SetFieldRecord(nullptr, T_REF);
}

} // namespace
