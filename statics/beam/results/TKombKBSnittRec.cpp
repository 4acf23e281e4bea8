/*
 * Builds the section forces of one combination at a section, in one of two ways. With groups, load
 * cases and nested combinations are added by their factors to the groups, the permanent part and
 * the long-term shares; the same templates work on the record itself or on fields held apart,
 * which reach the record only when stored. With max/min pairs, InitExtremes sets the start values,
 * and MergeLoadCase then compares one alternative after another and keeps its simultaneous values.
 * Both ways use the same 18 members with different meanings, so a record must be reset by the
 * method that belongs to its way.
 */
#include "statics/beam/results/TKombKBSnittRec.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/results/EnvelopeGroups.h"
#include "statics/beam/results/LongTermShares.h"
#include "statics/beam/results/TLastKBSnittRec.h"
#include "statics/model/BeamFieldRegistration.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/BeamProgram.h"

#include <cmath>

IMPLEMENT_SERIAL(CTKombKBSnittRec, CTKombSnittRec, VERSIONABLE_SCHEMA | 510)

namespace {

// Twelve fields: the maximum and minimum of six quantities. The magnitudes follow from field 13
// on.
constexpr int kExtremeFields = 2 * CTKombKBSnittRec::kPairs;

// Dunmar's fields after the groups: the permanent M and V, the long-term
// share and factor of the largest M, and of the smallest M.
enum : int { fldPermanentM = 13, fldPermanentV, fldShareMax, fldFactorMax, fldShareMin, fldFactorMin };
constexpr int fldLargestM = 1, fldSmallestM = 4;

// One load case into a combination record by an entry's factors: the
// permanent part, with bLongTerm the long-term shares and their factors,
// and the groups. Record and LoadCase read and write fields as a record
// does.
template <class Record, class LoadCase>
void AddEntryTo(Record& r, LoadCase& rLoadCase, const SEntryFactors& f, bool bLongTerm)
{
    const double hi = f.Hi(), lo = f.Lo();
    // Load cases are in N and Nmm, the combination in kN and kNm: 2.5e8 Nmm becomes 250 kNm.
    const double m = rLoadCase.GetFieldFloat(1) / kMomentUnit;
    const double v = rLoadCase.GetFieldFloat(2) / kForceUnit;
    const auto field = [&r](int nFieldId) { return double(r.GetFieldFloat(nFieldId)); };
    const auto set = [&r](double value, int nFieldId) { r.SetFieldFloat(float(value), nFieldId); };
    // Only the part present under the smaller factor counts as permanent. With factors 1.35 and
    // 1.0 and a moment of 100 kNm, field 13 grows by 100, not 135.
    if (lo > 0.0) {
        set(field(fldPermanentM) + m * lo, fldPermanentM);
        set(field(fldPermanentV) + v * lo, fldPermanentV);
    }
    // The shares are weighted before the groups take the load case, because fields 1 and 4 must
    // still hold the moments without it.
    if (bLongTerm) {
        const double ratio = f.LongTermRatio();
        // The sign of the moment decides which factor drives which extreme. With factors 1.5 and
        // 0, a moment of 100 adds 150 to the largest and 0 to the smallest, while -100 adds 0 to
        // the largest and -150 to the smallest.
        const double a = m * (m > 0.0 ? hi : lo);
        const double b = m * (m > 0.0 ? lo : hi);
        set(CLongTermShares::Weighted(field(fldLargestM) - field(fldPermanentM), a, field(fldShareMax), ratio),
            fldShareMax);
        set(CLongTermShares::Weighted(field(fldSmallestM) - field(fldPermanentM), b, field(fldShareMin), ratio),
            fldShareMin);
    }
    set(CLongTermShares::Factor(field(fldShareMax)), fldFactorMax);
    set(CLongTermShares::Factor(field(fldShareMin)), fldFactorMin);
    // The groups come last, since they change the lead moments that the weights above are worked
    // out from.
    SectionGroups().AddLoadCaseEntryTo(r, rLoadCase, hi, lo);
}

// A nested combination into a combination record by an entry's factors
// (SEntryFactors::Of for a nested combination): for a variable entry the
// long-term shares weighted by the variable parts, the groups by the
// sign of their leads and, with a positive smaller factor, the permanent
// part.
template <class Record, class Nested>
void AddNestedTo(Record& r, Nested& rNested, const SEntryFactors& f)
{
    const double hi = f.Hi(), lo = f.Lo();
    const auto mine = [&r](int nFieldId) { return double(r.GetFieldFloat(nFieldId)); };
    const auto its = [&rNested](int nFieldId) { return double(rNested.GetFieldFloat(nFieldId)); };
    if (f.nKind != CEnkKombQvRec::kindPermanent) {
        // The weight of the shares so far is the moment beyond the permanent part. A largest M of
        // 180 with 100 permanent gives a weight of 80.
        const double w0 = mine(fldLargestM) - mine(fldPermanentM);
        const double w1 = (its(fldLargestM) - its(fldPermanentM)) * hi;
        const double u0 = mine(fldSmallestM) - mine(fldPermanentM);
        const double u1 = (its(fldSmallestM) - its(fldPermanentM)) * lo;
        // Share and factor are each weighted from both sides here, whereas a load case has its
        // factor worked out anew from the share.
        const float shares[4] = {
            float(CLongTermShares::Weighted(w0, w1, mine(fldShareMax), its(fldShareMax))),
            float(CLongTermShares::WeightedFactor(w0, w1, mine(fldFactorMax), its(fldFactorMax))),
            float(CLongTermShares::Weighted(u0, u1, mine(fldShareMin), its(fldShareMin))),
            float(CLongTermShares::WeightedFactor(u0, u1, mine(fldFactorMin), its(fldFactorMin))),
        };
        for (int i = 0; i < 4; ++i)
            r.SetFieldFloat(shares[i], fldShareMax + i);
    }
    // The groups and the permanent part are added only after the shares, whose weights need both
    // as they were before this entry.
    SectionGroups().AddCombinationEntryTo(r, rNested, hi, lo);
    if (lo > 0.0)
        CEnvelopeGroups::AddFieldsTo(r, rNested, fldPermanentM, fldPermanentV, lo);
}

// Fields first..last := value: a record takes them a block at a time.
void SetFields(CHeldFields& r, int nFirst, int nLast, float value)
{
    for (int i = nFirst; i <= nLast; ++i)
        r.SetFieldFloat(value, i);
}

void SetFields(CTKombKBSnittRec& r, int nFirst, int nLast, float value)
{
    SetResultFields(&r, nFirst, nLast, value);
}

// The groups and the permanent part 0; Dunmar's shares 1.0.
template <class Record>
void ResetTo(Record& r, const CBeamProgram& program)
{
    // The zeros cover fields 15 to 18 too, so the ones for the shares have to be set afterwards.
    SetFields(r, 1, CTKombKBSnittRec::kFieldCount, 0.0f);
    if (program.HasVerticalLayouts())
        SetFields(r, fldShareMax, fldFactorMin, 1.0f);
}

} // namespace

