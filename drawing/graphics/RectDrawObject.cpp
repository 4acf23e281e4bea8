/*
 * Draws a rectangle kept as two corners in figure coordinates and moves it by world or device
 * amounts. A draw on the view also measures the device bounds that the next draw uses to skip
 * rectangles outside the paint area.
 */
#include "drawing/graphics/RectDrawObject.h"

#include "drawing/QvDrawing.h"
#include "drawing/graphics/QvFigure.h"

IMPLEMENT_DYNAMIC(CRectDrawObject, CQvDrawObject)

void CRectDrawObject::Draw(CQvDrawing* pDrawing)
{
    CQvFigure* pFigure = GetFigure();
    const bool bOnView = pDrawing->HasDC() && GetView();
    if (bOnView && pFigure->IsOutsidePaint(m_rcBounds))
        return;
    // Measuring restarts here so that the bounds cover this rectangle alone. Drawings off the view
    // leave m_rcBounds as it was.
    if (bOnView)
        pDrawing->ResetBounds();
    pDrawing->Rectangle(m_rect.p1.x, m_rect.p1.y, m_rect.p2.x, m_rect.p2.y);
    if (bOnView)
        m_rcBounds = Normalized(pDrawing->GetBounds());
}

void CRectDrawObject::OffsetWorld(const CQvSize& size)
{
    MoveFirstCorner(size);
    MoveSecondCorner(size);
}

void CRectDrawObject::Offset(SIZE offset)
{
    CQvFigure* pFigure = GetFigure();
    if (!pFigure)
        return;
    // Each corner is shifted in device units and converted back, so the offset keeps its meaning
    // at any scale of the figure.
    for (CQvPoint* pCorner : {&m_rect.p1, &m_rect.p2}) {
        POINT p = pFigure->FigureToDevice(*pCorner);
        p.x += offset.cx;
        p.y += offset.cy;
        *pCorner = pFigure->DeviceToFigure(p);
    }
}

void CRectDrawObject::MoveFirstCorner(const CQvSize& size)
{
    m_rect.p1.x += size.cx;
    m_rect.p1.y += size.cy;
}

void CRectDrawObject::MoveSecondCorner(const CQvSize& size)
{
    m_rect.p2.x += size.cx;
    m_rect.p2.y += size.cy;
}

CQvDrawObject* CRectDrawObject::CreateEmpty() const
{
    return new CRectDrawObject(m_dwFlags, m_dwSnapFlags, m_rect, m_nKey);
}
