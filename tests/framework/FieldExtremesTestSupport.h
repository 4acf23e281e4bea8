#pragma once
// What the tests of numbers at the ends of their fields need, for any
// program's documents: the smallest and the largest number that a grid
// cell or an edit takes into a field once the user has switched the
// field's own limits off in "Endre grenser" (the fixed limits, else the
// type's range; and the default, which passes the limit test wherever it
// lies), those user limits switched off for a scope, the number fields a
// user types, a typed number stored as a grid cell stores it, and the
// differences between two record trees of the same shape.

#include "tests/framework/FieldLimitsTestSupport.h"

#include "framework/document/QmtDocument.h"
#include "framework/undo/QvUndoActionScope.h"
#include "resources/framework_resourcesIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

inline double DefaultOf(const CQvColInfo& col)
{
    switch (col.GetType()) {
    case QVT_BYTE: return col.GetDefaultByte();
    case QVT_INT: return col.GetDefaultInt();
    case QVT_LONG: return col.GetDefaultLong();
    case QVT_FLOAT: return col.GetDefaultFloat();
    default: return col.GetDefaultDouble();
    }
}

// The smallest or the largest number the limit test passes with the
// user's limits switched off.
inline double AcceptedExtreme(const CQvColInfo& col, bool bLargest)
{
    const int nType = col.GetType();
    const double limit = bLargest ? (col.HasFixedMax() ? FixedMaxOf(col) : HighestOfType(nType))
                                  : (col.HasFixedMin() ? FixedMinOf(col) : LowestOfType(nType));
    if (!col.HasDefault())
        return limit;
    return bLargest ? std::max(limit, DefaultOf(col)) : std::min(limit, DefaultOf(col));
}

// Whether the user types the field's number: an input number with limits
// of its own, fixed or the user's. (What the user types is held to limits;
// numbers without any are derived from others, such as a node's position,
// or chosen from lists, such as kinds, directions and codes.)
inline bool IsTypedNumber(const CQvColInfo& col)
{
    constexpr WORD kNotTyped = QVF_RESULT | QVF_KIND | QVF_STRINGID | QVF_COUNT;
    constexpr WORD kLimits = QVF_FIXEDMIN | QVF_FIXEDMAX | QVF_USERMIN | QVF_USERMAX;
    if (col.GetCalcTag() != 0 || (col.GetFlags() & kNotTyped) || !(col.GetFlags() & kLimits))
        return false;
    switch (col.GetType()) {
    case QVT_BYTE:
    case QVT_INT:
    case QVT_LONG:
    case QVT_FLOAT:
    case QVT_DOUBLE: return true;
    default: return false;
    }
}

// Of the first record of each class in the tree, every typed number field.
inline std::vector<SNumberField> TypedFieldsOf(CQvRecord* pRoot)
{
    std::vector<SNumberField> fields;
    std::set<const CRuntimeClass*> seen;
    for (CQvDataSource* pSource : DataSourcesOf(pRoot)) {
        if (!pSource->IsRecord())
            continue;
        auto* pRecord = static_cast<CQvRecord*>(pSource);
        if (!seen.insert(pRecord->GetRuntimeClass()).second)
            continue;
        for (const WORD wId : pRecord->GetRecordInfo()->GetRegistrationOrder())
            if (const CQvColInfo* pCol = pRecord->GetColInfo(wId); pCol && IsTypedNumber(*pCol))
                fields.push_back({pRecord, wId});
    }
    return fields;
}

// The user's limits of the fields switched off, as "Endre grenser" switches
// them off, for the lifetime of the scope; a class shares its fields'
// limits among its records.
class CUserLimitsOffScope {
public:
    explicit CUserLimitsOffScope(const std::vector<SNumberField>& fields)
    {
        for (const SNumberField& field : fields) {
            CQvColInfo* pCol = field.pRecord->GetColInfo(field.nFieldId);
            if (std::none_of(m_saved.begin(), m_saved.end(), [pCol](const auto& saved) { return saved.first == pCol; }))
                m_saved.emplace_back(pCol, pCol->GetFlags());
            pCol->UpdateUserFlags(pCol->GetFlags() & ~WORD(QVF_USERMIN | QVF_USERMAX));
        }
    }
    ~CUserLimitsOffScope()
    {
        for (const auto& [pCol, wFlags] : m_saved)
            pCol->UpdateUserFlags(wFlags);
    }
    CUserLimitsOffScope(const CUserLimitsOffScope&) = delete;
    CUserLimitsOffScope& operator=(const CUserLimitsOffScope&) = delete;

private:
    std::vector<std::pair<CQvColInfo*, WORD>> m_saved;
};

// Stores the number as a grid cell stores what the user typed: refused by
// the limit test, else put through the validated setter in an undo action
// of its own. Whether the field took it.
inline bool PutTyped(CQvRecord& rRecord, int nFieldId, double value)
{
    constexpr DWORD kCellPutFlags = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY | QVP_GRID;
    const CQvColInfo& col = *rRecord.GetColInfo(nFieldId);
    CQvUndoActionScope action(rRecord.GetDocument(), IDS_ACTION_WRITE_DATA);
    BOOL bTaken = FALSE;
    switch (col.GetType()) {
    case QVT_BYTE:
        bTaken = col.TestLimitsByte(BYTE(value)) && rRecord.PutFieldByte(BYTE(value), kCellPutFlags, nullptr, nFieldId);
        break;
    case QVT_INT:
        bTaken = col.TestLimitsInt(int(value)) && rRecord.PutFieldInt(int(value), kCellPutFlags, nullptr, nFieldId);
        break;
    case QVT_LONG:
        bTaken = col.TestLimitsLong(LONG(value)) && rRecord.PutFieldLong(LONG(value), kCellPutFlags, nullptr, nFieldId);
        break;
    case QVT_FLOAT:
        bTaken = col.TestLimitsFloat(float(value))
                 && rRecord.PutFieldFloat(float(value), kCellPutFlags, nullptr, nFieldId);
        break;
    case QVT_DOUBLE:
        bTaken = col.TestLimitsDouble(value) && rRecord.PutFieldDouble(value, kCellPutFlags, nullptr, nFieldId);
        break;
    default:
        break;
    }
    action.Commit();
    return bTaken;
}

