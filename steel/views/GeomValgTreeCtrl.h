#pragma once
// CGeomValgTreeCtrl: the profile-choice tree of a model's steel geometry
// view. A right click while it has the focus opens the "Profilvalg" menu
// (new, edit, remove or use a profile, open the own profiles) at the
// cursor; the commands go to the frame around it. The view that holds the
// tree is told of each new selection.

#include "steel/itemviews/ProfilValgTreeCtrl.h"

#include <functional>

class CGeomValgTreeCtrl : public CProfilValgTreeCtrl {
    DECLARE_DYNAMIC(CGeomValgTreeCtrl)
public:
    void SetSelectionHandler(std::function<void(HTREEITEM)> handler) { m_onSelected = std::move(handler); }

protected:
    void OnRButtonDown(POINT pt) override;
    void OnSelChanged(HTREEITEM hOld, HTREEITEM hNew) override;

private:
    std::function<void(HTREEITEM)> m_onSelected;
};
