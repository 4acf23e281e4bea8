// Rows of a grid binding in clipboard form: the layout of the blocks, reading
// rows back with validation, and malformed blocks that change nothing.
#include "BindingTestSupport.h"
#include "RowsTestSupport.h"

#include "framework/undo/QvUndoList.h"
#include "platform/core/ScriptedResponder.h"
#include "resources/framework_resourcesIds.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Little-endian bytes of a value.
template <class T>
std::string Le(T value)
{
    std::string bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

class RowsTest : public testing::Test {
protected:
    CTestItem* Row(int nRow) { return static_cast<CTestItem*>(doc.Items().GetAt(nRow)); }

    CScriptedResponder boxes;
    CTestDocument doc;
};

TEST_F(RowsTest, BlocksHaveTheClipboardLayout)
{
    CAllTypesInfo info(doc);
    EXPECT_EQ(WriteBlock(info), std::string(4, '\0')); // no rows

    // Columns 0 byte, 1 int, 2 float set in that order: float first.
    CQvSpreadInfo three;
    three.SetMainSource(&doc.Items());
    three.SetColumn(0, F_BYTE);
    three.SetColumn(1, F_INT);
    three.SetColumn(2, F_FLOAT);
    doc.Items().AddTail();
    Row(0)->m_byte = 7;
    Row(0)->m_int = 1000;
    Row(0)->m_float = 1.5f;
    EXPECT_EQ(WriteBlock(three), std::string("\x01\0\0\0" "\x00\x00\xC0\x3F" "\xE8\x03\0\0" "\x07", 13));

    // Every type: pointer (an index in the column's list; none and a record
    // outside the list as -1), time, string, double, float, long, int,
    // bool, byte.
    FillSample(doc, 2);
    CTestItem stranger;
    Row(0)->SetFieldRecord(&stranger, F_REF);
    std::string expected = Le<std::int32_t>(2);
    for (int i = 0; i < 2; ++i) {
        expected += Le<std::int32_t>(i - 1);
        expected += Le<std::int32_t>(86400 * (i + 1));
        expected += char(i * 3) + std::string(std::size_t(i) * 3, char('a' + i));
        expected += Le(-0.125 * (i + 1)) + Le(2.5f + float(i)) + Le<std::int32_t>(-7 - i);
        expected += Le<std::int32_t>(5 + i) + Le<std::int32_t>(i % 2) + char(200 + i);
    }
    EXPECT_EQ(WriteBlock(info), expected);
    Row(0)->SetFieldRecord(nullptr, F_REF); // an empty pointer is written the same
    EXPECT_EQ(WriteBlock(info), expected);
}

TEST_F(RowsTest, StringLengthPrefixes)
{
    CQvSpreadInfo names;
    names.SetMainSource(&doc.Items());
    names.SetColumn(0, F_NAME);
    doc.Items().AddTail();
    struct {
        std::size_t nLength;
        std::string prefix;
    } const cases[] = {
        {0, std::string(1, '\0')},
        {254, "\xFE"},
        {255, std::string("\xFF\xFF\x00", 3)},
        {300, "\xFF\x2C\x01"},
        {0xFFFE, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
    };
    for (const auto& c : cases) {
        Row(0)->m_name = CString(std::string(c.nLength, 'x').c_str());
        const std::string block = WriteBlock(names);
        EXPECT_EQ(block, Le<std::int32_t>(1) + c.prefix + std::string(c.nLength, 'x')) << c.nLength;
        // And back.
        Row(0)->m_name = "";
        ASSERT_TRUE(PasteBlock(names, block, TRUE));
        EXPECT_EQ(Row(0)->m_name.GetLength(), int(c.nLength));
    }
}

TEST_F(RowsTest, ReadRowsReplacesTheListAndInPlaceKeepsIt)
{
    FillSample(doc, 5);
    CAllTypesInfo info(doc, true);
    const std::string five = WriteBlock(info);
    doc.Items().RemoveRangeAtIndex(2, 3);
    FillSample(doc, 2);
    const std::string two = WriteBlock(info);

    // 5 rows into 3 records in place: 3 changed, 2 read and dropped.
    FillSample(doc, 3);
    Row(2)->m_int = 1;
    ASSERT_TRUE(PasteBlock(info, five, TRUE));
    EXPECT_EQ(doc.Items().GetCount(), 3);
    EXPECT_EQ(Row(2)->m_int, 7);
    EXPECT_EQ(Row(2)->GetFieldRecord(F_REF), Row(1));
    EXPECT_EQ(Row(0)->GetFieldRecord(F_REF), nullptr);

    // 2 rows into 3 in place: the third stays.
    Row(0)->m_int = 1;
    Row(2)->m_int = 1;
    ASSERT_TRUE(PasteBlock(info, two, TRUE));
    EXPECT_EQ(doc.Items().GetCount(), 3);
    EXPECT_EQ(Row(0)->m_int, 5);
    EXPECT_EQ(Row(2)->m_int, 1);

    // 2 rows replacing 3: two new records, as written.
    CQvRecord* pOld = Row(0);
    ASSERT_TRUE(PasteBlock(info, two));
    ASSERT_EQ(doc.Items().GetCount(), 2);
    EXPECT_NE(Row(0), pOld);
    EXPECT_EQ(WriteBlock(info), two);
    // One undo step per paste.
    EXPECT_EQ(doc.GetUndoList()->GetUndoCount(), 3);
}

TEST_F(RowsTest, PastedValuesAreValidatedAsPastedRows)
{
    FillSample(doc, 1);
    CQvSpreadInfo two;
    two.SetMainSource(&doc.Items());
    two.SetColumn(0, F_INT);
    two.SetColumn(1, F_NAME);
    const std::string block = WriteBlock(two);
    Row(0)->m_int = 9;
    Row(0)->m_name = "changed";
    std::vector<std::pair<DWORD, int>> asked;
    Row(0)->validator = [&](void*, DWORD dwFlags, int nFieldId) {
        asked.emplace_back(dwFlags, nFieldId);
        return nFieldId != F_NAME; // refused: the read goes on
    };
    ASSERT_TRUE(PasteBlock(two, block, TRUE));
    const DWORD dwPaste = QVP_VALIDATEBEFORE | QVP_PASTEROWS;
    EXPECT_EQ(asked, (std::vector<std::pair<DWORD, int>>{{dwPaste | QVP_MORE | QVV_STRING, F_NAME},
                                                         {dwPaste | QVV_INT, F_INT},
                                                         {QVP_VALIDATEAFTER | QVP_PASTEROWS | QVV_INT, F_INT}}));
}

// Pasted in place, a cell whose value its field holds already is left
// alone: a paste that changes nothing keeps the results, leaves the
// document unmodified and makes no undo step. Once a cell of a row changed,
// the row's last cell is put all the same, so the checks of a whole row run.
TEST_F(RowsTest, AnInPlacePasteOfTheValuesHeldChangesNothing)
{
    FillSample(doc, 2);
    Row(0)->m_double = -0.0;
    CAllTypesInfo info(doc);
    const std::string block = WriteBlock(info);
    Row(0)->m_double = 0.0; // equal to the -0 pasted
    doc.SetModifiedFlag(FALSE);
    doc.SetCalcStatus(0xFF);
    std::vector<int> validated;
    for (int nRow : {0, 1})
        Row(nRow)->validator = [&](void*, DWORD dwFlags, int nFieldId) {
            if (dwFlags & QVP_VALIDATEAFTER)
                validated.push_back(nFieldId);
            return TRUE;
        };

    ASSERT_TRUE(PasteBlock(info, block, TRUE));
    EXPECT_TRUE(validated.empty());
    EXPECT_EQ(doc.GetCalcStatus(), 0xFFu);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetUndoList()->GetUndoCount(), 0);
    EXPECT_FALSE(std::signbit(Row(0)->m_double));

    // One value of the second row differs: it and the row's last cell (the
    // byte, equal) are put, nothing else.
    Row(1)->m_int = 9;
    ASSERT_TRUE(PasteBlock(info, block, TRUE));
    EXPECT_EQ(validated, (std::vector<int>{F_INT, F_BYTE}));
    EXPECT_EQ(Row(1)->m_int, 6);
    EXPECT_EQ(doc.GetCalcStatus(), 0u);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetUndoList()->GetUndoCount(), 1);
}

