#pragma once
// CQvElemData: the base of the element records of the statics model
// (members, cross-section points, nodes, geometries, segments). It owns
// the element's administrator (from the run record, by element type) and
// the element's child lists, which it obtains by id from the administrator
// or the run record, and lets the administrator answer first in the
// record's hooks. It registers no fields of its own.

#include "framework/records/QvRecord.h"
#include "statics/model/QvOwnedLists.h"

#include <initializer_list>
#include <memory>

class CAppAdministrator;
class CTekKjoringRec;

class CQvElemData : public CQvRecord {
    DECLARE_SERIAL(CQvElemData)
public:
    CQvElemData();
    ~CQvElemData() override;

    CAppAdministrator* GetAdministrator() const { return m_pAdmin.get(); }
    // The run record of the element's document, or none.
    CTekKjoringRec* GetRunRecord() const;
    // The element type for which the run record supplies the administrator;
    // 0 asks for none.
    virtual int GetElemTypeId() const { return 0; }

    // Replaces the list in the slot by a copy of the other record's list of
    // the same id (with undo); nothing when either is missing.
    void CopyChildListFrom(CQvRecord* pOther, CQvRecordList** ppSlot);
    // The slot of an owned list, none when the element has no such list.
    CQvRecordList** GetListSlot(int nListId);

    void OnInitNew() override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList* GetChildListById(int nListId) override;
    int GetChildListId(CQvRecordList* pList) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    void OnAttach(BOOL bLoadingOrReplaying) override;
    void OnDetach(BOOL bClosingOrReplaying) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;
    BOOL IsChildListInFile(CQvDataSource* pList) override;
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;
    BOOL IsViewAvailable(CQvChangeView* pView) override;

protected:
    // Obtains an owned list: from the administrator, else (or always with
    // bFromRunRecord) from the run record; the list is marked owned and
    // registered as a child list. None when nobody supplies one.
    CQvRecordList* AddOwnedList(int nListId, BOOL bFromRunRecord = FALSE);
    // The record the element creates itself for one of its lists.
    virtual CQvRecord* CreateDefaultChild(int nListId, int nKindValue) { return nullptr; }
    // The administrator's decision on a change: validateUndecided or final.
    int AskAdministratorToValidate(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId);
    // Registers the administrator's fields (after the element's own).
    void ExchangeAdministratorFields(CQvDataExchange* pDX);
    // Replaces every owned list of the ids by a copy of the other record's.
    void CopyChildListsFrom(CQvRecord* pOther, std::initializer_list<int> listIds);

private:
    std::unique_ptr<CAppAdministrator> m_pAdmin;
    CQvOwnedLists m_lists;
};
