#include "statics/beam/results/TExtrKBSnittRec.h"

#include "statics/beam/results/EnvelopeGroups.h"
#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/beam/results/TLastKBSnittRec.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/ProgramLayout.h"

#include <array>

namespace {

// Files before version 607 take format bit 0x10.
constexpr DWORD kOldFileFormat = 0x10;
// Dunmar's record: the four groups, then the long-term shares (from 607).
constexpr int kDunmarFieldCount = 16;
constexpr int kFirstDunmarShare = 13;

} // namespace

IMPLEMENT_SERIAL(CTExtrKBSnittRec, CTExtrBDSnittRec, VERSIONABLE_SCHEMA | 510)

void CTExtrKBSnittRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CAccompanied::DoFieldExchange(pDX);
    using R = CTExtrKBSnittRec;
    static constexpr float R::*kFields[] = {&R::m_f1,  &R::m_f2,  &R::m_f3,  &R::m_f4,  &R::m_f5,  &R::m_f6,
                                            &R::m_f7,  &R::m_f8,  &R::m_f9,  &R::m_f10, &R::m_f11, &R::m_f12,
                                            &R::m_f13, &R::m_f14, &R::m_f15, &R::m_f16};
    if (IsDunmarLayout())
        ExchangeResultFloats(pDX, kFields, kDunmarFieldCount, {1, 4, 8, 11});
    else
        ExchangeResultFloats(pDX, kFields, kFieldCount, {1, 2, 9, 10});
}

void CTExtrKBSnittRec::ResetResult()
{
    if (IsDunmarLayout()) {
        SectionGroups().ResetExtremes(this);
        SetResultFields(this, kFirstDunmarShare, kDunmarFieldCount, 0.0f);
        return;
    }
    m_values.Fill(kFieldCount);
    SetEnvelopeStart(this, 1, kFieldCount, kEnvelopeStart);
}

int CTExtrKBSnittRec::UpdateExtremes(CTKombSnittRec* pCombination, int /*nFlag*/)
{
    auto* pK = dynamic_cast<CTKombKBSnittRec*>(pCombination);
    if (!pK)
        return 0;
    if (IsDunmarLayout()) {
        // The long-term share and factor of a moment go with its group.
        const unsigned taken = SectionGroups().MergeExtremes(this, pK);
        for (const auto [nGroup, nFrom, nTo] : {std::array<int, 3>{0, 15, 13}, std::array<int, 3>{1, 17, 15}})
            if (taken & (1u << nGroup)) {
                SetFieldFloat(pK->GetFieldFloat(nFrom), nTo);
                SetFieldFloat(pK->GetFieldFloat(nFrom + 1), nTo + 1);
            }
        return 1;
    }
    UpdateEnvelopePairs(this, m_values, pK, kFieldCount, [pK](int k) { return pK->GetValueRecord(k); });
    return 1;
}

BOOL CTExtrKBSnittRec::GetFormatFlags(DWORD& rFlags)
{
    if (!CAccompanied::GetFormatFlags(rFlags))
        return FALSE;
    if (IsDunmarLayout())
        return ApplyFileVersion(GetFileVersion(), rFlags, CTKombKBSnittRec::kFirstFullVersion, QVFF_OPTIONALFIELDS);
    return ApplySiblingSkips(this, rFlags, CTKombKBSnittRec::kFirstFullVersion, kOldFileFormat);
}

void CTExtrKBSnittRec::OnFieldSerialized(int nFieldId, CArchive& ar)
{
    SkipSiblingValues(this, ar, nFieldId, {{0, 1}, {kFieldCount, 3}});
}

BOOL CTExtrKBSnittRec::IsFieldInFile(int nFieldId)
{
    if (IsDunmarLayout() && nFieldId >= kFirstDunmarShare && nFieldId <= kDunmarFieldCount
        && GetFileVersion() < CTKombKBSnittRec::kFirstFullVersion)
        return FALSE;
    return CAccompanied::IsFieldInFile(nFieldId);
}
