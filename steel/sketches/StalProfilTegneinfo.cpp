/*
 * Draws the schematic sketches of the steel shapes from constant tables. Draw chooses the layout
 * from the window and passes the section's corner to DrawSketch, which takes the table from
 * GetSketch, paints section, side view, marks and crosses in that order, and ends with
 * DrawSketchLabels. The tables follow, and the macro at the end ties one set to each shape class.
 * Table coordinates are relative to the section's corner, while the side view always stands at the
 * origin.
 */
#include "steel/sketches/StalProfilTegneinfo.h"

#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "platform/ui/Wnd.h"
#include "resources/framework_resourcesIds.h"
#include "steel/profiles/StlProfil.h"

#include <vector>

IMPLEMENT_DYNAMIC(CStalProfilTegneinfo, CTegneInfo)

namespace {

COLORREF Colour(int nIndex)
{
    return CStlProfil::SketchColour(nIndex);
}

} // namespace

void CStalProfilTegneinfo::Draw(CWnd* pWnd, CQvDrawing& rDrawing)
{
    constexpr DWORD kLayout = QV_PICTURE_LEFT | QV_PICTURE_HOLD | QV_PICTURE_TEXT_BELOW;
    // Without a window there is no client area to choose a layout from, so nothing is drawn.
    if (!pWnd)
        return;
    RECT rect{0, 0, 0, 0};
    pWnd->GetClientRect(&rect);
    if (rect.right - rect.left >= rect.bottom - rect.top) {
        // The section box spans x -500 to -200 beside the side view at 0 to 300. A dimension the
        // tables place at x = -160 lands at -660 here, and at -160 in the portrait layout.
        rDrawing.BeginPicture(1000, 500, 40, 40, 660, 40, 1000, 500, kLayout);
        DrawSketch(&rDrawing, -500, 0);
    } else {
        // Here the section starts at y = 500, clear of the section mark, which reaches up to 340.
        rDrawing.BeginPicture(500, 1000, 40, 40, 160, 40, 500, 1000, kLayout);
        DrawSketch(&rDrawing, 0, 500);
    }
}

