#pragma once
// CProLibProfilView: the item view of one profile of a profile table. The
// table decides what may change: adding and deleting profiles only in a
// table that may be changed; which fields are editable each shape's view
// decides (UpdateReadOnly), again when editing is switched on or off.

#include "framework/forms/ObjectItemView.h"

class CProLibProfilKjoringRec;

class CProLibProfilView : public CObjectItemView {
    DECLARE_DYNAMIC(CProLibProfilView)
public:
    using CObjectItemView::CObjectItemView;

    // Sets every field read-only or editable by the table's permissions.
    virtual void UpdateReadOnly() = 0;

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnUpdateObjectCommand(CCmdUI* pCmdUI) override;
    // Shows the table of the shown profile in the frame's tree.
    void OnObjectOverview() override;
    void OnObjectNew() override;
    void OnObjectDelete() override;

protected:
    // The root of the view's table document; none in another document.
    CProLibProfilKjoringRec* GetTableRoot() const;
    BOOL CanModifyTable() const;
};
