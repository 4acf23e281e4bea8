// The field descriptions of the records: effective defaults, limits and their
// texts, the order and lookup of registered fields, limits set by the user.
#include "RecordTestSupport.h"
#include "SettingsTestSupport.h"

#include "tests/support/TempConfigRoot.h"

#include "framework/records/QvRecordInfoMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// An int column info with the given flags and fixed limits.
CQvIntColInfo MakeInt(WORD wFlags, int min, int max, int def = 0)
{
    CQvIntColInfo col(CQvColInfo::Member{});
    col.SetFlags(wFlags);
    col.SetFixedMinInt(min);
    col.SetFixedMaxInt(max);
    col.SetDefaultInt(def);
    return col;
}

TEST(ColInfoTest, EffectiveDefaultOfNumbers)
{
    struct Case {
        WORD flags;
        int min, max, def, expected;
    };
    const Case cases[] = {
        {QVF_FIXEDMIN | QVF_FIXEDMAX, 5, 10, 0, 5},
        {QVF_FIXEDMIN | QVF_FIXEDMAX, -10, -5, 0, -10},
        {QVF_FIXEDMIN | QVF_FIXEDMAX, -5, 5, 0, 0},
        {QVF_FIXEDMIN, 3, 0, 0, 3},
        {QVF_FIXEDMIN, -3, 0, 0, 0},
        {QVF_FIXEDMAX, 0, -4, 0, -4},
        {QVF_FIXEDMAX, 0, 4, 0, 0},
        {0, 5, 10, 0, 0},
        {QVF_DEFAULT | QVF_FIXEDMIN, 5, 10, 42, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " " << c.min << ".." << c.max);
        EXPECT_EQ(MakeInt(c.flags, c.min, c.max, c.def).GetEffectiveDefaultInt(), c.expected);
    }
    CQvByteColInfo byteCol(CQvColInfo::Member{});
    byteCol.SetFlags(QVF_FIXEDMIN);
    byteCol.SetFixedMinByte(3);
    EXPECT_EQ(byteCol.GetEffectiveDefaultByte(), 3);
    // The int group of a byte field answers 0.
    EXPECT_EQ(byteCol.GetEffectiveDefaultInt(), 0);
}

TEST(ColInfoTest, LimitTest)
{
    CQvIntColInfo col = MakeInt(QVF_DEFAULT | QVF_FIXEDMIN | QVF_FIXEDMAX, 5, 10, 99);
    EXPECT_TRUE(col.TestLimitsInt(99)); // the default passes outside the limits
    EXPECT_TRUE(col.TestLimitsInt(5));
    EXPECT_FALSE(col.TestLimitsInt(4));
    EXPECT_FALSE(col.TestLimitsInt(11));
    col.SetFlags(QVF_FIXEDMIN | QVF_USERMAX);
    col.SetUserMaxInt(20);
    EXPECT_TRUE(col.TestLimitsInt(15));

    CQvFloatColInfo f(CQvColInfo::Member{});
    f.SetFlags(QVF_FIXEDMAX);
    f.SetFixedMaxFloat(1.0f);
    EXPECT_FALSE(f.TestLimitsFloat(std::nanf("")));
    EXPECT_TRUE(f.TestLimitsFloat(0.5f));
}

// Limits from the settings may lie beyond the fixed ones (the change-limits
// dialog refuses that, but the settings may have been written elsewhere):
// the limit test still takes nothing that no file could bring in, but for
// the default.
TEST(ColInfoTest, TheLimitTestHoldsToTheFixedLimitsWhateverTheUsersSay)
{
    CQvFloatColInfo col(CQvColInfo::Member{});
    col.SetFlags(QVF_FIXEDMIN | QVF_FIXEDMAX | QVF_USERMIN | QVF_USERMAX);
    col.SetFixedMinFloat(0.0f);
    col.SetFixedMaxFloat(100000.0f);
    col.SetLimitsText("25,-7.000000,-500.000000,200000.000000");
    EXPECT_EQ(col.GetMaxFloat(), 200000.0f);
    const struct {
        float value;
        bool bPasses;
    } cases[] = {{100000.0f, true}, {100001.0f, false}, {150000.0f, false}, {200000.0f, false},
                 {0.0f, true},      {-1.0f, false},     {-500.0f, false},   {-7.0f, true}};
    for (const auto& c : cases)
        EXPECT_EQ(bool(col.TestLimitsFloat(c.value)), c.bPasses) << c.value;
    CQvIntColInfo whole = MakeInt(QVF_FIXEDMAX | QVF_USERMAX, 0, 10);
    whole.SetUserMaxInt(20);
    EXPECT_TRUE(whole.TestLimitsInt(10));
    EXPECT_FALSE(whole.TestLimitsInt(11));
}

