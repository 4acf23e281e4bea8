#pragma once
// CLastQvRec: a load case of the statics (list 117 of the run record): a
// named set of single loads on members (list 118) and loads on nodes
// (125), with list 151 for the parts of a load that crosses a span end
// while a calculation step uses them. While it belongs to the model every
// member and node holds a result record for it.

#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordPtr.h"
#include "statics/model/QvOwnedLists.h"
#include "statics/model/StatikkIds.h"

#include <functional>

class CEnkLastQvRec;
class CKombQvRec;
class CStavQvElem;
class CTekKjoringRec;

class CLastQvRec : public CQvRecord {
    DECLARE_SERIAL(CLastQvRec)
public:
    enum : int { fldCombination = 0, fldSource = 1, fldName = 2 };

    CTekKjoringRec* GetRunRecord() const;
    // TRUE for the working copy of a calculation, whose results live in the
    // calculation elements and nodes.
    virtual BOOL IsWorkingCopy() { return FALSE; }

    // Puts the load sections of this case's point and moment loads (kinds 1
    // and 2) on the member, in list order.
    virtual void AddLoadSections(CStavQvElem* pMember, float tolerance);
    // The fixed-end forces of every load in its member's end forces, after
    // they were zeroed; 1.
    virtual int CalcLoadCase();
    // The section results: reset, the members' start end forces, then every
    // load's terms at every point of its member; 1.
    virtual int CalcLoadCaseResults();
    virtual int CollectResults();
    // Every member's end forces at its end nodes into their support forces.
    virtual int ApplyEndForcesToSupports();
    // Fills the target's single loads with the loads of this case that lie
    // on the member: whole loads, and of a load that crosses a span end the
    // parts on the member; the target then refers to this case.
    virtual int ApplyToMember(CStavQvElem* pMember, CLastQvRec* pTarget);
    // The first input error of the loads (string id), 0 when all pass.
    virtual UINT CheckLoads();

    void ClearLoadLists();
    // The combination of field 0 for entry kind 2, else none.
    CKombQvRec* GetRefKombinasjon(int nKind);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    void OnInitNew() override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList* GetChildListById(int nListId) override { return m_lists.Find(nListId); }
    int GetChildListId(CQvRecordList* pList) override { return m_lists.IdOf(pList); }
    void OnAttach(BOOL bLoadingOrReplaying) override;
    void OnDetach(BOOL bClosingOrReplaying) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;

protected:
    // Calls f for every load of list 118 in order, with the member it lies
    // on; a load that crosses a span end is split into its parts first
    // (list 151, emptied after each load).
    void ForEachLoadPart(const std::function<void(CEnkLastQvRec*, CStavQvElem*)>& f);

    CQvRecordPtr m_combination;
    CQvRecordPtr m_source;
    CString m_strName;
    CQvOwnedLists m_lists;
};