// Position i belongs to field i + 1. Registration and HoldFields both rely on this order, and as
// all members are floats the compiler would not notice two that were swapped.
const std::array<float CTKombKBSnittRec::*, CTKombKBSnittRec::kFieldCount> CTKombKBSnittRec::kFieldMembers = {
    &CTKombKBSnittRec::m_f1,  &CTKombKBSnittRec::m_f2,  &CTKombKBSnittRec::m_f3,  &CTKombKBSnittRec::m_f4,
    &CTKombKBSnittRec::m_f5,  &CTKombKBSnittRec::m_f6,  &CTKombKBSnittRec::m_f7,  &CTKombKBSnittRec::m_f8,
    &CTKombKBSnittRec::m_f9,  &CTKombKBSnittRec::m_f10, &CTKombKBSnittRec::m_f11, &CTKombKBSnittRec::m_f12,
    &CTKombKBSnittRec::m_f13, &CTKombKBSnittRec::m_f14, &CTKombKBSnittRec::m_f15, &CTKombKBSnittRec::m_f16,
    &CTKombKBSnittRec::m_f17, &CTKombKBSnittRec::m_f18};

void CTKombKBSnittRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CAccompanied::DoFieldExchange(pDX);
    // Both layouts register all 18 fields; they differ only in which ones carry the sign flag.
    if (FieldRegistrationProgram().HasVerticalLayouts())
        ExchangeResultFloats(pDX, kFieldMembers.data(), kFieldMembers.size(), {1, 4, 8, 11, 13});
    else
        ExchangeResultFloats(pDX, kFieldMembers.data(), kFieldMembers.size(), {1, 2, 9, 10, 13, 17});
}

// Reads the members directly instead of looking up each field by its id.
void CTKombKBSnittRec::HoldFields(CHeldFields& rFields) const
{
    std::array<float, kFieldCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = this->*kFieldMembers[i];
    rFields.Load(values);
}

