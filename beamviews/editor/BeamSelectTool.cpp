/*
 * Turns presses and mouse moves on the beam figure into live edits and leaves the rest to the
 * framework's select tool. The press sets m_nDrag and m_nHandle and makes the view the active draw
 * view; the moves act on them while that view is active; the release writes the pending length and
 * clears the mode. The segment figure takes the framework's path and has its segments normalised
 * after the release.
 */
#include "beamviews/editor/BeamSelectTool.h"

#include "beamviews/editor/AvsnittFigure.h"
#include "beamviews/editor/BeamFigObj.h"
#include "beamviews/editor/BeamFigure.h"
#include "beamviews/editor/SupportFigObj.h"
#include "drawing/graphics/QvDrawObject.h"
#include "drawing/graphics/QvDrawView.h"

IMPLEMENT_DYNAMIC(CBeamSelectTool, CSelectDrawTool)

namespace {

constexpr int kLastHandle = 7;

} // namespace

CBeamFigure* CBeamSelectTool::GetBeamFigure() const
{
    return GetView() ? dynamic_cast<CBeamFigure*>(GetView()->GetCurrentFigure()) : nullptr;
}

void CBeamSelectTool::OnLButtonDown(UINT nFlags, POINT point)
{
    CQvDrawView* pView = GetView();
    CQvFigure* pFigure = pView ? pView->GetCurrentFigure() : nullptr;
    if (pFigure && !pFigure->IsEditable())
        return;
    if (CBeamFigure* pBeam = GetBeamFigure()) {
        // Comes before the selection is read, because a rebuild can replace the selected objects.
        pBeam->FollowModel();
        m_nDrag = dragNone;
        if (pBeam->GetSelectionCount() == 1) {
            m_nHandle = pBeam->GetSelected(0)->HitTest(point, TRUE);
            if (m_nHandle >= 0 && m_nHandle <= kLastHandle) {
                // The span's end follows the mouse; no new selection.
                CQvDrawTool::OnLButtonDown(nFlags, point);
                QvSetActiveDrawView(pView);
                m_nDrag = dragHandle;
                return;
            }
            m_nDrag = dragMove;
        }
    }
    CSelectDrawTool::OnLButtonDown(nFlags, point);
    // A support pressed is selected and its drag starts with the press:
    // the first move of the mouse moves it.
    if (CBeamFigure* pBeam = GetBeamFigure(); pBeam && !(nFlags & MK_CONTROL) && pBeam->GetSelectionCount() == 1) {
        // The selection is read again here, since the framework's handling of the press may have
        // changed it. The hit test then makes sure that the selected object is the one under the
        // mouse.
        CQvDrawObject* pPressed = pBeam->GetSelected(0);
        if (pPressed == pView->HitTest(point) && dynamic_cast<CSupportFigObj*>(pPressed->GetFigureObject())
            && pBeam->CanMove(pPressed->GetFigureObject())) {
            QvSetActiveDrawView(pView);
            m_nDrag = dragMove;
            m_nHandle = CQvDrawObject::kBodyHandle;
        }
    }
}

void CBeamSelectTool::OnMouseMove(UINT nFlags, POINT point)
{
    CQvDrawView* pView = GetView();
    CBeamFigure* pBeam = GetBeamFigure();
    CQvDrawObject* pFirst = pBeam && pBeam->GetSelectionCount() > 0 ? pBeam->GetSelected(0) : nullptr;
    const bool bDragging = pFirst && QvGetActiveDrawView() == pView;
    if (bDragging && m_nDrag == dragHandle) {
        CQvDrawView::CUpdateScope update(pView);
        SetCursor(pFirst->GetHandleCursor(m_nHandle));
        const CQvPoint p = pView->SnapPoint(pBeam->DeviceToFigure(point));
        pBeam->SetSpanEnd(dynamic_cast<CBeamFigObj*>(pFirst->GetFigureObject()), p.x, FALSE);
        // Set by hand, because this branch returns without the framework's OnMouseMove.
        s_ptLast = point;
        return;
    }
    if (bDragging && m_nDrag == dragMove && pBeam->GetCurrentDrawObject() == pFirst
        && pBeam->CanMove(pFirst->GetFigureObject())) {
        CQvDrawView::CUpdateScope update(pView);
        SetCursor(pFirst->GetHandleCursor(m_nHandle));
        const CQvPoint p = pView->SnapPoint(pBeam->DeviceToFigure(point));
        pBeam->MoveSupport(pFirst->GetFigureObject(), p.x);
        s_ptLast = point;
        return;
    }
    // Read before the framework call: a view that becomes active during that call marks the start
    // of a drag, whose mode and handle are then copied.
    const bool bFirstMove = QvGetActiveDrawView() != pView;
    CSelectDrawTool::OnMouseMove(nFlags, point);
    // The framework's first move of a drag decides what the drag does.
    if (pBeam && bFirstMove && QvGetActiveDrawView() == pView) {
        m_nDrag = GetMode();
        m_nHandle = GetHandle();
    }
}

void CBeamSelectTool::OnLButtonUp(UINT nFlags, POINT point)
{
    // The moves passed FALSE for bCommit and changed the objects alone; the length reaches the
    // record here.
    if (CBeamFigure* pBeam = GetBeamFigure())
        pBeam->CommitPendingEdit();
    CSelectDrawTool::OnLButtonUp(nFlags, point);
    m_nDrag = dragNone;
    // A segment moved or stretched: the member's segments join up again,
    // the dragged one kept as it is.
    auto* pSegments = GetView() ? dynamic_cast<CAvsnittFigure*>(GetView()->GetCurrentFigure()) : nullptr;
    if (pSegments && pSegments->GetSelectionCount() > 0)
        pSegments->NormalizeSegments(pSegments->GetSelected(0)->GetSourceRecord());
}
