#pragma once
// CBjelkeGraphicsView: the drawing view of the beam's graphics frames.
// Activated, it becomes the active view of the document frame around its
// graphics frame, so that the commands reach it, and tells its graphics
// frame.

#include "drawing/graphics/QvDrawView.h"

class CBjelkeGraphicsFrame;
class CQvFigure;

class CBjelkeGraphicsView : public CQvDrawView {
    DECLARE_DYNAMIC(CBjelkeGraphicsView)
public:
    // The rulers in the beam's millimetres: a label every metre.
    CBjelkeGraphicsView();

    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // The graphics frame around the view; none here.
    virtual CBjelkeGraphicsFrame* GetOwningFrame() const { return nullptr; }

protected:
    // The graphics frame that is the view's parent window.
    CBjelkeGraphicsFrame* GetParentGraphicsFrame() const;
    // The pane scrolled so that the figure's band below its origin (the
    // beam with its supports and dimensions) stands whole at the pane's
    // bottom, at the left edge as it is; a pane higher than the figures
    // shows them from the top.
    void ShowBandOf(CQvFigure* pFigure);

private:
    bool m_bShowingBand = false; // the scroll may size the pane anew
};
