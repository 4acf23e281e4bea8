#include "steel/geometry/StalSummaryRules.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfo.h"
#include "platform/core/Debug.h"
#include "statics/matrix/NearlyEqual.h"

#include <array>
#include <span>

namespace StalSummary {

bool TakeOver(CQvRecord& rSummary, float kept, float value, int nFieldId)
{
    if (!IsWithinLimit(kept, value))
        return false;
    rSummary.SetFieldFloat(value, nFieldId);
    return true;
}

void TakeLargerFloat(CQvRecord& rSummary, float kept, float value, int nFieldId)
{
    if (value >= kept)
        rSummary.SetFieldFloat(value, nFieldId);
}

void TakeLargerInt(CQvRecord& rSummary, int kept, int value, int nFieldId)
{
    if (value >= kept)
        rSummary.SetFieldInt(value, nFieldId);
}

bool TakeOver(CQvRecord& rSummary, CQvRecord& rResult, int nFieldId)
{
    const float value = rResult.GetFieldFloat(nFieldId);
    return TakeOver(rSummary, rSummary.GetFieldFloat(nFieldId), value, nFieldId);
}

void TakeLargerFloat(CQvRecord& rSummary, CQvRecord& rResult, int nFieldId)
{
    const float value = rResult.GetFieldFloat(nFieldId);
    TakeLargerFloat(rSummary, rSummary.GetFieldFloat(nFieldId), value, nFieldId);
}

void TakeLargerInt(CQvRecord& rSummary, CQvRecord& rResult, int nFieldId)
{
    const int value = rResult.GetFieldInt(nFieldId);
    TakeLargerInt(rSummary, rSummary.GetFieldInt(nFieldId), value, nFieldId);
}

void CopyField(CQvRecord& rTo, CQvRecord& rFrom, int nFieldId)
{
    switch (rFrom.GetFieldType(nFieldId)) {
    case QVT_INT:
        rTo.SetFieldInt(rFrom.GetFieldInt(nFieldId), nFieldId);
        break;
    case QVT_FLOAT:
        rTo.SetFieldFloat(rFrom.GetFieldFloat(nFieldId), nFieldId);
        break;
    case QVT_STRING:
        rTo.SetFieldString(rFrom.GetFieldString(nFieldId), nFieldId);
        break;
    case QVT_RECORD:
        rTo.SetFieldRecord(rFrom.GetFieldRecord(nFieldId), nFieldId);
        break;
    default:
        break;
    }
}

namespace {

// The longest run of fields for one block of floats.
constexpr int kMaxBlock = 64;

// Calls block(nRun, nCount) for each run of float fields of the record
// within nFirst..nLast (at most kMaxBlock long) and other(nFieldId) for
// each other field, in the order of the fields. The types are read from
// the record's info, found once for the range.
template <class Block, class Other>
void ForEachFloatRun(CQvRecord& rRecord, int nFirst, int nLast, Block block, Other other)
{
    const CQvRecordInfo* pInfo = rRecord.GetRecordInfo();
    const auto isFloat = [pInfo](int nFieldId) {
        const CQvColInfo* pCol = pInfo->LookupColInfo(nFieldId);
        return pCol && pCol->GetType() == QVT_FLOAT;
    };
    for (int nFieldId = nFirst; nFieldId <= nLast;) {
        if (!isFloat(nFieldId)) {
            other(nFieldId++);
            continue;
        }
        int nEnd = nFieldId + 1;
        while (nEnd <= nLast && nEnd - nFieldId < kMaxBlock && isFloat(nEnd))
            ++nEnd;
        block(nFieldId, nEnd - nFieldId);
        nFieldId = nEnd;
    }
}

// The float fields nRun.. nRun + nCount - 1 (nCount at most kMaxBlock)
// copied in one block.
void CopyFloatBlock(CQvRecord& rTo, CQvRecord& rFrom, int nRun, int nCount)
{
    // The block read through the members of the run, which the record's
    // info finds once for every copy of it (a field held elsewhere as
    // GetFieldFloat reads it).
    const CQvRecordInfo::SFloatRun& run = rFrom.GetRecordInfo()->FloatRun(nRun, nCount);
    std::array<float, kMaxBlock> values{};
    for (int i = 0; i < nCount; ++i) {
        const auto member = run.members[std::size_t(i)];
        values[std::size_t(i)] = member ? rFrom.*member : rFrom.GetFieldFloat(nRun + i);
    }
    rTo.SetFieldFloats(nRun, std::span<const float>(values.data(), std::size_t(nCount)));
}

} // namespace

void CopyFieldRange(CQvRecord& rTo, CQvRecord& rFrom, int nFirst, int nLast)
{
    ForEachFloatRun(
        rFrom, nFirst, nLast, [&](int nRun, int nCount) { CopyFloatBlock(rTo, rFrom, nRun, nCount); },
        [&](int nFieldId) { CopyField(rTo, rFrom, nFieldId); });
}

void CopyFloatRange(CQvRecord& rTo, CQvRecord& rFrom, int nFirst, int nLast)
{
    ASSERT(nLast - nFirst < kMaxBlock);
    CopyFloatBlock(rTo, rFrom, nFirst, nLast - nFirst + 1);
}

void ZeroFieldRange(CQvRecord& rRecord, int nFirst, int nLast)
{
    static constexpr std::array<float, kMaxBlock> kZeros{};
    ForEachFloatRun(
        rRecord, nFirst, nLast,
        [&](int nRun, int nCount) {
            rRecord.SetFieldFloats(nRun, std::span<const float>(kZeros.data(), std::size_t(nCount)));
        },
        [&](int nFieldId) { rRecord.SetFieldInt(0, nFieldId); });
}

void CopyFields(CQvRecord& rTo, CQvRecord& rFrom, std::initializer_list<int> fields)
{
    for (const int nFieldId : fields)
        CopyField(rTo, rFrom, nFieldId);
}

void SetLink(CQvRecord& rRecord, CQvRecord* pLinked, int nFieldId)
{
    if (rRecord.GetFieldRecord(nFieldId) != pLinked)
        rRecord.SetFieldRecord(pLinked, nFieldId);
}

void TakeLink(CQvRecord& rSummary, CQvRecord& rResult, int nFieldId)
{
    SetLink(rSummary, rResult.GetFieldRecord(nFieldId), nFieldId);
}

} // namespace StalSummary
