/*
 * Gathers the extreme deflections of a span from its sections, vertically and, outside the
 * vertical layouts, horizontally. Reset must run before the first Merge, because each merge
 * compares a section with what the fields already hold. Besides the largest and smallest values,
 * each direction has a flagged value with a selection rule of its own. The other methods register
 * the fields and fit them to the sibling program's format and file.
 */
#include "statics/beam/results/ForskyFeltKBRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/results/ResultFields.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/results/GenForskyRec.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CForskyFeltKBRec, CGenForskyFeltRec, VERSIONABLE_SCHEMA | 510)

namespace {

// Start value beyond any real deflection; in the flagged vertical field it also means that no
// section has been merged yet.
constexpr float kBig = 1e20f;

} // namespace

void CForskyFeltKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CGenForskyFeltRec::DoFieldExchange(pDX);
    using R = CForskyFeltKBRec;
    constexpr WORD kFlagged = QVF_DEFAULT | QVF_NEGATED;
    ExchangeFloat(pDX, &R::m_fMaxV, fldMaxV, kFlagged, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeFloat(pDX, &R::m_fFlaggedV, fldFlaggedV, kFlagged, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeFloat(pDX, &R::m_fMinV, fldMinV, kFlagged, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeFloat(pDX, &R::m_fMaxH, fldMaxH, QVF_DEFAULT, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeFloat(pDX, &R::m_fFlaggedH, fldFlaggedH, QVF_DEFAULT, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeFloat(pDX, &R::m_fMinH, fldMinH, QVF_DEFAULT, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

BOOL CForskyFeltKBRec::GetFormatFlags(DWORD& rFlags)
{
    return CGenForskyFeltRec::GetFormatFlags(rFlags) && ApplySiblingFormat(this, rFlags);
}

BOOL CForskyFeltKBRec::IsFieldInFile(int nFieldId)
{
    // The horizontal fields are the range given to the sibling test, and the base class must
    // accept the field as well.
    return IsInSiblingFile(this, nFieldId, fldMaxH, fldMinH) && CGenForskyFeltRec::IsFieldInFile(nFieldId);
}

int CForskyFeltKBRec::Reset()
{
    // The steel beam program has the vertical plane only.
    const bool bVertical = ProgramOfRun(*this).GetPlaneCount() == 1;
    SetFieldFloat(-kBig, fldMaxV);
    SetFieldFloat(kBig, fldFlaggedV);
    SetFieldFloat(kBig, fldMinV);
    // With a single plane the horizontal extremes start at 0, so no start value is left standing
    // as a result.
    SetFieldFloat(bVertical ? 0.0f : -kBig, fldMaxH);
    // This field is chosen by magnitude, so 0 is the start that any nonzero deflection beats.
    SetFieldFloat(0.0f, fldFlaggedH);
    SetFieldFloat(bVertical ? 0.0f : kBig, fldMinH);
    return 1;
}

int CForskyFeltKBRec::Merge(CGenForskyRec* pSection)
{
    // A missing section answers 0 and changes nothing.
    if (!pSection)
        return 0;
    const auto r = [pSection](int nFieldId) { return pSection->GetFieldFloat(nFieldId); };
    if (ProgramOfRun(*this).HasVerticalLayouts()) {
        // The section's deflections of the largest (1) and smallest (2)
        // stored moments and of the permanent loads (7); of these the one
        // of largest magnitude, which on a cantilever whose tip lifts is
        // upward (of two as large the downward one).
        SetFieldFloat(std::max({GetFieldFloat(fldMaxV), r(1), r(2)}), fldMaxV);
        SetFieldFloat(std::min({GetFieldFloat(fldMinV), r(1), r(2)}), fldMinV);
        const float flagged = GetFieldFloat(fldFlaggedV);
        const float permanent = r(7);
        // The start value needs its own test, since its magnitude would otherwise beat every real
        // deflection. On equal magnitudes the negative value wins: 3 followed by -3 stores -3, and
        // -3 followed by 3 keeps -3.
        if (flagged == kBig || std::fabs(permanent) > std::fabs(flagged)
            || (std::fabs(permanent) == std::fabs(flagged) && permanent < flagged))
            SetFieldFloat(permanent, fldFlaggedV);
        return 1;
    }
    SetFieldFloat(std::max({GetFieldFloat(fldMaxV), r(1), r(2)}), fldMaxV);
    SetFieldFloat(std::min({GetFieldFloat(fldMinV), r(1), r(2)}), fldMinV);
    // Here the flagged value is the plain signed minimum of section field 9, not the one of
    // largest magnitude.
    SetFieldFloat(std::min(GetFieldFloat(fldFlaggedV), r(9)), fldFlaggedV);
    SetFieldFloat(std::max({GetFieldFloat(fldMaxH), r(3), r(4)}), fldMaxH);
    SetFieldFloat(std::min({GetFieldFloat(fldMinH), r(3), r(4)}), fldMinH);
    // Magnitudes are compared but the sign is stored: 2, -5, 5 in turn leaves -5, as a tie keeps
    // the earlier value.
    if (std::fabs(r(16)) > std::fabs(GetFieldFloat(fldFlaggedH)))
        SetFieldFloat(r(16), fldFlaggedH);
    return 1;
}
