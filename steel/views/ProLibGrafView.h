#pragma once
// CProLibGrafView: a pane that draws one profile of a table (its section,
// as the profile's shape draws it) on its whole client area. It follows the
// node selected in the tree: a change view whose source is a profile shows
// that profile, any other shows nothing.
// The shown profile is bound: a change of any of its fields repaints the
// pane, and a profile that goes away is no longer drawn.
// CProLibBibGrafView: the graphic pane of a single profile's node.

#include "drawing/graphics/QvOutputView.h"

class CProLibProfil;

class CProLibGrafView : public CQvOutputView {
    DECLARE_DYNCREATE(CProLibGrafView)
public:
    CProLibProfil* GetProfil() const { return m_pProfil; }
    // The object becomes the profile drawn when it is one (TRUE); else
    // nothing is drawn (FALSE).
    BOOL SetProfil(CObject* pObject);
    // With a change view its source, without one nothing.
    BOOL OnChangeView(CObject* pChangeView) override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Whether the profile draws in its principal axes U and V (1) or not
    // (0); what a derived view shows.
    virtual int GetAxesChoice() { return 0; }
    // The profile's turn about the member's axis while it draws (0 to 3:
    // 0, 90, 180, 270 degrees); upright here.
    virtual int GetOrientation() { return 0; }
    // Draws the profile without binding the view to it, for a view bound to
    // the record that links the profile.
    void ShowProfil(CProLibProfil* pProfil) { m_pProfil = pProfil; }

private:
    CProLibProfil* m_pProfil = nullptr;
};

class CProLibBibGrafView : public CProLibGrafView {
    DECLARE_DYNCREATE(CProLibBibGrafView)
};
