/*
 * Draws trapezoidal loads with the mouse through a small state machine. A press either retypes the
 * load under it and stays idle, or arms the tool; the first real move places a load and fixes the
 * direction, and later moves stretch that row. The release places a load if nothing was dragged,
 * else it stretches once more with snapped ends. The state and the row number carry over between
 * the three handlers, so both are reset at the end.
 */
#include "beamviews/editor/TrapLoadDrawTool.h"

#include "beamviews/editor/LoadFigure.h"
#include "drawing/graphics/QvDrawView.h"
#include "statics/model/loads/EnkLastQvRec.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTrapLoadDrawTool, CLoadDrawTool)

namespace {

constexpr float kMinimumWithoutSnap = 50.0f;
// A move of at most one device unit is no drag.
constexpr int kDragThreshold = 1;

} // namespace

CTrapLoadDrawTool::CTrapLoadDrawTool() : CLoadDrawTool(CEnkLastQvRec::kindTrapezoid) {}

float CTrapLoadDrawTool::GetMinimumLength() const
{
    CQvDrawView* pView = GetView();
    return pView && pView->IsSnapOn() ? pView->GetGridStep() : kMinimumWithoutSnap;
}

void CTrapLoadDrawTool::OnLButtonDown(UINT nFlags, POINT point)
{
    // Idle comes first so that, after either early return, the following moves and release are
    // ignored.
    m_nState = stateIdle;
    CLoadFigure* pFigure = GetLoadFigure();
    if (!pFigure)
        return;
    if (RetypeLoadAt(pFigure, point))
        return;
    CQvDrawTool::OnLButtonDown(nFlags, point);
    m_nState = statePressed;
}

void CTrapLoadDrawTool::Stretch(CLoadFigure* pFigure, float ax, float bx)
{
    // PlaceLoad added no row at the start of this drag, so there is nothing to stretch.
    if (m_nRow < 0)
        return;
    const float m = GetMinimumLength();
    // Rightwards only the extent changes: a press at 1000 and a mouse at 1030 give 50 with snap
    // off, not 30.
    if (m_nState == stateRight) {
        pFigure->PutLoadExtent(m_nRow, std::max(bx - ax, m));
        return;
    }
    // Leftwards the start follows the mouse, held on the beam, and the end
    // stays at the press point.
    const float start = std::clamp(bx, 0.0f, pFigure->GetBeamEnd());
    // With the press at 3000, a mouse at 2200 gives start 2200 and extent 800; a mouse at -400 is
    // held at 0 and gives 3000.
    const float w = ax - start;
    if (w >= m) {
        float distance = 0.0f;
        const int nMember = pFigure->FindMemberAt(start, distance);
        if (nMember >= 0) {
            // The start may have crossed into another member, so the member and the distance found
            // with it are written together.
            pFigure->PutLoadMember(m_nRow, nMember);
            pFigure->PutLoadX1(m_nRow, distance);
        }
        pFigure->PutLoadExtent(m_nRow, w);
    } else {
        pFigure->PutLoadExtent(m_nRow, m);
    }
}

void CTrapLoadDrawTool::OnMouseMove(UINT nFlags, POINT point)
{
    if (m_nState == stateIdle)
        return;
    CQvDrawView* pView = GetView();
    if (CLoadFigure* pFigure = GetLoadFigure()) {
        const POINT press = GetPressPoint();
        const float ax = pFigure->DeviceToFigure(press).x;
        const float bx = pFigure->DeviceToFigure(point).x;
        // With a press at 100, 99 to 101 is still a click, while 98 or 102 starts a drag. The
        // direction is chosen here once and stays, even if the mouse later crosses the press
        // point.
        if (m_nState == statePressed && (point.x < press.x - kDragThreshold || point.x > press.x + kDragThreshold)) {
            m_nState = point.x < press.x ? stateLeft : stateRight;
            QvSetActiveDrawView(pView);
            const int nBefore = pFigure->GetLoadCount();
            pFigure->PlaceLoad(m_nType, ax, bx);
            // The new load is taken to be the last row, and only if the count grew.
            m_nRow = pFigure->GetLoadCount() > nBefore ? pFigure->GetLoadCount() - 1 : -1;
        }
        if (m_nState != statePressed && QvGetActiveDrawView() == pView)
            Stretch(pFigure, ax, bx);
    }
    CQvDrawTool::OnMouseMove(nFlags, point);
}

void CTrapLoadDrawTool::OnLButtonUp(UINT nFlags, POINT point)
{
    if (m_nState == stateIdle)
        return;
    CQvDrawView* pView = GetView();
    if (CLoadFigure* pFigure = GetLoadFigure()) {
        const float ax = pFigure->DeviceToFigure(GetPressPoint()).x;
        const float bx = pFigure->DeviceToFigure(point).x;
        if (m_nState == statePressed) {
            pFigure->PlaceLoad(m_nType, ax, bx);
        } else if (QvGetActiveDrawView() == pView) {
            // Snapping is applied only here; during the drag the load follows the raw mouse
            // position.
            Stretch(pFigure, pFigure->SnapX(ax), pFigure->SnapX(bx));
            QvClearActiveDrawView();
        }
    }
    CQvDrawTool::OnLButtonUp(nFlags, point);
    m_nState = stateIdle;
    m_nRow = -1;
}
