#pragma once
// CKnuteOpplElem: a node with a support. Beside the node's displacements it
// keeps the support forces: one record per load case (list 137), one per
// combination (138) and the two extremes (142: ultimate, serviceability),
// in step with the load cases and combinations as the node's own lists.

#include "statics/model/KnuteQvElem.h"

class COpplKKreftRec;

class CKnuteOpplElem : public CKnuteQvElem {
    DECLARE_SERIAL(CKnuteOpplElem)
public:
    void AddLoadCase(CLastQvRec* pLoadCase, int nIndex) override;
    void RemoveLoadCase(CLastQvRec* pLoadCase, int nIndex) override;
    void ClearLoadCases() override;
    void AddCombination(CKombQvRec* pCombination, int nIndex) override;
    void RemoveCombination(CKombQvRec* pCombination, int nIndex) override;
    void ClearCombinations() override;
    void CalcCombination(CKombQvRec* pCombination, int nIndex) override;
    // Resets the support forces of the load set.
    virtual void CalcSupportLoadCase(CLastQvRec* pLoadSet);

    int AddCombinationToCombination(CKombQvRec* pCombination, CKombQvRec* pNested, float factor, int nPass) override;
    int AddLoadCaseToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase, int nEntryKind, float factor,
                                 int nPass) override;
    int AddCombinationEntryToCombination(CKombQvRec* pCombination, CKombQvRec* pNested, CEnkKombQvRec* pEntry,
                                         int nPass) override;
    int AddLoadCaseEntryToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase, CEnkKombQvRec* pEntry,
                                      int nPass) override;
    int MergeExtreme(int nIndex, CKombQvRec* pCombination) override;
    COpplLKreftRec* FindSupportForceRec(CLastQvRec* pLoadSet) override { return FindLastKreftRec(pLoadSet); }

    // The support forces of the combination (index -1), else the extreme
    // record at the index.
    COpplKKreftRec* FindKombKreftRec(CKombQvRec* pCombination, int nIndex = -1);
    COpplLKreftRec* FindLastKreftRec(CLastQvRec* pLoadSet);
    // The stiffness of the support, and the shares of spring, column below
    // and column above; a node of no stiffness of its own has 0 and the
    // shares (0, 1, 0).
    virtual double GetStiffnessShares(double& rSpring, double& rBelow, double& rAbove)
    {
        rSpring = 0.0;
        rBelow = 1.0;
        rAbove = 0.0;
        return 0.0;
    }

    void OnInitNew() override;
    void OnAttach(BOOL bLoadingOrReplaying) override;
    void CopyFrom(CQvRecord* pRecord) override;

protected:
    CQvRecord* CreateDefaultChild(int nListId, int nKindValue) override;
};
