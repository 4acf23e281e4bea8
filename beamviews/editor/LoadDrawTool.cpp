/*
 * Turns a left click into a change of type or a new load: the base class sees the click first,
 * then a hit test decides which of the two follows. Without a load figure in the view nothing more
 * happens.
 */
#include "beamviews/editor/LoadDrawTool.h"

#include "beamviews/editor/LoadDrawObject.h"
#include "beamviews/editor/LoadFigure.h"
#include "beamviews/editor/ToolCursors.h"
#include "drawing/graphics/QvDrawView.h"

IMPLEMENT_DYNAMIC(CLoadDrawTool, CQvDrawTool)

CLoadFigure* CLoadDrawTool::GetLoadFigure() const
{
    return GetView() ? dynamic_cast<CLoadFigure*>(GetView()->GetCurrentFigure()) : nullptr;
}

BOOL CLoadDrawTool::RetypeLoadAt(CLoadFigure* pFigure, POINT point) const
{
    auto* pHit = dynamic_cast<CLoadDrawObject*>(pFigure->HitTest(point));
    if (!pHit)
        return FALSE;
    pFigure->SetLoadType(pHit, m_nType);
    return TRUE;
}

void CLoadDrawTool::OnLButtonDown(UINT nFlags, POINT point)
{
    CQvDrawTool::OnLButtonDown(nFlags, point);
    CLoadFigure* pFigure = GetLoadFigure();
    if (!pFigure || RetypeLoadAt(pFigure, point))
        return;
    // The negative second x tells PlaceLoad that this is a click without a drag.
    pFigure->PlaceLoad(m_nType, pFigure->DeviceToFigure(point).x, -1.0f);
}

BOOL CLoadDrawTool::OnSetCursor(POINT)
{
    return ShowToolCursor(GetLoadFigure() != nullptr, LoadToolCursor(m_nType));
}
