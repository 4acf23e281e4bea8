/*
 * Collects support forces at a node and reduces them to envelopes. AddEndForceRow sums member end
 * forces into a load-case record in N and Nmm; CSupportEnvelope::MergeLoadCase converts these to
 * kN and kNm and keeps the extremes per combination, and UpdateExtremes carries them on to the
 * limit state. Each of the ten main extremes also has a record of the eight values that occurred
 * together with it. CSupportEnvelope holds the layout common to both envelope records, and
 * SupportGroups takes over where the program uses grouped extremes.
 */
#include "statics/beam/results/OpplKreftKBRec.h"

#include "statics/beam/common/RunProgram.h"
#include "statics/beam/results/EnvelopeGroups.h"
#include "statics/model/BeamFieldRegistration.h"
#include "statics/model/KnuteOpplElem.h"
#include "statics/matrix/QvMatrise.h"
#include "statics/model/BeamProgram.h"

IMPLEMENT_SERIAL(COpplLKreftKBRec, COpplLKreftRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(COpplKKreftKBRec, COpplKKreftRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(COpplExtKreftKBRec, COpplExtKreftRec, VERSIONABLE_SCHEMA | 510)

namespace {

// The sibling planar program has the vertical moment, force and shares.
constexpr int kFirstSpatialSupportField = 6;
// Its envelope records store four values after the reference.
constexpr int kSiblingValuesAfterReference = 4;

} // namespace

// Per load case.

void COpplLKreftKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    COpplLKreftRec::DoFieldExchange(pDX);
    using R = COpplLKreftKBRec;
    static constexpr float R::*kFields[] = {&R::m_f1, &R::m_f2, &R::m_f3, &R::m_f4,
                                            &R::m_f5, &R::m_f6, &R::m_f7, &R::m_f8};
    // The list 1, 3, 4, 5, 8 names the vertical moment, its three shares and the horizontal force,
    // the same quantities that CSupportEnvelope::kSigned marks in the envelopes, so the two lists
    // belong together.
    if (FieldRegistrationProgram().HasVerticalLayouts())
        ExchangeResultFloats(pDX, kFields, kDunmarValues, {}, nullptr);
    else
        ExchangeResultFloats(pDX, kFields, {1, 3, 4, 5, 8});
}

BOOL COpplLKreftKBRec::GetFormatFlags(DWORD& rFlags)
{
    return COpplLKreftRec::GetFormatFlags(rFlags) && ApplySiblingFormat(this, rFlags);
}

// Fields 6 to 8, the horizontal moment, the axial force and the horizontal force, count as absent
// from a sibling document.
BOOL COpplLKreftKBRec::IsFieldInFile(int nFieldId)
{
    return IsInSiblingFile(this, nFieldId, kFirstSpatialSupportField, kValues) &&
           COpplLKreftRec::IsFieldInFile(nFieldId);
}

void COpplLKreftKBRec::ResetResult()
{
    SetResultFields(this, 1, ProgramOfRun(*this).HasVerticalLayouts() ? kDunmarValues : kValues, 0.0f);
}

// Adds to what the fields already hold, so ResetResult must come before the first member of a load
// case. Only the first element of the transfer is used, as a common factor on the row. A wrong
// count or a matrix that is too small returns 0 and changes nothing.
int COpplLKreftKBRec::AddEndForceRow(int nCount, const CQvMatrise& row, const CQvMatrise& transfer)
{
    if (nCount != 7 || row.GetRows() < 1 || row.GetColumns() < 7 || transfer.GetRows() < 1 || transfer.GetColumns() < 1)
        return 0;
    const double t = transfer.Element(0, 0);
    const auto add = [this](int nFieldId, double value) { SetFieldFloat(float(GetFieldFloat(nFieldId) + value), nFieldId); };
    add(1, t * row.Element(0, 0));
    add(2, t * row.Element(0, 1));
    // From here the column order of the row and the field order differ: column 4 goes to field 6,
    // column 5 to field 8 and the axial force in column 3 to field 7.
    add(6, t * row.Element(0, 4));
    add(8, t * row.Element(0, 5));
    add(7, t * row.Element(0, 3));
    // Without a CKnuteOpplElem as owner, the whole moment goes to the column below, field 4.
    double shares[3] = {0.0, 1.0, 0.0};
    if (auto* pNode = dynamic_cast<CKnuteOpplElem*>(GetOwnerRecord()))
        pNode->GetStiffnessShares(shares[0], shares[1], shares[2]);
    // The moment is split, not added again to field 1. With t = 1, a moment of 100 and shares 0.2,
    // 0.5 and 0.3, fields 3, 4 and 5 grow by 20, 50 and 30.
    for (int k = 0; k < 3; ++k)
        add(3 + k, t * row.Element(0, 0) * shares[k]);
    return 1;
}

// The envelopes.

template <class R>
void CSupportEnvelope::Exchange(CQvDataExchange* pDX, float R::* const (&members)[kDunmarFieldCount])
{
    // This template is defined in a source file, which works because both records that call it are
    // implemented here; a call from another source file would not find the definition. Of the 20
    // members, the last four belong to the vertical layouts only.
    if (FieldRegistrationProgram().HasVerticalLayouts())
        ExchangeResultFloats(pDX, members, kDunmarFieldCount, kDunmarSigned);
    else
        ExchangeResultFloats(pDX, members, kFieldCount, kSigned);
}

// Creates the accompanying records before any extreme is written, since values for a record that
// does not exist are dropped. The shares start at 0 and not at the far start, so a share's maximum
// never falls below 0 and its minimum never rises above 0.
void CSupportEnvelope::InitExtremes(CQvRecord* pRecord, CAccompanyingValues& values)
{
    values.Fill(kFieldCount);
    SetEnvelopeStart(pRecord, 1, kAccompanied, kSupportEnvelopeStart);
    SetResultFields(pRecord, kAccompanied + 1, kFieldCount, 0.0f);
}

void CSupportEnvelope::MergeLoadCase(CQvRecord* pRecord, CAccompanyingValues& values, COpplLKreftKBRec* pLoadCase)
{
    if (!pLoadCase)
        return;
    const auto l = [pLoadCase](int i, double unit) { return float(pLoadCase->GetFieldFloat(i) / unit); };
    // Index i holds load-case field i + 1, already in the envelope's units, so it can be compared
    // with the stored extremes directly.
    const float all[8] = {l(1, kMomentUnit), l(2, kForceUnit), l(3, kMomentUnit), l(4, kMomentUnit),
                          l(5, kMomentUnit), l(6, kMomentUnit), l(7, kForceUnit), l(8, kForceUnit)};
    // The pairs in order, with the L record's field of each.
    const float paired[5] = {all[0], all[1], all[5], all[6], all[7]};
    for (int j = 0; j < 5; ++j) {
        const float v = paired[j];
        // An extreme and its accompanying record must change together; otherwise the record would
        // describe another load case than the extreme does.
        const auto take = [&](int k) {
            pRecord->SetFieldFloat(v, k);
            values.Write(k, {all[0], all[1], all[2], all[3], all[4], all[5], all[6], all[7]});
        };
        // Both tests are made for each value: the first load case after InitExtremes, say with a
        // moment of 5, sets field 1 and field 2 to 5. A later equal value changes nothing, so the
        // earliest load case keeps its accompanying values.
        if (v > pRecord->GetFieldFloat(2 * j + 1))
            take(2 * j + 1);
        if (v < pRecord->GetFieldFloat(2 * j + 2))
            take(2 * j + 2);
    }
    // The shares have extremes but write no accompanying values. Share s uses the fields 11 + 2s
    // and 12 + 2s, so the column above, s = 2, has 15 and 16.
    for (int s = 0; s < 3; ++s) {
        const float v = all[2 + s];
        const int nMax = kAccompanied + 2 * s + 1;
        if (v > pRecord->GetFieldFloat(nMax))
            pRecord->SetFieldFloat(v, nMax);
        if (v < pRecord->GetFieldFloat(nMax + 1))
            pRecord->SetFieldFloat(v, nMax + 1);
    }
}

// Per combination.

void COpplKKreftKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CAccompanied::DoFieldExchange(pDX);
    using R = COpplKKreftKBRec;
    static constexpr float R::*kFields[] = {&R::m_f1,  &R::m_f2,  &R::m_f3,  &R::m_f4,  &R::m_f5,  &R::m_f6,  &R::m_f7,
                                            &R::m_f8,  &R::m_f9,  &R::m_f10, &R::m_f11, &R::m_f12, &R::m_f13, &R::m_f14,
                                            &R::m_f15, &R::m_f16, &R::m_f17, &R::m_f18, &R::m_f19, &R::m_f20};
    CSupportEnvelope::Exchange(pDX, kFields);
}