void CStalProfilTegneinfo::DrawSketch(CQvDrawing* pDrawing, float a, float b)
{
    const SSketch& sketch = GetSketch();
    // The side view's fill stays for the marks and labels after it.
    CQvDrawingStateScope outline(pDrawing);
    outline.Pen(PS_SOLID, -1, Colour(CStlProfil::colourOutlinePen)).SolidBrush(Colour(CStlProfil::colourSectionFill));

    // The section.
    if (sketch.bTube) {
        // The disc goes first and the hole is painted over it in its own colour; a wall of 30
        // leaves an inner diameter of 240. The outline and rings of the table are not used for a
        // tube.
        pDrawing->Ellipse(a, b, a + 300, b + 300);
        CQvDrawingStateScope hole(pDrawing);
        hole.SolidBrush(Colour(CStlProfil::colourTubeHole));
        pDrawing->Ellipse(a + 30, b + 30, a + 270, b + 270);
    } else {
        std::vector<CQvPoint> points;
        // The polygon calls take absolute points, so the corner is added to a copy; the tables are
        // shared and constant.
        for (const CQvPoint& p : sketch.outline)
            points.emplace_back(a + p.x, b + p.y);
        // Rings drawn together leave their holes open without a seam.
        if (sketch.rings.empty())
            pDrawing->Polygon(points.data(), int(points.size()));
        else
            pDrawing->PolyPolygon(points.data(), sketch.rings.data(), int(sketch.rings.size()));
    }

    // The side view.
    switch (sketch.sideView) {
    case ESideView::band:
        pDrawing->Rectangle(0, 0, 300, 300);
        outline.SolidBrush(Colour(CStlProfil::colourSideViewFill));
        pDrawing->Rectangle(0, sketch.fBandLow, 300, sketch.fBandHigh);
        break;
    case ESideView::hollow: {
        // One fill for the whole view, set before the rectangle; the band limits serve as the
        // heights of the two dashed wall lines instead.
        outline.SolidBrush(Colour(CStlProfil::colourSideViewFill));
        pDrawing->Rectangle(0, 0, 300, 300);
        CQvDrawingStateScope walls(pDrawing);
        walls.Pen(PS_DASH, -1, Colour(CStlProfil::colourOutlinePen));
        for (const float y : {sketch.fBandHigh, sketch.fBandLow}) {
            pDrawing->MoveTo(0, y);
            pDrawing->LineTo(300, y);
        }
        break;
    }
    case ESideView::tube:
        outline.SolidBrush(Colour(CStlProfil::colourSideViewFill));
        pDrawing->Rectangle(0, sketch.fBandLow, 300, sketch.fBandHigh);
        pDrawing->Rectangle(0, 0, 300, 300);
        break;
    }

    // The cut and the section mark.
    {
        // Dashed line at the right end of the side view, reaching 40 beyond the member on both
        // sides.
        CQvDrawingStateScope cut(pDrawing);
        cut.Pen(PS_DASH, -1, Colour(CStlProfil::colourOutlinePen));
        pDrawing->MoveTo(300, 340);
        pDrawing->LineTo(300, -40);
    }
    {
        // The section mark: a line at x = 20 across the member, with an arrow at each end running
        // right to x = 60.
        CQvDrawingStateScope mark(pDrawing);
        mark.Pen(PS_SOLID, -1, Colour(CStlProfil::colourMarkerPen));
        pDrawing->MoveTo(20, -40);
        pDrawing->LineTo(20, 340);
        pDrawing->DrawArrow(20, -40, 60, -40, 0);
        pDrawing->DrawArrow(20, 340, 60, 340, 0);
        // A cross is two strokes of 40 centred on the point, drawn as labels without text or arrow
        // head.
        for (const CQvPoint& p : sketch.crosses) {
            const float x = a + p.x, y = b + p.y;
            pDrawing->DrawLabel(x - 20, y, x + 20, y, nullptr, kCrossFlags);
            pDrawing->DrawLabel(x, y - 20, x, y + 20, nullptr, kCrossFlags);
        }
    }

    // Last, so that dimensions and symbols lie on top of the filled shapes.
    DrawSketchLabels(pDrawing, a, b);
}

void CStalProfilTegneinfo::DrawSketchLabels(CQvDrawing* pDrawing, float a, float b)
{
    CQvDrawingStateScope dimensions(pDrawing);
    dimensions.Pen(PS_SOLID, -1, Colour(CStlProfil::colourDimensionPen))
        .TextColor(Colour(CStlProfil::colourDimensionText));
    for (const SDimension& d : GetSketch().dimensions) {
        const CString text = AfxLoadString(d.nText);
        HighlightPart(pDrawing, int(d.nPart), -1, 1);
        // Just the radius entries set bLabel; the distances to the crosses carry the label flags
        // but still go through DrawDimension. Each dimension is parallel to an axis, so one of the
        // two differences is 0 and their sum is the length.
        if (d.bLabel)
            pDrawing->DrawLabel(a + d.x1, b + d.y1, a + d.x2, b + d.y2, text, d.dwFlags);
        else
            pDrawing->DrawDimension(a + d.x1, b + d.y1, a + d.x2, b + d.y2,
                                    1000.0f * (d.x2 - d.x1 + d.y2 - d.y1), text, d.dwFlags);
        HighlightPart(pDrawing, int(d.nPart), -1, 0);
    }
}

// ---- The shapes ----

