#pragma once
// CTKombKBSnittRec: the section forces of a continuous-beam section for one
// combination (list 134), kN and kNm, as envelopes over its load-factor
// alternatives: max/min pairs 1/2 vertical moment, 3/4 vertical shear, 5/6
// axial force, 7/8 horizontal moment, 9/10 horizontal shear, 11/12
// torsional moment; 13-18 the largest magnitudes of the six. Each extreme
// keeps the simultaneous values of its alternative (list 1266).
//
// Dunmar's record (kN, kNm) holds four groups, each a lead and the values
// that accompany it: 1-3 largest M with its V and R, 4-6 smallest M, 7-9
// largest V with its M and R, 10-12 smallest V; 13/14 the permanent M and
// V; 15/16 the long-term share in the largest M and its factor, 17/18 the
// same for the smallest M (absent before version 607).

#include "statics/beam/results/Accompanied.h"
#include "statics/beam/results/EnvelopeGroups.h"
#include "statics/beam/results/EnvelopeRule.h"
#include "statics/beam/results/TLastKBSnittRec.h"
#include "statics/model/results/TKombSnittRec.h"

#include <array>
#include <span>

class CTKombKBSnittRec
    : public CEnvelopeRule<CAccompanied<CTKombSnittRec, 12, CTilhLastKBSnittRec>, CTKombSnittRec, CTLastSnittRec> {
    DECLARE_SERIAL(CTKombKBSnittRec)
public:
    static constexpr int kPairs = 6;
    static constexpr int kFieldCount = 18;
    static constexpr int kFirstFullVersion = 607;

    // Dunmar: the groups and the permanent part 0, the shares 1.0.
    void ResetResult() override;
    // A load case's M, V and R (N, Nmm) as its record holds them.
    using SLoadValues = std::array<float, 3>;
    // Dunmar: the load case's values one after the other, each added by
    // the entry as AddLoadCaseEntry adds a record holding them, after
    // ResetResult with bReset; the fields written once at the end. Only
    // with Dunmar's layout and an entry.
    void AddLoadCaseEntries(std::span<const SLoadValues> loads, CEnkKombQvRec* pEntry, BOOL bReset = FALSE);
    // Whether a load case's entry with the factors adds to the long-term
    // shares of a record of a combination of the type.
    static bool AddsLongTermShares(const SEntryFactors& f, int nCombinationType);
    // Dunmar: the record reset and then the entries of its combination
    // added on its fields held apart, each as AddLoadCaseEntry or
    // AddCombinationEntry adds it (f as SEntryFactors::Of gives it for the
    // entry, bLongTerm by AddsLongTermShares); Store writes the fields
    // once. Only with Dunmar's layout.
    class CHeldCombination {
    public:
        explicit CHeldCombination(CTKombKBSnittRec& rRecord);
        // The same from the start fields as StartFields gives them: a
        // walk over many records works them out once.
        CHeldCombination(CTKombKBSnittRec& rRecord, const CHeldFields& start) : m_record(rRecord), m_fields(start) {}
        // The fields the reset gives a record, every one of them set.
        static CHeldFields StartFields(const CBeamProgram& program);
        void AddLoadCase(CTLastSnittRec& rLoadCase, const SEntryFactors& f, bool bLongTerm);
        // The same for a load case whose record holds the values.
        void AddLoadCase(const SLoadValues& loadCase, const SEntryFactors& f, bool bLongTerm);
        void AddCombination(CTKombSnittRec& rNested, const SEntryFactors& f);
        // The same for a nested record of this class: its members read.
        void AddCombination(const CTKombKBSnittRec& rNested, const SEntryFactors& f);
        void Store();
        // The fields as Store writes them (every one of them set).
        const CHeldFields& Fields() const { return m_fields; }

    private:
        CTKombKBSnittRec& m_record;
        CHeldFields m_fields;
    };

    // Fields 1 to kFieldCount as the record holds them (every layout has
    // them from the members in order), none of them set: read once.
    void HoldFields(CHeldFields& rFields) const;
    // Fields 1 to kFieldCount of held fields in little room, read as a
    // record's fields: what a walk keeps of every record it wrote.
    class CFieldValues {
    public:
        explicit CFieldValues(const CHeldFields& fields)
        {
            for (int i = 1; i <= kFieldCount; ++i)
                m_values[std::size_t(i - 1)] = fields.GetFieldFloat(i);
        }
        float GetFieldFloat(int nFieldId) const { return m_values[std::size_t(nFieldId - 1)]; }

    private:
        std::array<float, kFieldCount> m_values;
    };

    // Every maximum at -1e19, every minimum at +1e19, the magnitudes 0.
    void InitExtremes();
    // Takes one alternative's load-case record (N, Nmm) into the
    // envelopes; with the flag also into the magnitudes.
    void MergeLoadCase(CTLastKBSnittRec* pLoadCase, BOOL bFlag);
    void CopyResultFrom(CQvRecord* pCombination, CTKombKBSnittRec* pOther);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;

private:
    // The members of fields 1 to kFieldCount.
    static const std::array<float CTKombKBSnittRec::*, kFieldCount> kFieldMembers;

    // The type of the combination the record belongs to; -2 without one.
    int CombinationType();

protected:
    // Dunmar's groups and, beside them, the permanent part and the
    // long-term shares.
    const CEnvelopeGroups& Groups() const override { return SectionGroups(); }
    int GroupedFieldCount() const override;
    int AddGroupedLoadCase(CTLastSnittRec& rLoadCase, int nEntryKind, double factor) override;
    void AddGroupedCombinationEntry(CTKombSnittRec& rNested, const SEntryFactors& f) override;
    void AddGroupedLoadCaseEntry(CTLastSnittRec& rLoadCase, const SEntryFactors& f) override;

    float m_f1 = 0, m_f2 = 0, m_f3 = 0, m_f4 = 0, m_f5 = 0, m_f6 = 0, m_f7 = 0, m_f8 = 0, m_f9 = 0;
    float m_f10 = 0, m_f11 = 0, m_f12 = 0, m_f13 = 0, m_f14 = 0, m_f15 = 0, m_f16 = 0, m_f17 = 0, m_f18 = 0;
};
