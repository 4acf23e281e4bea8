#include "steel/checks/RecordFieldReads.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfo.h"

#include <array>
#include <cstddef>
#include <variant>

namespace RecordFieldReads {

namespace {

// The fields of a class whose members are kept: the result records' ids.
constexpr int kKeptFields = 64;

// The members of the fields 0..kKeptFields-1 of one record class, as the
// column infos held them at the change count nAt; none for a field of
// another type or without a member.
struct SClassMembers {
    const CQvRecordInfo* pInfo = nullptr;
    unsigned long long nAt = 0;
    std::array<float CQvRecord::*, kKeptFields> floats{};
    std::array<int CQvRecord::*, kKeptFields> ints{};
    // Bit i: field i is a float field.
    unsigned long long nFloatBits = 0;
};
static_assert(kKeptFields <= 64);

void Fill(SClassMembers& rMembers, const CQvRecordInfo* pInfo, unsigned long long nAt)
{
    rMembers.pInfo = pInfo;
    rMembers.nAt = nAt;
    rMembers.nFloatBits = 0;
    for (int nFieldId = 0; nFieldId < kKeptFields; ++nFieldId) {
        const std::size_t i = std::size_t(nFieldId);
        rMembers.floats[i] = nullptr;
        rMembers.ints[i] = nullptr;
        const CQvColInfo* pCol = pInfo->LookupColInfo(nFieldId);
        if (!pCol)
            continue;
        const int nType = pCol->GetType();
        if (nType == QVT_FLOAT) {
            rMembers.nFloatBits |= 1ULL << nFieldId;
            if (const auto* pMember = std::get_if<float CQvRecord::*>(&pCol->GetMember()))
                rMembers.floats[i] = *pMember;
        } else if (nType == QVT_BOOL || nType == QVT_INT || nType == QVT_LONG) {
            if (const auto* pMember = std::get_if<int CQvRecord::*>(&pCol->GetMember()))
                rMembers.ints[i] = *pMember;
        }
    }
}

// The members of the record's class; the classes read last are kept.
const SClassMembers& MembersOf(CQvRecord& rRecord)
{
    thread_local std::array<SClassMembers, 4> kept;
    thread_local std::size_t nNext = 0;
    const CQvRecordInfo* pInfo = rRecord.GetRecordInfo();
    const unsigned long long nAt = CQvColInfo::InfoChangeCount();
    for (const SClassMembers& members : kept)
        if (members.pInfo == pInfo && members.nAt == nAt)
            return members;
    SClassMembers& rMembers = kept[nNext];
    nNext = (nNext + 1) % kept.size();
    Fill(rMembers, pInfo, nAt);
    return rMembers;
}

bool IsKept(int nFieldId)
{
    return nFieldId >= 0 && nFieldId < kKeptFields;
}

} // namespace

float Float(CQvRecord& rRecord, int nFieldId)
{
    if (IsKept(nFieldId))
        if (const auto member = MembersOf(rRecord).floats[std::size_t(nFieldId)])
            return rRecord.*member;
    return rRecord.GetFieldFloat(nFieldId);
}

int Int(CQvRecord& rRecord, int nFieldId)
{
    if (IsKept(nFieldId))
        if (const auto member = MembersOf(rRecord).ints[std::size_t(nFieldId)])
            return rRecord.*member;
    return rRecord.GetFieldInt(nFieldId);
}

bool IsFloat(CQvRecord& rRecord, int nFieldId)
{
    if (IsKept(nFieldId))
        return (MembersOf(rRecord).nFloatBits >> nFieldId) & 1U;
    return rRecord.GetFieldType(nFieldId) == QVT_FLOAT;
}

CFloatFieldSet::CFloatFieldSet(CQvRecord& rRecord)
    : m_rRecord(rRecord), m_nBits(MembersOf(rRecord).nFloatBits)
{
}

bool CFloatFieldSet::Contains(int nFieldId) const
{
    if (IsKept(nFieldId))
        return (m_nBits >> nFieldId) & 1U;
    return m_rRecord.GetFieldType(nFieldId) == QVT_FLOAT;
}

} // namespace RecordFieldReads
