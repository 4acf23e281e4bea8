// CQvSpreadInfo: the smallest and largest value of a column, as the summary
// lines of printed tables show them.
#include "framework/binding/QvSpreadInfo.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "resources/framework_resourcesIds.h"

#include <cfloat>
#include <climits>
#include <optional>

namespace {

// The first value met sets both ends; later ones widen them.
template <class T>
struct SRange {
    // An empty optional means no value yet, so no reserved start value is needed that a real value
    // could clash with.
    std::optional<T> min;
    std::optional<T> max;
    void Add(const T& value)
    {
        // Both tests use only operator<, so a type such as SListed needs no other comparison.
        // Adding 5, 2, 9 moves min to 5, 2, 2 and max to 5, 5, 9.
        if (!min || value < *min)
            min = value;
        if (!max || *max < value)
            max = value;
    }
};

// The shortest and the longest text; of equal lengths the first one stays.
struct STextRange {
    std::optional<CString> shortest;
    std::optional<CString> longest;
    void Add(const CString& text)
    {
        // The comparison is strict, so after "ab" a later "cd" replaces neither end.
        if (!shortest || text.GetLength() < shortest->GetLength())
            shortest = text;
        if (!longest || text.GetLength() > longest->GetLength())
            longest = text;
    }
};

// A referred record, ordered by its place in its own list.
struct SListed {
    int nIndex = -1;
    CQvRecord* pRecord = nullptr;
    bool operator<(const SListed& other) const { return nIndex < other.nIndex; }
};

} // namespace

