#pragma once
// CTekKjoringRec: the run record of every statics document (the framework's
// run record with the print settings), the hub of the model. It has no
// fields of its own. Element records obtain from it their child lists and their
// administrators (by id), the formats of their fields, and through it the
// load cases and combinations reach every member and node.
//
// The superposition fan-out is done here for the lists that the program
// layer's run record owns: every operation visits the members (list 111),
// then the nodes (list 115), in list order; for a working copy of a load
// case or combination the calculation elements and nodes (lists 1263,
// 1264) instead. A run record without those lists does nothing. The
// program layers override the factories and the printout hooks.

#include "framework/run/KjoringRecord.h"

#include <functional>

class CAppAdministrator;
class CEnkKombQvRec;
class CKnuteQvElem;
class CKombQvRec;
class CLastQvRec;
class CStavQvElem;

class CTekKjoringRec : public CKjoringRecord {
    DECLARE_SERIAL(CTekKjoringRec)
public:
    CTekKjoringRec();
    ~CTekKjoringRec() override;

    // The record as a run record of the statics, or none.
    static CTekKjoringRec* FromRecord(CQvRecord* pRecord);

    // Formats and limits of the fields of a child record, by its list id;
    // called at the end of the child's field registration.
    virtual void DoChildFieldExchange(CQvDataExchange* pDX, CQvRecord* pChild, int nListId) {}
    // A new record list for an owned list id of an element or load record;
    // none when this run has no such list.
    virtual CQvRecordList* CreateRecordList(int nListId) { return nullptr; }
    // A list of the id for a record: the run's (of the record's document),
    // else a plain one; deleted by the record and registered as its child
    // list.
    static CQvRecordList* CreateOwnedList(CQvRecord* pOwner, int nListId);
    // A new administrator for an element type (111, 113, 115, ...), or none.
    virtual CAppAdministrator* CreateAppAdministrator(int nElemTypeId) { return nullptr; }
    // The member after the given one in the member list, or none.
    virtual CStavQvElem* GetNextMember(CStavQvElem* pMember);

    // Keeping the result records in step with the load cases and
    // combinations. An index of -1 addresses the record of the load set or
    // combination; records are kept in the order of their load sets.
    virtual void AddLoadCaseToMembers(CLastQvRec* pLoadCase, int nIndex);
    virtual void RemoveLoadCaseFromMembers(CLastQvRec* pLoadCase, int nIndex);
    virtual void ClearLoadCasesOfMembers();
    virtual void AddCombinationToMembers(CKombQvRec* pCombination, int nIndex);
    virtual void ChangeCombinationTypeOfMembers(CKombQvRec* pCombination, int nNewType, int nIndex);
    virtual void RemoveCombinationFromMembers(CKombQvRec* pCombination, int nIndex);
    virtual void ClearCombinationsOfMembers();

    // Section forces of a load set and the resets before a calculation.
    virtual void CalcLoadCaseSections(CLastQvRec* pLoadSet);
    virtual void ResetLoadCaseEndForces(CLastQvRec* pLoadSet);
    virtual void ResetLoadCaseSections(CLastQvRec* pLoadSet);
    // The results of the combination (index -1), or with none the extreme
    // records at the index (0 ultimate, 1 serviceability).
    virtual void ResetCombinationResults(CKombQvRec* pCombination, int nIndex);

    // Combining: 1 when every member and node accepted; after the first
    // refusal no further element is asked. The trailing int is passed
    // through unchanged.
    virtual int AddCombinationToCombination(CKombQvRec* pCombination, CKombQvRec* pNested, float factor, int nPass);
    virtual int AddLoadCaseToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase, int nEntryKind,
                                         float factor, int nPass);
    virtual int AddCombinationEntryToCombination(CKombQvRec* pCombination, CKombQvRec* pNested,
                                                 CEnkKombQvRec* pEntry, int nPass);
    virtual int AddLoadCaseEntryToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase,
                                              CEnkKombQvRec* pEntry, int nPass);
    virtual int ResolveCombinationPointer(CKombQvRec* pCombination, int nValue) { return 0; }
    virtual int CombinationQueryA(CKombQvRec* pCombination, int a, int b, int c) { return 0; }
    virtual int CombinationQueryB(CKombQvRec* pCombination) { return 0; }

    // The string-table text in a message box of the style; the answer.
    virtual int MessageBox(UINT nStringId, UINT nStyle);

    // The printout's choice of a combination, kept in step with the
    // combinations; the program layer's printout record fills them.
    virtual void AddCombinationChoice(CKombQvRec* pCombination) {}
    virtual void RemoveCombinationChoice(CKombQvRec* pCombination) {}
    virtual void ClearCombinationChoices() {}

    // Whether combination entries use their long-term share and crack-load
    // coefficient (fields 5 and 6), and their defaults for this run.
    virtual BOOL UsesExtraEntryFactors() { return FALSE; }
    virtual BOOL GetDefaultEntryFactors(float& rLongTermShare, float& rCrackCoefficient) { return FALSE; }

    // The load cases (list 117) and combinations (list 119) of the model.
    void ForEachLoadCase(const std::function<void(CLastQvRec*)>& f);
    void ForEachCombination(const std::function<void(CKombQvRec*)>& f);

protected:
    // The members and nodes that an operation addresses: the calculation
    // copies for a working copy, else the model's.
    void ForEachMember(BOOL bWorking, const std::function<void(CStavQvElem*)>& f);
    void ForEachNode(BOOL bWorking, const std::function<void(CKnuteQvElem*)>& f);
    // Asks the members, then the nodes, until one answers 0.
    int AllAccept(BOOL bWorking, const std::function<int(CStavQvElem*)>& member,
                  const std::function<int(CKnuteQvElem*)>& node);
};
