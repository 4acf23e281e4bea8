#pragma once
// CKombQvRec: a load combination (list 119 of the run record): its type
// (0 ultimate, 1 serviceability, -2 skipped, 6, 7, 8 further kinds), its
// name and its entries (list 120). While it belongs to the model every
// member and node holds its result records, and a change of its type moves
// them to the new type. It drives the combining of its results from its
// entries through the run record.

#include "statics/model/QvOwnedLists.h"
#include "statics/model/StatikkIds.h"

#include "framework/records/QvRecord.h"

class CEnkKombQvRec;
class CLastQvRec;
class CTekKjoringRec;

class CKombQvRec : public CQvRecord {
    DECLARE_SERIAL(CKombQvRec)
public:
    enum : int { fldType = 0, fldName = 1 };

    int GetType() const { return m_nType; }
    CTekKjoringRec* GetRunRecord() const;
    // TRUE for the working copy of a calculation.
    virtual BOOL IsWorkingCopy() { return FALSE; }

    // Resets the results, then adds every entry in order: a nested
    // combination (criterion 2) or the load case times the entry's largest
    // factor. 0 at the first refusal, else 1.
    virtual int Calculate(int nPass);
    // The same, each entry applied with all its factors.
    virtual int CalculateEntries(int nPass);
    virtual void ResetResults();
    virtual int AddCombinationToCombination(CKombQvRec* pNested, float factor, int nPass);
    virtual int AddLoadCaseToCombination(CLastQvRec* pLoadCase, int nEntryKind, float factor, int nPass);
    virtual int AddCombinationEntryToCombination(CKombQvRec* pNested, CEnkKombQvRec* pEntry, int nPass);
    virtual int AddLoadCaseEntryToCombination(CLastQvRec* pLoadCase, CEnkKombQvRec* pEntry, int nPass);
    virtual int ResolveEntry(int nValue);
    virtual int QueryA(int a, int b, int c);
    virtual int QueryB();
    // The first fault that an entry reports, 0 when all are sound.
    virtual int CheckEntries();

    void DoFieldExchange(CQvDataExchange* pDX) override;
    void OnInitNew() override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList* GetChildListById(int nListId) override { return m_lists.Find(nListId); }
    int GetChildListId(CQvRecordList* pList) override { return m_lists.IdOf(pList); }
    void OnAttach(BOOL bLoadingOrReplaying) override;
    void OnDetach(BOOL bClosingOrReplaying) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;

protected:
    int m_nType = 0;
    CString m_strName;
    CQvOwnedLists m_lists;

private:
    // Adds every entry through the run record, with its largest factor or
    // (bWholeEntries) as a whole.
    int AddEntries(int nPass, bool bWholeEntries);

    // The type at the last put that moved the results; -1 before the first.
    int m_nMovedType = -1;
};
