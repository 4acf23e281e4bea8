#pragma once
// Dunmar's envelopes. A combination or extreme record of a section, node or
// support holds four groups, each a lead value and the values that
// accompany it: the largest and the smallest of lead A, then the largest
// and the smallest of lead B; in the groups of lead B the two first
// quantities change places, so that the lead always comes first. The
// load-case record holds the quantities once, in lead A's order, in N and
// Nmm; a unit per quantity converts them (moments to kNm, forces to kN,
// displacements as they are).
//
// CEnvelopeGroups adds load cases and nested combinations into the groups
// by the sign of each lead and merges combinations into extremes;
// SEntryFactors holds a combination entry's factors.

#include "platform/core/WinTypes.h"

#include <array>

class CEnkKombQvRec;
class CQvRecord;

// The load factors of a combination entry: fmax = largest factor x psi,
// fmin = smallest factor x psi; an entry of kind 2 ("Variabel feltvis")
// adds its working combination, which carries the factors, with 1.0.
struct SEntryFactors {
    int nKind = 0;
    double fmax = 0, fmin = 0;
    double psi = 0;
    double longTermShare = 0;

    // The factors of the entry for a load case (bNested FALSE) or a nested
    // combination.
    static SEntryFactors Of(CEnkKombQvRec* pEntry, BOOL bNested);
    // The larger and the smaller product: with a negative psi the largest
    // factor gives the smaller product.
    double Hi() const { return fmax > fmin ? fmax : fmin; }
    double Lo() const { return fmax > fmin ? fmin : fmax; }
    // The long-term share relative to psi, at most 1.0; 0 for psi 0.
    double LongTermRatio() const;
};

class CEnvelopeGroups {
public:
    static constexpr int kGroups = 4;
    static constexpr int kMaxTuple = 5;
    // The start value of an extreme's lead that no combination reached.
    static constexpr float kExtremeStart = 1.0e20f;

    // nTuple quantities per group, each with its unit (the load-case
    // value is divided by it).
    CEnvelopeGroups(int nTuple, std::array<double, kMaxTuple> units) : m_nTuple(nTuple), m_units(units) {}

    int FieldCount() const { return kGroups * m_nTuple; }
    // The first field of group g (0 to 3), which holds its lead.
    int LeadField(int g) const { return 1 + g * m_nTuple; }
    static bool IsLargest(int g) { return g % 2 == 0; }

    // Every group field 0.
    void Reset(CQvRecord* pRecord) const;
    // The lead of every largest group -1e20, of every smallest +1e20, the
    // accompanying values 0.
    void ResetExtremes(CQvRecord* pRecord) const;

    // The envelope rule for one entry of a load case: with q the
    // load-case value of a group's lead, q > 0 adds the tuple x hi to the
    // largest group and, when lo is not 0, x lo to the smallest; q <= 0
    // adds x hi to the smallest and, when lo is not 0, x lo to the largest.
    void AddLoadCaseEntry(CQvRecord* pRecord, CQvRecord* pLoadCase, double hi, double lo) const;
    // Kind 0 adds the tuple x f to all four groups; kind 1 to the largest
    // group of a positive lead, the smallest of a negative one and to
    // neither for 0. FALSE for any other kind.
    BOOL AddLoadCase(CQvRecord* pRecord, CQvRecord* pLoadCase, int nKind, double f) const;
    // Each group of the nested record, by the sign of its lead n: a largest
    // group adds x (hi if n > 0 else lo), a smallest one x (lo if n > 0
    // else hi); every group, also with a zero factor.
    void AddCombinationEntry(CQvRecord* pRecord, CQvRecord* pNested, double hi, double lo) const;
    // A combination's lead greater (largest groups) or smaller (smallest
    // groups) than the extreme's takes over the whole group; a tie keeps
    // the stored one. Bit g of the answer: group g was taken over.
    unsigned MergeExtremes(CQvRecord* pExtreme, CQvRecord* pCombination) const;

    // Fields nFirst..nLast += the other record's x f.
    static void AddFields(CQvRecord* pRecord, CQvRecord* pOther, int nFirst, int nLast, double f);

private:
    // The load-case values in group g's order, converted.
    std::array<double, kMaxTuple> LoadTuple(CQvRecord* pLoadCase, int g) const;
    void AddTuple(CQvRecord* pRecord, int g, const std::array<double, kMaxTuple>& tuple, double f) const;

    int m_nTuple;
    std::array<double, kMaxTuple> m_units;
};

// The layouts: sections M, V, R; nodes rotation, displacement; supports
// moment, force and the parts of the spring, column below and column above.
const CEnvelopeGroups& SectionGroups();
const CEnvelopeGroups& NodeGroups();
const CEnvelopeGroups& SupportGroups();
