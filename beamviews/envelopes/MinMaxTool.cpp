#include "beamviews/envelopes/MinMaxTool.h"

#include "beamviews/envelopes/MinMaxFigure.h"
#include "drawing/graphics/QvDrawView.h"

IMPLEMENT_DYNAMIC(CMinMaxTool, CQvDrawTool)

void CMinMaxTool::OnLButtonDown(UINT nFlags, POINT point)
{
    CQvDrawView* pView = GetView();
    if (auto* pFigure = pView ? dynamic_cast<CMinMaxFigure*>(pView->GetCurrentFigure()) : nullptr) {
        // The dialog is modal: the view does not keep the mouse meanwhile.
        if (CWnd::GetCapture() == pView)
            ReleaseCapture();
        pFigure->ShowSectionAt(pFigure->DeviceToFigure(point).x);
    }
    CQvDrawTool::OnLButtonDown(nFlags, point);
}
