#pragma once
// CProfilGeomGrafView: the graphic pane of the cross-section program: the
// section of the profile that the run's geometry links, unturned, in its
// principal axes U and V when the geometry uses them. A new profile, a
// change of the axes choice or a geometry replaced by one of another shape
// draws it again.

#include "steel/views/ProLibGrafView.h"

class CStalGeomAnalRec;

class CProfilGeomGrafView : public CProLibGrafView {
    DECLARE_DYNCREATE(CProfilGeomGrafView)
public:
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int GetAxesChoice() override;

private:
    // The run's geometry now (the record changes with the profile's shape).
    CStalGeomAnalRec* Geometry();
    // Binds the view to the run's geometry and takes its profile.
    void Bind();

    CStalGeomAnalRec* m_pGeometry = nullptr; // not owned
};