// The value of a field as text, a pointer as the place of the record it
// refers to in the tree ("none" without one).
inline std::string FieldText(CQvRecord* pRecord, int nFieldId, const std::map<const CQvRecord*, int>& places)
{
    const CQvColInfo* pCol = pRecord->GetColInfo(nFieldId);
    if (const std::optional<double> value = CQvRecordInfo::NumberOf(pCol, pRecord))
        return std::to_string(*value);
    switch (pCol->GetType()) {
    case QVT_BOOL: return std::to_string(*pCol->GetValuePtr<int>(pRecord));
    case QVT_STRING: return static_cast<const char*>(*pCol->GetValuePtr<CString>(pRecord));
    case QVT_TIME: return std::to_string(pCol->GetValuePtr<CTime>(pRecord)->GetTime32());
    case QVT_RECORD: {
        const CQvRecord* pTarget = pCol->GetValuePtr<CQvRecordPtr>(pRecord)->m_pRecord;
        const auto it = places.find(pTarget);
        return !pTarget ? "none" : it == places.end() ? "outside" : "record " + std::to_string(it->second);
    }
    default: return {};
    }
}

// Where two record trees differ: in their shape, the classes of their
// records, or the value of a field; empty when they are alike.
inline std::vector<std::string> DifferencesBetween(CQvRecord* pFirst, CQvRecord* pSecond)
{
    const std::vector<CQvDataSource*> first = DataSourcesOf(pFirst);
    const std::vector<CQvDataSource*> second = DataSourcesOf(pSecond);
    if (first.size() != second.size())
        return {"the trees hold " + std::to_string(first.size()) + " and " + std::to_string(second.size()) +
                " records and lists"};
    std::map<const CQvRecord*, int> firstPlaces;
    std::map<const CQvRecord*, int> secondPlaces;
    for (std::size_t i = 0; i < first.size(); ++i)
        if (first[i]->IsRecord() && second[i]->IsRecord()) {
            firstPlaces[static_cast<CQvRecord*>(first[i])] = int(i);
            secondPlaces[static_cast<CQvRecord*>(second[i])] = int(i);
        }
    std::vector<std::string> differences;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const std::string place = "at " + std::to_string(i) + " (" + first[i]->GetRuntimeClass()->m_lpszClassName + ")";
        if (first[i]->GetRuntimeClass() != second[i]->GetRuntimeClass()) {
            differences.push_back(place + ": a " + second[i]->GetRuntimeClass()->m_lpszClassName);
            return differences;
        }
        if (!first[i]->IsRecord())
            continue;
        auto* pA = static_cast<CQvRecord*>(first[i]);
        auto* pB = static_cast<CQvRecord*>(second[i]);
        for (const WORD wId : pA->GetRecordInfo()->GetRegistrationOrder()) {
            const std::string a = FieldText(pA, wId, firstPlaces);
            const std::string b = FieldText(pB, wId, secondPlaces);
            if (a != b)
                differences.push_back(place + " field " + std::to_string(wId) + ": " + a + " and " + b);
        }
    }
    return differences;
}

// Every typed field of the first record of each class in the tree at its
// accepted extreme, in the order of the tree (asked anew for each field:
// a change may replace records); how many fields took theirs.
inline int PutAcceptedExtremes(CQvRecord* pRoot, bool bLargest)
{
    int nTaken = 0;
    for (std::size_t i = 0;; ++i) {
        const std::vector<SNumberField> fields = TypedFieldsOf(pRoot);
        if (i >= fields.size())
            return nTaken;
        const SNumberField& field = fields[i];
        nTaken += PutTyped(*field.pRecord, field.nFieldId,
                           AcceptedExtreme(*field.pRecord->GetColInfo(field.nFieldId), bLargest));
    }
}

// Puts every typed field of the document's run at its accepted extreme
// with the user's limits switched off, saves the run under the path and
// reads it back through open (the document read, or none): the run read
// is the run saved.
template <class Open>
void ExpectExtremesReadBack(CQmtDocument& rDocument, bool bLargest, const std::string& path, Open open)
{
    CQvRecord* pRun = rDocument.GetRootRecord();
    const CUserLimitsOffScope off(TypedFieldsOf(pRun));
    EXPECT_GT(PutAcceptedExtremes(pRun, bLargest), 50);
    ASSERT_TRUE(rDocument.OnSaveDocument(path.c_str()));
    auto* pRead = dynamic_cast<CQmtDocument*>(open(path));
    ASSERT_NE(pRead, nullptr) << "the file of the run is refused";
    EXPECT_EQ(DifferencesBetween(pRun, pRead->GetRootRecord()), std::vector<std::string>{});
}
