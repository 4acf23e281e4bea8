#pragma once
// CGeomValgTreeCtrl: the profile-choice tree of a model's steel geometry
// view. A right click while it has the focus opens the "Profilvalg" menu
// (new, edit, remove or use a profile, open the own profiles) at the
// cursor; the commands go to the frame around it.

#include "steel/itemviews/ProfilValgTreeCtrl.h"

class CGeomValgTreeCtrl : public CProfilValgTreeCtrl {
    DECLARE_DYNAMIC(CGeomValgTreeCtrl)
protected:
    void OnRButtonDown(POINT pt) override;
};
