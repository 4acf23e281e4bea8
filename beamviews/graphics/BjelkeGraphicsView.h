#pragma once
// CBjelkeGraphicsView: the drawing view of the beam's graphics frames.
// Activated, it becomes the active view of the document frame around its
// graphics frame, so that the commands reach it, and tells its graphics
// frame.

#include "drawing/graphics/QvDrawView.h"

class CBjelkeGraphicsFrame;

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
};
