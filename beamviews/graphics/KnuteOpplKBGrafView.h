#pragma once
// CKnuteOpplKBGrafView: the editor of supports, spans, sections and loads:
// the loads of the selected load case above the beam. What may be edited
// follows the graphic flags of the selected tree node.

#include "beamviews/graphics/BjelkeGraphicsView.h"

class CBeamFigure;
class CLoadFigure;

class CKnuteOpplKBGrafView : public CBjelkeGraphicsView {
    DECLARE_DYNCREATE(CKnuteOpplKBGrafView)
public:
    CKnuteOpplKBGrafView();

    void OnInitialUpdate() override;
    // A load case node binds the load figure to the case.
    BOOL OnChangeView(CObject* pChangeView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    CBjelkeGraphicsFrame* GetOwningFrame() const override { return GetParentGraphicsFrame(); }

    BOOL IsGeometryEditable() const;
    // Loads of a bound load case, editable or only shown.
    BOOL AreLoadsEditable() const;
    BOOL AreLoadsShown() const;
    CLoadFigure* GetLoadFigure() const { return m_pLoadFigure; }
    CBeamFigure* GetBeamFigure() const { return m_pBeamFigure; }

protected:
    // The pane shows the beam with its supports and dimensions whole, at
    // its bottom edge, and above it as much of the loads as there is room
    // for; a pane higher than the figures shows them from the top.
    void OnSize(UINT nType, int cx, int cy) override;
    // A grid row of the form became current: its record is selected in
    // the figure that edits it.
    LRESULT OnSelectRecord(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CLoadFigure* m_pLoadFigure = nullptr; // owned by the view's figures
    CBeamFigure* m_pBeamFigure = nullptr; // owned by the view's figures
};
