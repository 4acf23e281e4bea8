#include "beamviews/graphics/BjelkeGraphicsView.h"

#include "beamviews/graphics/BjelkeGraphicsFrame.h"

IMPLEMENT_DYNAMIC(CBjelkeGraphicsView, CQvDrawView)

void CBjelkeGraphicsView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CQvDrawView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate && pActivateView == this) {
        CFrameWnd* pFrame = GetParentFrame();
        CFrameWnd* pOuter = pFrame ? pFrame->GetParentFrame() : nullptr;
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
