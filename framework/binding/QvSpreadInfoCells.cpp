// Cell access of a grid binding: which record and field a cell shows, and
// the smallest and largest value of a column (printed tables size their
// columns by them).
#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "resources/framework_resourcesIds.h"

#include <cfloat>
#include <climits>
#include <optional>

namespace {

// The first value met sets both ends; later ones widen them.
template <class T>
struct Range {
    std::optional<T> lo;
    std::optional<T> hi;
    // Both ends are filled by the first value and only operator< is needed of T. Adding 5, 3, 8
    // gives 5 and 5, then 3 and 5, then 3 and 8; equal values change nothing. Without a value both
    // ends stay empty, which the caller must handle.
    void Add(const T& v)
    {
        if (!lo || v < *lo)
            lo = v;
        if (!hi || *hi < v)
            hi = v;
    }
};

// Texts: the shortest and the longest, the first met of equal lengths.
struct TextRange {
    bool bAny = false;
    CString shortest;
    CString longest;
    void Add(const CString& text)
    {
        if (!bAny || text.GetLength() < shortest.GetLength())
            shortest = text;
        if (!bAny || text.GetLength() > longest.GetLength())
            longest = text;
        // Set last, because both tests above read it to let the first text in. The strict
        // comparisons keep the earlier of two equal lengths: "ab", "x", "cd", "y" leaves "x" and
        // "ab".
        bAny = true;
    }
};

} // namespace

// Callers must test the returned record, not the field number: the early returns leave rFieldId as
// it was, while a linked column has already set it when GetRowSource yields nothing.
CQvRecord* CQvSpreadInfo::GetRecordAndField(int nColumn, int nRow, int& rFieldId)
{
    const auto it = m_columns.find(nColumn);
    if (!m_pMainSource || it == m_columns.end() || nRow < 0)
        return nullptr;
    CQvRecord* pRow = nRow < m_pMainSource->GetCount() ? m_pMainSource->GetAt(nRow) : nullptr;
    if (!pRow)
        return nullptr;
    const Column& column = it->second;
    // Both negative marks, -1 and -2, mean that the row record itself holds the field.
    rFieldId = column.nLinkedField >= 0 ? column.nLinkedField : column.nRowField;
    if (column.nLinkedField < 0)
        return pRow;
    if (column.pFixedSource) {
        // A fixed record answers for every row, but only for rows that exist, since the row record
        // was checked first.
        if (column.pFixedSource->IsRecord())
            return column.pFixedSource->GetAt(0);
        // With a list as fixed source the row's own pointer picks the record. A null pointer does
        // not end the search: it falls through to GetRowSource. Without a fixed source the pointer
        // is not followed here.
        if (column.nRowField != -1) {
            if (CQvRecord* pLinked = pRow->GetFieldRecord(column.nRowField))
                return pLinked;
        }
    }
    CQvRecord* pSource = GetRowSource(nColumn, pRow);
    // Only set here, so the mark of an earlier cell lasts until it is cleared elsewhere.
    if (pSource)
        m_bRowSourceUsed = TRUE;
    return pSource;
}

CQvDataCell CQvSpreadInfo::GetDataCell(int nColumn, int nRow)
{
    int nFieldId = -1;
    CQvRecord* pRecord = GetRecordAndField(nColumn, nRow, nFieldId);
    return pRecord ? CQvDataCell(pRecord, nFieldId, nRow) : CQvDataCell();
}

CQvDataCell CQvSpreadInfo::GetFixedDataCell(int nColumn)
{
    // For a column that shows the row record itself this succeeds whenever row 0 has a record; the
    // search below serves linked columns whose first row leads nowhere.
    CQvDataCell cell = GetDataCell(nColumn, 0);
    if (cell.GetRecord())
        return cell;
    const auto it = m_columns.find(nColumn);
    if (!m_pMainSource || it == m_columns.end() || m_pMainSource->GetCount() < 1)
        return CQvDataCell();
    CQvRecord* pFirst = m_pMainSource->GetAt(0);
    const int nRowField = it->second.nRowField;
    if (!pFirst || nRowField < 0 || pFirst->GetFieldType(nRowField) != QVT_RECORD)
        return CQvDataCell();
    // The first row of the first record's list whose pointer is set.
    CQvRecordList* pList = pFirst->GetList();
    // A first record that is in no list is searched alone, as a list of one.
    const int nCount = pList ? pList->GetCount() : 1;
    for (int nRow = 0; nRow < nCount; ++nRow) {
        CQvRecord* pRow = pList ? pList->GetAt(nRow) : pFirst;
        if (pRow && pRow->GetFieldRecord(nRowField)) {
            // The index found in the list is looked up again as a row of the main source, so the
            // usual linking rules apply. If that gives no record the search goes on.
            cell = GetDataCell(nColumn, nRow);
            if (cell.GetRecord())
                return cell;
        }
    }
    return CQvDataCell();
}

