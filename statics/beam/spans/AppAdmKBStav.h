#pragma once
// CAppAdmKBStav: the strategy of a continuous-beam member (a span): its
// child lists and records, its length field, the segment and geometry a
// new span gets, and the chain of nodes that a new or removed span
// changes.

#include "statics/model/AppAdministrator.h"

class CStavQvElem;

class CAppAdmKBStav : public CAppAdministrator {
    DECLARE_DYNCREATE(CAppAdmKBStav)
public:
    void OnAttach(CQvElemData* pOwner, BOOL bRestored) override;
    void OnDetach(CQvElemData* pOwner, BOOL bClosingOrReplaying) override;
    void DoFieldExchange(CQvElemData* pOwner, CQvDataExchange* pDX) override;
    CQvRecord* CreateChildRecord(int nListId, int nKindValue) override;
    CQvRecordList* CreateChildList(int nListId) override;
    int ValidateFieldChange(CQvElemData* pOwner, void* pValue, DWORD dwFlags, CObject* pOrigin,
                            int nFieldId) override;
    // The segment view and frame of a new input view (kind 0), the
    // section-force view and diagrams of a new result view (kind 1).
    void SetupChangeView(CQvElemData* pOwner, CQvChangeView* pView, int nKind, BOOL bNew) override;
    // The node of a result view (kind 1) is a list item; the argument is
    // the change view that the node shows.
    CQmtTreeNode* CreateTreeNode(CQvElemData* pOwner, void* pArgument) override;
    // Result views (kind 1) once the statics are calculated; the input
    // view (kind 0) of a span that passes its check.
    BOOL IsViewAvailable(CQvElemData* pOwner, CQvChangeView* pView) override;

private:
    // One segment with the geometry a new span takes.
    void GiveGeometry(CStavQvElem* pMember);
    // The first span's section division (the second one's for the first).
    void CopyDivision(CStavQvElem* pMember);
};
