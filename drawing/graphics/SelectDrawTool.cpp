/*
 * Turns mouse and key input into selecting, moving, resizing and rubber-band selection in the
 * current figure. A press only changes the selection and arms the tool; the first move calls
 * BeginDrag, which picks the mode, later moves apply it step by step, and the release finishes it.
 * The press and last points are shared statics of the tool, and a drag runs only while its view is
 * the active draw view.
 */
#include "drawing/graphics/SelectDrawTool.h"

#include "drawing/graphics/QvDrawObject.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigure.h"
#include "platform/ui/WindowDefs.h"
#include "platform/ui/scroll/ClientDC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSelectDrawTool, CQvDrawTool)

namespace {

// Orders the corners, because the mouse may be left of or above the press point: (50, 20) and (10,
// 60) give 10, 20, 50, 60.
RECT Band(POINT a, POINT b)
{
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace

// DrawFocusRect works by XOR, so a second call with the same point removes the band. Each band
// drawn needs exactly one such partner.
void CSelectDrawTool::InvertBand(POINT point) const
{
    CClientDC dc(GetView());
    const RECT band = Band(s_ptPress, point);
    dc.DrawFocusRect(&band);
}

void CSelectDrawTool::OnLButtonDown(UINT nFlags, POINT point)
{
    m_bPressed = TRUE;
    CQvDrawView* pView = GetView();
    CQvFigure* pFigure = pView ? pView->GetCurrentFigure() : nullptr;
    if (pFigure) {
        CQvDrawObject* pCurrent = pFigure->GetCurrentDrawObject();
        // A press on a handle of the current object leaves the selection.
        if (!pCurrent || pCurrent->HitTest(point, TRUE) == -1) {
            CQvDrawObject* pHit = pView->HitTest(point);
            // Ctrl is passed on for selectable objects only; a press on anything else clears the
            // selection even with Ctrl held.
            if (pHit && (pHit->GetFlags() & CQvDrawObject::kSelectable))
                pHit->GetFigure()->Select(pHit, (nFlags & MK_CONTROL) != 0, TRUE);
            else
                pFigure->Select(nullptr, FALSE, TRUE);
        }
    }
    CQvDrawTool::OnLButtonDown(nFlags, point);
}

void CSelectDrawTool::BeginDrag(CQvFigure* pFigure, UINT nFlags)
{
    CQvDrawView* pView = GetView();
    m_bPressed = FALSE;
    QvSetActiveDrawView(pView);
    m_nMode = kNone;
    const BOOL bAdding = (nFlags & MK_CONTROL) != 0;
    // Handles count only when exactly one object is selected; with several, a press on a handle
    // falls through to moving or the rubber band.
    CQvDrawObject* pSingle = pFigure->GetSelectionCount() == 1 ? pFigure->GetSelected(0) : nullptr;
    const int nHandle = pSingle ? pSingle->HitTest(s_ptPress, TRUE) : -1;
    CQvDrawObject* pUnder = pView->HitTest(s_ptPress);
    // Handles are 0 to 7. The body (8) and handles the object does not allow go on to the next
    // test.
    if (nHandle >= 0 && nHandle < 8 && pSingle->IsHandleAllowed(nHandle)) {
        m_nMode = kResizing;
        m_nHandle = nHandle;
        const POINT handle = pSingle->GetHandle(nHandle);
        // Keeps the handle from jumping to the mouse. With the handle at (100, 50) and the press
        // at (98, 53) the offset is (2, -3), so a mouse at (120, 60) puts the handle at (122, 57).
        m_handleOffset = SIZE{handle.x - s_ptPress.x, handle.y - s_ptPress.y};
        pFigure->BeginResize(pSingle);
    } else if (pUnder && (pUnder->GetFlags() & CQvDrawObject::kSelectable) && (pUnder->GetFlags() & CQvDrawObject::kMoveMask)) {
        m_nMode = kMoving;
        pFigure->BeginDrag(pUnder, bAdding);
        pUnder->SetCursorAt(s_ptPress);
    } else {
        m_nMode = kRubberBand;
        pFigure->BeginRubberBand(bAdding);
        // Draws the first band at the press point, for the move that started the drag to invert
        // away again.
        InvertBand(s_ptPress);
    }
    m_pDragFigure = pFigure;
}

void CSelectDrawTool::OnMouseMove(UINT nFlags, POINT point)
{
    CQvDrawView* pView = GetView();
    CQvFigure* pFigure = pView ? pView->GetCurrentFigure() : nullptr;
    if (pFigure) {
        if (m_bPressed)
            BeginDrag(pFigure, nFlags);
        // Ignores moves when another view has the drag or none has begun.
        if (QvGetActiveDrawView() == pView && m_pDragFigure) {
            CQvDrawObject* pCurrent = m_pDragFigure->GetCurrentDrawObject();
            switch (m_nMode) {
            case kRubberBand:
                // Removes the band of the previous move before the new one is drawn.
                InvertBand(s_ptLast);
                InvertBand(point);
                break;
            case kMoving:
                if (pCurrent) {
                    // Moves by the step since the last point only; EndDrag later gets the whole
                    // way from the press. A press at x 10 with moves to 14 and 19 gives steps of 4
                    // and 5, and a release at 19 gives 9.
                    m_pDragFigure->MoveSelection(pCurrent, SIZE{point.x - s_ptLast.x, point.y - s_ptLast.y});
                    pCurrent->SetCursorAt(point);
                }
                break;
            case kResizing:
                if (pCurrent) {
                    m_pDragFigure->ResizeObject(pCurrent, m_nHandle, POINT{point.x + m_handleOffset.cx, point.y + m_handleOffset.cy});
                    pCurrent->SetHandleCursor(m_nHandle);
                }
                break;
            default:
                break;
            }
        }
    }
    // Comes last, since the cases above need s_ptLast to be still the point of the previous move.
    CQvDrawTool::OnMouseMove(nFlags, point);
}

void CSelectDrawTool::OnLButtonUp(UINT nFlags, POINT point)
{
    // A release without a move in between cancels the armed drag, so a plain click only selects.
    m_bPressed = FALSE;
    CQvDrawView* pView = GetView();
    if (pView && QvGetActiveDrawView() == pView && m_pDragFigure) {
        CQvDrawObject* pCurrent = m_pDragFigure->GetCurrentDrawObject();
        switch (m_nMode) {
        case kRubberBand:
            // The band on the screen ends at s_ptLast, not at the release point, so that one is
            // erased and used for the selection.
            InvertBand(s_ptLast);
            m_pDragFigure->SelectInRect(Band(s_ptPress, s_ptLast));
            break;
        case kMoving:
            if (pCurrent)
                m_pDragFigure->EndDrag(pCurrent, SIZE{point.x - s_ptPress.x, point.y - s_ptPress.y});
            break;
        case kResizing:
            if (pCurrent)
                m_pDragFigure->EndResize(pCurrent, m_nHandle, POINT{point.x + m_handleOffset.cx, point.y + m_handleOffset.cy});
            break;
        default:
            break;
        }
    }
    // A null figure is what marks the end of the drag; m_nMode keeps its value until the next
    // BeginDrag.
    m_pDragFigure = nullptr;
    if (QvGetActiveDrawView() == pView)
        QvClearActiveDrawView();
    CQvDrawTool::OnLButtonUp(nFlags, point);
}

void CSelectDrawTool::OnLButtonDblClk(UINT nFlags, POINT point)
{
    CQvDrawView* pView = GetView();
    // Shift without Ctrl takes the object under the mouse out of the selection.
    if ((nFlags & MK_SHIFT) && !(nFlags & MK_CONTROL) && pView)
        if (CQvDrawObject* pHit = pView->HitTest(point))
            pHit->GetFigure()->DeselectObject(pHit);
    CQvDrawTool::OnLButtonDblClk(nFlags, point);
}

void CSelectDrawTool::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CQvDrawView* pView = GetView();
    if (nChar != VK_TAB || !pView) {
        CQvDrawTool::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    const bool bShift = GetKeyState(VK_SHIFT) < 0;
    // Tab with Ctrl or Alt is dropped here and does not reach the base class either.
    const bool bOthers = GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
    if (bOthers)
        return;
    if (bShift)
        pView->SelectPreviousObject();
    else
        pView->SelectNextObject();
}

// Only the current object can choose the cursor; without one the answer is FALSE.
BOOL CSelectDrawTool::OnSetCursor(POINT point)
{
    CQvDrawView* pView = GetView();
    CQvFigure* pFigure = pView ? pView->GetCurrentFigure() : nullptr;
    CQvDrawObject* pCurrent = pFigure ? pFigure->GetCurrentDrawObject() : nullptr;
    return pCurrent ? pCurrent->SetCursorAt(point) : FALSE;
}
