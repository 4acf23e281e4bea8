/*
 * Draws the members of a continuous beam end to end from x 0 and finds the member under a given
 * position. CreateSpreadInfos has to come first: it fetches the member list from the document's
 * run and binds the length column. Draw and the searches then add up the members' lengths anew on
 * each call, so a change in the data needs no more than a repaint. They skip entries of other
 * types in the same way, which keeps the drawn and the searched positions in step.
 */
#include "beamviews/figures/BjelkeFigure.h"

#include "beamviews/figures/BeamColours.h"
#include "beamviews/figures/DeviceModeScope.h"
#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "drawing/graphics/QvDrawObject.h"
#include "drawing/graphics/QvDrawView.h"
#include "framework/binding/QvFigDestination.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

#include <algorithm>
#include <limits>

IMPLEMENT_DYNAMIC(CBjelkeFigure, CQvFigure)

namespace {

// The members' boundaries: a dotted pen one pixel wide.
constexpr int kDotted = 2;
constexpr int kDottedWidth = 1;

} // namespace

// Only the widths and the x origin vary; heights and the y origin are constants of the class.
CBjelkeFigure::CBjelkeFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX)
{
    SetViewExtent(CQvSize{fViewWidth, kViewHeight});
    SetWorldExtent(CQvSize{fWorldWidth, kWorldHeight});
    SetOrigin(CQvPoint(fWorldOriginX, kWorldOriginY));
}

void CBjelkeFigure::Repaint()
{
    // A figure without a view window, as on a printout, has nothing to repaint.
    if (m_pView && m_pView->GetSafeHwnd())
        m_pView->Invalidate(FALSE);
}

void CBjelkeFigure::OnCellChanged(CQvDataCell*, CQvDataDestination*)
{
    Repaint();
}

void CBjelkeFigure::OnRowInserted(CQvRecordRow*)
{
    Repaint();
}

void CBjelkeFigure::OnRowsRemoved(CQvRecordRange*)
{
    Repaint();
}

// With lengths 4 and 6 the rectangles run from 0 to 4 and from 4 to 10, and boundaries stand at 0,
// 4 and 10.
void CBjelkeFigure::Draw(CQvDrawing* pDrawing)
{
    // Without members the base class still gets its turn to draw.
    if (!pDrawing || !m_pMembers || m_pMembers->GetCount() == 0) {
        CQvFigure::Draw(pDrawing);
        return;
    }
    {
        CDeviceModeScope device(pDrawing);
        CQvDrawingStateScope outline(pDrawing);
        outline.SolidBrush(BeamColour(colourSpan)).Pen(PS_SOLID, 0, BeamColour(colourSectionOutline));
        const float half = GetWorldExtent().cy / 2.0f;
        const auto boundary = [&](float x) {
            CQvDrawingStateScope dotted(pDrawing);
            dotted.Pen(kDotted, kDottedWidth, BeamColour(colourHelpLines));
            pDrawing->MoveTo(x, half);
            pDrawing->LineTo(x, -half);
        };
        // The members out of sight are not drawn: a long beam shows a few
        // of its spans at a time.
        const SShownRange shown = GetShownRange();
        float x = 0.0f;
        for (int i = 0; i < m_pMembers->GetCount(); ++i) {
            auto* pMember = dynamic_cast<CStavQvElem*>(m_pMembers->GetAt(i));
            // A skipped entry adds no length but still counts in i, so DrawMemberDiagram receives
            // the index in the list.
            if (!pMember)
                continue;
            const float length = pMember->GetLength();
            if (shown.Holds(x, x + length)) {
                boundary(x);
                const CQvRect rect(x, m_fBeamHeight / 2.0f, x + length, -m_fBeamHeight / 2.0f);
                pDrawing->Rectangle(rect.p1.x, rect.p1.y, rect.p2.x, rect.p2.y);
                DrawMemberDiagram(pDrawing, pMember, i, rect);
            }
            // Advances for members out of sight too; otherwise the following ones would move to
            // the left.
            x += length;
        }
        // The loop draws the left boundary of a member, so the right end of the beam is closed
        // here.
        boundary(x);
    }
    // The block above has ended, so its scopes are gone before the base class draws.
    CQvFigure::Draw(pDrawing);
}