// Outside the vertical layouts this only clears the fields. Before load cases are merged,
// InitExtremes must set the far starts, or a maximum of negative values would stay at 0.
void COpplKKreftKBRec::ResetResult()
{
    if (ProgramOfRun(*this).HasVerticalLayouts())
        SupportGroups().Reset(this);
    else
        SetResultFields(this, 1, CSupportEnvelope::kFieldCount, 0.0f);
}

// Takes the envelope of another record but refers to pCombination as its source. The accompanying
// values are copied only into records that this list already has, so the list must be filled
// beforehand, as InitExtremes does.
void COpplKKreftKBRec::CopyResultFrom(CQvRecord* pCombination, COpplKKreftKBRec* pOther)
{
    if (!pOther)
        return;
    for (int i = 1; i <= CSupportEnvelope::kFieldCount; ++i)
        SetFieldFloat(pOther->GetFieldFloat(i), i);
    SetReference(pCombination);
    for (int k = 1; k <= CSupportEnvelope::kAccompanied; ++k)
        m_values.CopyFrom(k, pOther->GetValueRecord(k));
}

// Over the combinations of a limit state.

void COpplExtKreftKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CAccompanied::DoFieldExchange(pDX);
    using R = COpplExtKreftKBRec;
    static constexpr float R::*kFields[] = {&R::m_f1,  &R::m_f2,  &R::m_f3,  &R::m_f4,  &R::m_f5,  &R::m_f6,  &R::m_f7,
                                            &R::m_f8,  &R::m_f9,  &R::m_f10, &R::m_f11, &R::m_f12, &R::m_f13, &R::m_f14,
                                            &R::m_f15, &R::m_f16, &R::m_f17, &R::m_f18, &R::m_f19, &R::m_f20};
    CSupportEnvelope::Exchange(pDX, kFields);
}

