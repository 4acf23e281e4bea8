// The grid bindings of record lists: changes that reach every control, validated
// puts, list columns, limit texts, row commands and single-record bindings.
#include "BindingTestSupport.h"

#include "framework/settings/CountrySettingsScope.h"
#include "platform/core/FixedIntlSource.h"
#include "platform/core/StringTable.h"
#include "resources/framework_resourcesIds.h"

#include <cfloat>
#include <climits>
#include <string>

namespace {

// The put flags of a value typed into a grid cell.
constexpr DWORD kGridPut = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY | QVP_GRID;

TEST_F(BoundListTest, ACellChangeReachesEveryControlButTheOneThatWroteIt)
{
    CRecordingWnd form;
    CQvSpreadInfo formInfo;
    Bind(formInfo, form);

    // The grid stores row 1 of column 0: the record tells the sender once
    // (user entry); its own column is not told again; the form hears it.
    CQvSpreadDestination sender(&grid, 0, 1);
    EXPECT_TRUE(info.PutCellInt(42, kGridPut, &sender, 0, 1));
    EXPECT_EQ(Row(1)->m_int, 42);
    ASSERT_EQ(grid.Numbers(), std::vector<UINT>{QVM_CELLCHANGED});
    EXPECT_EQ(grid.messages[0].pDestination, &sender);
    EXPECT_EQ(grid.messages[0].nRow, 1);
    ASSERT_EQ(form.Numbers(), std::vector<UINT>{QVM_CELLCHANGED});
    const CRecordingWnd::SMessage& heard = form.messages[0];
    EXPECT_EQ(heard.pRecord, Row(1));
    EXPECT_EQ(heard.nFieldId, F_INT);
    EXPECT_EQ(heard.nRow, 1); // found by the grid, the destination has no row
    EXPECT_EQ(heard.pDestination, formInfo.GetColumnDestination(0));

    // A change made elsewhere reaches both, each through its own column.
    grid.messages.clear();
    form.messages.clear();
    Row(2)->PutFieldString("x", 0, nullptr, F_NAME);
    ASSERT_EQ(grid.messages.size(), 1u);
    EXPECT_EQ(grid.messages[0].pDestination, info.GetColumnDestination(1));
    EXPECT_EQ(form.messages.size(), 1u);
}

TEST_F(BoundListTest, InsertedAndRemovedRowsReachTheWindow)
{
    doc.Items().InsertBeforeIndex(1);
    doc.Items().RemoveRangeAtIndex(2, 2);
    ASSERT_EQ(grid.Numbers(), (std::vector<UINT>{QVM_ROWINSERTED, QVM_ROWSREMOVED}));
    EXPECT_EQ(grid.messages[0].nFirst, 1);
    EXPECT_EQ(grid.messages[1].nFirst, 2);
    EXPECT_EQ(grid.messages[1].nCount, 2);

    info.NotifyLinkedInfo(7);
    EXPECT_EQ(grid.messages.back().message, UINT(QVM_LINKEDINFO));
    EXPECT_EQ(grid.messages.back().lParam, 7);
}

TEST_F(BoundListTest, PutsAreValidatedWithTheGridFlags)
{
    std::vector<DWORD> asked;
    for (int nRow = 0; nRow < 3; ++nRow)
        Row(nRow)->validator = [&](void*, DWORD dwFlags, int) {
            asked.push_back(dwFlags);
            return FALSE;
        };
    // Refused by the record: still 1, the value stays.
    const float before = Row(0)->m_float;
    EXPECT_TRUE(info.PutCellFloat(2.5f, kGridPut, nullptr, 2, 0));
    EXPECT_EQ(Row(0)->m_float, before);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QVP_VALIDATEBEFORE | QVP_USERENTRY | QVP_GRID | QVV_FLOAT);
    // No record: 0, nobody asked.
    EXPECT_FALSE(info.PutCellFloat(2.5f, kGridPut, nullptr, 2, 3));
    EXPECT_FALSE(info.PutCellFloat(2.5f, kGridPut, nullptr, 9, 0));
    EXPECT_EQ(asked.size(), 1u);
    float value = -1;
    EXPECT_FALSE(info.GetCellFloat(value, 2, 3));
    EXPECT_EQ(value, -1); // left as it was
}

