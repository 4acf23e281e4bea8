#pragma once
// CTKombSnittRec: the section forces of a cross-section point for one
// combination (list 134 of the point), and the base of its extreme records.
// The combination steps of the superposition protocol are hooks that the
// program layers fill; this base accepts every step.

#include "statics/model/results/QvResultRec.h"
#include "statics/model/StatikkIds.h"

class CEnkKombQvRec;
class CTLastSnittRec;

class CTKombSnittRec : public CQvResultRec {
    DECLARE_SERIAL(CTKombSnittRec)
public:
    virtual void ResetResult() {}
    // Adds factor x the result of a nested combination.
    virtual int AddCombination(CTKombSnittRec* pNested, float factor, int nPass) { return 1; }
    // Adds factor x a load-case result; the entry kind tells permanent from
    // variable actions.
    virtual int AddLoadCase(CTLastSnittRec* pLoadCase, int nEntryKind, float factor, int nPass) { return 1; }
    // Adds a nested combination's or a load case's result as the entry says.
    virtual int AddCombinationEntry(CTKombSnittRec* pNested, CEnkKombQvRec* pEntry, int nPass) { return 1; }
    virtual int AddLoadCaseEntry(CTLastSnittRec* pLoadCase, CEnkKombQvRec* pEntry, int nPass) { return 1; }
    // Resets when the flag is set.
    virtual int ResetIfAsked(int nFlag);
    virtual int CombineLoadCase(CTLastSnittRec* pLoadCase, int a, int b) { return 1; }
    virtual int FinishCombination() { return 1; }

protected:
    int GetReferenceListId() const override { return QVL_COMBINATIONS; }
};