void CQvSpreadInfo::GetMinMaxText(int nColumn, CString& rMin, CString& rMax, DWORD dwFlags, UINT nStringBase)
{
    rMin.Empty();
    rMax.Empty();
    const int nRows = m_pMainSource ? m_pMainSource->GetCount() : 0;
    // The type comes from the first row that has a record.
    CQvRecord* pTyped = nullptr;
    int nTypedField = -1;
    for (int nRow = 0; nRow < nRows && !pTyped; ++nRow)
        pTyped = GetRecordAndField(nColumn, nRow, nTypedField);
    if (!pTyped)
        return;
    // The first record's type decides how all rows are read and how both results are formatted.
    const int nType = pTyped->GetFieldType(nTypedField);
    const BOOL bThousands = (dwFlags & 0x01) != 0;
    const bool bTexts = nType == QVT_STRING || ((nType == QVT_BYTE || nType == QVT_INT) &&
                                               ((dwFlags & 0x10) || (pTyped->GetFieldFlags(nTypedField) & QVF_STRINGID)));
    // Answered without looking at the values, but after the check for a record, so a column
    // without records still gives two empty texts.
    if (nType == QVT_BOOL) {
        rMin = AfxLoadString(IDS_PROMPT_NO);
        rMax = AfxLoadString(IDS_PROMPT_YES);
        return;
    }
    // Without the 0x10 flag the value itself is the string number. With it, a base of 500 and a
    // value of 3 load string 503.
    const UINT nBase = (dwFlags & 0x10) ? nStringBase : 0;
    TextRange texts;
    Range<long long> ints;
    Range<double> reals;
    Range<CTime> times;
    Range<int> indexes;
    CQvRecord* pLowest = nullptr;
    CQvRecord* pHighest = nullptr;
    for (int nRow = 0; nRow < nRows; ++nRow) {
        int nFieldId = -1;
        CQvRecord* pRecord = GetRecordAndField(nColumn, nRow, nFieldId);
        if (!pRecord)
            continue;
        if (bTexts) {
            texts.Add(nType == QVT_STRING ? pRecord->GetFieldString(nFieldId)
                                          : AfxLoadString(UINT(int(nBase) + (nType == QVT_BYTE
                                                                                 ? pRecord->GetFieldByte(nFieldId)
                                                                                 : pRecord->GetFieldInt(nFieldId)))));
            continue;
        }
        switch (nType) {
        case QVT_BYTE: ints.Add(pRecord->GetFieldByte(nFieldId)); break;
        case QVT_INT:
        case QVT_LONG:
            // INT_MAX is left out so that it cannot become the largest value: 5, INT_MAX, 9 gives
            // 5 and 9. Long fields are read through the same 32-bit getter.
            if (const int v = pRecord->GetFieldInt(nFieldId); v != INT_MAX)
                ints.Add(v);
            break;
        case QVT_FLOAT:
            // The comparison drops FLT_MAX, and also infinity and NaN, for which it is false; the
            // double case below works alike.
            if (const float v = pRecord->GetFieldFloat(nFieldId); v < FLT_MAX)
                reals.Add(v);
            break;
        case QVT_DOUBLE:
            if (const double v = pRecord->GetFieldDouble(nFieldId); v < DBL_MAX)
                reals.Add(v);
            break;
        case QVT_TIME: times.Add(pRecord->GetFieldTime(nFieldId)); break;
        case QVT_RECORD:
            if (CQvRecord* pRef = pRecord->GetFieldRecord(nFieldId)) {
                const int nIndex = pRef->GetListIndex();
                // Records are ranked by their position in their list. Both tests must come before
                // indexes.Add, which moves the ends they compare with; afterwards a new lowest or
                // highest record would no longer be noticed.
                if (!indexes.lo || nIndex < *indexes.lo)
                    pLowest = pRef;
                if (!indexes.hi || *indexes.hi < nIndex)
                    pHighest = pRef;
                indexes.Add(nIndex);
            }
            break;
        default: break;
        }
    }
    if (bTexts) {
        rMin = texts.shortest;
        rMax = texts.longest;
        return;
    }
    switch (nType) {
    case QVT_BYTE:
        pTyped->FormatByteValue(BYTE(ints.lo.value_or(0)), rMin, nTypedField, bThousands);
        pTyped->FormatByteValue(BYTE(ints.hi.value_or(0)), rMax, nTypedField, bThousands);
        break;
    case QVT_INT:
        // When every row held INT_MAX the range is empty and both texts show 0; the float and
        // double cases do the same.
        pTyped->FormatIntValue(int(ints.lo.value_or(0)), rMin, nTypedField, bThousands);
        pTyped->FormatIntValue(int(ints.hi.value_or(0)), rMax, nTypedField, bThousands);
        break;
    case QVT_LONG:
        pTyped->FormatLongValue(LONG(ints.lo.value_or(0)), rMin, nTypedField, bThousands);
        pTyped->FormatLongValue(LONG(ints.hi.value_or(0)), rMax, nTypedField, bThousands);
        break;
    case QVT_FLOAT:
        pTyped->FormatFloatValue(float(reals.lo.value_or(0)), rMin, nTypedField, bThousands);
        pTyped->FormatFloatValue(float(reals.hi.value_or(0)), rMax, nTypedField, bThousands);
        break;
    case QVT_DOUBLE:
        pTyped->FormatDoubleValue(reals.lo.value_or(0), rMin, nTypedField, bThousands);
        pTyped->FormatDoubleValue(reals.hi.value_or(0), rMax, nTypedField, bThousands);
        break;
    case QVT_TIME:
        pTyped->FormatTimeValue(times.lo.value_or(CTime()), rMin, nTypedField, dwFlags);
        pTyped->FormatTimeValue(times.hi.value_or(CTime()), rMax, nTypedField, dwFlags);
        break;
    case QVT_RECORD:
        // Both pointers are null when no row's pointer is set, so the formatter must accept null.
        pTyped->FormatPointerValue(pLowest, rMin, nTypedField, dwFlags);
        pTyped->FormatPointerValue(pHighest, rMax, nTypedField, dwFlags);
        break;
    default: break;
    }
}