BOOL CTKombKBSnittRec::GetFormatFlags(DWORD& rFlags)
{
    if (!CAccompanied::GetFormatFlags(rFlags))
        return FALSE;
    if (ProgramOfRun(*this).HasVerticalLayouts())
        return ApplyFileVersion(GetFileVersion(), rFlags, kFirstFullVersion, QVFF_OPTIONALFIELDS);
    // A file of the sibling program takes the format bit whatever its version, so it has to be
    // recognised before the version is compared.
    if (IsSiblingDocument()) {
        rFlags |= 0x10;
        return TRUE;
    }
    return ApplyFileVersion(GetFileVersion(), rFlags, kFirstFullVersion, 0x10 | QVFF_OPTIONALFIELDS);
}

BOOL CTKombKBSnittRec::IsFieldInFile(int nFieldId)
{
    // The limit applies in both layouts: a version 606 file can hold field 14 but not 15 to 18.
    if (nFieldId >= 15 && nFieldId <= kFieldCount && GetFileVersion() < kFirstFullVersion)
        return FALSE;
    return CAccompanied::IsFieldInFile(nFieldId);
}

void CTKombKBSnittRec::ResetResult()
{
    ResetTo(*this, ProgramOfRun(*this));
}

int CTKombKBSnittRec::CombinationType()
{
    auto* pCombination = dynamic_cast<CKombQvRec*>(GetReference());
    return pCombination ? pCombination->GetType() : QV_COMB_SKIPPED;
}

int CTKombKBSnittRec::GroupedFieldCount() const
{
    // Fourteen: the four groups of three and the permanent M and V. The shares are left out of the
    // count.
    return fldPermanentV;
}

int CTKombKBSnittRec::AddGroupedLoadCase(CTLastSnittRec& rLoadCase, int nEntryKind, double factor)
{
    // If the groups do not take the load case, the permanent part stays untouched as well.
    if (!SectionGroups().AddLoadCase(this, &rLoadCase, nEntryKind, factor))
        return 0;
    // Here the kind of the entry, not the sign of a smaller factor, decides what is permanent. A
    // moment of 2e8 Nmm with factor 1.2 adds 240 kNm. The shares are not changed on this path.
    if (nEntryKind == CEnkKombQvRec::kindPermanent) {
        SetFieldFloat(float(GetFieldFloat(fldPermanentM) + rLoadCase.GetFieldFloat(1) / kMomentUnit * factor),
                      fldPermanentM);
        SetFieldFloat(float(GetFieldFloat(fldPermanentV) + rLoadCase.GetFieldFloat(2) / kForceUnit * factor),
                      fldPermanentV);
    }
    return 1;
}

void CTKombKBSnittRec::AddGroupedLoadCaseEntry(CTLastSnittRec& rLoadCase, const SEntryFactors& f)
{
    AddEntryTo(*this, rLoadCase, f, AddsLongTermShares(f, CombinationType()));
}

void CTKombKBSnittRec::AddLoadCaseEntries(std::span<const SLoadValues> loads, CEnkKombQvRec* pEntry, BOOL bReset)
{
    // The factors and the long-term choice depend only on the entry and the combination, so they
    // are worked out once for all the loads.
    const SEntryFactors f = SEntryFactors::Of(pEntry, FALSE);
    const bool bLongTerm = AddsLongTermShares(f, CombinationType());
    CHeldFields fields;
    fields.Load(this, kFieldCount);
    if (bReset)
        ResetTo(fields, ProgramOfRun(*this));
    // One holder serves all the loads; each pass overwrites all three of its fields, so nothing is
    // carried over from the load before.
    CHeldFields loadCase;
    for (const SLoadValues& values : loads) {
        for (int c = 0; c < 3; ++c)
            loadCase.SetFieldFloat(values[std::size_t(c)], c + 1);
        AddEntryTo(fields, loadCase, f, bLongTerm);
    }
    fields.Store(this);
}

void CTKombKBSnittRec::AddGroupedCombinationEntry(CTKombSnittRec& rNested, const SEntryFactors& f)
{
    AddNestedTo(*this, rNested, f);
}

bool CTKombKBSnittRec::AddsLongTermShares(const SEntryFactors& f, int nCombinationType)
{
    // Only variable entries of combinations other than ultimate ones count. A record without a
    // combination is treated by the skipped type.
    return f.nKind != CEnkKombQvRec::kindPermanent && nCombinationType != QV_COMB_ULTIMATE;
}

CTKombKBSnittRec::CHeldCombination::CHeldCombination(CTKombKBSnittRec& rRecord)
    : CHeldCombination(rRecord, StartFields(ProgramOfRun(rRecord)))
{
}

