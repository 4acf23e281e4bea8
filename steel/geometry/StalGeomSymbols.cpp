/*
 * Draws a steel shape's symbol by scaling a fixed outline to the box the caller gives. Draw sends
 * the tube and the general section to functions of their own and looks up the other shapes in
 * kSymbols, whose corners are fractions of the box. The returned width tells the caller where the
 * symbol ends, so that the name can be set beside it.
 */
#include "steel/geometry/StalGeomSymbols.h"

#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "drawing/QvGeometry.h"
#include "framework/app/QmtWinApp.h"
#include "platform/gfx/GdiDefs.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometry/StalGeomShapes.h"

#include <span>
#include <vector>

namespace {

// A corner in fractions of the box: x from the left edge, y down from the
// top edge.
struct SCorner {
    float x, y;
};

constexpr float k1 = 1.0f / 8, k7 = 7.0f / 8;
constexpr float kNarrow = 0.75f; // the channel and the angle
// The web runs from 0.4375 to 0.5625, which is 1/8 wide like the flanges and centred on 0.5.
constexpr SCorner kI[] = {{0, 0},       {1, 0},       {1, k1},  {0.5625f, k1}, {0.5625f, k7}, {1, k7},
                          {1, 1},       {0, 1},       {0, k7},  {0.4375f, k7}, {0.4375f, k1}, {0, k1}};
// The outer and the inner ring form one polygon, each closed on its own first corner so that the
// joining line is run both ways and encloses nothing. Both rings turn the same way, so the hole
// stays open under alternate filling but not under winding filling.
constexpr SCorner kHollow[] = {{0, 0},   {1, 0},   {1, 1},   {0, 1},   {0, 0},
                               {k1, k1}, {k7, k1}, {k7, k7}, {k1, k7}, {k1, k1}};
constexpr SCorner kTee[] = {{0, 0},      {1, 0}, {1, k1},       {0.5625f, k1},
                            {0.5625f, 1}, {0.4375f, 1}, {0.4375f, k1}, {0, k1}};
constexpr SCorner kChannel[] = {{0, 0},  {kNarrow, 0}, {kNarrow, k1}, {k1, k1},
                                {k1, k7}, {kNarrow, k7}, {kNarrow, 1}, {0, 1}};
constexpr SCorner kAngle[] = {{0, 0}, {k1, 0}, {k1, k7}, {kNarrow, k7}, {kNarrow, 1}, {0, 1}};
constexpr SCorner kHat[] = {{0, 0},        {1, 0},       {1, k1},       {k7, k1},      {k7, 1},
                            {k1, 1},       {0, 1},       {0, 0},        {0.25f, k1},   {0.75f, k1},
                            {0.75f, k7},   {0.25f, k7},  {0.25f, k1}};

struct SSymbol {
    int nShapeCode;
    std::span<const SCorner> corners;
    // Must match the rightmost corner of the outline, or the name would overlap the symbol or
    // stand too far off.
    float fLabelWidth; // of the box's width
};
const SSymbol kSymbols[] = {
    {CStalGeomShapes::shapeI, kI, 1.0f},           {CStalGeomShapes::shapeHUP, kHollow, 1.0f},
    {CStalGeomShapes::shapeT, kTee, 1.0f},         {CStalGeomShapes::shapeU, kChannel, kNarrow},
    {CStalGeomShapes::shapeL, kAngle, kNarrow},    {CStalGeomShapes::shapeHATT, kHat, 1.0f},
};

void DrawTube(CQvDrawing& d, float x, float y, float h, float w)
{
    d.Ellipse(x, y, x + w, y - h);
    // The hole is not cut out but painted over the full ellipse in the window colour; the scope
    // keeps that brush to this function.
    CQvDrawingStateScope hole(&d);
    hole.SolidBrush(GetSysColor(COLOR_WINDOW));
    d.Ellipse(x + k1 * w, y - k1 * h, x + k7 * w, y - k7 * h);
}

void DrawGeneral(CQvDrawing& d, float x, float y)
{
    CQvDrawingStateScope text(&d);
    text.TextColor(CQmtWinApp::GraphicColour(CStalGeomKBRec::kOtherTextColour, RGB(128, 64, 0)))
        .BkMode(TRANSPARENT)
        .TextAlign(TA_CENTER | TA_TOP);
    d.TextOut(x, y, "AI");
}

} // namespace

float CStalGeomSymbols::Draw(CQvDrawing& d, int nShapeCode, float x, float y, float h, float w)
{
    if (nShapeCode == CStalGeomShapes::shapeRor) {
        DrawTube(d, x, y, h, w);
        return w;
    }
    if (nShapeCode == CStalGeomShapes::shapeGEN) {
        DrawGeneral(d, x, y);
        return w;
    }
    for (const SSymbol& s : kSymbols) {
        if (s.nShapeCode != nShapeCode)
            continue;
        std::vector<CQvPoint> points;
        points.reserve(s.corners.size());
        // The fractions run downwards while y runs up, hence the minus. In a box at (10, 50), 20
        // wide and 40 high, the corner (0.5625, 7/8) lands on (21.25, 15).
        for (const SCorner& c : s.corners)
            points.emplace_back(x + c.x * w, y - c.y * h);
        d.Polygon(points.data(), int(points.size()));
        return s.fLabelWidth * w;
    }
    return 0.0f;
}
