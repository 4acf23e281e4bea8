#pragma once
// CQvTverrElem: a cross-section point of a member, at a position along it,
// where results are computed. It holds one result per load case (list
// 133), one per calculated combination (134; none for a skipped one), the
// two extremes (141: ultimate, serviceability), a displacement per
// serviceability combination (144) and its extreme displacement (147).
// Points are laid out by the member and never edited by the user.

#include "framework/records/QvRecordPtr.h"
#include "statics/model/QvElemData.h"
#include "statics/model/StatikkIds.h"

class CEnkKombQvRec;
class CGenForskyRec;
class CKombQvRec;
class CLastQvRec;
class CStavQvElem;
class CTExtrBDSnittRec;
class CTGeomQvRec;
class CTKombSnittRec;
class CTLastSnittRec;

class CQvTverrElem : public CQvElemData {
    DECLARE_SERIAL(CQvTverrElem)
public:
    enum : int { fldPosition = 0, fldGenerated = 1, fldKind = 2, fldGeometry = 3 };

    int GetElemTypeId() const override { return QVL_SECTIONS; }
    // The kind that selects this class.
    virtual int GetClassKind() const { return 0; }
    virtual CStavQvElem* GetOwnerMember();

    float GetPosition() { return GetFieldFloat(fldPosition); }
    CTGeomQvRec* GetGeometri();

    // Result records in step with the load cases and combinations.
    virtual void AddLoadCase(CLastQvRec* pLoadCase, int nIndex);
    virtual void RemoveLoadCase(CLastQvRec* pLoadCase, int nIndex);
    virtual void ClearLoadCases();
    virtual void AddCombination(CKombQvRec* pCombination, int nIndex);
    // Moves the combination's records to its new type: a skipped
    // combination has none, a calculated one has its result, and types 1
    // and 8 also a displacement record.
    virtual void ChangeCombinationType(CKombQvRec* pCombination, int nNewType, int nIndex);
    // Removes the combination's records; answers its type.
    virtual int RemoveCombination(CKombQvRec* pCombination, int nIndex);
    virtual void ClearCombinations();

    // Combining: 0 when the combination's own result is missing, else the
    // result record's answer.
    virtual int AddCombinationToCombination(CKombQvRec* pCombination, CKombQvRec* pNested, float factor, int nPass);
    virtual int AddLoadCaseToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase, int nEntryKind,
                                         float factor, int nPass);
    virtual int AddCombinationEntryToCombination(CKombQvRec* pCombination, CKombQvRec* pNested,
                                                 CEnkKombQvRec* pEntry, int nPass);
    virtual int AddLoadCaseEntryToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase,
                                              CEnkKombQvRec* pEntry, int nPass);
    virtual int MergeExtreme(int nIndex, CKombQvRec* pCombination);
    virtual int ResetCombinationIf(CKombQvRec* pCombination, int nFlag);
    virtual int CombineLoadCase(CKombQvRec* pCombination, CLastQvRec* pLoadCase, int a, int b);
    virtual int FinishCombination(CKombQvRec* pCombination);

    // The point stays for a repeated pass of a design cycle: what the pass
    // writes is made as a new point has it. The run resets the statics
    // results of every point before each calculation, so a point of the
    // statics alone has nothing to do.
    virtual void PrepareForRepeatedPass() {}

    CTLastSnittRec* FindLastSnittRec(CLastQvRec* pLoadSet);
    // The combination's result (index -1), else the extreme record at the
    // index.
    CTKombSnittRec* FindKombSnittRec(CKombQvRec* pCombination, int nIndex);
    CGenForskyRec* FindForskyRec(CKombQvRec* pCombination);
    // The own position and the next point's (the own again for the last).
    BOOL GetSpan(float& rStart, float& rEnd);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    void OnInitNew() override;
    void OnAttach(BOOL bLoadingOrReplaying) override;
    void CopyFrom(CQvRecord* pRecord) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;

protected:
    CQvRecord* CreateDefaultChild(int nListId, int nKindValue) override;

    float m_fPosition = 0;
    BOOL m_bGenerated = FALSE;
    int m_nKind = 0;
    CQvRecordPtr m_geometry;
};
