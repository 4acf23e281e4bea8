/*
 * Links a view nested two frames deep with the frames around it and keeps the beam in sight in a
 * low pane. On activation the view makes itself the active view of the outer frame and then
 * informs its own graphics frame, if GetOwningFrame names one. Derived views call ShowBandOf after
 * their first update and after each change of size.
 */
#include "beamviews/graphics/BjelkeGraphicsView.h"

#include "beamviews/graphics/BjelkeGraphicsFrame.h"
#include "drawing/graphics/QvFigure.h"

IMPLEMENT_DYNAMIC(CBjelkeGraphicsView, CQvDrawView)

namespace {

// The figures draw the beam at 1:100, a metre of it 10 mm (about 38
// pixels) wide at full size: a label every metre, a tick every half.
constexpr CQvSize kRulerSteps{1000.0f, 500.0f};

} // namespace

CBjelkeGraphicsView::CBjelkeGraphicsView()
{
    SetRulerSteps(kRulerSteps);
}

void CBjelkeGraphicsView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CQvDrawView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate && pActivateView == this) {
        CFrameWnd* pFrame = GetParentFrame();
        CFrameWnd* pOuter = pFrame ? pFrame->GetParentFrame() : nullptr;
        // FALSE leaves out the notification, so this view's OnActivateView is not entered a second
        // time from here.
        if (pOuter && pOuter->GetActiveView() != this)
            pOuter->SetActiveView(this, FALSE);
    }
    if (CBjelkeGraphicsFrame* pOwner = GetOwningFrame())
        pOwner->OnViewActivated(bActivate);
}

CBjelkeGraphicsFrame* CBjelkeGraphicsView::GetParentGraphicsFrame() const
{
    return dynamic_cast<CBjelkeGraphicsFrame*>(GetParent());
}

void CBjelkeGraphicsView::ShowBandOf(CQvFigure* pFigure)
{
    // A null figure, a pane without width or a call from within the scroll below ends here. The
    // last case arises when the scroll resizes the pane and OnSize calls this method again.
    if (!pFigure || m_bShowingBand || GetVisibleRect().p2.x <= GetVisibleRect().p1.x)
        return;
    m_bShowingBand = true;
    // The left edge is read back in figure coordinates and passed on unchanged, so the scroll
    // moves the pane only vertically.
    const float left = pFigure->ViewToFigureRect(GetVisibleRect()).p1.x;
    pFigure->ScrollToPoint(CQvPoint(left, -pFigure->GetOrigin().y), 2);
    m_bShowingBand = false;
}
