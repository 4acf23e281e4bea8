#include "beamviews/graphics/BjelkeGraphicsFrame.h"

#include "drawing/graphics/QvDrawTool.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigure.h"

IMPLEMENT_DYNAMIC(CBjelkeGraphicsFrame, CDrawMDIChildWnd)

void CBjelkeGraphicsFrame::SetCurrentBeamTool(CQvDrawTool* pTool, int nMode)
{
    CQvDrawView* pView = GetDrawView();
    if (!pView) {
        delete pTool;
        return;
    }
    pView->SetTool(pTool, TRUE);
    m_nEditMode = nMode;
    CQvFigure* pFigure = pView->GetCurrentFigure();
    if (nMode == kSelectMode || !pFigure || pFigure->GetSelectionCount() == 0)
        return;
    while (pFigure->GetSelectionCount() > 0)
        pFigure->Deselect(pFigure->GetSelected(0));
    pView->Invalidate(FALSE);
}
