/*
 * Holds the helpers that the result records share: format handling for sibling documents, bulk
 * setting of fields, the list of accompanying values and the merging of max and min pairs. A
 * sibling document is read in one of two ways, by leaving out fields it lacks (ApplySiblingFormat
 * with IsInSiblingFile) or by passing over values it has in excess (ApplySiblingSkips with
 * SkipSiblingValues). Envelopes are started by SetEnvelopeStart and then widened by
 * UpdateEnvelopePairs.
 */
#include "statics/beam/results/ResultFields.h"

#include "framework/records/QvRecordList.h"
#include "platform/core/Archive.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/TekKjoringRec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace {

// The format bit of a file of the sibling planar program.
constexpr DWORD kSiblingFormat = 0x10;

} // namespace

BOOL ApplySiblingFormat(CQvRecord* pRecord, DWORD& rFlags)
{
    if (pRecord->IsSiblingDocument()) {
        rFlags |= QVFF_OPTIONALFIELDS;
        return TRUE;
    }
    return ApplyFileVersion(pRecord->GetFileVersion(), rFlags, 0, 0);
}

BOOL ApplySiblingSkips(CQvRecord* pRecord, DWORD& rFlags, int nFirstFullVersion, DWORD dwOldFlags)
{
    if (!pRecord->IsSiblingDocument())
        return ApplyFileVersion(pRecord->GetFileVersion(), rFlags, nFirstFullVersion, dwOldFlags);
    rFlags |= kSiblingFormat | QVFF_FIELDNOTICES;
    return TRUE;
}

// The values are read as 32-bit integers and dropped, so only their size of four bytes matters.
// When storing, nothing happens.
void SkipSiblingValues(CQvRecord* pRecord, CArchive& ar, int nFieldId, std::initializer_list<SSiblingSkip> skips)
{
    if (!ar.IsLoading() || !pRecord->IsSiblingDocument())
        return;
    for (const SSiblingSkip& skip : skips)
        for (int i = 0; skip.nAfterField == nFieldId && i < skip.nValues; ++i) {
            std::int32_t value = 0;
            ar >> value;
        }
}

// The range nFirst to nLast, both ends included, is what a sibling file lacks. With 3 and 5,
// fields 0 to 2 are present and 3 to 5 are not.
BOOL IsInSiblingFile(CQvRecord* pRecord, int nFieldId, int nFirst, int nLast)
{
    return !pRecord->IsSiblingDocument() || nFieldId < nFirst || nFieldId > nLast;
}

namespace {

// Fields first..last := valueOf(field id), as SetFieldFloat sets them one
// by one, a block of fields (one notice) at a time.
template <class ValueOf>
void SetFieldRun(CQvRecord* pRecord, int nFirst, int nLast, ValueOf valueOf)
{
    std::array<float, 32> block{};
    for (int nStart = nFirst; nStart <= nLast; nStart += int(block.size())) {
        // The last block may be short: fields 1 to 40 go out as 1 to 32 and then 33 to 40. An
        // empty range sets nothing.
        const int nCount = std::min(nLast - nStart + 1, int(block.size()));
        for (int i = 0; i < nCount; ++i)
            block[std::size_t(i)] = valueOf(nStart + i);
        pRecord->SetFieldFloats(nStart, std::span<const float>(block.data(), std::size_t(nCount)));
    }
}

} // namespace

void SetResultFields(CQvRecord* pRecord, int nFirst, int nLast, float value)
{
    SetFieldRun(pRecord, nFirst, nLast, [value](int) { return value; });
}

// The sign follows the field id, not the position in the range, so maxima must have odd ids and
// minima even ones.
void SetEnvelopeStart(CQvRecord* pRecord, int nFirst, int nLast, float start)
{
    SetFieldRun(pRecord, nFirst, nLast, [start](int i) { return i % 2 ? -start : start; });
}

// May be called repeatedly; an existing list is kept. The run may supply the list, and a plain one
// is used when there is no run or it returns none.
void CAccompanyingValues::Create(CQvRecord* pOwner)
{
    if (m_lists.Contains(kListId))
        return;
    CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(pOwner->GetRootRecord());
    CQvRecordList* pList = pRun ? pRun->CreateRecordList(kListId) : nullptr;
    m_lists.Add(pOwner, kListId, pList ? pList : new CQvRecordList);
}

void CAccompanyingValues::Fill(int n)
{
    if (CQvRecordList* pList = GetList())
        while (pList->GetCount() < n)
            if (!pList->AddTail())
                return;
}

// k counts from 1 like the field ids, so extreme k has record k; outside the list the result is
// null.
CQvRecord* CAccompanyingValues::Get(int k) const
{
    CQvRecordList* pList = GetList();
    return pList && k >= 1 && k <= pList->GetCount() ? pList->GetAt(k - 1) : nullptr;
}

void CAccompanyingValues::Write(int k, std::initializer_list<float> values)
{
    CQvRecord* pRecord = Get(k);
    if (!pRecord)
        return;
    int nFieldId = 1;
    for (const float value : values)
        pRecord->SetFieldFloat(value, nFieldId++);
    // The new values are not tied to any record, so a reference left in field 0 by an earlier copy
    // is removed.
    pRecord->SetFieldRecord(nullptr, 0);
}

void CAccompanyingValues::CopyFrom(int k, CQvRecord* pOther)
{
    if (CQvRecord* pRecord = Get(k); pRecord && pOther)
        pRecord->CopyFieldsFrom(pOther);
}

// The null test matters when no list has been created: two null pointers would otherwise compare
// equal.
BOOL CAccompanyingValues::IsLeftOut(CQvRecord* pOwner, CQvDataSource* pList) const
{
    return pList && pList == GetList() && pOwner->IsSiblingDocument();
}

// Widens the target's pairs by those of the source. With a target pair of 5 and 2 and a source
// pair of 7 and 3, the maximum becomes 7 with its accompanying values and the minimum stays 2. On
// equality the target keeps its own values. An odd nFields leaves the last field out, as it has no
// partner.
void UpdateEnvelopePairs(CQvRecord* pTarget, CAccompanyingValues& values, CQvRecord* pSource, int nFields,
                         const std::function<CQvRecord*(int)>& sourceValue)
{
    for (int nMax = 1; nMax < nFields; nMax += 2) {
        const int nMin = nMax + 1;
        if (pSource->GetFieldFloat(nMax) > pTarget->GetFieldFloat(nMax)) {
            pTarget->SetFieldFloat(pSource->GetFieldFloat(nMax), nMax);
            values.CopyFrom(nMax, sourceValue(nMax));
        }
        if (pSource->GetFieldFloat(nMin) < pTarget->GetFieldFloat(nMin)) {
            pTarget->SetFieldFloat(pSource->GetFieldFloat(nMin), nMin);
            values.CopyFrom(nMin, sourceValue(nMin));
        }
    }
}
