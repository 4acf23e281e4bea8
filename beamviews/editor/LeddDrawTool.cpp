#include "beamviews/editor/LeddDrawTool.h"

#include "beamviews/editor/AvsnittFigure.h"
#include "drawing/graphics/QvDrawView.h"
#include "platform/ui/mouse/Cursor.h"
#include "resources/beameditor_resourcesIds.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CLeddDrawTool, CQvDrawTool)

namespace {

// No hinge this close to the span's start.
constexpr float kLeastHingeX = 100.0f;

CAvsnittFigure* SegmentFigureOf(CQvDrawView* pView)
{
    return pView ? dynamic_cast<CAvsnittFigure*>(pView->GetCurrentFigure()) : nullptr;
}

} // namespace

CLeddDrawTool::CLeddDrawTool()
{
    static const bool registered = [] {
        RegisterCursorResource(IDC_KB_HINGE_TOOL, IDC_SIZENS);
        return true;
    }();
    (void)registered;
}

void CLeddDrawTool::OnLButtonDown(UINT nFlags, POINT point)
{
    CAvsnittFigure* pFigure = SegmentFigureOf(GetView());
    if (!pFigure)
        return;
    const float x = pFigure->DeviceToFigure(point).x;
    if (x >= kLeastHingeX)
        pFigure->SplitAt(x, 0, this, TRUE);
}

BOOL CLeddDrawTool::OnSetCursor(POINT)
{
    HCURSOR hCursor = LoadCursorResource(SegmentFigureOf(GetView()) ? UINT(IDC_KB_HINGE_TOOL) : UINT(IDC_QV_DRAW_TOOL));
    if (!hCursor)
        return FALSE;
    SetCursor(hCursor);
    return TRUE;
}
