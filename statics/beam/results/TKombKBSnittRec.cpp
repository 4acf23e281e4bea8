#include "statics/beam/results/TKombKBSnittRec.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/results/TLastKBSnittRec.h"
#include "statics/model/FormatVersion.h"

#include <cmath>

IMPLEMENT_SERIAL(CTKombKBSnittRec, CTKombSnittRec, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr int kExtremeFields = 2 * CTKombKBSnittRec::kPairs;

} // namespace

void CTKombKBSnittRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CAccompanied::DoFieldExchange(pDX);
    using R = CTKombKBSnittRec;
    static constexpr float R::*kFields[] = {&R::m_f1,  &R::m_f2,  &R::m_f3,  &R::m_f4,  &R::m_f5,  &R::m_f6,
                                            &R::m_f7,  &R::m_f8,  &R::m_f9,  &R::m_f10, &R::m_f11, &R::m_f12,
                                            &R::m_f13, &R::m_f14, &R::m_f15, &R::m_f16, &R::m_f17, &R::m_f18};
    ExchangeResultFloats(pDX, kFields, {1, 2, 9, 10, 13, 17});
}

BOOL CTKombKBSnittRec::GetFormatFlags(DWORD& rFlags)
{
    if (!CAccompanied::GetFormatFlags(rFlags))
        return FALSE;
    if (GetDocumentProgramMatch() == 2) {
        rFlags |= 0x10;
        return TRUE;
    }
    return ApplyFileVersion(GetFileVersion(), rFlags, kFirstFullVersion, 0x10 | QVFF_OPTIONALFIELDS);
}

BOOL CTKombKBSnittRec::IsFieldInFile(int nFieldId)
{
    if (nFieldId >= 15 && nFieldId <= kFieldCount && GetFileVersion() < kFirstFullVersion)
        return FALSE;
    return CAccompanied::IsFieldInFile(nFieldId);
}

void CTKombKBSnittRec::ResetResult()
{
    SetResultFields(this, 1, kFieldCount, 0.0f);
}

void CTKombKBSnittRec::InitExtremes()
{
    m_values.Create(this);
    m_values.Fill(kExtremeFields);
    SetEnvelopeStart(this, 1, kExtremeFields, kEnvelopeStart);
    SetResultFields(this, kExtremeFields + 1, kFieldCount, 0.0f);
}

void CTKombKBSnittRec::MergeLoadCase(CTLastKBSnittRec* pLoadCase, BOOL bFlag)
{
    if (!pLoadCase)
        return;
    const auto l = [pLoadCase](int i, double unit) { return float(pLoadCase->GetFieldFloat(i) / unit); };
    const float all[8] = {l(1, kMomentUnit), l(2, kForceUnit), l(3, kForceUnit), l(4, kForceUnit),
                          l(5, kMomentUnit), l(6, kForceUnit), l(7, kForceUnit), l(8, kMomentUnit)};
    const float q[kPairs] = {all[0], all[1], all[3], all[4], all[5], all[7]};
    for (int j = 1; j <= kPairs; ++j) {
        const float v = q[j - 1];
        if (bFlag && std::fabs(v) > std::fabs(GetFieldFloat(kExtremeFields + j)))
            SetFieldFloat(v, kExtremeFields + j);
        const auto take = [&](int k) {
            SetFieldFloat(v, k);
            m_values.Write(k, {all[0], all[1], all[2], all[3], all[4], all[5], all[6], all[7]});
        };
        if (v > GetFieldFloat(2 * j - 1))
            take(2 * j - 1);
        if (v < GetFieldFloat(2 * j))
            take(2 * j);
    }
}

void CTKombKBSnittRec::CopyResultFrom(CQvRecord* pCombination, CTKombKBSnittRec* pOther)
{
    if (!pOther)
        return;
    for (int i = 1; i <= kFieldCount; ++i)
        SetFieldFloat(pOther->GetFieldFloat(i), i);
    SetReference(pCombination);
    m_values.Fill(kExtremeFields);
    for (int k = 1; k <= kExtremeFields; ++k)
        m_values.CopyFrom(k, pOther->GetValueRecord(k));
}
