/*
 * Draws two fixed elevations in sketch units and marks the parts that the form's controls stand
 * for. Draw measures the pane, DrawInPane opens the picture and chooses the shift (x, y) of the
 * first elevation, and DrawSketch draws both elevations and ends with DrawLabels. The second
 * elevation stays at the origin. DrawLabels repeats the coordinates of the shapes as literals, so
 * it must be changed together with DrawSketch.
 */
#include "programs/pelsto/views/StalAnalTegneinfoKonsentrert.h"

#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "platform/core/String.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/ui/Wnd.h"
#include "programs/pelsto/views/StanalColours.h"
#include "programs/pelsto/views/StanalSketch.h"
#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNAMIC(CStalAnalTegneinfoKonsentrert, CTegneInfo)

namespace {

constexpr DWORD kDimensionFlags = 35;
constexpr DWORD kArrowFlags = 16;

void DashedLine(CQvDrawing& d, float x, float y1, float y2)
{
    CQvDrawingStateScope dashed(&d);
    dashed.Pen(int(PS_DASH), 1, CStanalColours::Get(CStanalColours::colOutline));
    d.MoveTo(x, y1);
    d.LineTo(x, y2);
}

} // namespace

void CStalAnalTegneinfoKonsentrert::Draw(CWnd* pWnd, CQvDrawing& rDrawing)
{
    RECT client{};
    pWnd->GetClientRect(&client);
    DrawInPane(rDrawing, client.right - client.left, client.bottom - client.top);
}

void CStalAnalTegneinfoKonsentrert::DrawInPane(CQvDrawing& rDrawing, int nWidth, int nHeight)
{
    // A square pane counts as wide. The first elevation is 400 long, so shifted 425 to the left it
    // ends at x = -25, clear of the second at 0; in a tall pane it is shifted 425 up instead.
    if (nWidth >= nHeight) {
        rDrawing.BeginPicture(1000, 500, kSketchMargin, kSketchMargin, 465, 40, 850, 425, kSketchLayoutFlags);
        DrawSketch(rDrawing, -425, 0);
    } else {
        rDrawing.BeginPicture(500, 1000, kSketchMargin, kSketchMargin, 40, 40, 425, 850, kSketchLayoutFlags);
        DrawSketch(rDrawing, 0, 425);
    }
    rDrawing.EndPicture();
}

void CStalAnalTegneinfoKonsentrert::DrawSketch(CQvDrawing& d, float x, float y)
{
    {
        CQvDrawingStateScope outline(&d);
        outline.Pen(int(PS_SOLID), 1, CStanalColours::Get(CStanalColours::colOutline));
        // The load between two stiffeners.
        FillSketchRect(d, CStanalColours::colSteel, x + 150, y + 200, x + 250, y + 220);
        // The painting order makes the profile: steel over the full height of 200, then shadow
        // from 20 to 180, leaves flanges 20 thick. The stiffeners follow, or the shadow would
        // cover them.
        FillSketchRect(d, CStanalColours::colSteel, x, y, x + 400, y + 200);
        FillSketchRect(d, CStanalColours::colShadow, x, y + 20, x + 400, y + 180);
        DashedLine(d, x, y - 40, y + 240);
        DashedLine(d, x + 400, y - 40, y + 240);
        FillSketchRect(d, CStanalColours::colSteel, x + 65, y + 20, x + 85, y + 180);
        FillSketchRect(d, CStanalColours::colSteel, x + 315, y + 20, x + 335, y + 180);
        // The load near the end of the member.
        FillSketchRect(d, CStanalColours::colSteel, 250, 200, 350, 220);
        FillSketchRect(d, CStanalColours::colSteel, 0, 0, 400, 200);
        FillSketchRect(d, CStanalColours::colShadow, 0, 20, 400, 180);
        // Just the right side is cut; x = 0 is the end of the member, from which c is measured.
        DashedLine(d, 400, -40, 240);
    }
    DrawLabels(d, x, y);
}

void CStalAnalTegneinfoKonsentrert::DrawLabels(CQvDrawing& d, float x, float y)
{
    const COLORREF forces = CStanalColours::Get(CStanalColours::colForces);
    CQvDrawingStateScope colours(&d);
    colours.Pen(int(PS_SOLID), 1, forces).TextColor(forces);
    const CString ff = AfxLoadString(IDS_STANAL_FF_SHORT);
    // The calls with 1 and 0 enclose what is drawn for a control and must name the same control
    // and prompt. Ff also passes IDS_STANAL_FF, the prompt that CStalKonsLastView::InitControls
    // binds to the first grid column, because the grid's id alone does not tell the column.
    HighlightPart(&d, IDC_STANAL_FORCES, IDS_STANAL_FF, 1);
    d.DrawLabel(x + 200, y + 280, x + 200, y + 220, ff, kArrowFlags);
    d.DrawLabel(300, 280, 300, 220, ff, kArrowFlags);
    HighlightPart(&d, IDC_STANAL_FORCES, IDS_STANAL_FF, 0);
    const CString ss = AfxLoadString(IDS_STANAL_SS_SHORT);
    HighlightPart(&d, IDC_STANAL_SS, -1, 1);
    // Ss is marked in both elevations within one highlight, above the load blocks from 150 to 250
    // and from 250 to 350.
    d.DrawDimension(x + 150, y + 280, x + 250, y + 280, 100, ss, kDimensionFlags);
    d.DrawDimension(250, 280, 350, 280, 100, ss, kDimensionFlags);
    HighlightPart(&d, IDC_STANAL_SS, -1, 0);
    HighlightPart(&d, IDC_STANAL_C, -1, 1);
    d.DrawDimension(0, 280, 250, 280, 250, AfxLoadString(IDS_STANAL_C_SHORT), kDimensionFlags);
    HighlightPart(&d, IDC_STANAL_C, -1, 0);
    HighlightPart(&d, IDC_STANAL_A, -1, 1);
    // Runs between the stiffener centres, 65 + 10 = 75 and 315 + 10 = 325, and 80 above the Ss
    // dimension, whose span lies inside this one.
    d.DrawDimension(x + 75, y + 360, x + 325, y + 360, 100, AfxLoadString(IDS_STANAL_A_SHORT), kDimensionFlags);
    HighlightPart(&d, IDC_STANAL_A, -1, 0);
}
