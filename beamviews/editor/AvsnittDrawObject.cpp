/*
 * Turns drags of a segment's rectangle into new start and end positions, written through the
 * segment figure. The segment's place decides which handles it offers. OnMoved shifts both ends
 * and OnResized one of them; both start from the current rectangle, snap the new position and drop
 * a step that would leave the span. The row is looked up from the figure object at each step, so
 * no row number is kept here.
 */
#include "beamviews/editor/AvsnittDrawObject.h"

#include "beamviews/editor/AvsnittFigObj.h"
#include "beamviews/editor/AvsnittFigure.h"
#include "beamviews/segments/StavAvsVariabInfo.h"
#include "drawing/graphics/QvDrawView.h"

IMPLEMENT_DYNAMIC(CAvsnittDrawObject, CRectDrawObject)

namespace {

// Handles by the segment's place: the right middle moves the end, the
// left middle the start; a middle segment moves sideways as a whole.
DWORD FlagsOf(int nPlace)
{
    constexpr DWORD kRightMiddle = 0x08, kLeftMiddle = 0x80;
    constexpr DWORD kBase = CQvDrawObject::kSelectable | CQvDrawObject::kMoveAtOnce;
    switch (nPlace) {
    case CAvsnittFigObj::placeFirst: return kBase | kRightMiddle;
    case CAvsnittFigObj::placeMiddle:
        return kBase | kRightMiddle | kLeftMiddle | CQvDrawObject::kMoveLeft | CQvDrawObject::kMoveRight;
    case CAvsnittFigObj::placeLast: return kBase | kLeftMiddle;
    // A place outside the three can be selected but has no handles.
    default: return kBase;
    }
}

} // namespace

CAvsnittDrawObject::CAvsnittDrawObject(const CQvRect& rect, int nPlace)
    : CRectDrawObject(FlagsOf(nPlace), 0, rect, 0), m_nPlace(nPlace)
{
}

// The copy keeps the place as well as the rectangle, and with it the same handles.
CQvDrawObject* CAvsnittDrawObject::CreateEmpty() const
{
    return new CAvsnittDrawObject(m_rect, m_nPlace);
}

CAvsnittFigObj* CAvsnittDrawObject::GetSegment() const
{
    return dynamic_cast<CAvsnittFigObj*>(GetFigureObject());
}

CAvsnittFigure* CAvsnittDrawObject::GetSegmentFigure() const
{
    return dynamic_cast<CAvsnittFigure*>(GetFigure());
}

CQvRecord* CAvsnittDrawObject::GetSourceRecord() const
{
    CAvsnittFigure* pFigure = GetSegmentFigure();
    if (!pFigure || !pFigure->GetSegmentInfo())
        return nullptr;
    // The start column serves only to reach the row's record.
    return pFigure->GetSegmentInfo()->GetRecordAt(CStavAvsVariabInfo::colStart, pFigure->GetSegmentIndex(GetSegment()));
}

void CAvsnittDrawObject::OnMoved(const CQvSize& size)
{
    CAvsnittFigure* pFigure = GetSegmentFigure();
    if (!pFigure)
        return;
    const int nRow = pFigure->GetSegmentIndex(GetSegment());
    const float x1 = m_rect.p1.x, x2 = m_rect.p2.x;
    // Only the start is snapped, and the end follows by the same distance, which keeps the length.
    // With x1 = 1000 and x2 = 3000, a start snapped to 1100 puts the end at 3100.
    const float moved = pFigure->SnapX(x1 + size.cx);
    // A step past either end of the span is dropped, not clamped, so the segment stays at its last
    // valid position.
    if (moved == x1 || moved < 0.0f || x2 + (moved - x1) > pFigure->GetMemberLength())
        return;
    CQvDrawView::CUpdateScope update(pFigure->GetView());
    pFigure->PutSegmentStart(nRow, moved);
    pFigure->PutSegmentEnd(nRow, x2 + (moved - x1));
}

void CAvsnittDrawObject::OnResized(const CQvSize& topLeft, const CQvSize& bottomRight)
{
    CAvsnittFigure* pFigure = GetSegmentFigure();
    if (!pFigure)
        return;
    const int nRow = pFigure->GetSegmentIndex(GetSegment());
    const float x1 = m_rect.p1.x, x2 = m_rect.p2.x;
    CQvDrawView::CUpdateScope update(pFigure->GetView());
    // The start takes precedence: if both corners have moved in x, only the start is written.
    if (topLeft.cx != 0.0f) {
        const float start = pFigure->SnapX(x1 + topLeft.cx);
        // The start may reach 0 but not x2, so the segment cannot shrink to nothing or turn over.
        if (start != x1 && 0.0f <= start && start < x2)
            pFigure->PutSegmentStart(nRow, start);
    } else if (bottomRight.cx != 0.0f) {
        const float end = pFigure->SnapX(x2 + bottomRight.cx);
        // The mirrored rule: beyond x1, and at most at the span's end.
        if (end != x2 && x1 < end && end <= pFigure->GetMemberLength())
            pFigure->PutSegmentEnd(nRow, end);
    }
}
