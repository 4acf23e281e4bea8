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
#include <cstddef>
#include <span>
#include <utility>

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

// The float fields 1 to kMaxField of a record held apart from it, read
// and written as the record's own: a long run of additions into one record
// computes on them and stores the fields it set once.
class CHeldFields {
public:
    static constexpr int kMaxField = 31;

    // Fields 1 to nLast of the record, none of them set.
    void Load(CQvRecord* pRecord, int nLast);
    // Fields 1, 2, ... from the values (as a record's members hold them),
    // none of them set.
    void Load(std::span<const float> values);
    float GetFieldFloat(int nFieldId) const { return m_values[std::size_t(nFieldId)]; }
    void SetFieldFloat(float value, int nFieldId)
    {
        m_values[std::size_t(nFieldId)] = value;
        m_set |= 1u << nFieldId;
    }
    // The fields set since Load into the record, in the order of their ids
    // (as SetFieldFloats takes them: one notice for each run of set fields).
    void Store(CQvRecord* pRecord) const;

private:
    bool IsSet(int nFieldId) const { return (m_set & (1u << nFieldId)) != 0; }

    std::array<float, kMaxField + 1> m_values{};
    unsigned m_set = 0;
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
    // The same rule on anything that reads and writes fields as a record
    // does (a record or CHeldFields).
    template <class Record, class LoadCase>
    void AddLoadCaseEntryTo(Record& rRecord, LoadCase& rLoadCase, double hi, double lo) const
    {
        for (int g = 0; g < kGroups; g += 2) {
            const std::array<double, kMaxTuple> tuple = LoadTuple(rLoadCase, g);
            const bool bPositive = tuple[0] > 0.0;
            AddTuple(rRecord, bPositive ? g : g + 1, tuple, hi);
            if (lo != 0.0)
                AddTuple(rRecord, bPositive ? g + 1 : g, tuple, lo);
        }
    }
    // Kind 0 adds the tuple x f to all four groups; kind 1 to the largest
    // group of a positive lead, the smallest of a negative one and to
    // neither for 0. FALSE for any other kind.
    BOOL AddLoadCase(CQvRecord* pRecord, CQvRecord* pLoadCase, int nKind, double f) const;
    // Each group of the nested record, by the sign of its lead n: a largest
    // group adds x (hi if n > 0 else lo), a smallest one x (lo if n > 0
    // else hi); every group, also with a zero factor.
    void AddCombinationEntry(CQvRecord* pRecord, CQvRecord* pNested, double hi, double lo) const;
    // The same rule on anything that reads and writes fields as a record
    // does.
    template <class Record, class Nested>
    void AddCombinationEntryTo(Record& rRecord, Nested& rNested, double hi, double lo) const
    {
        for (int g = 0; g < kGroups; ++g) {
            const int nFirst = LeadField(g);
            const bool bPositive = rNested.GetFieldFloat(nFirst) > 0.0f;
            const double f = IsLargest(g) == bPositive ? hi : lo;
            AddFieldsTo(rRecord, rNested, nFirst, nFirst + m_nTuple - 1, f);
        }
    }
    // A combination's lead greater (largest groups) or smaller (smallest
    // groups) than the extreme's takes over the whole group; a tie keeps
    // the stored one. Bit g of the answer: group g was taken over.
    unsigned MergeExtremes(CQvRecord* pExtreme, CQvRecord* pCombination) const;
    // The same rule on anything that reads and writes fields as a record
    // does.
    template <class Extreme, class Combination>
    unsigned MergeExtremesTo(Extreme& rExtreme, Combination& rCombination) const
    {
        unsigned taken = 0;
        for (int g = 0; g < kGroups; ++g) {
            const int nFirst = LeadField(g);
            const float lead = rCombination.GetFieldFloat(nFirst);
            const float stored = rExtreme.GetFieldFloat(nFirst);
            if (IsLargest(g) ? !(lead > stored) : !(lead < stored))
                continue;
            for (int i = 0; i < m_nTuple; ++i)
                rExtreme.SetFieldFloat(rCombination.GetFieldFloat(nFirst + i), nFirst + i);
            taken |= 1u << g;
        }
        return taken;
    }

    // Fields nFirst..nLast += the other record's x f.
    static void AddFields(CQvRecord* pRecord, CQvRecord* pOther, int nFirst, int nLast, double f);
    template <class Record, class Other>
    static void AddFieldsTo(Record& rRecord, Other& rOther, int nFirst, int nLast, double f)
    {
        for (int i = nFirst; i <= nLast; ++i)
            rRecord.SetFieldFloat(float(rRecord.GetFieldFloat(i) + rOther.GetFieldFloat(i) * f), i);
    }

private:
    // The load-case values in group g's order, converted.
    template <class LoadCase>
    std::array<double, kMaxTuple> LoadTuple(LoadCase& rLoadCase, int g) const
    {
        std::array<double, kMaxTuple> tuple{};
        for (int i = 0; i < m_nTuple; ++i)
            tuple[std::size_t(i)] = rLoadCase.GetFieldFloat(i + 1) / m_units[std::size_t(i)];
        // Lead B: the two first quantities change places.
        if (g >= 2)
            std::swap(tuple[0], tuple[1]);
        return tuple;
    }
    template <class Record>
    void AddTuple(Record& rRecord, int g, const std::array<double, kMaxTuple>& tuple, double f) const
    {
        const int nFirst = LeadField(g);
        for (int i = 0; i < m_nTuple; ++i)
            rRecord.SetFieldFloat(float(rRecord.GetFieldFloat(nFirst + i) + tuple[std::size_t(i)] * f), nFirst + i);
    }

    int m_nTuple;
    std::array<double, kMaxTuple> m_units;
};

// The layouts: sections M, V, R; nodes rotation, displacement; supports
// moment, force and the parts of the spring, column below and column above.
const CEnvelopeGroups& SectionGroups();
const CEnvelopeGroups& NodeGroups();
const CEnvelopeGroups& SupportGroups();