TEST(ColInfoTest, LimitsTextOfInts)
{
    CQvIntColInfo col = MakeInt(QVF_FIXEDMIN | QVF_FIXEDMAX, 5, 10);
    col.SetLimitsText("17,2,0,100");
    EXPECT_EQ(col.GetFlags(), 0x17);
    EXPECT_EQ(col.GetDefaultInt(), 2);
    EXPECT_EQ(col.GetUserMaxInt(), 100);
    EXPECT_EQ(col.GetMaxInt(), 100);
    EXPECT_EQ(col.GetMinInt(), 5); // the fixed minimum still applies
    CString text;
    col.GetLimitsText(text);
    EXPECT_EQ(text, "23,2,0,100");

    col.SetLimitsText(""); // changes nothing
    EXPECT_EQ(col.GetFlags(), 0x17);
    col.SetLimitsText("0,3,x,7"); // stops at the piece that is no number
    EXPECT_EQ(col.GetDefaultInt(), 3);
    EXPECT_EQ(col.GetUserMaxInt(), 100);
    col.SetLimitsText("0,99999999999,0x10,-4"); // out of range: ignored
    EXPECT_EQ(col.GetDefaultInt(), 3);
    EXPECT_EQ(col.GetUserMinInt(), 16);
    EXPECT_EQ(col.GetUserMaxInt(), -4);
}

TEST(ColInfoTest, LimitsTextOfOtherTypes)
{
    CQvLongColInfo longCol(CQvColInfo::Member{});
    longCol.SetLimitsText("1,-2147483648,-5,2147483647");
    CString text;
    longCol.GetLimitsText(text);
    EXPECT_EQ(text, "1,-2147483648,-5,2147483647");
    EXPECT_EQ(longCol.GetFormat(), "%li");

    CQvByteColInfo byteCol(CQvColInfo::Member{});
    byteCol.SetLimitsText("1,300,7,255");
    EXPECT_EQ(byteCol.GetDefaultByte(), 0); // 300 is no byte
    EXPECT_EQ(byteCol.GetUserMinByte(), 7);

    CQvFloatColInfo floatCol(CQvColInfo::Member{});
    floatCol.SetLimitsText("16,1.500000,-2.25,340282346638528859811704183484516925440.000000");
    floatCol.GetLimitsText(text);
    EXPECT_EQ(text, "16,1.500000,-2.250000,340282346638528859811704183484516925440.000000");

    CQvStringColInfo stringCol(CQvColInfo::Member{});
    stringCol.SetLimitsText("1,ab cd");
    EXPECT_EQ(stringCol.GetDefaultString(), "ab cd");
    EXPECT_EQ(stringCol.GetEffectiveDefaultString(), "ab cd");
    stringCol.GetLimitsText(text);
    EXPECT_EQ(text, "1,ab cd");
}

// Field orders of the word map.
class COrderRecord : public CQvRecord {
public:
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        for (int nId : ids)
            ExchangeInt(pDX, &COrderRecord::m_value, nId, 0, 0, nullptr, 0, 0, 0, 0, 0);
    }
    std::vector<int> ids;
    int m_value = 0;
};

std::vector<int> MapOrder(std::vector<int> ids)
{
    CQvRecordInfo info(nullptr);
    COrderRecord record;
    record.ids = std::move(ids);
    CQvDataExchange dx(&info);
    record.DoFieldExchange(&dx);
    std::vector<int> order;
    for (POSITION pos = info.GetColumns().GetStartPosition(); pos;) {
        WORD wId = 0;
        CObject* pCol = nullptr;
        info.GetColumns().GetNextAssoc(pos, wId, pCol);
        order.push_back(wId);
    }
    return order;
}

TEST(RecordInfoTest, FieldMapOrder)
{
    EXPECT_EQ(MapOrder({20, 2}), (std::vector<int>{2, 20}));
    EXPECT_EQ(MapOrder({3, 5}), (std::vector<int>{5, 3}));
    EXPECT_EQ(MapOrder({3, 5, 3}), (std::vector<int>{5, 3})); // a repeated id keeps its place
}

