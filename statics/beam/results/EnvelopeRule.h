#pragma once
// CEnvelopeRule: the superposition steps of a combination record of the
// continuous beam under the program's envelope rule. By the calculation's
// own superposition the record's base accepts every step and adds nothing;
// by Dunmar's groups a step adds the load case or the nested combination
// into the record's four groups with the entry's factors. A step without
// its record (or entry) is the base's.

#include "statics/beam/common/RunProgram.h"
#include "statics/beam/results/EnvelopeGroups.h"
#include "statics/model/BeamProgram.h"

class CEnkKombQvRec;

template <class Base, class Nested, class LoadCase>
class CEnvelopeRule : public Base {
public:
    int AddCombination(Nested* pNested, float factor, int nPass) override
    {
        if (!ByGroups() || !pNested)
            return Base::AddCombination(pNested, factor, nPass);
        CEnvelopeGroups::AddFields(this, pNested, 1, GroupedFieldCount(), factor);
        return 1;
    }
    int AddLoadCase(LoadCase* pLoadCase, int nEntryKind, float factor, int nPass) override
    {
        if (!ByGroups() || !pLoadCase)
            return Base::AddLoadCase(pLoadCase, nEntryKind, factor, nPass);
        return AddGroupedLoadCase(*pLoadCase, nEntryKind, factor);
    }
    int AddCombinationEntry(Nested* pNested, CEnkKombQvRec* pEntry, int nPass) override
    {
        if (!ByGroups() || !pNested || !pEntry)
            return Base::AddCombinationEntry(pNested, pEntry, nPass);
        AddGroupedCombinationEntry(*pNested, SEntryFactors::Of(pEntry, TRUE));
        return 1;
    }
    int AddLoadCaseEntry(LoadCase* pLoadCase, CEnkKombQvRec* pEntry, int nPass) override
    {
        if (!ByGroups() || !pLoadCase || !pEntry)
            return Base::AddLoadCaseEntry(pLoadCase, pEntry, nPass);
        AddGroupedLoadCaseEntry(*pLoadCase, SEntryFactors::Of(pEntry, FALSE));
        return 1;
    }

protected:
    // The record's groups; a nested combination adds them and the fields
    // that follow them, up to GroupedFieldCount.
    virtual const CEnvelopeGroups& Groups() const = 0;
    virtual int GroupedFieldCount() const { return Groups().FieldCount(); }
    // The grouped steps as the groups take them; a record with fields of
    // its own beside the groups adds to them too.
    virtual int AddGroupedLoadCase(LoadCase& rLoadCase, int nEntryKind, double factor)
    {
        return Groups().AddLoadCase(this, &rLoadCase, nEntryKind, factor);
    }
    virtual void AddGroupedCombinationEntry(Nested& rNested, const SEntryFactors& f)
    {
        Groups().AddCombinationEntry(this, &rNested, f.Hi(), f.Lo());
    }
    virtual void AddGroupedLoadCaseEntry(LoadCase& rLoadCase, const SEntryFactors& f)
    {
        Groups().AddLoadCaseEntry(this, &rLoadCase, f.Hi(), f.Lo());
    }

private:
    bool ByGroups() const { return ProgramOfRun(*this).GetEnvelopeRule() == CBeamProgram::ruleGroups; }
};
