/*
 * Draws a span of the beam as a body with its number, a cross-section symbol and its dimension
 * lines. The body rectangle is the only store of the span's place: start, end, symbol and
 * dimension are all worked out from it. Index, section type and symbol scale are asked of the
 * owning CBeamFigure while drawing.
 */
#include "beamviews/editor/BeamFigObj.h"

#include "beamviews/editor/BeamDrawObject.h"
#include "beamviews/editor/BeamFigure.h"
#include "beamviews/editor/SectionSymbol.h"
#include "beamviews/editor/SpanFigureLayout.h"
#include "beamviews/editor/SupportFigObj.h"
#include "beamviews/figures/BeamColours.h"
#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "platform/core/String.h"
#include "platform/gfx/GdiDefs.h"

IMPLEMENT_DYNAMIC(CBeamFigObj, CQvFigureObject)

CBeamFigObj::~CBeamFigObj() = default;

CBeamFigObj::CBeamFigObj(float x, float fLength)
{
    // The body must be the first draw object, since GetBody takes number 0 and casts it unchecked.
    // x 3000 and length 4000 give a rectangle from 3000 to 7000.
    AddDrawObject(new CBeamDrawObject(CQvRect(x, 0.0f, x + fLength, -CBeamOgAvsnFigure::kBeamDepth)));
}

CBeamDrawObject* CBeamFigObj::GetBody() const
{
    return static_cast<CBeamDrawObject*>(FindDrawObject(0));
}

float CBeamFigObj::GetStartX() const
{
    return GetBody()->GetRect().p1.x;
}

float CBeamFigObj::GetEndX() const
{
    return GetBody()->GetRect().p2.x;
}

CBeamFigure* CBeamFigObj::GetBeamFigure() const
{
    return dynamic_cast<CBeamFigure*>(GetFigure());
}

void CBeamFigObj::MoveBy(const CQvSize& offset, int nEnd)
{
    GetBody()->OffsetWorld(offset);
    // End 1 takes the start support along and any other value the end support; the opposite one
    // stays. A support that is not set is skipped.
    if (CSupportFigObj* pSupport = nEnd == 1 ? m_pStart : m_pEnd)
        pSupport->OffsetWorld(offset);
}

void CBeamFigObj::Draw(CQvDrawing* pDrawing)
{
    DrawBody(pDrawing);
    DrawSectionSymbol(pDrawing);
    DrawSpanDimension(pDrawing);
}

void CBeamFigObj::DrawBody(CQvDrawing* pDrawing)
{
    const float x1 = GetStartX(), x2 = GetEndX();
    {
        // The brush has a scope of its own, so it is given back before the label is drawn.
        CQvDrawingStateScope brush(pDrawing);
        brush.SolidBrush(BeamColour(colourSpan));
        if (CQvFigure* pFigure = GetFigure())
            pFigure->ExtendWorldRect(x1, x2, 0.0f, 0.0f, TRUE);
        GetBody()->Draw(pDrawing);
    }
    CBeamFigure* pFigure = GetBeamFigure();
    CString label;
    // Indices count from 0 and labels from 1, so span 0 reads "(1)".
    label.Format("(%d)", (pFigure ? pFigure->GetSpanIndex(this) : 0) + 1);
    CQvDrawingStateScope text(pDrawing);
    text.TextColor(BeamColour(colourOtherText)).TextAlign(kSpanLabelAlign).BkMode(TRANSPARENT);
    pDrawing->TextOut((x1 + x2) / 2, 0.0f, label);
}

void CBeamFigObj::DrawSectionSymbol(CQvDrawing* pDrawing)
{
    CBeamFigure* pFigure = GetBeamFigure();
    if (!pFigure)
        return;
    const float s = pFigure->GetSymbolScale();
    const int nSpan = pFigure->GetSpanIndex(this);
    const float c = (GetStartX() + GetEndX()) / 2 - kSpanSymbolOffset * s;
    CQvDrawingStateScope brush(pDrawing);
    brush.SolidBrush(BeamColour(colourSpan));
    const float textOffset = DrawSectionShape(pDrawing, pFigure->GetSectionType(nSpan), c, s);
    // A negative offset is a signal, not a distance: the figure then draws the symbols itself,
    // from the span's start, and no name is written.
    if (textOffset < 0.0f) {
        pFigure->DrawSectionSymbols(nSpan, pDrawing, GetStartX() - kSpanSymbolOffset * s, kSectionSymbolY);
        return;
    }
    CString name;
    if (pFigure->GetSectionName(nSpan, name))
        DrawSectionName(pDrawing, c + textOffset, name);
}

void CBeamFigObj::DrawSpanDimension(CQvDrawing* pDrawing)
{
    const float x1 = GetStartX(), x2 = GetEndX();
    CQvDrawingStateScope lines(pDrawing);
    lines.Pen(PS_SOLID, 0, BeamColour(colourDimensionLines)).TextColor(BeamColour(colourDimensionText));
    // The length is shown without decimals, so 4999.6 reads 5000.
    pDrawing->DrawDimension(x1, kDimensionY, x2, kDimensionY, x2 - x1, "%.0f", kSpanDimensionFlags);
    GetBody()->DrawSegmentDimensions(pDrawing, kSegmentDimensionY);
}
