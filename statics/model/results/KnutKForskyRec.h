#pragma once
// CKnutKForskyRec: the displacements of a node for one combination (list
// 140 of the node), and the base of its extreme records.

#include "statics/model/results/QvResultRec.h"
#include "statics/model/StatikkIds.h"

class CEnkKombQvRec;
class CKnutLForskyRec;

class CKnutKForskyRec : public CQvResultRec {
    DECLARE_SERIAL(CKnutKForskyRec)
public:
    virtual void ResetResult() {}
    virtual int AddCombination(CKnutKForskyRec* pNested, float factor, int nPass) { return 1; }
    virtual int AddLoadCase(CKnutLForskyRec* pLoadCase, int nEntryKind, float factor, int nPass) { return 1; }
    virtual int AddCombinationEntry(CKnutKForskyRec* pNested, CEnkKombQvRec* pEntry, int nPass) { return 1; }
    virtual int AddLoadCaseEntry(CKnutLForskyRec* pLoadCase, CEnkKombQvRec* pEntry, int nPass) { return 1; }
    // A value by type (max, flagged, min), kind and swap.
    virtual double GetValue(int nType, int nKind, BOOL bSwap) { return 0.0; }

protected:
    int GetReferenceListId() const override { return QVL_COMBINATIONS; }
};