TEST_F(RowsTest, PointerIndexesOutsideTheListReadAsNone)
{
    FillSample(doc, 3);
    CQvSpreadInfo refs;
    refs.SetMainSource(&doc.Items());
    refs.SetColumn(0, F_REF, -2, &doc.Items());
    for (std::int32_t nIndex : {-1, -2, 3, INT32_MAX, 2}) {
        Row(0)->SetFieldRecord(Row(1), F_REF);
        ASSERT_TRUE(PasteBlock(refs, Le<std::int32_t>(1) + Le(nIndex), TRUE));
        EXPECT_EQ(Row(0)->GetFieldRecord(F_REF), nIndex == 2 ? Row(2) : nullptr) << nIndex;
    }
}

// Every cut of a valid block, a count larger than the bytes left, and a
// cell whose width cannot be known are refused with nothing changed.
TEST_F(RowsTest, MalformedBlocksChangeNothing)
{
    FillSample(doc, 3);
    CAllTypesInfo info(doc);
    const std::string block = WriteBlock(info);
    doc.SetModifiedFlag(FALSE);
    const auto refused = [&](const std::string& bad, BOOL bInPlace) {
        boxes.ClearRecords();
        const BOOL bRead = PasteBlock(info, bad, bInPlace);
        EXPECT_EQ(boxes.GetCount(), 1);
        EXPECT_EQ(boxes.GetLast().text, "Dette gikk til @&* @@£$!");
        return !bRead && WriteBlock(info) == block && doc.Items().GetCount() == 3 && !doc.IsModified()
               && doc.GetUndoList()->GetUndoCount() == 0;
    };
    for (std::size_t n = 0; n < block.size(); ++n) {
        EXPECT_TRUE(refused(block.substr(0, n), FALSE)) << n;
        EXPECT_TRUE(refused(block.substr(0, n), TRUE)) << n;
    }
    std::string huge = block;
    huge.replace(0, 4, Le<std::int32_t>(INT32_MAX));
    EXPECT_TRUE(refused(huge, FALSE));
    huge.replace(0, 4, Le<std::int32_t>(-1));
    EXPECT_TRUE(refused(huge, TRUE));

    // Rows beyond an empty list in place: no record tells their widths.
    CTestDocument empty;
    CAllTypesInfo none(empty);
    boxes.ClearRecords();
    EXPECT_FALSE(PasteBlock(none, block, TRUE));
    EXPECT_EQ(boxes.GetCount(), 1);
    CAllTypesInfo made(empty, true); // a row source tells them
    EXPECT_TRUE(PasteBlock(made, block, TRUE));
    EXPECT_EQ(empty.Items().GetCount(), 0);
}

