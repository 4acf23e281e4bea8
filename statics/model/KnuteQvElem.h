#pragma once
// CKnuteQvElem: a node of the statics model with its coordinates (x is the
// position along the beam in the continuous-beam layer). It holds one
// displacement per load case (list 139), one per combination (140) and the
// two extremes (143: ultimate, serviceability).

#include "statics/model/QvElemData.h"
#include "statics/model/StatikkIds.h"

class CEnkKombQvRec;
class CKnutKForskyRec;
class CKnutLForskyRec;
class CKombQvRec;
class CLastQvRec;
class COpplLKreftRec;

class CKnuteQvElem : public CQvElemData {
    DECLARE_SERIAL(CKnuteQvElem)
public:
    enum : int { fldX = 0, fldY = 1, fldZ = 2 };

    int GetElemTypeId() const override { return QVL_NODES; }
    // The support kind (0 here; the nodes with supports answer theirs).
    virtual int GetSupportKind() { return 0; }

    virtual void AddLoadCase(CLastQvRec* pLoadCase, int nIndex);
    virtual void RemoveLoadCase(CLastQvRec* pLoadCase, int nIndex);
    virtual void ClearLoadCases();
    virtual void AddCombination(CKombQvRec* pCombination, int nIndex);
    virtual void RemoveCombination(CKombQvRec* pCombination, int nIndex);
    virtual void ClearCombinations();
    // Resets the displacement of the load set.
    virtual void CalcLoadCase(CLastQvRec* pLoadSet);
    // Resets the displacement of the combination (index -1) or the extreme
    // record at the index.
    virtual void CalcCombination(CKombQvRec* pCombination, int nIndex);

    virtual int AddCombinationToCombination(CKombQvRec* pCombination, CKombQvRec* pNested, float factor, int nPass);
    virtual int AddLoadCaseToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase, int nEntryKind,
                                         float factor, int nPass);
    virtual int AddCombinationEntryToCombination(CKombQvRec* pCombination, CKombQvRec* pNested,
                                                 CEnkKombQvRec* pEntry, int nPass);
    virtual int AddLoadCaseEntryToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase,
                                              CEnkKombQvRec* pEntry, int nPass);
    virtual int MergeExtreme(int nIndex, CKombQvRec* pCombination);
    // The string id of an input error, 0 when valid.
    virtual UINT CheckNode() { return 0; }
    // The support forces of the load set, none for a node without support.
    virtual COpplLKreftRec* FindSupportForceRec(CLastQvRec* pLoadSet) { return nullptr; }

    CKnutLForskyRec* FindLastForskyRec(CLastQvRec* pLoadSet);
    // The combination's displacement (index -1), else the extreme record.
    CKnutKForskyRec* FindKombForskyRec(CKombQvRec* pCombination, int nIndex = -1);
    void GetCoordinates(float& x, float& y, float& z);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    void OnInitNew() override;
    void OnAttach(BOOL bLoadingOrReplaying) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    void CopyFrom(CQvRecord* pRecord) override;

protected:
    CQvRecord* CreateDefaultChild(int nListId, int nKindValue) override;

    float m_fX = 0;
    float m_fY = 0;
    float m_fZ = 0;
};