TEST_F(BoundListTest, ListColumnTakesItemNumbersOfItsList)
{
    CQvRecordList& choices = doc.Items();
    info.SetColumn(3, F_REF, -2, &choices);
    EXPECT_TRUE(info.IsListColumn(3));
    EXPECT_TRUE(info.PutCellInt(1, 0, nullptr, 3, 2));
    EXPECT_EQ(Row(2)->GetFieldRecord(F_REF), Row(0));
    EXPECT_TRUE(info.PutCellInt(3, 0, nullptr, 3, 2));
    EXPECT_EQ(Row(2)->GetFieldRecord(F_REF), Row(2));
    // Outside the list: refused, the pointer stays.
    for (int nItem : {0, -1, 4, INT_MAX}) {
        EXPECT_FALSE(info.PutCellInt(nItem, 0, nullptr, 3, 2)) << nItem;
        EXPECT_EQ(Row(2)->GetFieldRecord(F_REF), Row(2)) << nItem;
    }
}

TEST_F(BoundListTest, MinMaxTextsOfAColumn)
{
    CResourceModuleScope strings{QvFrameworkResources()};
    CCountrySettingsScope country{CFixedIntlSource::Norwegian()};
    Add();
    const char* names[] = {"a", "abc", "ab", "xyz"};
    const int ints[] = {5, INT_MAX, -3, 7};
    const float floats[] = {FLT_MAX, 1.5f, -2.0f, 0.25f};
    for (int nRow = 0; nRow < 4; ++nRow) {
        Row(nRow)->m_name = names[nRow];
        Row(nRow)->m_int = ints[nRow];
        Row(nRow)->m_float = floats[nRow];
    }
    Row(0)->SetFieldRecord(Row(3), F_REF);
    Row(2)->SetFieldRecord(Row(1), F_REF);
    info.SetColumn(3, F_REF);
    info.SetColumn(4, F_BOOL);
    struct {
        int nColumn;
        const char* pszMin;
        const char* pszMax;
    } const cases[] = {
        {0, "-3", "7"},              // the undefined int is left out
        {1, "a", "abc"},             // shortest; of the longest the first
        {2, "-2,000000", "1,500000"}, // the undefined float is left out
        {3, "2", "4"},               // row numbers of the referred records
        {4, "Svar nei på spørsmålet", "Svar ja på spørsmålet"},
    };
    for (const auto& c : cases) {
        CString min, max;
        info.GetMinMaxText(c.nColumn, min, max, 0, 0);
        EXPECT_EQ(min, c.pszMin) << c.nColumn;
        EXPECT_EQ(max, c.pszMax) << c.nColumn;
    }
    // Ints as string-table entries from a base.
    for (int nRow = 0; nRow < 4; ++nRow)
        Row(nRow)->m_int = (nRow + 1) % 2;
    CString min, max;
    info.GetMinMaxText(0, min, max, QVFMT_STRINGBASE, IDS_PROMPT_YES);
    EXPECT_EQ(min, AfxLoadString(IDS_PROMPT_YES)); // "Svar ja..." is the shorter
    EXPECT_EQ(max, AfxLoadString(IDS_PROMPT_NO));
    // No rows: both empty.
    doc.Items().RemoveAll();
    info.GetMinMaxText(0, min, max, 0, 0);
    EXPECT_TRUE(min.IsEmpty() && max.IsEmpty());
}

TEST_F(BoundListTest, RowCommandsAndRegistrations)
{
    // A row inserted from a command goes before the row, or at the end.
    CQvSpreadDestination sender(&grid, -1);
    CTestItem* pSecond = Row(1);
    CTestItem* pLast = Row(2);
    ASSERT_TRUE(info.CanInsertRow(1));
    EXPECT_TRUE(info.InsertRow(-1, 1, QVP_USERENTRY | QVP_GRID, &sender));
    EXPECT_TRUE(info.InsertRow(-1, 4, QVP_USERENTRY | QVP_GRID, &sender));
    ASSERT_EQ(doc.Items().GetCount(), 5);
    EXPECT_EQ(Row(2), pSecond);
    EXPECT_EQ(Row(3), pLast);
    EXPECT_EQ(info.FindColumn(Row(3), 0), 3);
    CTestItem loose;
    EXPECT_EQ(info.FindColumn(&loose, 0), -1);

    // Each destination set adds a registration; RegisterColumn only when
    // there is none.
    const auto count = [&] { return doc.Items().FindFieldColumns(F_INT)->size(); };
    ASSERT_EQ(count(), 1u);
    info.RegisterColumn(0);
    EXPECT_EQ(count(), 1u);
    info.SetColumnDestination(0, new CQvSpreadDestination(&grid, 0));
    EXPECT_EQ(count(), 2u);
    info.RemoveColumn(0);
    EXPECT_EQ(doc.Items().FindFieldColumns(F_INT), nullptr);
    info.SetColumn(0, F_INT);
    info.RegisterColumn(0);
    EXPECT_EQ(count(), 1u);
}