CBjelkeFigure::SShownRange CBjelkeFigure::GetShownRange() const
{
    const CQvRect visible = m_pView ? m_pView->GetVisibleRect() : CQvRect();
    // With no view or an empty visible area the range is unbounded, so a printout gets the whole
    // beam.
    if (visible.p2.x <= visible.p1.x)
        return SShownRange{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    const CQvRect r = ViewToFigureRect(visible);
    // The conversion may swap the corners, so the ends are put in order.
    return SShownRange{std::min(r.p1.x, r.p2.x), std::max(r.p1.x, r.p2.x)};
}

void CBjelkeFigure::EnsureVisible(CQvDrawObject* pObject)
{
    if (!pObject || !m_pView)
        return;
    // The bounds are in device units; their centre is converted to the figure's units before
    // scrolling.
    const RECT& r = pObject->GetBounds();
    ScrollToPoint(DeviceToFigure(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}), 4);
}

void CBjelkeFigure::CreateSpreadInfos(CQmtDocument* pDocument)
{
    CBeamRunLink* pRun = pDocument ? CBeamRunLink::Of(pDocument->GetRootRecord()) : nullptr;
    // Set to null when no run is found, so that Draw does not go on using the members of an
    // earlier document.
    m_pMembers = pRun ? pRun->List(QVL_MEMBERS) : nullptr;
    if (!m_pMembers)
        return;
    auto* pInfo = new CQvSpreadInfo;
    pInfo->SetRootSource(&pRun->Record());
    pInfo->SetMainSource(m_pMembers);
    pInfo->SetColumn(kLengthColumn, CStavQvElem::fldLength);
    SetSpreadInfo(pInfo);
    pInfo->SetColumnDestination(kLengthColumn, new CQvFigDestination(this, kLengthColumn));
    // Comes last, when the members and the binding are in place.
    BuildObjects();
}

// For lengths 4 and 6, x 5 gives distance 1 and TRUE. Outside the beam the result is FALSE and the
// distance is signed: x -1 gives -1, before the start, and x 12 gives 2, past the end.
BOOL CBjelkeFigure::DeviceToBeamPosition(POINT point, float& rX, float& rDistance) const
{
    rX = DeviceToFigure(point).x;
    // Snapping comes before the search, so member and distance both belong to the snapped
    // position.
    if (m_pView && m_pView->IsSnapOn() && (m_pView->GetViewFlags() & CQvDrawView::kGridX))
        rX = m_pView->SnapToGrid(rX);
    float start = 0.0f;
    int nIndex = -1;
    if (FindMemberAt(rX, start, nIndex)) {
        rDistance = rX - start;
        return TRUE;
    }
    if (rX < 0.0f) {
        rDistance = rX;
        return FALSE;
    }
    // Reached only past the last member or with no members; in the latter case the length stays 0
    // and the distance equals rX.
    float length = 0.0f;
    for (int i = 0; m_pMembers && i < m_pMembers->GetCount(); ++i)
        if (auto* pMember = dynamic_cast<CStavQvElem*>(m_pMembers->GetAt(i)))
            length += pMember->GetLength();
    rDistance = rX - length;
    return FALSE;
}

// When nothing is found it returns null with index -1 and start 0. The caller gets no hint on
// which side x lies.
CStavQvElem* CBjelkeFigure::FindMemberAt(float x, float& rStart, int& rIndex) const
{
    rIndex = -1;
    rStart = 0.0f;
    if (x < 0.0f || !m_pMembers)
        return nullptr;
    float start = 0.0f;
    for (int i = 0; i < m_pMembers->GetCount(); ++i) {
        auto* pMember = dynamic_cast<CStavQvElem*>(m_pMembers->GetAt(i));
        if (!pMember)
            continue;
        const float end = start + pMember->GetLength();
        // A position on a joint belongs to the member on its left: with lengths 4 and 6, x 4 gives
        // index 0 and start 0, not index 1.
        if (x <= end) {
            rStart = start;
            rIndex = i;
            return pMember;
        }
        start = end;
    }
    return nullptr;
}