void COpplExtKreftKBRec::ResetResult()
{
    if (ProgramOfRun(*this).HasVerticalLayouts())
        SupportGroups().ResetExtremes(this);
    else
        CSupportEnvelope::InitExtremes(this, m_values);
}

// Returns 0 for null and for a combination record of another class, since the accompanying values
// can only be fetched from a COpplKKreftKBRec.
int COpplExtKreftKBRec::UpdateExtremes(COpplKKreftRec* pCombination, int /*nFlag*/)
{
    auto* pK = dynamic_cast<COpplKKreftKBRec*>(pCombination);
    if (!pK)
        return 0;
    if (ProgramOfRun(*this).GetEnvelopeRule() == CBeamProgram::ruleGroups) {
        SupportGroups().MergeExtremes(this, pK);
        return 1;
    }
    // All 16 fields are compared as eight pairs, shares included. The accessor is called only for
    // an extreme that is replaced.
    UpdateEnvelopePairs(this, m_values, pK, CSupportEnvelope::kFieldCount,
                        [pK](int k) { return pK->GetValueRecord(k); });
    return 1;
}

BOOL COpplKKreftKBRec::GetFormatFlags(DWORD& rFlags)
{
    return CAccompanied::GetFormatFlags(rFlags) && ApplySiblingSkips(this, rFlags);
}

// Acts right after field 0 has been read: the four extra values lie between it and field 1, and
// leaving them unread would shift every later field by 16 bytes.
void COpplKKreftKBRec::OnFieldSerialized(int nFieldId, CArchive& ar)
{
    SkipSiblingValues(this, ar, nFieldId, {{0, kSiblingValuesAfterReference}});
}

BOOL COpplExtKreftKBRec::GetFormatFlags(DWORD& rFlags)
{
    return CAccompanied::GetFormatFlags(rFlags) && ApplySiblingSkips(this, rFlags);
}

void COpplExtKreftKBRec::OnFieldSerialized(int nFieldId, CArchive& ar)
{
    SkipSiblingValues(this, ar, nFieldId, {{0, kSiblingValuesAfterReference}});
}
