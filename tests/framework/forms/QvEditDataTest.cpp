// The rules of edit input without a window: the keystroke filter of each
// value type, formats to types, own limits, the keyed item map, and a
// number typed as a cell shows it, and a typed text that stands for the
// value its field holds.
#include "FormsTestSupport.h"

#include "framework/binding/QvDataCell.h"
#include "framework/forms/QvEditData.h"
#include "framework/forms/QvHeldValue.h"
#include "framework/forms/QvStringMap.h"
#include "framework/settings/CountrySettingsScope.h"
#include "platform/core/FixedIntlSource.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/StringTable.h"
#include "resources/framework_resourcesIds.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    char ch;
    int nPosition;
    const char* text; // the text without the selection
    bool bAllowed;
};

} // namespace

TEST(QvEditDataTest, IntegerKeystrokes)
{
    const KeyCase cases[] = {
        {'5', 0, "", true},   {'5', 0, "-5", false}, {'5', 1, "-5", true}, {'+', 0, "5", true},
        {'-', 0, "-5", false}, {'-', 1, "5", false},  {'x', 0, "", false},  {',', 1, "5", false},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(CQvEditData::IntCharAllowed(c.ch, c.nPosition, c.text) != FALSE, c.bAllowed)
            << c.ch << " at " << c.nPosition << " of " << c.text;
}

TEST(QvEditDataTest, FloatKeystrokesWithDecimalComma)
{
    const CCountrySettingsScope norwegian(CFixedIntlSource::Norwegian());
    const KeyCase cases[] = {
        {',', 2, "12", true},      // a comma after the digits
        {',', 3, "12,", false},    // a second comma
        {'e', 4, "12,5", true},    // the exponent after the decimals
        {'e', 1, "1,5", false},    // the exponent before the comma
        {'-', 4, "1,5e", true},    // the exponent's own sign
        {'-', 5, "1,5e-", false},  // and a second one
        {'5', 0, "-5", false},     // a digit before the sign
        {'+', 0, "5", true},       // a sign before the digits
        {',', 0, "-5", false},     // the comma before the sign
        {'E', 2, "1e5", false},    // a second exponent
        {'.', 1, "1", false},      // the point is not the decimal sign here
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(CQvEditData::FloatCharAllowed(c.ch, c.nPosition, c.text) != FALSE, c.bAllowed)
            << c.ch << " at " << c.nPosition << " of " << c.text;
}

TEST(QvEditDataTest, TextKeystrokesByCharacterClass)
{
    CQvEditData data;
    data.m_nClasses = CQvEditData::classDigits;
    EXPECT_TRUE(data.CharAllowed('7'));
    EXPECT_FALSE(data.CharAllowed('a'));
    EXPECT_FALSE(data.CharAllowed('.'));
    data.m_nClasses = CQvEditData::classLetters | CQvEditData::classOther;
    EXPECT_FALSE(data.CharAllowed('7'));
    EXPECT_TRUE(data.CharAllowed('a'));
    EXPECT_TRUE(data.CharAllowed(char(0xC3))); // the first byte of "å"
    EXPECT_TRUE(data.CharAllowed('-'));
}

TEST(QvEditDataTest, TypeOfAFormat)
{
    const struct {
        const char* format;
        int nType;
    } cases[] = {
        {"%i", CQvEditData::typeInt},    {"%d", CQvEditData::typeInt},       {"%li", CQvEditData::typeLong},
        {"%hd", 0},                      {"%.2f", CQvEditData::typeFloat},  {"%lf", CQvEditData::typeDouble},
        {"%Lf", 0},                      {"%s", 0},                          {"100%% %.1f", CQvEditData::typeFloat},
        {"ingen", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CQvEditData::TypeFromFormat(c.format), c.nType) << c.format;
}

TEST(QvEditDataTest, OwnLimitsGiveTheInitialValueAndValidity)
{
    CQvIntMinMaxData limits;
    limits.m_nFlags = CQvMinMaxData::kLower | CQvMinMaxData::kUpper;
    limits.SetIntMin(3);
    limits.SetIntMax(9);
    EXPECT_EQ(limits.GetIntInitialValue(), 3);
    EXPECT_FALSE(limits.IsValidInt(2));
    EXPECT_TRUE(limits.IsValidInt(9));
    limits.m_nFlags |= CQvMinMaxData::kDefault;
    limits.SetIntDefault(20);
    EXPECT_EQ(limits.GetIntInitialValue(), 20);
    EXPECT_TRUE(limits.IsValidInt(20)); // the default passes outside the limits
    // A type's other groups do nothing.
    EXPECT_FALSE(limits.IsValidFloat(5.0f));

    CQvEditData data;
    data.SetFormat("%.1f");
    EXPECT_EQ(data.m_nType, CQvEditData::typeFloat);
    data.SetFloatMin(0.0f);
    data.m_pLimits->m_nFlags = CQvMinMaxData::kLower;
    EXPECT_FALSE(data.IsValidFloat(-0.5f));
    EXPECT_TRUE(data.HasLowerLimit());
    EXPECT_FALSE(data.HasUpperLimit());
}

TEST(QvEditDataTest, KeyedItemsKeepTheirOrder)
{
    CQvStringMap map;
    map.SetAt(10, "Ti");
    map.SetAt(5, "Fem");
    map.SetAt(7, "Sju");
    EXPECT_EQ(map.GetTextAt(0), "Ti");
    EXPECT_EQ(map.IndexOfKey(5), 1);
    EXPECT_EQ(map.IndexOfKey(8), CQvStringMap::kNotFound);
    EXPECT_EQ(map.KeyOfText("Sju"), 7);
    map.m_bChanged = FALSE;
    map.SetAt(5, "Fem");
    EXPECT_FALSE(map.m_bChanged); // the same text again changes nothing
    map.SetAt(5, "Fem og fem");
    EXPECT_TRUE(map.m_bChanged);
    EXPECT_EQ(map.GetTextAt(1), "Fem og fem"); // in place
}

// Dates are typed after the short date picture of the country settings; a
// text that is no date is reported as such.
TEST(QvEditDataTest, DateEntry)
{
    const CCountrySettingsScope norwegian(CFixedIntlSource::Norwegian());
    const CResourceModuleScope strings(QvFrameworkResources());
    CScriptedResponder boxes;
    CQvEditData data;
    data.m_nType = CQvEditData::typeDate;
    EXPECT_TRUE(data.IsCharAllowed('2', 0, ""));
    EXPECT_TRUE(data.IsCharAllowed('.', 2, "24"));
    EXPECT_FALSE(data.IsCharAllowed('x', 2, "24"));
    CTime date;
    EXPECT_TRUE(data.ParseDate("24.12.2026", date));
    EXPECT_EQ(boxes.GetCount(), 0);
    EXPECT_FALSE(data.ParseDate("24.13", date));
    ASSERT_EQ(boxes.GetCount(), 1);
    EXPECT_EQ(boxes.GetLast().text.Left(37), "Kan ikke konvertere \"24.13\" til dato.");
}

// A typed text stands for the number a cell shows when both parse to the
// same number of the value type, however written; a text that does not
// parse, or a value type that is no number, never does.
TEST(QvEditDataTest, ATypedNumberIsTheShownNumberWhenBothParseAlike)
{
    const CCountrySettingsScope norwegian(CFixedIntlSource::Norwegian());
    const struct {
        BYTE nType;
        const char* pszTyped;
        const char* pszShown;
        bool bSame;
    } cases[] = {
        {CQvEditData::typeFloat, "1333", "1333", true},   {CQvEditData::typeFloat, "1333,0", "1333", true},
        {CQvEditData::typeFloat, "0", "0", true},         {CQvEditData::typeFloat, "1334", "1333", false},
        {CQvEditData::typeFloat, "", "0", false},         {CQvEditData::typeFloat, "x", "x", false},
        {CQvEditData::typeDouble, "2,5", "2,50", true},   {CQvEditData::typeDouble, "2,5", "2,6", false},
        {CQvEditData::typeInt, "12", "12", true},         {CQvEditData::typeLong, "12", "13", false},
        {CQvEditData::typeText, "12", "12", false},
    };
    for (const auto& c : cases) {
        CQvEditData data;
        data.m_nType = c.nType;
        EXPECT_EQ(QvTextsShowSameNumber(data, c.pszTyped, c.pszShown), c.bSame)
            << int(c.nType) << " \"" << c.pszTyped << "\" as \"" << c.pszShown << "\"";
    }
}

// A typed text stands for the value the field holds: a number as the
// number it parses to or as the field shows it, a text as it stands, a
// list's item in any case, a record's name as it stands even where the
// value type is a number; a cell without a record holds nothing.
TEST(QvEditDataTest, ATypedTextStandsForTheHeldValueAsShown)
{
    const CCountrySettingsScope norwegian(CFixedIntlSource::Norwegian());
    CFormItem item;
    item.m_float = 1.2345f;
    item.m_name = "Bjelke";
    const struct {
        BYTE nType;
        int nFieldId;
        const char* pszTyped;
        const char* pszShown;
        QvShownAs as;
        bool bHeld;
    } cases[] = {
        {CQvEditData::typeFloat, FI_FLOAT, "1,23", "1,23", QvShownAs::Value, true},
        {CQvEditData::typeFloat, FI_FLOAT, "1,2345", "1,23", QvShownAs::Value, true},
        {CQvEditData::typeFloat, FI_FLOAT, "1,230", "1,23", QvShownAs::Value, true},
        {CQvEditData::typeFloat, FI_FLOAT, "1,24", "1,23", QvShownAs::Value, false},
        {CQvEditData::typeFloat, FI_FLOAT, "", "1,23", QvShownAs::Value, false},
        {CQvEditData::typeFloat, FI_NAME, "IPE 200", "IPE 200", QvShownAs::Name, true},
        {CQvEditData::typeFloat, FI_NAME, "IPE 200", "IPE 200", QvShownAs::Value, false},
        {CQvEditData::typeFloat, FI_FLOAT, "1,230", "1,23", QvShownAs::Name, false},
        {CQvEditData::typeText, FI_NAME, "Bjelke", "Bjelke", QvShownAs::Value, true},
        {CQvEditData::typeText, FI_NAME, "bjelke", "Bjelke", QvShownAs::Value, false},
        {CQvEditData::typeText, FI_NAME, "Bjelke ", "Bjelke", QvShownAs::Value, false},
        {CQvEditData::typeText, FI_NAME, "bjelke", "Bjelke", QvShownAs::Item, true},
        {CQvEditData::typeText, FI_NAME, "Søyle", "Bjelke", QvShownAs::Item, false},
    };
    for (const auto& c : cases) {
        CQvEditData data;
        data.m_nType = c.nType;
        EXPECT_EQ(QvFieldHoldsTypedText(data, CQvDataCell(&item, c.nFieldId), c.pszTyped, c.pszShown, c.as), c.bHeld)
            << int(c.nType) << " \"" << c.pszTyped << "\" as \"" << c.pszShown << "\" (" << int(c.as) << ")";
    }
    CQvEditData text;
    text.m_nType = CQvEditData::typeText;
    EXPECT_FALSE(QvFieldHoldsTypedText(text, CQvDataCell(), "", ""));
}
