/*
 * Cuts segments with the mouse as a small state machine. A press arms the tool, and the first move
 * of more than a step fixes the direction and splits the span at both the press point and the
 * pointer. Later moves drag the outer edge of the new segment, and the release finishes it, or
 * splits once if there was no drag. The active draw view is set at the cut and cleared at the
 * release; edges are written only while it is this tool's view.
 */
#include "beamviews/editor/AvsnittDrawTool.h"

#include "beamviews/editor/AvsnittFigObj.h"
#include "beamviews/editor/AvsnittFigure.h"
#include "beamviews/editor/ToolCursors.h"
#include "drawing/graphics/QvDrawObject.h"
#include "drawing/graphics/QvDrawView.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CAvsnittDrawTool, CQvDrawTool)

namespace {

// The least length of a segment the tool cuts, without snapping.
constexpr float kStep = 100.0f;

} // namespace

CAvsnittFigure* CAvsnittDrawTool::GetSegmentFigure() const
{
    return GetView() ? dynamic_cast<CAvsnittFigure*>(GetView()->GetCurrentFigure()) : nullptr;
}

float CAvsnittDrawTool::GetStep() const
{
    // Two grid steps apply only with snapping on and the x grid flag set: a grid step of 250 gives
    // 500. Otherwise it is 100.
    CQvDrawView* pView = GetView();
    return pView && pView->IsSnapOn() && (pView->GetViewFlags() & CQvDrawView::kGridX) ? 2 * pView->GetGridStep()
                                                                                       : kStep;
}

void CAvsnittDrawTool::OnLButtonDown(UINT nFlags, POINT point)
{
    // Set before the figure is checked, so that after a press without a segment figure the moves
    // and the release are ignored.
    m_nState = stateIdle;
    if (!GetSegmentFigure())
        return;
    CQvDrawTool::OnLButtonDown(nFlags, point);
    m_nState = statePressed;
}

void CAvsnittDrawTool::PutDraggedEdge(CAvsnittFigure* pFigure, float a, float b)
{
    const float d = GetStep();
    const float length = pFigure->GetMemberLength();
    if (m_nState == stateRight) {
        // The length is at least d, even if the pointer returns past the press point. With a =
        // 1000, b = 1030 and d = 100 the end is 1100 before snapping.
        const float x2 = pFigure->SnapX(a + std::max(b - a, d));
        pFigure->PutSegmentEnd(m_nRow, x2 >= length ? length : x2);
    } else {
        // The same to the left: a = 1000 and b = 400 give a start of 400 before snapping, held at
        // 0 or above.
        const float x1 = pFigure->SnapX(a - std::max(a - b, d));
        pFigure->PutSegmentStart(m_nRow, x1 <= 0.0f ? 0.0f : x1);
    }
}

void CAvsnittDrawTool::OnMouseMove(UINT nFlags, POINT point)
{
    if (m_nState == stateIdle)
        return;
    CQvDrawView* pView = GetView();
    CAvsnittFigure* pFigure = GetSegmentFigure();
    if (pFigure && pView) {
        const float a = pFigure->DeviceToFigure(s_ptPress).x;
        const float b = pFigure->DeviceToFigure(point).x;
        const float d = GetStep();
        // Only the pressed state gets here, so the direction is chosen once and stays for the rest
        // of the drag.
        if (m_nState == statePressed && (a > b + d || a < b - d)) {
            m_nState = a > b + d ? stateLeft : stateRight;
            // The probe lies in the segment cut out between the press and
            // the pointer, held on the span.
            const float probe = std::clamp(m_nState == stateLeft ? a - d / 2 : a + d / 2, 0.0f,
                                           pFigure->GetMemberLength());
            QvSetActiveDrawView(pView);
            pFigure->SplitAt(a, 0, this, FALSE);
            pFigure->SplitAt(b, 0, this, FALSE);
            // The row is looked up after both splits, so that it counts in the new division. For a
            // = 1000 and d = 100 dragged right, the probe is 1050.
            m_nRow = pFigure->FindSegmentAt(probe);
        }
        // Runs already in the move that made the cut, so the new edge is snapped and given its
        // least length at once.
        if ((m_nState == stateLeft || m_nState == stateRight) && QvGetActiveDrawView() == pView && m_nRow >= 0)
            PutDraggedEdge(pFigure, a, b);
    }
    CQvDrawTool::OnMouseMove(nFlags, point);
}

void CAvsnittDrawTool::OnLButtonUp(UINT nFlags, POINT point)
{
    if (m_nState == stateIdle)
        return;
    CQvDrawView* pView = GetView();
    if (CAvsnittFigure* pFigure = GetSegmentFigure()) {
        const float a = pFigure->DeviceToFigure(s_ptPress).x;
        // Still pressed means that no move went beyond the step: the gesture was a click, and one
        // split is enough.
        if (m_nState == statePressed)
            pFigure->SplitAt(a, 0, this, FALSE);
        CQvRecord* pDragged = nullptr;
        if (m_nState != statePressed && QvGetActiveDrawView() == pView) {
            if (m_nRow >= 0)
                PutDraggedEdge(pFigure, pFigure->SnapX(a), pFigure->SnapX(pFigure->DeviceToFigure(point).x));
            QvClearActiveDrawView();
            // The dragged segment's record is fetched before the segments are normalised, while
            // m_nRow still refers to the division that was dragged. After a click it stays null.
            CAvsnittFigObj* pSegment = pFigure->GetSegmentAt(m_nRow);
            pDragged = pSegment ? pSegment->FindDrawObject(0)->GetSourceRecord() : nullptr;
        }
        pFigure->NormalizeSegments(pDragged);
    }
    CQvDrawTool::OnLButtonUp(nFlags, point);
    // Reset after the base has handled the release, so that the next press starts without an old
    // row.
    m_nState = stateIdle;
    m_nRow = -1;
}

BOOL CAvsnittDrawTool::OnSetCursor(POINT)
{
    return ShowToolCursor(GetSegmentFigure() != nullptr, SegmentToolCursor());
}
