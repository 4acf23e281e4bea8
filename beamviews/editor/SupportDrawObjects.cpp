/*
 * Draws the shape of each support kind from its anchor, width and height, with y growing upwards
 * and the anchor on the beam's underside. Most shapes hang below the anchor; the side support and
 * the upper column stand above it and clear the beam's depth where a span adjoins. Filled shapes
 * rely on the brush that CSupportDrawObject::Draw has set. The three column classes share two
 * helpers, whose bBoth argument fits the halves to each other when both are drawn.
 */
#include "beamviews/editor/SupportDrawObjects.h"

#include "beamviews/editor/BeamOgAvsnFigure.h"
#include "beamviews/editor/SupportFigObj.h"
#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "platform/gfx/GdiDefs.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CNoSupportDrawObject, CSupportDrawObject)
IMPLEMENT_DYNAMIC(CSimpleSupportDrawObject, CSupportDrawObject)
IMPLEMENT_DYNAMIC(CRollerSupportDrawObject, CSupportDrawObject)
IMPLEMENT_DYNAMIC(CSideSupportDrawObject, CSupportDrawObject)
IMPLEMENT_DYNAMIC(CUserSupportDrawObject, CSupportDrawObject)
IMPLEMENT_DYNAMIC(CFixedSupportDrawObject, CSupportDrawObject)
IMPLEMENT_DYNAMIC(CColumnSupportDrawObject, CSupportDrawObject)
IMPLEMENT_DYNAMIC(CColumnUSupportDrawObject, CColumnSupportDrawObject)
IMPLEMENT_DYNAMIC(CColumnOSupportDrawObject, CColumnSupportDrawObject)
IMPLEMENT_DYNAMIC(CColumnOUSupportDrawObject, CColumnSupportDrawObject)

namespace {

// A roller's wheel: 0.4 of the symbol wide.
constexpr float kWheel = 0.4f;
// The roller's triangle takes two thirds of the height, a wheel the rest.
constexpr float kWheelHeight = 0.26666668f;
// How far a column half reaches past the node where the beam is.
constexpr float kColumnStep = 75.0f;

} // namespace

void CNoSupportDrawObject::DrawShape(CQvDrawing* pDrawing)
{
    const float x = m_anchor.x, y = m_anchor.y, w = m_size.cx, h = m_size.cy;
    CQvDrawingStateScope pen(pDrawing);
    // The null pen leaves no mark, yet the four corners still pass through the drawing, as the
    // free end has an area to click but nothing to see.
    pen.Pen(PS_NULL, 0, RGB(255, 255, 255));
    const CQvPoint points[] = {{x - w / 2, y}, {x + w / 2, y}, {x + w / 2, y - h}, {x - w / 2, y - h}};
    pDrawing->Polyline(points, 4);
}

void CSimpleSupportDrawObject::DrawShape(CQvDrawing* pDrawing)
{
    const float x = m_anchor.x, y = m_anchor.y, w = m_size.cx, h = m_size.cy;
    FillPolygon(pDrawing, {{x, y}, {x + w / 2, y - h}, {x - w / 2, y - h}});
}

void CRollerSupportDrawObject::DrawShape(CQvDrawing* pDrawing)
{
    const float x = m_anchor.x, y = m_anchor.y, w = m_size.cx, h = m_size.cy;
    // At scale 1, with 200 by 300, the triangle ends 200 below the anchor and each wheel is 80 by
    // 80, thus round. Other scales change the width alone and make the wheels ellipses.
    const float base = y - 2 * h / 3;
    FillPolygon(pDrawing, {{x, y}, {x + w / 2, base}, {x - w / 2, base}});
    pDrawing->Ellipse(x - w / 2, base, x - w / 2 + kWheel * w, base - kWheelHeight * h);
    pDrawing->Ellipse(x + w / 2 - kWheel * w, base, x + w / 2, base - kWheelHeight * h);
}

void CSideSupportDrawObject::DrawShape(CQvDrawing* pDrawing)
{
    const float x = m_anchor.x, y = m_anchor.y, w = m_size.cx, h = m_size.cy;
    // Above the beam's top when there is a beam, on the node otherwise.
    const float a = HasLeftSpan() || HasRightSpan() ? CBeamOgAvsnFigure::kBeamDepth : 0.0f;
    // With 200 by 400 the tip lies 120 above a, the base 320 and the wheels' tops 400; the line
    // drawn last bridges the 120 down to the beam.
    FillPolygon(pDrawing, {{x, y + a + 0.3f * h}, {x + w / 2, y + a + 0.8f * h}, {x - w / 2, y + a + 0.8f * h}});
    pDrawing->Ellipse(x - w / 2, y + a + h, x - w / 2 + kWheel * w, y + a + 0.8f * h);
    pDrawing->Ellipse(x + w / 2 - kWheel * w, y + a + h, x + w / 2, y + a + 0.8f * h);
    pDrawing->MoveTo(x, y + a + 0.3f * h);
    pDrawing->LineTo(x, y + a);
}

