#pragma once
// CListOrItemView: a record form that pages through the records of one
// list, with a navigation tool bar in the place of its placeholder control:
// previous, overview, new, edit, delete, next (and, for views that answer
// 7 buttons, "use this object").

#include "framework/forms/QmtAlfaFormView.h"
#include "platform/ui/ToolBar.h"

class CQvDataSource;

class CListOrItemView : public CQmtAlfaFormView {
    DECLARE_DYNAMIC(CListOrItemView)
public:
    explicit CListOrItemView(UINT nIDTemplate) : CQmtAlfaFormView(nIDTemplate) {}

    // The buttons of the bar; a view that answers 0 has none.
    virtual int GetNavButtonCount() const { return 6; }
    virtual void OnObjectOverview() {}
    virtual void OnObjectPrevious() {}
    virtual void OnObjectNew() {}
    virtual void OnObjectEdit() {}
    virtual void OnObjectDelete() {}
    virtual void OnObjectNext() {}

    void OnInitialUpdate() override;
    CToolBar& GetNavBar() { return m_navBar; }

protected:
    // The rule of the object commands at row r of n: previous and next
    // while there is a row before or after, new where the list takes a
    // record, delete where it gives the row up; overview and edit as the
    // kind of view says.
    static BOOL IsObjectCommandEnabled(UINT nID, int r, int n, CQvDataSource* pList, BOOL bOverview, BOOL bEdit);
    // The record shown in the frame's panes: its node of the view kind, by
    // default this view's own.
    void ShowInFrame(CQvDataSource* pSource, int nViewKind = -1);
    void OnUpdateObject(CCmdUI* pCmdUI) { OnUpdateObjectCommand(pCmdUI); }
    void OnPrevious() { OnObjectPrevious(); }
    void OnOverview() { OnObjectOverview(); }
    void OnNew() { OnObjectNew(); }
    void OnEdit() { OnObjectEdit(); }
    void OnDelete() { OnObjectDelete(); }
    void OnNext() { OnObjectNext(); }

    CToolBar m_navBar;

    DECLARE_MESSAGE_MAP()
};
