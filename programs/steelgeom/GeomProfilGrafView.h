#pragma once
// CGeomProfilGrafView: the graphic pane that draws one profile of a profile
// table, in the orientation and with the choice of axes that the view
// gives; nothing without a profile. The cross-section geometry views of
// the three programs derive from it (the profile tables' own pane, which
// follows the table tree, is another class).

#include "drawing/graphics/QvOutputView.h"

class CProLibProfil;

class CGeomProfilGrafView : public CQvOutputView {
    DECLARE_DYNAMIC(CGeomProfilGrafView)
public:
    CProLibProfil* GetProfil() const { return m_pProfil; }
    void SetProfil(CProLibProfil* pProfil) { m_pProfil = pProfil; }

    void OnDraw(CDC* pDC) override;

protected:
    // The orientation of the drawing (-1: as the drawing has it) and the
    // choice of the principal axes U and V; what the derived view shows.
    virtual int GetOrientation() { return -1; }
    virtual int GetAxesChoice() { return 0; }

private:
    CProLibProfil* m_pProfil = nullptr; // not owned
};