// Small ids are looked up by index, large ones in the map: every
// registered id is found on either side, no other one.
TEST(RecordInfoTest, LookupFindsEveryRegisteredIdAndNoOther)
{
    CQvRecordInfo info(nullptr);
    COrderRecord record;
    record.ids = {2, 1023, 1024, 0xFFFF};
    CQvDataExchange dx(&info);
    record.DoFieldExchange(&dx);
    for (const int nId : record.ids) {
        SCOPED_TRACE(nId);
        const CQvColInfo* pCol = info.LookupColInfo(nId);
        ASSERT_TRUE(pCol);
        EXPECT_EQ(pCol->GetType(), QVT_INT);
    }
    for (const int nId : {-1, 0, 3, 1022, 1025, 0xFFFE, 0x10000, 0x10002})
        EXPECT_FALSE(info.LookupColInfo(nId)) << nId;
}

// A base with an int and a float, and a class that re-registers the int.
class CBaseFields : public CQvRecord {
    DECLARE_DYNCREATE(CBaseFields)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        ExchangeInt(pDX, &CBaseFields::m_a, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeFloat(pDX, &CBaseFields::m_b, 1, 0, 4, nullptr, 0, 0, 0, 0, 0);
    }
    int m_a = 0;
    float m_b = 0;
};
IMPLEMENT_DYNCREATE(CBaseFields, CQvRecord)

class CDerivedFields : public CBaseFields {
    DECLARE_DYNCREATE(CDerivedFields)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        CBaseFields::DoFieldExchange(pDX);
        ExchangeInheritedInt(pDX, 0, QVF_DEFAULT, 0, "%5i", 9, 0, 0, 0, 0);
        ExchangeInheritedFloat(pDX, 1, 0, 0, nullptr, 0, 0, 0, 0, 0); // no longer a result
        ExchangeFloat(pDX, &CDerivedFields::m_c, 2, QVF_DEFAULT, 0, nullptr, 1.5f, 0, 0, 0, 0);
    }
    float m_c = 0;
};
IMPLEMENT_DYNCREATE(CDerivedFields, CBaseFields)

TEST(RecordInfoTest, ReRegistrationKeepsMemberAndCountsOnce)
{
    CDerivedFields record;
    CQvRecordInfo* pInfo = record.GetRecordInfo();
    EXPECT_EQ(pInfo->GetFieldCount(), 3);
    EXPECT_EQ(pInfo->GetRegistrationOrder().GetSize(), 3);
    EXPECT_EQ(pInfo->GetResultFieldCount(), 0);
    EXPECT_EQ(record.GetInputFieldCount(), 3);
    EXPECT_EQ(record.GetFieldType(0), QVT_INT);
    EXPECT_EQ(record.GetFieldFormat(0), "%5i");
    record.ApplyFieldDefaults();
    EXPECT_EQ(record.m_a, 9); // through the base class's member
    EXPECT_EQ(record.m_c, 1.5f);
    EXPECT_EQ(pInfo->GetFormatOf(2), "%f");
    EXPECT_EQ(pInfo, CQvRecordInfoMap::Lookup(RUNTIME_CLASS(CDerivedFields)));
}

TEST(RecordInfoTest, UserLimitsComeFromTheStore)
{
    TempConfigRoot root;
    AppProfileScope profile("Software\\XRB\\VANTO\\Kestin\\Test_32");
    CAppProfile::WriteProfileString("Grenser:CTestItem", "Felt2", "31,7,6,8");
    CAppProfile::WriteProfileString("Grenser:CTestItem", "Felt6", ("1," + std::string(150, 'x')).c_str());
    CQvRecordInfoMap::Remove(RUNTIME_CLASS(CTestItem));
    {
        CTestItem item;
        CQvRecordInfo* pInfo = item.GetRecordInfo();
        CString section;
        pInfo->GetLimitsSection(section);
        EXPECT_EQ(section, "Grenser:CTestItem");
        const CQvColInfo* pInt = pInfo->LookupColInfo(F_INT);
        EXPECT_EQ(pInt->GetFlags(), 0x1F);
        EXPECT_EQ(pInt->GetDefaultInt(), 7);
        EXPECT_EQ(pInt->GetUserMinInt(), 6);
        EXPECT_EQ(pInfo->GetEffectiveDefaultString(F_NAME).GetLength(), 98); // the value is cut at 100
        CAppProfile::WriteProfileString("Grenser:CTestItem", nullptr, nullptr);
        pInfo->SaveLimits(F_INT);
        EXPECT_EQ(CAppProfile::GetProfileString("Grenser:CTestItem", "Felt2"), "31,7,6,8");
    }
    CQvRecordInfoMap::Remove(RUNTIME_CLASS(CTestItem)); // later tests build it without limits
}

} // namespace
