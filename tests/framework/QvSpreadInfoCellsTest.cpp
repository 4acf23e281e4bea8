// The cells of a grid binding: which record and field a cell shows (the row
// record, a fixed record, the record a row points at, the row source) and
// the smallest and largest value of a column, as printed tables size their
// columns by them.
#include "TestProgram.h"

#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/settings/CountrySettingsScope.h"
#include "platform/core/FixedIntlSource.h"

#include <gtest/gtest.h>

namespace {

// A binding whose row source answers with a record of its own.
class CRowSourceInfo : public CQvSpreadInfo {
public:
    CQvRecord* GetRowSource(int, CQvRecord*) override { return pSource; }
    CQvRecord* pSource = nullptr;
};

class QvSpreadInfoCellsTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"a", "ccc", "bb", "ddd"}) {
            auto* pEntry = new CProgEntry;
            entries.AddTail(pEntry);
            pEntry->m_name = name;
            pEntry->m_float = float(entries.GetCount()) * 1.5f;
            pEntry->m_int = entries.GetCount() == 2 ? 2147483647 : -entries.GetCount();
        }
        info.SetMainSource(&entries);
    }
    CProgEntry* Entry(int n) { return static_cast<CProgEntry*>(entries.GetAt(n)); }

    CTestProgram program;
    CCountrySettingsScope country{CFixedIntlSource::Norwegian()};
    CQvRecordList entries;
    CProgEntry fixed; // a fixed source outlives the binding
    CRowSourceInfo info;
};

TEST_F(QvSpreadInfoCellsTest, ACellShowsTheRecordItsColumnNames)
{
    fixed.m_name = "fast";
    Entry(1)->SetFieldRecord(Entry(3), CProgEntry::F_REF);
    info.SetColumn(0, CProgEntry::F_NAME);                               // the row's own field
    info.SetColumn(1, -1, CProgEntry::F_NAME, &fixed);                   // one record for every row
    info.SetColumn(2, CProgEntry::F_REF, CProgEntry::F_NAME, &entries); // the record the row points at
    info.SetColumn(3, -1, CProgEntry::F_NAME);                           // the row source

    EXPECT_EQ(info.GetDataCell(0, 2).GetRecord(), Entry(2));
    EXPECT_EQ(info.GetDataCell(1, 3).GetRecord(), &fixed);
    EXPECT_EQ(info.GetDataCell(2, 1).GetRecord(), Entry(3));
    EXPECT_EQ(info.GetDataCell(2, 0).GetRecord(), nullptr) << "a row pointing nowhere asks the row source";
    EXPECT_FALSE(info.GetRowSourceFlag());
    info.pSource = &fixed;
    EXPECT_EQ(info.GetDataCell(3, 0).GetRecord(), &fixed);
    EXPECT_TRUE(info.GetRowSourceFlag());
    for (const auto& [column, row] : {std::pair{0, 4}, std::pair{0, -1}, std::pair{9, 0}})
        EXPECT_EQ(info.GetDataCell(column, row).GetRecord(), nullptr) << column << " " << row;

    // The cell standing for a column: row 0, else the first row that
    // points somewhere.
    info.pSource = nullptr;
    EXPECT_EQ(info.GetFixedDataCell(0).GetRecord(), Entry(0));
    const CQvDataCell pointed = info.GetFixedDataCell(2);
    EXPECT_EQ(pointed.GetRecord(), Entry(3));
    EXPECT_EQ(pointed.GetFieldType(), 6);
    EXPECT_EQ(CQvDataCell().GetFieldType(), -1);
}

TEST_F(QvSpreadInfoCellsTest, SmallestAndLargestOfAColumn)
{
    info.SetColumn(0, CProgEntry::F_NAME);
    info.SetColumn(1, CProgEntry::F_FLOAT);
    info.SetColumn(2, CProgEntry::F_INT);
    info.SetColumn(3, CProgEntry::F_BOOL);
    info.SetColumn(4, CProgEntry::F_INT);
    CString lo, hi;
    // Texts: the shortest and the first of the longest.
    info.GetMinMaxText(0, lo, hi, 0, 0);
    EXPECT_EQ(lo, "a");
    EXPECT_EQ(hi, "ccc");
    info.GetMinMaxText(1, lo, hi, 0, 0);
    EXPECT_EQ(lo, "1,500000");
    EXPECT_EQ(hi, "6,000000");
    // The undefined int is skipped.
    info.GetMinMaxText(2, lo, hi, 0, 0);
    EXPECT_EQ(lo, "-4");
    EXPECT_EQ(hi, "-1");
    info.GetMinMaxText(3, lo, hi, 0, 0);
    EXPECT_EQ(lo, AfxLoadString(IDS_PROMPT_NO));
    EXPECT_EQ(hi, AfxLoadString(IDS_PROMPT_YES));
    // Ints as strings of a base: the texts of -4 .. -1 above "Nei".
    for (int n = 0; n < 4; ++n)
        Entry(n)->m_int = n % 2;
    info.GetMinMaxText(4, lo, hi, 0x10, IDS_YES);
    EXPECT_EQ(lo, "Ja");
    EXPECT_EQ(hi, "Nei");
    // A column without cells.
    info.GetMinMaxText(9, lo, hi, 0, 0);
    EXPECT_TRUE(lo.IsEmpty() && hi.IsEmpty());
}

} // namespace