CHeldFields CTKombKBSnittRec::CHeldCombination::StartFields(const CBeamProgram& program)
{
    // The reset sets every field the adds read: none is loaded.
    CHeldFields fields;
    ResetTo(fields, program);
    return fields;
}

void CTKombKBSnittRec::CHeldCombination::AddLoadCase(CTLastSnittRec& rLoadCase, const SEntryFactors& f,
                                                     bool bLongTerm)
{
    CHeldFields loadCase;
    // Three fields are enough: the moment, the shear and the reaction that go with a load case.
    loadCase.Load(&rLoadCase, 3);
    AddEntryTo(m_fields, loadCase, f, bLongTerm);
}

void CTKombKBSnittRec::CHeldCombination::AddLoadCase(const SLoadValues& loadCase, const SEntryFactors& f,
                                                     bool bLongTerm)
{
    CHeldFields values;
    values.Load(loadCase);
    AddEntryTo(m_fields, values, f, bLongTerm);
}

void CTKombKBSnittRec::CHeldCombination::AddCombination(CTKombSnittRec& rNested, const SEntryFactors& f)
{
    CHeldFields nested;
    nested.Load(&rNested, kFieldCount);
    AddNestedTo(m_fields, nested, f);
}

void CTKombKBSnittRec::CHeldCombination::AddCombination(const CTKombKBSnittRec& rNested, const SEntryFactors& f)
{
    CHeldFields nested;
    rNested.HoldFields(nested);
    AddNestedTo(m_fields, nested, f);
}

void CTKombKBSnittRec::CHeldCombination::Store()
{
    // Until this call the record keeps its old values; a held combination that is dropped without
    // it leaves no trace there.
    m_fields.Store(&m_record);
}

void CTKombKBSnittRec::InitExtremes()
{
    // The list has to be made before it can be filled with one record per extreme field.
    m_values.Create(this);
    m_values.Fill(kExtremeFields);
    SetEnvelopeStart(this, 1, kExtremeFields, kEnvelopeStart);
    SetResultFields(this, kExtremeFields + 1, kFieldCount, 0.0f);
}

// InitExtremes must have run before the first call. Starting from the zeros of ResetResult, a
// single moment of -50 would leave the maximum at 0.
void CTKombKBSnittRec::MergeLoadCase(CTLastKBSnittRec* pLoadCase, BOOL bFlag)
{
    if (!pLoadCase)
        return;
    const auto l = [pLoadCase](int i, double unit) { return float(pLoadCase->GetFieldFloat(i) / unit); };
    const float all[8] = {l(1, kMomentUnit), l(2, kForceUnit), l(3, kForceUnit), l(4, kForceUnit),
                          l(5, kMomentUnit), l(6, kForceUnit), l(7, kForceUnit), l(8, kMomentUnit)};
    // Values 3 and 7 of the load case have no envelope of their own and are kept only among the
    // accompanying values.
    const float q[kPairs] = {all[0], all[1], all[3], all[4], all[5], all[7]};
    for (int j = 1; j <= kPairs; ++j) {
        const float v = q[j - 1];
        // Magnitudes are compared without sign but stored with it: -80 replaces 60 and stays -80.
        if (bFlag && std::fabs(v) > std::fabs(GetFieldFloat(kExtremeFields + j)))
            SetFieldFloat(v, kExtremeFields + j);
        // The extreme and its accompanying record are written together, so they come from the same
        // alternative.
        const auto take = [&](int k) {
            SetFieldFloat(v, k);
            m_values.Write(k, {all[0], all[1], all[2], all[3], all[4], all[5], all[6], all[7]});
        };
        // Both sides are tested, since the first alternative becomes maximum and minimum at once.
        // An equal value replaces nothing, so the earlier alternative keeps its accompanying
        // values.
        if (v > GetFieldFloat(2 * j - 1))
            take(2 * j - 1);
        if (v < GetFieldFloat(2 * j))
            take(2 * j);
    }
}

void CTKombKBSnittRec::CopyResultFrom(CQvRecord* pCombination, CTKombKBSnittRec* pOther)
{
    // Without a source the record keeps its values and its reference.
    if (!pOther)
        return;
    for (int i = 1; i <= kFieldCount; ++i)
        SetFieldFloat(pOther->GetFieldFloat(i), i);
    // The copy refers to the combination passed in, not to the one the source belongs to.
    SetReference(pCombination);
    // Missing accompanying records are appended first, so that each of the twelve has a target to
    // copy into.
    m_values.Fill(kExtremeFields);
    for (int k = 1; k <= kExtremeFields; ++k)
        m_values.CopyFrom(k, pOther->GetValueRecord(k));
}