void CUserSupportDrawObject::DrawShape(CQvDrawing* pDrawing)
{
    const float x = m_anchor.x, y = m_anchor.y, w = m_size.cx, h = m_size.cy;
    pDrawing->Ellipse(x - w / 2, y, x + w / 2, y - h);
    // The arc's box is the circle's moved up by a fifth of the height, while its end points stay
    // level with the circle's middle.
    pDrawing->Arc(x - w / 2, y + 0.2f * h, x + w / 2, y - 0.8f * h, x - w / 2, y - h / 2, x + w / 2, y - h / 2);
    pDrawing->MoveTo(x - 0.2f * w, y - 0.2f * h);
    pDrawing->LineTo(x - 0.2f * w, y - 0.4f * h);
    pDrawing->MoveTo(x + 0.2f * w, y - 0.2f * h);
    pDrawing->LineTo(x + 0.2f * w, y - 0.4f * h);
}

void CFixedSupportDrawObject::DrawShape(CQvDrawing* pDrawing)
{
    const float x = m_anchor.x, y = m_anchor.y, w = m_size.cx, h = m_size.cy;
    CSupportFigObj* pSupport = GetSupport();
    CBeamOgAvsnFigure* pFigure = pSupport ? pSupport->GetBeamFigure() : nullptr;
    const bool bFirst = pFigure && pFigure->IsFirstObject(pSupport);
    // Without a figure bFirst is false, so the hatch falls to the right.
    const float xh = bFirst ? x - w : x + w;
    const float total = CBeamOgAvsnFigure::kBeamDepth + 2 * h;
    // The wall runs from h below the beam's underside to h above its top.
    const float top = y - h + total;
    const float step = total / 6;
    pDrawing->MoveTo(x, y - h);
    pDrawing->LineTo(x, top);
    for (int k = 1; k <= 5; ++k) {
        // Each hatch line drops one step from the wall outwards. If total were 600, the step would
        // be 100 and the first line would go from 50 below the top at the wall to 150 below it
        // outside; the fifth ends at 550, still within the wall's length.
        pDrawing->MoveTo(xh, top - (float(k) + 0.5f) * step);
        pDrawing->LineTo(x, top - (float(k) - 0.5f) * step);
    }
}

void CColumnSupportDrawObject::DrawLowerColumn(CQvDrawing* pDrawing, BOOL bBoth)
{
    const float x = m_anchor.x, y = m_anchor.y, w = m_size.cx, h = m_size.cy;
    // a lifts the top of the right half, b that of the left. The left span is tested first, so b
    // is used only when the right span is the sole neighbour; with no span, or without bBoth, the
    // top is flat at the node.
    float a = 0.0f, b = 0.0f;
    if (bBoth) {
        if (HasLeftSpan())
            a = kColumnStep;
        else if (HasRightSpan())
            b = kColumnStep;
    }
    FillPolygon(pDrawing, {{x, y}, {x, y + a}, {x + w / 2, y + a}, {x + w / 2, y - h}, {x - w / 2, y - h},
                           {x - w / 2, y + b}, {x, y + b}});
}

void CColumnSupportDrawObject::DrawUpperColumn(CQvDrawing* pDrawing, BOOL bBoth)
{
    const float x = m_anchor.x, y = m_anchor.y, w = m_size.cx, h = m_size.cy;
    const float depth = CBeamOgAvsnFigure::kBeamDepth;
    // cL and cR are the heights at which the left and right halves start. A side without a span
    // takes the other side's height, or half of it with bBoth: with only a left span and a depth
    // of 200, cL is 200 and cR 100. Without spans both stay 0 and the column starts at the node.
    float cL = HasLeftSpan() ? depth : 0.0f;
    float cR = HasRightSpan() ? depth : 0.0f;
    if (!HasLeftSpan())
        cL = bBoth ? cR / 2 : cR;
    if (!HasRightSpan())
        cR = bBoth ? cL / 2 : cL;
    // Measured from the higher start, so that even the shorter half is h high.
    const float top = y + h + std::max(cL, cR);
    FillPolygon(pDrawing, {{x, y + cR}, {x + w / 2, y + cR}, {x + w / 2, top}, {x - w / 2, top}, {x - w / 2, y + cL},
                           {x, y + cL}});
}

void CColumnUSupportDrawObject::DrawShape(CQvDrawing* pDrawing)
{
    DrawLowerColumn(pDrawing, FALSE);
}

void CColumnOSupportDrawObject::DrawShape(CQvDrawing* pDrawing)
{
    DrawUpperColumn(pDrawing, FALSE);
}

void CColumnOUSupportDrawObject::DrawShape(CQvDrawing* pDrawing)
{
    DrawLowerColumn(pDrawing, TRUE);
    DrawUpperColumn(pDrawing, TRUE);
}
