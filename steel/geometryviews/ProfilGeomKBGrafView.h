#pragma once
// CProfilGeomKBGrafView: the graphic pane of a steel cross-section geometry
// of the beam programs: the section of the profile that the geometry links,
// turned by the geometry's rotation, in the principal axes U and V when an
// angle uses them. A new profile, rotation, axes choice or shape draws it
// again; a geometry replaced by one of another shape is followed.

#include "steel/views/ProLibGrafView.h"

class CStalGeomKBRec;

class CProfilGeomKBGrafView : public CProLibGrafView {
    DECLARE_DYNCREATE(CProfilGeomKBGrafView)
public:
    // The view keeps its geometry unless it has none, bForce is set or the
    // geometry left its list; FALSE when it then shows none.
    BOOL SetRecord(CObject* pRecord, BOOL bForce);
    CStalGeomKBRec* GetRecord() const;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    BOOL OnChangeView(CObject* pChangeView) override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int GetAxesChoice() override;
    int GetOrientation() override;
};
