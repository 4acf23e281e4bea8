#include "statics/beam/results/TExtrKBSnittRec.h"

#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/beam/results/TLastKBSnittRec.h"

namespace {

// Files before version 607 take format bit 0x10.
constexpr DWORD kOldFileFormat = 0x10;

} // namespace

IMPLEMENT_SERIAL(CTExtrKBSnittRec, CTExtrBDSnittRec, VERSIONABLE_SCHEMA | 510)

void CTExtrKBSnittRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CAccompanied::DoFieldExchange(pDX);
    using R = CTExtrKBSnittRec;
    static constexpr float R::*kFields[] = {&R::m_f1, &R::m_f2, &R::m_f3, &R::m_f4,  &R::m_f5,  &R::m_f6,
                                            &R::m_f7, &R::m_f8, &R::m_f9, &R::m_f10, &R::m_f11, &R::m_f12};
    ExchangeResultFloats(pDX, kFields, {1, 2, 9, 10});
}

void CTExtrKBSnittRec::ResetResult()
{
    m_values.Fill(kFieldCount);
    SetEnvelopeStart(this, 1, kFieldCount, kEnvelopeStart);
}

int CTExtrKBSnittRec::UpdateExtremes(CTKombSnittRec* pCombination, int /*nFlag*/)
{
    auto* pK = dynamic_cast<CTKombKBSnittRec*>(pCombination);
    if (!pK)
        return 0;
    UpdateEnvelopePairs(this, m_values, pK, kFieldCount, [pK](int k) { return pK->GetValueRecord(k); });
    return 1;
}

BOOL CTExtrKBSnittRec::GetFormatFlags(DWORD& rFlags)
{
    if (!CAccompanied::GetFormatFlags(rFlags))
        return FALSE;
    return ApplySiblingSkips(this, rFlags, CTKombKBSnittRec::kFirstFullVersion, kOldFileFormat);
}

void CTExtrKBSnittRec::OnFieldSerialized(int nFieldId, CArchive& ar)
{
    SkipSiblingValues(this, ar, nFieldId, {{0, 1}, {kFieldCount, 3}});
}