// A number that no file could hold either (not finite, or outside its
// field's fixed limits) makes the block malformed: refused with nothing
// changed, read in place or replacing the list; a number at a limit pastes.
TEST_F(RowsTest, NumbersOutsideTheirFieldsAreRefused)
{
    struct SCase {
        const char* pszWhat;
        void (*spoil)(CTestItem&);
        bool bRefused;
    };
    const SCase cases[] = {
        {"int below", [](CTestItem& r) { r.m_int = 4; }, true},
        {"int above", [](CTestItem& r) { r.m_int = 11; }, true},
        {"int at the limits", [](CTestItem& r) { r.m_int = 10; }, false},
        {"float below", [](CTestItem& r) { r.m_float = 1.5f; }, true},
        {"float at the limit", [](CTestItem& r) { r.m_float = 2.0f; }, false},
        {"float NaN", [](CTestItem& r) { r.m_float = std::numeric_limits<float>::quiet_NaN(); }, true},
        {"float inf", [](CTestItem& r) { r.m_float = std::numeric_limits<float>::infinity(); }, true},
        {"double NaN", [](CTestItem& r) { r.m_double = std::numeric_limits<double>::quiet_NaN(); }, true},
        {"double -inf", [](CTestItem& r) { r.m_double = -std::numeric_limits<double>::infinity(); }, true},
        {"double largest", [](CTestItem& r) { r.m_double = DBL_MAX; }, false},
    };
    CAllTypesInfo info(doc, true);
    for (const SCase& c : cases) {
        for (const BOOL bInPlace : {FALSE, TRUE}) {
            FillSample(doc, 2);
            c.spoil(*Row(1));
            const std::string block = WriteBlock(info);
            FillSample(doc, 2);
            const std::string before = WriteBlock(info);
            boxes.ClearRecords();
            EXPECT_EQ(PasteBlock(info, block, bInPlace), !c.bRefused) << c.pszWhat;
            if (c.bRefused) {
                EXPECT_EQ(boxes.GetCount(), 1) << c.pszWhat;
                EXPECT_EQ(WriteBlock(info), before) << c.pszWhat;
            } else {
                EXPECT_EQ(WriteBlock(info), block) << c.pszWhat;
            }
        }
    }
}

