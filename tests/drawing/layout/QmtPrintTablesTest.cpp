// Printed groups and tables: decimals, side-by-side layout, notes, empty
// tables, and groups of different lengths, seen in the replay.
#include "drawing/PrintFileFormat.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvDataExchange.h"
#include "framework/settings/CountrySettingsScope.h"
#include "platform/core/FixedIntlSource.h"
#include "resources/test_drawing_resourcesIds.h"
#include "tests/drawing/ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace QvPrintFormat;

namespace {

// A row of measured values.
class CMeasuredRow : public CQvRecord {
    DECLARE_SERIAL(CMeasuredRow)
public:
    // These field numbers serve twice: DoFieldExchange ties each to a member, and Rows makes a
    // column of the same number. F_COUNT must stay the last one, because the loop in Rows ends
    // there.
    enum : int { F_NAME, F_VALUE, F_SCALED, F_KIND, F_COUNT };
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        ExchangeString(pDX, &CMeasuredRow::m_name, F_NAME, 0, 0, nullptr);
        // This format decides the decimals of the value column: 1.5f has the three decimals "500"
        // in print, and CountDecimals answers 3 for it.
        ExchangeFloat(pDX, &CMeasuredRow::m_value, F_VALUE, 0, 0, "%.3f", 0, 0, 0, 0, 0);
        ExchangeFloat(pDX, &CMeasuredRow::m_scaled, F_SCALED, 0, 0, "%.2e", 0, 0, 0, 0, 0);
        // No format here, unlike the "%i" of the count below.
        ExchangeInt(pDX, &CMeasuredRow::m_kind, F_KIND, 0, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeInt(pDX, &CMeasuredRow::m_count, F_COUNT, 0, 0, "%i", 0, 0, 0, 0, 0);
    }
    CString m_name;
    float m_value = 0;
    float m_scaled = 0;
    int m_kind = 0;
    int m_count = 0;
};

IMPLEMENT_SERIAL(CMeasuredRow, CQvRecord, VERSIONABLE_SCHEMA | 622)

// A list of rows and its binding: column n shows field n.
struct Rows {
    Rows(std::initializer_list<std::pair<const char*, float>> values)
    {
        for (const auto& [name, value] : values) {
            auto* pRow = new CMeasuredRow;
            // The row joins the list before its kind is worked out, so GetCount includes it: the
            // first row gets 1 % 2 = 1, the second 0, the third 1.
            list.AddTail(pRow);
            pRow->m_name = name;
            pRow->m_value = value;
            pRow->m_kind = int(list.GetCount() % 2);
        }
        // The binding is given the address of this object's own list, so a Rows must live until
        // the tables or groups made from it are printed.
        binding.SetMainSource(&list);
        // The end is inclusive: F_COUNT is the last field, not the number of fields, so columns 0
        // to 4 are set.
        for (int n = 0; n <= CMeasuredRow::F_COUNT; ++n)
            binding.SetColumn(n, n);
    }
    // Declared before the binding that points to it, so the list is destroyed after the binding.
    CQvRecordList list;
    CQvSpreadInfo binding;
};

class QmtPrintTablesTest : public testing::Test {
protected:
    void Open(DWORD options)
    {
        report.Run().m_nPageLayoutFlag = LONG(options);
        file.SetRunRecord(&report.Run());
        // A failed ASSERT leaves only Open; the calling test would still go on.
        ASSERT_TRUE(file.Open(nullptr, CQvPrintFile::memoryFile));
    }
    // A table of names and values with row numbers and notes.
    int AddValuesTable(Rows& rows, UINT nHeading)
    {
        // Both tables of a test have the same columns and notes and differ only in heading and
        // rows, which is what lets the notes test look for repeats.
        const int table = file.AddTable(&rows.binding, nHeading, 1, IDS_T_ROW, 0, 0, 3);
        file.AddTableColumn(table, CMeasuredRow::F_NAME, IDS_T_NAME_NOTE, IDS_T_NAME, 0, 0, 0, 0, 0);
        file.AddTableColumn(table, CMeasuredRow::F_VALUE, IDS_T_VALUE_NOTE, IDS_T_VALUE, IDS_T_UNIT, 0, 0, 0, 0);
        file.AddTableColumn(table, CMeasuredRow::F_KIND, IDS_T_KIND_NOTE, IDS_T_KIND, 0, 0, 0, IDS_T_KIND_A, 0);
        return table;
    }