// The first record found in the column settles the field type for the whole column. Text is then
// ranked by length and other types by value, and the two ends are written through that first
// record's formatting. Both results stay empty when there is no source, no row with a record, or a
// type the switch does not handle.
void CQvSpreadInfo::GetMinMaxText(int nColumn, CString& rMin, CString& rMax, DWORD dwFlags, UINT nStringBase)
{
    rMin.Empty();
    rMax.Empty();
    const int nCount = m_pMainSource ? m_pMainSource->GetCount() : 0;
    int nFieldId = -1;
    CQvRecord* pFirst = nullptr;
    // Stops at the first row that yields a record, leaving nFieldId as that record's field for the
    // flag test and the formatting below.
    for (int nRow = 0; nRow < nCount && !pFirst; ++nRow)
        pFirst = GetRecordAndField(nColumn, nRow, nFieldId);
    if (!pFirst)
        return;
    const int nType = pFirst->GetFieldType(nFieldId);
    const BOOL bThousands = (dwFlags & QVFMT_THOUSANDS) != 0;

    // Each row that has a record of the same field type.
    const auto forEachCell = [&](auto visit) {
        for (int nRow = 0; nRow < nCount; ++nRow) {
            // The field id is asked for anew on each row and kept apart from nFieldId, which must
            // go on matching pFirst.
            int nId = -1;
            CQvRecord* pRecord = GetRecordAndField(nColumn, nRow, nId);
            // Rows of another type are skipped, so the typed getters below meet only fields of
            // nType.
            if (pRecord && pRecord->GetFieldType(nId) == nType)
                visit(pRecord, nId);
        }
    };

    // A byte or int counts as text when its number stands for a string resource, by the caller's
    // flag or the field's own.
    const bool bTexts = nType == QVT_STRING
                        || ((nType == QVT_BYTE || nType == QVT_INT)
                            && ((dwFlags & QVFMT_STRINGBASE) || (pFirst->GetFieldFlags(nFieldId) & QVF_STRINGID)));
    if (bTexts) {
        // With a base of 500 a value of 3 loads string 503; without the flag the value itself is
        // the id.
        const UINT nBase = (dwFlags & QVFMT_STRINGBASE) ? nStringBase : 0;
        STextRange range;
        forEachCell([&](CQvRecord* p, int nId) {
            // Printed text is measured as formatted, since its length can differ from that of the
            // stored string.
            if (nType == QVT_STRING && (dwFlags & QVFMT_PRINTED)) {
                CString text;
                p->FormatField(text, nId, dwFlags, 0);
                range.Add(text);
            } else if (nType == QVT_STRING)
                range.Add(p->GetFieldString(nId));
            else
                range.Add(AfxLoadString(nBase + UINT(nType == QVT_BYTE ? p->GetFieldByte(nId) : p->GetFieldInt(nId))));
        });
        rMin = range.shortest.value_or(CString());
        rMax = range.longest.value_or(CString());
        return;
    }

    // The ends of the values kept, through the field's formatting.
    const auto minMax = [&](auto get, auto keep, auto format) {
        using T = decltype(get(pFirst, nFieldId));
        SRange<T> range;
        forEachCell([&](CQvRecord* p, int nId) {
            // A value that keep refuses never reaches the range and so cannot become an end.
            if (const T value = get(p, nId); keep(value))
                range.Add(value);
        });
        // When no value was kept, T{} is formatted instead: 0 for the numbers, a null record for
        // the pointers.
        format(range.min.value_or(T{}), rMin);
        format(range.max.value_or(T{}), rMax);
    };
    const auto all = [](const auto&) { return true; };
    switch (nType) {
    case QVT_BYTE:
        minMax([](CQvRecord* p, int nId) { return p->GetFieldByte(nId); }, all,
               [&](BYTE v, CString& rText) { pFirst->FormatByteValue(v, rText, nFieldId, bThousands); });
        break;
    case QVT_BOOL:
        // The rows are not looked at: the ends of a bool column are fixed.
        rMin = AfxLoadString(IDS_PROMPT_NO);
        rMax = AfxLoadString(IDS_PROMPT_YES);
        break;
    case QVT_INT:
    case QVT_LONG:
        // INT_MAX is left out, or it would be the maximum wherever it occurs: 4, INT_MAX, 7 gives
        // 4 and 7.
        minMax([](CQvRecord* p, int nId) { return p->GetFieldInt(nId); }, [](int v) { return v != INT_MAX; },
               [&](int v, CString& rText) {
                   if (nType == QVT_INT)
                       pFirst->FormatIntValue(v, rText, nFieldId, bThousands);
                   else
                       pFirst->FormatLongValue(v, rText, nFieldId, bThousands);
               });
        break;
    case QVT_FLOAT:
        // Besides FLT_MAX this drops infinity and NaN, because any comparison with NaN is false.
        minMax([](CQvRecord* p, int nId) { return p->GetFieldFloat(nId); }, [](float v) { return v < FLT_MAX; },
               [&](float v, CString& rText) { pFirst->FormatFloatValue(v, rText, nFieldId, bThousands); });
        break;
    case QVT_DOUBLE:
        minMax([](CQvRecord* p, int nId) { return p->GetFieldDouble(nId); }, [](double v) { return v < DBL_MAX; },
               [&](double v, CString& rText) { pFirst->FormatDoubleValue(v, rText, nFieldId, bThousands); });
        break;
    case QVT_TIME:
        minMax([](CQvRecord* p, int nId) { return p->GetFieldTime(nId); }, all,
               [&](const CTime& v, CString& rText) { pFirst->FormatTimeValue(v, rText, nFieldId, dwFlags); });
        break;
    case QVT_RECORD:
        // Only the rows whose pointer refers to a record.
        minMax(
            [](CQvRecord* p, int nId) {
                CQvRecord* pLinked = p->GetFieldRecord(nId);
                // The list index decides the order, so the minimum is the record with the lowest
                // index, not the first by name. A null pointer gets -1 and is filtered out by the
                // next lambda.
                return SListed{pLinked ? pLinked->GetListIndex() : -1, pLinked};
            },
            [](const SListed& v) { return v.pRecord != nullptr; },
            [&](const SListed& v, CString& rText) { pFirst->FormatPointerValue(v.pRecord, rText, nFieldId, dwFlags); });
        break;
    default:
        break;
    }
}