// A number that the paste makes another record derive is held to the same
// rule as the numbers pasted: one that no file could hold refuses the
// whole paste, with everything taken back and no undo step. A document
// that held such a number before the paste pastes as it did.
TEST_F(RowsTest, ANumberDerivedFromThePasteThatNoFileHoldsRefusesIt)
{
    struct SCase {
        const char* pszWhat;
        void (*derive)(CTestItem&);
        bool bRefused;
    };
    const SCase cases[] = {
        {"double inf", [](CTestItem& r) { r.SetFieldDouble(std::numeric_limits<double>::infinity(), F_DOUBLE); }, true},
        {"double NaN", [](CTestItem& r) { r.SetFieldDouble(std::numeric_limits<double>::quiet_NaN(), F_DOUBLE); }, true},
        {"float -inf", [](CTestItem& r) { r.SetFieldFloat(-std::numeric_limits<float>::infinity(), F_FLOAT); }, true},
        {"int above its fixed limit", [](CTestItem& r) { r.SetFieldInt(11, F_INT); }, true},
        {"double largest", [](CTestItem& r) { r.SetFieldDouble(DBL_MAX, F_DOUBLE); }, false},
    };
    CAllTypesInfo info(doc);
    for (const SCase& c : cases) {
        FillSample(doc, 2);
        const std::string block = WriteBlock(info);
        Row(1)->m_int = 9;
        const std::string before = WriteBlock(info);
        const int nUndoSteps = doc.GetUndoList()->GetUndoCount();
        Row(1)->validator = [&](void*, DWORD dwFlags, int nFieldId) {
            if ((dwFlags & QVP_VALIDATEAFTER) && nFieldId == F_INT)
                c.derive(*Row(0));
            return TRUE;
        };
        boxes.ClearRecords();
        EXPECT_EQ(PasteBlock(info, block, TRUE), !c.bRefused) << c.pszWhat;
        if (c.bRefused) {
            EXPECT_EQ(boxes.GetCount(), 1) << c.pszWhat;
            EXPECT_EQ(WriteBlock(info), before) << c.pszWhat;
            EXPECT_EQ(doc.GetUndoList()->GetUndoCount(), nUndoSteps) << c.pszWhat;
        } else {
            EXPECT_EQ(Row(1)->m_int, 6) << c.pszWhat;
        }
        Row(1)->validator = nullptr;
    }

    FillSample(doc, 2);
    const std::string block = WriteBlock(info);
    Row(1)->m_int = 9;
    doc.Items().AddTail();
    Row(2)->m_double = std::numeric_limits<double>::quiet_NaN();
    boxes.ClearRecords();
    EXPECT_TRUE(PasteBlock(info, block, TRUE));
    EXPECT_EQ(Row(1)->m_int, 6);
    EXPECT_EQ(boxes.GetCount(), 0);
}

// A refused paste changes nothing, not even the sign of a zero: a pasted
// number equal to the field's leaves the field as it was.
TEST_F(RowsTest, ARefusedPasteLeavesTheSignOfAZero)
{
    CAllTypesInfo info(doc);
    for (const double zero : {0.0, -0.0}) {
        FillSample(doc, 2);
        Row(0)->m_double = -zero;
        const std::string block = WriteBlock(info);
        Row(0)->m_double = zero;
        boxes.ClearRecords();
        EXPECT_FALSE(PasteBlock(info, block.substr(0, block.size() - 1), TRUE));
        EXPECT_EQ(boxes.GetCount(), 1);
        EXPECT_EQ(std::signbit(Row(0)->m_double), std::signbit(zero)) << zero;
    }
}

// A paste that fails inside the caller's open action takes back all it
// changed (the rows it removed come back); what the caller changed before
// stays in the caller's action.
TEST_F(RowsTest, FailureInsideTheCallersActionTakesBackThePaste)
{
    FillSample(doc, 2);
    CAllTypesInfo info(doc);
    const std::string block = WriteBlock(info);
    CQvUndoList& undo = *doc.GetUndoList();
    ASSERT_TRUE(undo.BeginAction(IDS_ACTION_PASTE));
    doc.Items().AddTail();
    const std::string callers = WriteBlock(info);
    EXPECT_FALSE(PasteBlock(info, block.substr(0, block.size() - 1)));
    EXPECT_EQ(WriteBlock(info), callers);
    undo.EndAction();
    EXPECT_EQ(undo.GetUndoCount(), 1);
    undo.Undo();
}

} // namespace
