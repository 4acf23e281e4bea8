/*
 * Superposes load cases and nested combinations into records of four envelope groups, and merges
 * finished combinations into extremes. The entry factors become a larger and a smaller product,
 * and the entry methods choose between them by the sign of each lead value. Sums are added to what
 * the record already holds, so it has to be reset before the first step; an extreme needs
 * ResetExtremes instead. The entry methods work on CHeldFields copies and write back once, while
 * AddLoadCase, AddFields and MergeExtremes change the record field by field.
 */
#include "statics/beam/results/EnvelopeGroups.h"

#include "framework/records/QvRecord.h"
#include "statics/beam/results/ResultFields.h"
#include "statics/model/loads/EnkKombQvRec.h"

#include <algorithm>
#include <span>
#include <utility>

SEntryFactors SEntryFactors::Of(CEnkKombQvRec* pEntry, BOOL bNested)
{
    SEntryFactors f;
    if (!pEntry)
        return f;
    f.nKind = pEntry->GetFieldInt(CEnkKombQvRec::fldKind);
    f.psi = pEntry->GetFieldFloat(CEnkKombQvRec::fldPsi);
    f.longTermShare = pEntry->GetFieldFloat(CEnkKombQvRec::fldLongTermShare);
    // psi and longTermShare are read before this exit, so LongTermRatio still answers for such an
    // entry.
    if (bNested && f.nKind == CEnkKombQvRec::kindVariableSpanwise) {
        f.fmax = f.fmin = 1.0;
        return f;
    }
    // A largest factor of 1.5, a smallest of 0 and a psi of 0.7 give the products 1.05 and 0.
    f.fmax = double(pEntry->GetFieldFloat(CEnkKombQvRec::fldMaxFactor)) * f.psi;
    f.fmin = double(pEntry->GetFieldFloat(CEnkKombQvRec::fldMinFactor)) * f.psi;
    return f;
}

double SEntryFactors::LongTermRatio() const
{
    if (psi == 0.0)
        return 0.0;
    // A share of 0.3 with psi 0.6 gives 0.5; 0.8 with psi 0.5 would give 1.6 and is held at 1.0.
    return std::min(longTermShare / psi, 1.0);
}

void CHeldFields::Load(CQvRecord* pRecord, int nLast)
{
    // With the mask cleared, Store writes only the fields changed after this load.
    m_set = 0;
    for (int i = 1; i <= nLast && i <= kMaxField; ++i)
        m_values[std::size_t(i)] = pRecord->GetFieldFloat(i);
}

void CHeldFields::Load(std::span<const float> values)
{
    m_set = 0;
    // The first value is field 1, hence the shift by one; values beyond kMaxField are ignored.
    for (std::size_t i = 0; i < values.size() && i < std::size_t(kMaxField); ++i)
        m_values[i + 1] = values[i];
}

void CHeldFields::Store(CQvRecord* pRecord) const
{
    // Each run of fields set one after the other goes in as one block.
    for (int i = 1; i <= kMaxField;) {
        if (!IsSet(i)) {
            ++i;
            continue;
        }
        int nEnd = i + 1;
        // The bound is tested first, because IsSet(32) would shift a 32-bit mask by its full
        // width. nEnd is one past the run: fields 1 to 3 and 7 to 9 go in as two blocks.
        while (nEnd <= kMaxField && IsSet(nEnd))
            ++nEnd;
        pRecord->SetFieldFloats(i, std::span<const float>(&m_values[std::size_t(i)], std::size_t(nEnd - i)));
        i = nEnd;
    }
}

void CEnvelopeGroups::Reset(CQvRecord* pRecord) const
{
    SetResultFields(pRecord, 1, FieldCount(), 0.0f);
}

void CEnvelopeGroups::ResetExtremes(CQvRecord* pRecord) const
{
    // The zeroing covers the leads too, so it must come before their start values.
    Reset(pRecord);
    for (int g = 0; g < kGroups; ++g)
        pRecord->SetFieldFloat(IsLargest(g) ? -kExtremeStart : kExtremeStart, LeadField(g));
}

void CEnvelopeGroups::AddLoadCaseEntry(CQvRecord* pRecord, CQvRecord* pLoadCase, double hi, double lo) const
{
    // Each group field is read and set once: the fields are held, worked
    // on and written at once.
    CHeldFields record;
    record.Load(pRecord, FieldCount());
    CHeldFields loadCase;
    loadCase.Load(pLoadCase, m_nTuple);
    // With hi 1.5 and lo 1.0, a converted lead of -40 adds -60 to the smallest group and -40 to
    // the largest.
    AddLoadCaseEntryTo(record, loadCase, hi, lo);
    record.Store(pRecord);
}

BOOL CEnvelopeGroups::AddLoadCase(CQvRecord* pRecord, CQvRecord* pLoadCase, int nKind, double f) const
{
    if (nKind != CEnkKombQvRec::kindPermanent && nKind != CEnkKombQvRec::kindVariableTotal)
        return FALSE;
    // Groups g and g + 1 share a lead, so one tuple serves both.
    for (int g = 0; g < kGroups; g += 2) {
        const std::array<double, kMaxTuple> tuple = LoadTuple(*pLoadCase, g);
        if (nKind == CEnkKombQvRec::kindPermanent) {
            AddTuple(*pRecord, g, tuple, f);
            AddTuple(*pRecord, g + 1, tuple, f);
        } else if (tuple[0] != 0.0) {
            // The lead alone decides: the accompanying values follow it whatever their own signs.
            AddTuple(*pRecord, tuple[0] > 0.0 ? g : g + 1, tuple, f);
        }
    }
    return TRUE;
}

void CEnvelopeGroups::AddCombinationEntry(CQvRecord* pRecord, CQvRecord* pNested, double hi, double lo) const
{
    // As AddLoadCaseEntry: each group field read and set once.
    CHeldFields record;
    record.Load(pRecord, FieldCount());
    CHeldFields nested;
    nested.Load(pNested, FieldCount());
    AddCombinationEntryTo(record, nested, hi, lo);
    record.Store(pRecord);
}

unsigned CEnvelopeGroups::MergeExtremes(CQvRecord* pExtreme, CQvRecord* pCombination) const
{
    return MergeExtremesTo(*pExtreme, *pCombination);
}

void CEnvelopeGroups::AddFields(CQvRecord* pRecord, CQvRecord* pOther, int nFirst, int nLast, double f)
{
    AddFieldsTo(*pRecord, *pOther, nFirst, nLast, f);
}

const CEnvelopeGroups& SectionGroups()
{
    // Three quantities make 12 fields with leads at 1, 4, 7 and 10; the last two units are not
    // read.
    static const CEnvelopeGroups groups(3, {kMomentUnit, kForceUnit, kForceUnit, 1.0, 1.0});
    return groups;
}

const CEnvelopeGroups& NodeGroups()
{
    static const CEnvelopeGroups groups(2, {1.0, 1.0, 1.0, 1.0, 1.0});
    return groups;
}

const CEnvelopeGroups& SupportGroups()
{
    static const CEnvelopeGroups groups(5, {kMomentUnit, kForceUnit, kMomentUnit, kMomentUnit, kMomentUnit});
    return groups;
}
