#pragma once
// COpplKKreftRec: the support forces of a node for one combination (list
// 138), and the base of its extreme records.

#include "statics/model/results/QvResultRec.h"
#include "statics/model/StatikkIds.h"

class CEnkKombQvRec;
class COpplLKreftRec;

class COpplKKreftRec : public CQvResultRec {
    DECLARE_SERIAL(COpplKKreftRec)
public:
    virtual void ResetResult() {}
    virtual int AddCombination(COpplKKreftRec* pNested, float factor, int nPass) { return 1; }
    virtual int AddLoadCase(COpplLKreftRec* pLoadCase, int nEntryKind, float factor, int nPass) { return 1; }
    virtual int AddCombinationEntry(COpplKKreftRec* pNested, CEnkKombQvRec* pEntry, int nPass) { return 1; }
    virtual int AddLoadCaseEntry(COpplLKreftRec* pLoadCase, CEnkKombQvRec* pEntry, int nPass) { return 1; }

protected:
    int GetReferenceListId() const override { return QVL_COMBINATIONS; }
};
