/*
 * Keeps the displacement extremes of a beam section in numbered fields and, in Dunmar's layout,
 * the deflections, curvatures and slopes of three moment states in the same members. One group of
 * methods finds a field by type, plane and kind through FieldOf, the other by a single signed kind
 * through DunmarFieldOf. The same field number means different things to each, so they must not be
 * mixed on one record. InitExtremes has to run before the first MergeLoadCase, and UpdatePairs
 * takes the deflection pairs of one record into another.
 */
#include "statics/beam/results/TverrForskyKBRec.h"

#include "statics/beam/common/RunProgram.h"
#include "statics/beam/results/ResultFields.h"
#include "statics/model/BeamFieldRegistration.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/TKombSnittRec.h"

#include <cmath>
#include <iterator>
#include <utility>

IMPLEMENT_SERIAL(CTverrForskyExtKBRec, CGenForskyRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CTverrForskyKBRec, CTverrForskyExtKBRec, VERSIONABLE_SCHEMA | 510)

namespace {

// Fields (max, flagged, min) by plane (2, 3) and kind (1, 2, 3).
constexpr int kTriples[2][3][3] = {
    {{1, 9, 2}, {6, 8, 11}, {5, 7, 10}},
    {{3, 16, 4}, {13, 15, 18}, {12, 14, 17}},
};
constexpr int kFieldCount = 18;
// Dunmar's records: the extremes hold the two deflections, the record of a
// combination also fields 3 to 9.
constexpr int kDunmarExtremeCount = 2;

int ExtremeFieldCount(const CBeamProgram& program)
{
    return program.HasVerticalLayouts() ? kDunmarExtremeCount : 4;
}

} // namespace

// Over the combinations.

void CTverrForskyExtKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CGenForskyRec::DoFieldExchange(pDX);
    using R = CTverrForskyExtKBRec;
    static constexpr float R::*kFields[] = {&R::m_f1, &R::m_f2, &R::m_f3, &R::m_f4};
    ExchangeResultFloats(pDX, kFields, std::size_t(ExtremeFieldCount(FieldRegistrationProgram())), {1, 2});
}

BOOL CTverrForskyExtKBRec::GetFormatFlags(DWORD& rFlags)
{
    return CGenForskyRec::GetFormatFlags(rFlags) && ApplySiblingFormat(this, rFlags);
}

BOOL CTverrForskyExtKBRec::IsFieldInFile(int nFieldId)
{
    return IsInSiblingFile(this, nFieldId, 3, 4) && CGenForskyRec::IsFieldInFile(nFieldId);
}

int CTverrForskyExtKBRec::ResetExtremes()
{
    // The count follows the running program, so with vertical layouts only the pair 1 and 2 is set
    // and fields 3 and 4 keep their values.
    SetEnvelopeStart(this, 1, ExtremeFieldCount(ProgramOfRun(*this)), kEnvelopeStart);
    return 1;
}

void CTverrForskyExtKBRec::UpdatePairs(CTverrForskyExtKBRec* pOther)
{
    if (!pOther)
        return;
    const int nCount = ExtremeFieldCount(ProgramOfRun(*this));
    // Odd fields hold maxima and the next even field the minimum: a count of 4 handles the pairs
    // 1/2 and 3/4, a count of 2 only 1/2. A record still at its start values changes nothing, as
    // neither comparison can succeed.
    for (int nMax = 1; nMax < nCount; nMax += 2) {
        if (pOther->GetFieldFloat(nMax) > GetFieldFloat(nMax))
            SetFieldFloat(pOther->GetFieldFloat(nMax), nMax);
        if (pOther->GetFieldFloat(nMax + 1) < GetFieldFloat(nMax + 1))
            SetFieldFloat(pOther->GetFieldFloat(nMax + 1), nMax + 1);
    }
}

// Per combination.

void CTverrForskyKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CTverrForskyExtKBRec::DoFieldExchange(pDX);
    using R = CTverrForskyKBRec;
    // The base class has registered only fields 1 and 2 here, so m_f3 and m_f4, though its
    // members, are registered by this branch: entry 0 gets id 0 + 2 + 1 = 3 and the last one id 9.
    if (FieldRegistrationProgram().HasVerticalLayouts()) {
        static constexpr float R::*kDunmarFields[] = {&R::m_f3, &R::m_f4, &R::m_f5, &R::m_f6,
                                                      &R::m_f7, &R::m_f8, &R::m_f9};
        for (std::size_t i = 0; i < std::size(kDunmarFields); ++i)
            ExchangeFloat(pDX, kDunmarFields[i], int(i) + kDunmarExtremeCount + 1, QVF_DEFAULT, 0, nullptr, 0.0f,
                          0.0f, 0.0f, 0.0f, 0.0f);
        // Going on would register ids 5 to 9 a second time.
        return;
    }
    static constexpr float R::*kFields[] = {&R::m_f5,  &R::m_f6,  &R::m_f7,  &R::m_f8,  &R::m_f9,  &R::m_f10, &R::m_f11,
                                            &R::m_f12, &R::m_f13, &R::m_f14, &R::m_f15, &R::m_f16, &R::m_f17, &R::m_f18};
    for (std::size_t i = 0; i < std::size(kFields); ++i)
        ExchangeFloat(pDX, kFields[i], int(i) + 5, QVF_DEFAULT, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

BOOL CTverrForskyKBRec::IsFieldInFile(int nFieldId)
{
    return IsInSiblingFile(this, nFieldId, 12, kFieldCount) && CTverrForskyExtKBRec::IsFieldInFile(nFieldId);
}

int CTverrForskyKBRec::FieldOf(int nType, int nPlane, int nKind)
{
    // The limits guard the table lookup below. Callers use the 0 to skip a combination that has no
    // field.
    if (nType < typeMax || nType > typeMin || nPlane < 2 || nPlane > 3 || nKind < 1 || nKind > 3)
        return 0;
    // The smallest value (type 3) of plane 3 and kind 2 is kTriples[1][1][2], field 18.
    return kTriples[nPlane - 2][nKind - 1][nType - 1];
}

void CTverrForskyKBRec::InitExtremes()
{
    for (int nPlane = 2; nPlane <= 3; ++nPlane)
        for (int nKind = 1; nKind <= 3; ++nKind) {
            // The starts lie beyond any real displacement, so the first merged value replaces
            // both. Starting at 0 would leave a maximum of 0 where all values are negative. The
            // flagged value can start at 0 because it is compared by magnitude.
            SetFieldFloat(-kEnvelopeStart, FieldOf(typeMax, nPlane, nKind));
            SetFieldFloat(0.0f, FieldOf(typeFlagged, nPlane, nKind));
            SetFieldFloat(kEnvelopeStart, FieldOf(typeMin, nPlane, nKind));
        }
    m_bMark = false;
}

void CTverrForskyKBRec::MergeLoadCase(CQvRecord* pDeflections, BOOL bFlag)
{
    if (!pDeflections)
        return;
    // The deflection record's field of each plane and kind.
    constexpr int kSource[2][3] = {{4, 3, 2}, {7, 6, 5}};
    for (int nPlane = 2; nPlane <= 3; ++nPlane)
        for (int nKind = 1; nKind <= 3; ++nKind) {
            // The source fields run against the kinds: in plane 2 kind 1 reads field 4 and kind 3
            // reads field 2.
            const float v = pDeflections->GetFieldFloat(kSource[nPlane - 2][nKind - 1]);
            const int nMax = FieldOf(typeMax, nPlane, nKind), nMin = FieldOf(typeMin, nPlane, nKind);
            if (v > GetFieldFloat(nMax))
                SetFieldFloat(v, nMax);
            if (v < GetFieldFloat(nMin))
                SetFieldFloat(v, nMin);
        }
    if (!bFlag)
        return;
    // The mark stays on through later merges without the flag, until InitExtremes or SetMarked
    // clears it. A null record returns earlier and does not set it.
    m_bMark = true;
    // Fields 7 and 14 take the first integrals as fields 8 and 15 do.
    const std::pair<int, int> flagged[] = {{9, 4}, {8, 3}, {7, 3}, {16, 7}, {15, 6}, {14, 6}};
    for (const auto& [nFieldId, nSource] : flagged) {
        const float v = pDeflections->GetFieldFloat(nSource);
        // Magnitudes are compared but the signed value is stored: -8 replaces 5, and 6 does not
        // replace -8.
        if (std::fabs(v) > std::fabs(GetFieldFloat(nFieldId)))
            SetFieldFloat(v, nFieldId);
    }
}

void CTverrForskyKBRec::AddValue(float value, int nType, int nPlane, int nKind)
{
    // Adding to a maximum or minimum still at its start value has no effect, since a float of that
    // size cannot hold the small change.
    if (const int nFieldId = FieldOf(nType, nPlane, nKind))
        SetFieldFloat(GetFieldFloat(nFieldId) + value, nFieldId);
}

// The kind comes before the plane here, while FieldOf and AddValue take the plane first. All are
// plain ints, so the compiler does not catch a swap.
float CTverrForskyKBRec::GetValue(int nType, int nKind, int nPlane)
{
    const int nFieldId = FieldOf(nType, nPlane, nKind);
    return nFieldId ? GetFieldFloat(nFieldId) : 0.0f;
}

// Dunmar's deflections.

int CTverrForskyKBRec::DunmarFieldOf(int nKind)
{
    // The three groups cannot collide: deflections are 1 to 3, curvatures 257 to 259 and slopes -1
    // to -3. For example 256 + 2 = 258 gives field 5 and -2 gives field 6.
    switch (nKind) {
    case kindLargest:
        return 1;
    case kindPermanent:
        return 7;
    case kindSmallest:
        return 2;
    case kCurvature + kindLargest:
        return 3;
    case kCurvature + kindPermanent:
        return 5;
    case kCurvature + kindSmallest:
        return 8;
    case -kindLargest:
        return 4;
    case -kindPermanent:
        return 6;
    case -kindSmallest:
        return 9;
    default:
        return 0;
    }
}

double CTverrForskyKBRec::ComputeCurvatures(double E, int& rError)
{
    rError = 0;
    auto* pSection = dynamic_cast<CQvTverrElem*>(GetOwnerRecord());
    CTGeomQvRec* pGeometry = pSection ? pSection->GetGeometri() : nullptr;
    auto* pCombination = dynamic_cast<CKombQvRec*>(GetReference());
    CTKombSnittRec* pMoments = pSection && pCombination ? pSection->FindKombSnittRec(pCombination, -1) : nullptr;
    // Without geometry or moments the three curvatures keep their earlier values, and the answer
    // is the stored field 3.
    if (!pGeometry || !pMoments)
        return GetFieldFloat(3);
    // kNm to Nmm over EI; a member without stiffness (which the input
    // check refuses) keeps no curvature.
    const double EI = double(pGeometry->GetFieldFloat(4)) * E;
    // With I = 1e8 and E = 210000, EI is 2.1e13, and a moment of 100 kNm gives 1e8 / 2.1e13, about
    // 4.8e-6 per mm.
    const double scale = EI > 0.0 && std::isfinite(EI) ? 1.0e6 / EI : 0.0;
    const double largest = pMoments->GetFieldFloat(1) * scale;
    const double smallest = pMoments->GetFieldFloat(4) * scale;
    CStavQvElem* pMember = pSection->GetOwnerMember();
    const int nHinges = pMember ? pMember->GetLeddKode() : 0;
    // The hinge code packs two numbers, the remainder and the quotient by 256, and either being 0
    // counts as a cantilever: 257 holds 1 and 1 and does not, 256 holds 0 and 1 and does. A
    // section without a member has code 0 and counts as one too.
    const bool bCantilever = nHinges % 256 == 0 || nHinges / 256 == 0;
    SetValue(kCurvature + kindLargest, bCantilever ? smallest : largest);
    SetValue(kCurvature + kindSmallest, bCantilever ? largest : smallest);
    // There is only one permanent moment, so it has no partner to change places with.
    SetValue(kCurvature + kindPermanent, pMoments->GetFieldFloat(13) * scale);
    return GetFieldFloat(3);
}

double CTverrForskyKBRec::GetValue(int nKind, BOOL bNeighbour)
{
    // The largest and smallest variants of a kind differ by 2.
    const auto swapped = [](int nAsked) {
        // The base kind is taken out of the curvature or slope code, exchanged and put back: 257
        // becomes 257 + 2 = 259, -1 becomes -1 - 2 = -3, and the permanent kinds 2, 258 and -2
        // stay.
        const int nBase = nAsked < 0 ? -nAsked : nAsked % kCurvature;
        const int nOther = nBase == kindLargest ? kindSmallest : nBase == kindSmallest ? kindLargest : nBase;
        return nAsked + (nAsked < 0 ? nBase - nOther : nOther - nBase);
    };
    const int nFieldId = DunmarFieldOf(bNeighbour ? swapped(nKind) : nKind);
    return nFieldId ? GetFieldFloat(nFieldId) : 0.0;
}

void CTverrForskyKBRec::SetValue(int nKind, double value)
{
    if (const int nFieldId = DunmarFieldOf(nKind))
        SetFieldFloat(float(value), nFieldId);
}

void CTverrForskyKBRec::AddToValue(int nKind, double value)
{
    // The sum is formed in double and rounded to float once, when it is stored.
    if (const int nFieldId = DunmarFieldOf(nKind))
        SetFieldFloat(float(GetFieldFloat(nFieldId) + value), nFieldId);
}
