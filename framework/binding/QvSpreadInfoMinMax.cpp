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
    std::optional<T> min;
    std::optional<T> max;
    void Add(const T& value)
    {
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
        if (!shortest || text.GetLength() < shortest->GetLength())
            shortest = text;
        if (!longest || text.GetLength() > longest->GetLength())
            longest = text;
    }
};

// A referred record, ordered by its place in its own list.
struct SListed {
    int nIndex;
    CQvRecord* pRecord;
    bool operator<(const SListed& other) const { return nIndex < other.nIndex; }
};

} // namespace

void CQvSpreadInfo::GetMinMaxText(int nColumn, CString& rMin, CString& rMax, DWORD dwFlags, UINT nStringBase)
{
    rMin.Empty();
    rMax.Empty();
    const int nCount = m_pMainSource ? m_pMainSource->GetCount() : 0;
    int nFieldId = -1;
    CQvRecord* pFirst = nullptr;
    for (int nRow = 0; nRow < nCount && !pFirst; ++nRow)
        pFirst = GetRecordAndField(nColumn, nRow, nFieldId);
    if (!pFirst)
        return;
    const int nType = pFirst->GetFieldType(nFieldId);
    const BOOL bThousands = (dwFlags & QVFMT_THOUSANDS) != 0;

    // Each row that has a record of the same field type.
    const auto forEachCell = [&](auto visit) {
        for (int nRow = 0; nRow < nCount; ++nRow) {
            int nId = -1;
            CQvRecord* pRecord = GetRecordAndField(nColumn, nRow, nId);
            if (pRecord && pRecord->GetFieldType(nId) == nType)
                visit(pRecord, nId);
        }
    };

    const bool bTexts = nType == QVT_STRING
                        || ((nType == QVT_BYTE || nType == QVT_INT)
                            && ((dwFlags & QVFMT_STRINGBASE) || (pFirst->GetFieldFlags(nFieldId) & QVF_STRINGID)));
    if (bTexts) {
        const UINT nBase = (dwFlags & QVFMT_STRINGBASE) ? nStringBase : 0;
        STextRange range;
        forEachCell([&](CQvRecord* p, int nId) {
            if (nType == QVT_STRING)
                range.Add(p->GetFieldString(nId));
            else
                range.Add(AfxLoadString(nBase + UINT(nType == QVT_BYTE ? p->GetFieldByte(nId) : p->GetFieldInt(nId))));
        });
        rMin = range.shortest.value_or(CString());
        rMax = range.longest.value_or(CString());
        return;
    }

    switch (nType) {
    case QVT_BYTE: {
        SRange<BYTE> range;
        forEachCell([&](CQvRecord* p, int nId) { range.Add(p->GetFieldByte(nId)); });
        pFirst->FormatByteValue(range.min.value_or(0), rMin, nFieldId, bThousands);
        pFirst->FormatByteValue(range.max.value_or(0), rMax, nFieldId, bThousands);
        break;
    }
    case QVT_BOOL:
        rMin = AfxLoadString(IDS_PROMPT_NO);
        rMax = AfxLoadString(IDS_PROMPT_YES);
        break;
    case QVT_INT:
    case QVT_LONG: {
        SRange<int> range;
        forEachCell([&](CQvRecord* p, int nId) {
            if (const int v = p->GetFieldInt(nId); v != INT_MAX)
                range.Add(v);
        });
        if (nType == QVT_INT) {
            pFirst->FormatIntValue(range.min.value_or(0), rMin, nFieldId, bThousands);
            pFirst->FormatIntValue(range.max.value_or(0), rMax, nFieldId, bThousands);
        } else {
            pFirst->FormatLongValue(range.min.value_or(0), rMin, nFieldId, bThousands);
            pFirst->FormatLongValue(range.max.value_or(0), rMax, nFieldId, bThousands);
        }
        break;
    }
    case QVT_FLOAT: {
        SRange<float> range;
        forEachCell([&](CQvRecord* p, int nId) {
            if (const float v = p->GetFieldFloat(nId); v < FLT_MAX)
                range.Add(v);
        });
        pFirst->FormatFloatValue(range.min.value_or(0.0f), rMin, nFieldId, bThousands);
        pFirst->FormatFloatValue(range.max.value_or(0.0f), rMax, nFieldId, bThousands);
        break;
    }
    case QVT_DOUBLE: {
        SRange<double> range;
        forEachCell([&](CQvRecord* p, int nId) {
            if (const double v = p->GetFieldDouble(nId); v < DBL_MAX)
                range.Add(v);
        });
        pFirst->FormatDoubleValue(range.min.value_or(0.0), rMin, nFieldId, bThousands);
        pFirst->FormatDoubleValue(range.max.value_or(0.0), rMax, nFieldId, bThousands);
        break;
    }
    case QVT_TIME: {
        SRange<CTime> range;
        forEachCell([&](CQvRecord* p, int nId) { range.Add(p->GetFieldTime(nId)); });
        pFirst->FormatTimeValue(range.min.value_or(CTime()), rMin, nFieldId, dwFlags);
        pFirst->FormatTimeValue(range.max.value_or(CTime()), rMax, nFieldId, dwFlags);
        break;
    }
    case QVT_RECORD: {
        SRange<SListed> range;
        forEachCell([&](CQvRecord* p, int nId) {
            if (CQvRecord* pLinked = p->GetFieldRecord(nId))
                range.Add(SListed{pLinked->GetListIndex(), pLinked});
        });
        pFirst->FormatPointerValue(range.min ? range.min->pRecord : nullptr, rMin, nFieldId, dwFlags);
        pFirst->FormatPointerValue(range.max ? range.max->pRecord : nullptr, rMax, nFieldId, dwFlags);
        break;
    }
    default:
        break;
    }
}
