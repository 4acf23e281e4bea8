#pragma once
// CAppAdministrator: the strategy of one element type in one program layer.
// An element asks its run record for one when it is initialised, owns it
// for its lifetime and lets it answer first in its hooks: creating child
// lists and records, registering fields, validating changes, the file
// questions and the views. This base answers neutrally everywhere, so an
// element behaves as its own class says.

#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"

class CQmtTreeNode;
class CQvChangeView;
class CQvDataExchange;
class CQvDataSource;
class CQvElemData;
class CQvRecord;
class CQvRecordList;

class CAppAdministrator : public CObject {
    DECLARE_DYNCREATE(CAppAdministrator)
public:
    // Answers of ValidateFieldChange.
    enum { validateUndecided = 0, validateAccept = 1, validateRefuse = -1 };

    CAppAdministrator() = default;
    CAppAdministrator(const CAppAdministrator&) = delete;
    CAppAdministrator& operator=(const CAppAdministrator&) = delete;

    CQvElemData* GetOwner() const { return m_pOwner; }
    // The element that owns the administrator (set when it is made).
    void SetOwner(CQvElemData* pOwner) { m_pOwner = pOwner; }

    virtual void OnAttach(CQvElemData* pOwner, BOOL bRestored) { m_pOwner = pOwner; }
    virtual void OnDetach(CQvElemData* pOwner, BOOL bClosingOrReplaying) {}
    // Called after the owner registered its own fields.
    virtual void DoFieldExchange(CQvElemData* pOwner, CQvDataExchange* pDX) {}
    // A record for the owner's list; none lets the owner create its default.
    virtual CQvRecord* CreateChildRecord(int nListId, int nKindValue) { return nullptr; }
    // A list for the owner; none lets the owner ask the run record.
    virtual CQvRecordList* CreateChildList(int nListId) { return nullptr; }
    // validateUndecided leaves the decision to the owner; any other answer
    // is final.
    virtual int ValidateFieldChange(CQvElemData* pOwner, void* pValue, DWORD dwFlags, CObject* pOrigin,
                                    int nFieldId)
    {
        return validateUndecided;
    }
    // The owner ANDs the answers with its own; the flags are ORed in.
    virtual BOOL GetFormatFlags(CQvElemData* pOwner, DWORD& rFlags)
    {
        rFlags = 0;
        return TRUE;
    }
    virtual BOOL IsFieldInFile(CQvElemData* pOwner, int nFieldId) { return TRUE; }
    virtual BOOL IsChildListInFile(CQvElemData* pOwner, CQvDataSource* pList) { return TRUE; }
    // Gives a change view of the owner that was just made its classes.
    virtual void SetupChangeView(CQvElemData* pOwner, CQvChangeView* pView, int nKind, BOOL bNew) {}
    // A tree node that replaces the owner's default; none keeps it.
    virtual CQmtTreeNode* CreateTreeNode(CQvElemData* pOwner, void* pArgument) { return nullptr; }
    virtual BOOL IsViewAvailable(CQvElemData* pOwner, CQvChangeView* pView);
    virtual CQvRecord* GetRootRecord() const;

private:
    CQvElemData* m_pOwner = nullptr; // not owned
};
