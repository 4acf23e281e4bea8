/*
 * Draws one segment of the span: its body with number and hinge, then the section symbol, then the
 * dimension line. The ends are not stored here but read from the rectangle of the one draw object
 * made in the constructor, so a changed rectangle shows in the next drawing. Row number, section
 * name and symbol scale come from the figure the object belongs to; the section symbol is left out
 * without one.
 */
#include "beamviews/editor/AvsnittFigObj.h"

#include "beamviews/editor/AvsnittDrawObject.h"
#include "beamviews/editor/AvsnittFigure.h"
#include "beamviews/editor/SectionSymbol.h"
#include "beamviews/editor/SpanFigureLayout.h"
#include "beamviews/figures/BeamColours.h"
#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "platform/core/String.h"
#include "platform/gfx/GdiDefs.h"

IMPLEMENT_DYNAMIC(CAvsnittFigObj, CQvFigureObject)

CAvsnittFigObj::~CAvsnittFigObj() = default;

namespace {

// The hinge circle at the segment's end, as wide as the beam is deep on
// the screen.
constexpr float kHingeWidth = 150.0f;

} // namespace

CAvsnittFigObj::CAvsnittFigObj(float x1, float fLength, int nSectionType, int nHinge, int nPlace)
    : m_nSectionType(nSectionType), m_nHinge(nHinge)
{
    // This becomes draw object 0, which GetBody looks up. In y it runs from 0 to -150.
    AddDrawObject(new CAvsnittDrawObject(CQvRect(x1, 0.0f, x1 + fLength, -kHingeWidth), nPlace));
}

CAvsnittDrawObject* CAvsnittFigObj::GetBody() const
{
    // The cast is unchecked and relies on draw object 0 being the one added by the constructor.
    return static_cast<CAvsnittDrawObject*>(FindDrawObject(0));
}

float CAvsnittFigObj::GetStartX() const
{
    return GetBody()->GetRect().p1.x;
}

float CAvsnittFigObj::GetEndX() const
{
    return GetBody()->GetRect().p2.x;
}

CAvsnittFigure* CAvsnittFigObj::GetSegmentFigure() const
{
    return dynamic_cast<CAvsnittFigure*>(GetFigure());
}

void CAvsnittFigObj::Draw(CQvDrawing* pDrawing)
{
    DrawBody(pDrawing);
    DrawSectionSymbol(pDrawing);
    DrawSegmentDimension(pDrawing);
}

void CAvsnittFigObj::DrawBody(CQvDrawing* pDrawing)
{
    const float x1 = GetStartX(), x2 = GetEndX();
    CAvsnittFigure* pFigure = GetSegmentFigure();
    {
        CQvDrawingStateScope brush(pDrawing);
        brush.SolidBrush(BeamColour(colourSpan));
        if (pFigure)
            pFigure->ExtendWorldRect(x1, x2, 0.0f, 0.0f, TRUE);
        GetBody()->Draw(pDrawing);
    }
    CString label;
    // Rows count from 0 and labels from 1, so row 2 shows "(3)". Without a figure the label is
    // "(1)".
    label.Format("(%d)", (pFigure ? pFigure->GetSegmentIndex(this) : 0) + 1);
    {
        CQvDrawingStateScope text(pDrawing);
        text.TextColor(BeamColour(colourOtherText)).TextAlign(kSpanLabelAlign).BkMode(TRANSPARENT);
        pDrawing->TextOut((x1 + x2) / 2, 0.0f, label);
    }
    // A nonzero hinge value draws the circle, with its right edge at the segment's end. The scale
    // changes only its width in figure units: with s = 2 it reaches from x2 - 300 to x2, still 150
    // in height.
    if (m_nHinge) {
        const float s = pFigure ? pFigure->GetSymbolScale() : 1.0f;
        pDrawing->Ellipse(x2 - kHingeWidth * s, 0.0f, x2, -kHingeWidth);
    }
}

void CAvsnittFigObj::DrawSectionSymbol(CQvDrawing* pDrawing)
{
    CAvsnittFigure* pFigure = GetSegmentFigure();
    if (!pFigure)
        return;
    const float s = pFigure->GetSymbolScale();
    const int nRow = pFigure->GetSegmentIndex(this);
    // The symbol lies left of the segment's middle, by an offset that is scaled like the symbol
    // itself.
    const float c = (GetStartX() + GetEndX()) / 2 - kSpanSymbolOffset * s;
    CQvDrawingStateScope brush(pDrawing);
    brush.SolidBrush(BeamColour(colourSpan));
    const float textOffset = DrawSectionShape(pDrawing, m_nSectionType, c, s);
    // A negative offset hands the symbol over to the figure, which draws it for the row, and no
    // name is written here.
    if (textOffset < 0.0f) {
        pFigure->DrawSegmentSymbol(nRow, pDrawing, -kSpanSymbolOffset * s, kSectionSymbolY);
        return;
    }
    CString name;
    // The name is written only if the figure has one for this row, to the right of the symbol by
    // the offset returned.
    if (pFigure->GetSegmentName(nRow, name))
        DrawSectionName(pDrawing, c + textOffset, name);
}

void CAvsnittFigObj::DrawSegmentDimension(CQvDrawing* pDrawing)
{
    const float x1 = GetStartX(), x2 = GetEndX();
    CQvDrawingStateScope lines(pDrawing);
    // A GDI pen of width 0 is one pixel wide at every scale.
    lines.Pen(PS_SOLID, 0, BeamColour(colourDimensionLines)).TextColor(BeamColour(colourDimensionText));
    // The text is the segment's length without decimals: 2499.6 shows as 2500.
    pDrawing->DrawDimension(x1, kDimensionY, x2, kDimensionY, x2 - x1, "%.0f", kSpanDimensionFlags);
}