    // The order of these members matters: the file is built last and destroyed first, so the run
    // record, the texts and the Norwegian number settings are there for as long as it is.
    CReportDocument report;
    CResourceModuleScope texts{QvTestDrawingResources()};
    CCountrySettingsScope country{CFixedIntlSource::Norwegian()};
    CQmtPrintFile file;
};

TEST_F(QmtPrintTablesTest, DecimalsComeFromTheFieldFormat)
{
    Rows rows{{"a", 1.0f}};
    EXPECT_EQ(CQmtPrintFile::CountDecimals(&rows.binding, CMeasuredRow::F_VALUE), 3);
    // Two decimals and the exponent as the C library here writes it, "e+07".
    EXPECT_EQ(CQmtPrintFile::CountDecimals(&rows.binding, CMeasuredRow::F_SCALED), 6);
    // Four ways to get 0: a whole-number format, a text field without a format, a column number
    // beyond the last, and no binding at all.
    EXPECT_EQ(CQmtPrintFile::CountDecimals(&rows.binding, CMeasuredRow::F_COUNT), 0);
    EXPECT_EQ(CQmtPrintFile::CountDecimals(&rows.binding, CMeasuredRow::F_NAME), 0);
    EXPECT_EQ(CQmtPrintFile::CountDecimals(&rows.binding, 99), 0) << "no such column";
    EXPECT_EQ(CQmtPrintFile::CountDecimals(nullptr, 0), 0);

    // Padding only adds: "1,234" keeps its three decimals when two are asked for, "3,5" gets two
    // zeros to reach three, and "7" gets no comma when none are asked for. The space in "1 000" is
    // not taken for a decimal sign.
    const std::tuple<const char*, int, const char*> pads[] = {
        {"12", 2, "12,00"}, {"1,234", 2, "1,234"}, {"3,5", 3, "3,500"}, {"7", 0, "7"}, {"1 000", 1, "1 000,0"}};
    for (const auto& [text, n, expected] : pads) {
        // PadDecimals changes its argument, so each case works on a copy.
        CString padded = text;
        CQmtPrintFile::PadDecimals(padded, n);
        EXPECT_EQ(padded, expected) << text << " " << n;
    }
}

TEST_F(QmtPrintTablesTest, TablesStandSideBySideWithTheirDecimalsInLine)
{
    Open(CQmtPrintFile::optTableNotes);
    // The whole parts have one, two and three digits (1,500, 12,250 and 100,000), so only a real
    // decimal alignment can put all the commas at one place.
    Rows values{{"Bjelke", 1.5f}, {"Søyle", 12.25f}, {"Stag", 100.0f}};
    Rows others{{"Last", 2.0f}};
    AddValuesTable(values, IDS_T_VALUES);
    AddValuesTable(others, IDS_T_OTHERS);
    file.PrintTables();
    EXPECT_EQ(file.GetTableCount(), 0) << "printed tables are deleted";
    const CReportReplay replay(file);

    // The decimals of the first table's values stand on one tab stop, the
    // whole numbers right-aligned before it.
    const QvRecordedCall* pFirst = replay.Find(",500");
    // Stops the test here, since the checks below read through this pointer. In a recorded call
    // args[0] is compared as the horizontal place and args[1] as the line.
    ASSERT_TRUE(pFirst);
    EXPECT_EQ(replay.Find(",250")->args[0], pFirst->args[0]);
    EXPECT_EQ(replay.Find("100")->args[0] + 3 * 16, pFirst->args[0]) << "three digits of 16 pixels";
    EXPECT_EQ(replay.Find("12")->args[0] + 2 * 16, pFirst->args[0]);
    // The second table starts right of the first one's widest part.
    const QvRecordedCall* pOthers = replay.Find("0.2  Andre");
    ASSERT_TRUE(pOthers);
    // Names start the rows of both tables, so a distance from "Søyle" shows that the second table
    // does not overlap the first one's columns.
    EXPECT_GT(pOthers->args[0], replay.Find("Søyle")->args[0] + 100);
    EXPECT_EQ(pOthers->args[1], replay.Find("0.1  Verdier")->args[1]) << "headings on one line";
    EXPECT_EQ(replay.Find("Last")->args[1], replay.Find("Bjelke")->args[1]) << "first rows on one line";
    // Row numbers, enumerated values, and the first table's notes only.
    for (const char* text : {"1", "2", "3", "Søyle", "Bjelke", ": Målt verdi", ": Radens navn"})
        EXPECT_TRUE(replay.Find(text)) << text;
    // Find can only tell that a note is there. Both tables ask for this one, so the calls of all
    // pages are counted to show that it is printed once.
    int notes = 0;
    for (const auto& [page, calls] : replay.pages)
        for (const QvRecordedCall& call : calls)
            notes += call.text == ": Målt verdi";
    EXPECT_EQ(notes, 1);
}

TEST_F(QmtPrintTablesTest, ATableWithoutRowsIsDropped)
{
    Open(0);
    // An empty list still gets its binding and columns, so the table is a proper one that merely
    // has no rows.
    Rows empty{};
    Rows others{{"Last", 2.0f}};
    AddValuesTable(empty, IDS_T_VALUES);
    AddValuesTable(others, IDS_T_OTHERS);
    // Taken before printing; the last check of the test uses it to show that an opened file
    // already holds bytes, so equal sizes there do not just mean two empty files.
    const std::size_t before = PrintFileBytes(file).size();
    file.PrintTables();
    const CReportReplay replay(file);
    EXPECT_FALSE(replay.Find("0.1  Verdier"));
    // The dropped table uses up no number: "Andre" is 0.2 when it follows a printed table, as in
    // the test above, but 0.1 here.
    ASSERT_TRUE(replay.Find("0.1  Andre"));
    EXPECT_EQ(replay.Find("0.1  Andre")->args[0], replay.Find("Nr")->args[0]) << "at the left, as the only one";

    // Only empty tables: nothing at all.
    CQmtPrintFile alone;
    alone.SetRunRecord(&report.Run());
    ASSERT_TRUE(alone.Open(nullptr, CQvPrintFile::memoryFile));
    // Measured after Open and before the table is added, so the comparison below covers both
    // adding and printing it.
    const std::size_t opened = PrintFileBytes(alone).size();
    AddValuesTable(empty, IDS_T_VALUES);
    alone.PrintTables();
    EXPECT_EQ(PrintFileBytes(alone).size(), opened);
    EXPECT_GT(before, 0u);
}

TEST_F(QmtPrintTablesTest, RepeatedTableHeadsAreMarkedAroundTheBody)
{
    Open(CQmtPrintFile::optRepeatTableHeads);
    Rows values{{"Bjelke", 1.5f}, {"Søyle", 2.5f}};
    AddValuesTable(values, IDS_T_VALUES);
    file.PrintTables();
    const std::string bytes = PrintFileBytes(file);
    // The two codes are searched for as one run of bytes, an end mark directly followed by a stop
    // mark.
    const std::string stop = PrintBytes().I(opRepeatEnd).I(opRepeatStop).str();
    const std::size_t first = bytes.find(stop);
    ASSERT_NE(first, std::string::npos);
    // The search starts one byte after the first hit, so it can only succeed on a second
    // occurrence.
    EXPECT_NE(bytes.find(stop, first + 1), std::string::npos) << "after the last row and after the loop";
    EXPECT_TRUE(HasRecords(bytes, PrintBytes().I(opRepeatStart)));
}

TEST_F(QmtPrintTablesTest, GroupsOfDifferentLengthsShareTheirLines)
{
    Open(0);
    Rows first{{"a", 1.5f}};
    Rows second{{"b", 2.25f}};
    // Only the first group has a heading; the second passes 0 for it.
    const int g1 = file.AddGroup(&first.binding, IDS_T_GROUP, 0, 0, 0, 0, 0, 0);
    const int g2 = file.AddGroup(&second.binding, 0, 0, 0, 0, 0, 0, 0);
    // Both groups take their labels from this array, so a label's text does not tell which group
    // printed it. The test below goes by its horizontal place instead.
    const UINT labels[] = {IDS_T_LABEL_1, IDS_T_LABEL_2, IDS_T_LABEL_3, IDS_T_LABEL_4, IDS_T_LABEL_5};
    for (int n = 0; n < 3; ++n)
        file.AddGroupColumn(g1, CMeasuredRow::F_VALUE, labels[n], 0, IDS_T_UNIT, 0, nullptr);
    for (int n = 0; n < 5; ++n)
        file.AddGroupColumn(g2, CMeasuredRow::F_NAME, labels[n], 0, 0, 0, nullptr);
    // A column for an unknown group must be ignored. If it landed in a real group, the counts of 3
    // and 5 below would be wrong.
    file.AddGroupColumn(g1 + 100, 0, IDS_T_LABEL_1, 0, 0, 0, nullptr); // no such group
    file.PrintGroups();
    const CReportReplay replay(file);

    // Pages are looked up by number, and at() throws if nothing was printed on page 1.
    const auto page = replay.pages.at(1);
    std::vector<int> firstLines, secondLines;
    for (const QvRecordedCall& call : page) {
        // The first three labels are met twice and the last two once, eight calls in all. Those
        // left of the unit "[kN]", which only the first group has, go to firstLines.
        for (UINT nLabel : labels) {
            if (call.text != AfxLoadString(nLabel).c_str())
                continue;
            // The first group's units stand left of the second group.
            (call.args[0] < replay.Find("[kN]")->args[0] ? firstLines : secondLines).push_back(call.args[1]);
        }
    }
    // Both sizes are asserted because the loop below indexes the vectors without looking.
    ASSERT_EQ(firstLines.size(), 3u);
    ASSERT_EQ(secondLines.size(), 5u);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(firstLines[std::size_t(n)], secondLines[std::size_t(n)]) << "line " << n;
    // The longer group goes on downwards alone after the third line.
    EXPECT_GT(secondLines[4], secondLines[3]);
    EXPECT_TRUE(replay.Find("Gruppe"));
    EXPECT_EQ(file.GetGroupCount(), 0);
}

} // namespace
