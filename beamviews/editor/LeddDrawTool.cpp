/*
 * Turns a click in the segment figure into a call of SplitAt at the clicked x, and asks for the
 * hinge cursor according to whether such a figure is current; on another figure the click does
 * nothing.
 */
#include "beamviews/editor/LeddDrawTool.h"

#include "beamviews/editor/AvsnittFigure.h"
#include "beamviews/editor/ToolCursors.h"
#include "drawing/graphics/QvDrawView.h"

IMPLEMENT_DYNAMIC(CLeddDrawTool, CQvDrawTool)

namespace {

// No hinge this close to the span's start.
constexpr float kLeastHingeX = 100.0f;

CAvsnittFigure* SegmentFigureOf(CQvDrawView* pView)
{
    return pView ? dynamic_cast<CAvsnittFigure*>(pView->GetCurrentFigure()) : nullptr;
}

} // namespace

void CLeddDrawTool::OnLButtonDown(UINT nFlags, POINT point)
{
    CAvsnittFigure* pFigure = SegmentFigureOf(GetView());
    if (!pFigure)
        return;
    const float x = pFigure->DeviceToFigure(point).x;
    // The limit itself counts: 99 is ignored, 100 splits.
    if (x >= kLeastHingeX)
        pFigure->SplitAt(x, 0, this, TRUE);
}

BOOL CLeddDrawTool::OnSetCursor(POINT)
{
    return ShowToolCursor(SegmentFigureOf(GetView()) != nullptr, HingeToolCursor());
}