namespace {

using SDim = CStalProfilTegneinfo::SDimension;
using ESide = CStalProfilTegneinfo::ESideView;
constexpr DWORD D = CStalProfilTegneinfo::kDimensionFlags;
constexpr DWORD L = CStalProfilTegneinfo::kLabelFlags;

// A vertical dimension at x over y1..y2 and a horizontal one at y over
// x1..x2.
constexpr SDim V(UINT nPart, UINT nText, float x, float y1, float y2, DWORD dwFlags = D)
{
    return {nPart, nText, x, y1, x, y2, dwFlags};
}
constexpr SDim H(UINT nPart, UINT nText, float y, float x1, float x2, DWORD dwFlags = D)
{
    return {nPart, nText, x1, y, x2, y, dwFlags};
}
// The tables start this leader 40 off both faces of a root corner and end it 12 off, for example
// (95, 230) to (123, 258) at the corner (135, 270). That is the centre and the arc of a fillet of
// 40, although the outlines have sharp corners.
constexpr SDim Rd(float x1, float y1, float x2, float y2)
{
    return {IDS_PROFIL_RADIUS_LONG, IDS_PROFIL_RADIUS_SHORT, x1, y1, x2, y2, L, true};
}

// In each pair the first identifier is the part compared for highlighting and the second the
// symbol that is loaded as text.
constexpr UINT kH = IDS_PROFIL_HEIGHT_LONG, kHs = IDS_PROFIL_HEIGHT_SHORT;
constexpr UINT kB = IDS_PROFIL_WIDTH_LONG, kBs = IDS_PROFIL_WIDTH_SHORT;
constexpr UINT kTf = IDS_PROFIL_FLANGE_LONG, kTfs = IDS_PROFIL_FLANGE_SHORT;
constexpr UINT kTw = IDS_PROFIL_WEB_LONG, kTws = IDS_PROFIL_WEB_SHORT;
constexpr UINT kT = IDS_PROFIL_THICKNESS_LONG, kTs = IDS_PROFIL_THICKNESS_SHORT;
constexpr UINT kCy = IDS_PROFIL_CY_LONG, kCys = IDS_PROFIL_CY_SHORT;
constexpr UINT kCz = IDS_PROFIL_CZ_LONG, kCzs = IDS_PROFIL_CZ_SHORT;
constexpr UINT kCs = IDS_PROFIL_CS_LONG, kCss = IDS_PROFIL_CS_SHORT;
constexpr UINT kBo = IDS_PROFIL_BO_LONG, kBos = IDS_PROFIL_BO_SHORT;
constexpr UINT kBu = IDS_PROFIL_BU_LONG, kBus = IDS_PROFIL_BU_SHORT;
constexpr UINT kTfo = IDS_PROFIL_TFO_LONG, kTfos = IDS_PROFIL_TFO_SHORT;
constexpr UINT kTfu = IDS_PROFIL_TFU_LONG, kTfus = IDS_PROFIL_TFU_SHORT;

// Flanges 30 thick and a web from 135 to 165. The side view's band and the dimensions repeat these
// numbers, so a change here must be made there too.
const CQvPoint kOutlineI[] = {{0, 0},     {300, 0},   {300, 30},  {165, 30},  {165, 270}, {300, 270}, {300, 300},
                              {0, 300},   {0, 270},   {135, 270}, {135, 30},  {0, 30},    {0, 0}};
constexpr SDim kDimsI[] = {V(kH, kHs, -80, 0, 300),      V(kTf, kTfs, -40, 0, 30), V(kTf, kTfs, -40, 270, 300),
                           H(kB, kBs, 380, 0, 300),      H(kTw, kTws, 340, 135, 165), Rd(95, 230, 123, 258)};

// The upper flange runs from 30 to 270 and is 30 thick, the lower one from 0 to 300 and is 40
// thick; the web stays centred on 150.
const CQvPoint kOutlineUsI[] = {{0, 0},    {300, 0},   {300, 40},  {165, 40},  {165, 270}, {270, 270}, {270, 300},
                                {30, 300}, {30, 270},  {135, 270}, {135, 40},  {0, 40},    {0, 0}};
const CQvPoint kCrossesHat[] = {{150, 125}, {150, 100}};
constexpr SDim kDimsUsI[] = {V(kH, kHs, -160, 0, 300),     V(kTfo, kTfos, -40, 270, 300), V(kTfu, kTfus, -40, 0, 40),
                             H(kBo, kBos, 380, 30, 270),   H(kBu, kBus, -40, 0, 300),     H(kTw, kTws, 340, 135, 165),
                             Rd(95, 230, 123, 258),        V(kCy, kCys, -80, 300, 125, L), V(kCs, kCss, -120, 300, 100, L)};

// The outer ring runs anticlockwise and the inner one clockwise, so the middle stays open under
// either polygon fill rule.
const CQvPoint kOutlineHUP[] = {{0, 0}, {300, 0}, {300, 300}, {0, 300}, {30, 30}, {30, 270}, {270, 270}, {270, 30}};
// The counts are consumed in order and must add up to the number of outline points, here 4 + 4 =
// 8.
constexpr int kRingsHUP[] = {4, 4};
constexpr SDim kDimsHUP[] = {V(kH, kHs, -80, 0, 300), H(kB, kBs, 380, 0, 300), V(kT, kTs, -40, 0, 30)};

constexpr SDim kDimsRor[] = {V(IDS_PROFIL_DIAMETER_LONG, IDS_PROFIL_DIAMETER_SHORT, -80, 0, 300), V(kT, kTs, -40, 0, 30)};

const CQvPoint kOutlineL[] = {{0, 0}, {300, 0}, {300, 30}, {30, 30}, {30, 300}, {0, 300}, {0, 0}};
const CQvPoint kCrossesL[] = {{100, 100}};
constexpr SDim kDimsL[] = {V(kH, kHs, -120, 0, 300),  V(kT, kTs, -40, 0, 30),        H(kT, kTs, 340, 0, 30),
                           H(kB, kBs, 420, 0, 300),   Rd(70, 70, 42, 42),            V(kCy, kCys, -80, 0, 100, L),
                           H(kCz, kCzs, 380, 0, 100, L)};

// The angle and its mirror image about x = 150.
const CQvPoint kOutlineDobbL[] = {{150, 0}, {300, 0}, {300, 30}, {180, 30}, {180, 300}, {150, 300},
                                  {150, 0}, {0, 0},   {0, 30},   {120, 30}, {120, 300}, {150, 300}};
// Two closed rings of six points that touch along x = 150.
constexpr int kRingsDobbL[] = {6, 6};
// The cross lies on the axis of symmetry, so there is a cy dimension but none for cz.
const CQvPoint kCrossesDobbL[] = {{150, 100}};
constexpr SDim kDimsDobbL[] = {V(kH, kHs, -120, 0, 300), V(kT, kTs, -40, 0, 30), H(kT, kTs, 340, 150, 180),
                               H(kB, kBs, 420, 150, 300), Rd(220, 70, 192, 42),  V(kCy, kCys, -80, 0, 100, L)};

// The outline and the closed cell.
const CQvPoint kOutlineHATT[] = {{0, 0},    {300, 0}, {300, 40}, {270, 40}, {270, 300}, {30, 300},
                                 {30, 40},  {0, 40},  {60, 40},  {60, 270}, {240, 270}, {240, 40}};
// Eight points for the hat's outer contour, then four for the cell, which turns the other way and
// stays open.
constexpr int kRingsHATT[] = {8, 4};
constexpr SDim kDimsHATT[] = {V(kH, kHs, -160, 0, 300),   V(kTfu, kTfus, -40, 0, 40),   V(kTfo, kTfos, -40, 270, 300),
                              H(kBo, kBos, 380, 30, 270), H(kBu, kBus, -40, 0, 300),    H(kTw, kTws, 340, 30, 60),
                              Rd(100, 230, 72, 258),      V(kCy, kCys, -80, 300, 125, L), V(kCs, kCss, -120, 300, 100, L)};

const CQvPoint kOutlineU[] = {{0, 0},   {300, 0},   {300, 30},  {30, 30}, {30, 270},
                              {300, 270}, {300, 300}, {0, 300}, {0, 270}, {0, 0}};
// The centroid lies inside the box; the shear centre lies outside it, 100 to the left of the web's
// outer face.
const CQvPoint kCrossesU[] = {{100, 150}, {-100, 150}};
// The height stands left of the shear centre's cross.
constexpr SDim kDimsU[] = {V(kH, kHs, -160, 0, 300),     V(kTf, kTfs, -40, 0, 30),   V(kTf, kTfs, -40, 270, 300),
                           H(kB, kBs, 420, 0, 300),     H(kTw, kTws, 340, 0, 30),   Rd(70, 230, 42, 258),
                           H(kCz, kCzs, 380, 0, 100, L), H(kCs, kCss, 380, -100, 0, L)};

const CQvPoint kOutlineT[] = {{135, 0}, {165, 0}, {165, 270}, {300, 270}, {300, 300},
                              {0, 300}, {0, 270}, {135, 270}, {135, 0}};
// The stem points down, so cy is taken from the top of the flange: 300 - 225 = 75.
const CQvPoint kCrossesT[] = {{150, 225}};
constexpr SDim kDimsT[] = {V(kH, kHs, -120, 0, 300),  V(kTf, kTfs, -40, 270, 300), H(kB, kBs, 380, 0, 300),
                           H(kTw, kTws, 340, 135, 165), Rd(95, 230, 123, 258),      V(kCy, kCys, -80, 300, 225, L)};

} // namespace