TEST(SpreadInfoWalkTest, ColumnsAreWalkedByBucketNewestFirst)
{
    struct {
        std::vector<int> set;    // columns set in this order (-n removes n)
        std::vector<int> walked; // the walk
    } const cases[] = {
        {{0, 1, 2}, {2, 1, 0}},
        {{3, 20}, {3, 20}},
        {{20, 3}, {3, 20}},
        {{0, 1, 2, 1}, {2, 1, 0}},        // set again: keeps its place
        {{0, 1, 2, -1, 1}, {1, 2, 0}},    // removed and set again: to the front
        {{16, 0, 17, 272}, {272, 0, 17, 16}}, // 272 / 16 = 17: bucket 0
    };
    for (const auto& c : cases) {
        CQvSpreadInfo info;
        for (int n : c.set) {
            if (n < 0)
                info.RemoveColumn(-n);
            else
                info.SetColumn(n, F_INT);
        }
        EXPECT_EQ(info.GetColumnWalk(), c.walked);
    }
}

// Where each kind of column takes its record from.
class LinkedCellsTest : public BoundListTest {
protected:
    class CRowSourceInfo : public CQvSpreadInfo {
    public:
        CQvRecord* GetRowSource(int, CQvRecord* pRowRecord) override { return pSource; }
        CQvRecord* pSource = nullptr;
    };
};

TEST_F(LinkedCellsTest, ColumnsFindTheirRecords)
{
    CTestItem& fixed = *Row(2);
    CTestItem& other = *Row(1);
    fixed.m_int = 99;
    Row(0)->SetFieldRecord(&other, F_REF);
    CRowSourceInfo linked;
    linked.SetMainSource(&doc.Items());
    linked.SetColumnField(0, F_INT, &fixed);            // every row: the fixed record
    linked.SetColumn(1, F_REF, F_INT, &doc.Items());    // the record the pointer selects
    linked.SetColumn(2, -1, F_INT);                     // no fixed source: the row source

    for (int nRow = 0; nRow < 3; ++nRow)
        EXPECT_EQ(linked.GetRecordAt(0, nRow), &fixed);
    int value = 0;
    EXPECT_TRUE(linked.GetCellInt(value, 0, 2));
    EXPECT_EQ(value, 99);
    EXPECT_EQ(linked.GetRecordAt(1, 0), &other);
    EXPECT_EQ(linked.GetRecordAt(1, 1), nullptr); // pointer empty, no row source
    EXPECT_FALSE(linked.GetRowSourceFlag());

    EXPECT_EQ(linked.GetRecordAt(2, 0), nullptr);
    linked.pSource = &other;
    EXPECT_EQ(linked.GetRecordAt(2, 1), &other);
    EXPECT_TRUE(linked.GetRowSourceFlag());
    linked.ClearRowSourceFlag();

    // The pointer column stands for itself through the first row whose
    // pointer is set.
    linked.pSource = nullptr;
    Row(0)->SetFieldRecord(nullptr, F_REF);
    Row(2)->SetFieldRecord(&other, F_REF);
    CQvDataCell fixedCell = linked.GetFixedDataCell(1);
    EXPECT_EQ(fixedCell.GetRecord(), &other);
    EXPECT_EQ(fixedCell.GetRecordIndex(), 2);
}

// A binding of one record shows the list record its pointer selects; a
// change of another record of that list does not reach the grid.
TEST_F(BoundListTest, SingleRecordBindingHearsOnlyTheRecordItShows)
{
    CRecordingWnd form;
    CQvSpreadInfo one;
    one.SetMainSource(Row(0));
    Row(0)->SetFieldRecord(Row(1), F_REF);
    one.SetColumn(0, F_REF, F_NAME, &doc.Items());
    one.SetColumnDestination(0, new CQvWndDestination(&form, 0));
    EXPECT_EQ(one.GetRecordAt(0, 5), Row(1)); // one row, whatever the index
    Row(1)->PutFieldString("vist", 0, nullptr, F_NAME);
    Row(2)->PutFieldString("skjult", 0, nullptr, F_NAME);
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0].pRecord, Row(1));
}

} // namespace
