/*
 * Paints a sketch from its tables: Draw sets up the world, DrawSketch paints the structure and
 * DrawParts lays the parts over it, with DrawFigure doing each single figure. Pens, brushes and
 * text colours are set through nested scopes, so a figure's own colours end with that figure and a
 * part's with that part.
 */
#include "beamviews/figures/SkisseTegneInfo.h"

#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "platform/core/StringTable.h"

#include <vector>

IMPLEMENT_DYNAMIC(CSkisseTegneInfo, CTegneInfo)

namespace {

// The pen of the outlines and of every figure that names no pen of its own.
constexpr int kThinPen = 0;

// Point n lies at coords[2n] and coords[2n + 1], so the third point, n = 2, reads 4 and 5. The
// shift applies only to figures marked as offset; n must stay below kMaxPoints.
CQvPoint Point(const SSkisseFigur& figure, int n, float x0, float y0)
{
    const float dx = figure.bOffset ? x0 : 0.0f;
    const float dy = figure.bOffset ? y0 : 0.0f;
    return CQvPoint(figure.coords[std::size_t(2 * n)] + dx, figure.coords[std::size_t(2 * n + 1)] + dy);
}

} // namespace

void CSkisseTegneInfo::Draw(CWnd*, CQvDrawing& rDrawing)
{
    const CQvSize world = GetWorldSize();
    rDrawing.BeginPicture(kPictureSize, kPictureSize, kPictureMargin, kPictureMargin, kWorldOffset, kWorldOffset,
                          world.cx, world.cy, kPictureFlags);
    DrawSketch(&rDrawing, 0.0f, 0.0f);
}

void CSkisseTegneInfo::DrawSketch(CQvDrawing* pDrawing, float x0, float y0)
{
    {
        CQvDrawingStateScope outline(pDrawing);
        // No brush is set here: a structure figure without a fill takes the one already in the
        // drawing.
        outline.Pen(PS_SOLID, kThinPen, BeamColour(colourSectionOutline));
        for (const SSkisseFigur& figure : GetStructure())
            DrawFigure(pDrawing, figure, x0, y0);
    }
    DrawParts(pDrawing, x0, y0);
}

void CSkisseTegneInfo::DrawParts(CQvDrawing* pDrawing, float x0, float y0)
{
    for (const SSkisseDel& part : GetParts()) {
        CQvDrawingStateScope state(pDrawing);
        // Set before the highlight, which has to replace this pen and text colour when the part
        // explains the focused input.
        state.Pen(PS_SOLID, kThinPen, BeamColour(part.nPen)).TextColor(BeamColour(part.nText));
        if (part.nFill != SSkisseFigur::kKeep)
            state.SolidBrush(BeamColour(part.nFill));
        // Each pair is tried in turn, so a part with several inputs is lit by a match on one of
        // them.
        for (const SSkisseFokus& focus : part.focus)
            HighlightPart(pDrawing, focus.nControl, focus.nHelp, 1);
        for (const SSkisseFigur& figure : part.figures)
            DrawFigure(pDrawing, figure, x0, y0);
        // The highlight's pen and text colour go before the part's state.
        HighlightPart(pDrawing, -1, -1, 0);
    }
}

void CSkisseTegneInfo::DrawFigure(CQvDrawing* pDrawing, const SSkisseFigur& figure, float x0, float y0)
{
    CQvDrawingStateScope own(pDrawing);
    // The style counts only together with a pen colour. A figure with its own pen also replaces
    // the highlight's pen, and so stays thin when its part is lit.
    if (figure.nPen != SSkisseFigur::kKeep)
        own.Pen(figure.nStyle == SSkisseFigur::kKeep ? int(PS_SOLID) : figure.nStyle, kThinPen,
                BeamColour(figure.nPen));
    if (figure.nFill != SSkisseFigur::kKeep)
        own.SolidBrush(BeamColour(figure.nFill));
    const CQvPoint p0 = Point(figure, 0, x0, y0);
    // With a single point both ends coincide, instead of the second falling on the zeroes of the
    // unused coordinates.
    const CQvPoint p1 = figure.nPoints > 1 ? Point(figure, 1, x0, y0) : p0;
    switch (figure.kind) {
    case SSkisseFigur::line:
        pDrawing->MoveTo(p0.x, p0.y);
        pDrawing->LineTo(p1.x, p1.y);
        break;
    case SSkisseFigur::rectangle:
        pDrawing->Rectangle(p0.x, p0.y, p1.x, p1.y);
        break;
    case SSkisseFigur::ellipse:
        pDrawing->Ellipse(p0.x, p0.y, p1.x, p1.y);
        break;
    case SSkisseFigur::polygon: {
        std::vector<CQvPoint> points;
        for (int n = 0; n < figure.nPoints; ++n)
            points.push_back(Point(figure, n, x0, y0));
        pDrawing->Polygon(points.data(), int(points.size()));
        break;
    }
    case SSkisseFigur::arrow:
        pDrawing->DrawArrow(p0.x, p0.y, p1.x, p1.y, 0);
        break;
    case SSkisseFigur::mark: {
        // The third and fourth points are the arrow tips, so a mark needs all eight coordinates.
        const CQvPoint a = Point(figure, 2, x0, y0);
        const CQvPoint b = Point(figure, 3, x0, y0);
        pDrawing->MoveTo(p0.x, p0.y);
        pDrawing->LineTo(p1.x, p1.y);
        pDrawing->DrawArrow(p0.x, p0.y, a.x, a.y, 0);
        pDrawing->DrawArrow(p1.x, p1.y, b.x, b.y, 0);
        break;
    }
    case SSkisseFigur::dimension: {
        // The label has no number in it: the text alone is shown.
        const CString text = AfxLoadString(figure.nText);
        pDrawing->DrawDimension(p0.x, p0.y, p1.x, p1.y, 0.0f, text, kDimensionFlags);
        break;
    }
    }
}
