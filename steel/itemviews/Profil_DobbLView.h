#pragma once
// CProfil_DobbLView: the item view of a double angle. Its values are only
// shown (the pair changes only by taking another angle); its name may be
// changed where the table may be. Below them the tree of the open tables:
// a double click on a single angle there makes the pair of that angle.

#include "steel/itemviews/StlProfilView.h"

class CProfilValgTreeCtrl;

class CProfil_DobbLView : public CStlProfilView {
    DECLARE_DYNCREATE(CProfil_DobbLView)
public:
    CProfil_DobbLView();

    // The tree of the open tables comes in once the form is set up.
    void OnInitialUpdate() override;
    // A table shown adds its tree; one closing takes it away.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    CProfilValgTreeCtrl* GetAngleTree() const { return m_pTree; }
    // The shown pair takes the angle chosen in the tree, as one undo step,
    // where the table may be changed; FALSE when nothing was taken.
    BOOL TakeChosenAngle();

private:
    CProfilValgTreeCtrl* m_pTree = nullptr; // owned by the form's controls
};