// The arguments fill SSketch in member order, so their order matters. The sketch is created on the
// first call and holds spans, not copies, which is why the tables must have static storage.
#define QV_SKETCH(Name, ...)                                                                                 \
    IMPLEMENT_DYNCREATE(Name, CStalProfilTegneinfo)                                                          \
    const CStalProfilTegneinfo::SSketch& Name::GetSketch() const                                             \
    {                                                                                                        \
        static const SSketch sketch{__VA_ARGS__};                                                            \
        return sketch;                                                                                       \
    }

// Empty braces for the rings mean one plain polygon. The two numbers are the band's limits,
// matched to the outline: 30 to 270 between the flanges of the I, 0 to 270 for the stem of the T.
QV_SKETCH(CStalProfil_I_Tegneinfo, kOutlineI, {}, false, ESide::band, 30, 270, {}, kDimsI)
QV_SKETCH(CStalProfil_UsI_Tegneinfo, kOutlineUsI, {}, false, ESide::band, 40, 270, kCrossesHat, kDimsUsI)
QV_SKETCH(CStalProfil_HUP_Tegneinfo, kOutlineHUP, kRingsHUP, false, ESide::hollow, 30, 270, {}, kDimsHUP)
QV_SKETCH(CStalProfil_Ror_Tegneinfo, {}, {}, true, ESide::tube, 30, 270, {}, kDimsRor)
QV_SKETCH(CStalProfil_L_Tegneinfo, kOutlineL, {}, false, ESide::band, 30, 300, kCrossesL, kDimsL)
QV_SKETCH(CStalProfil_DobbL_Tegneinfo, kOutlineDobbL, kRingsDobbL, false, ESide::band, 30, 300, kCrossesDobbL, kDimsDobbL)
QV_SKETCH(CStalProfil_HATT_Tegneinfo, kOutlineHATT, kRingsHATT, false, ESide::band, 30, 300, kCrossesHat, kDimsHATT)
QV_SKETCH(CStalProfil_U_Tegneinfo, kOutlineU, {}, false, ESide::band, 30, 270, kCrossesU, kDimsU)
QV_SKETCH(CStalProfil_T_Tegneinfo, kOutlineT, {}, false, ESide::band, 0, 270, kCrossesT, kDimsT)
