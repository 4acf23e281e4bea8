#include "programs/pelsto/views/StalAnalTegneinfoKraft.h"

#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "platform/core/String.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/ui/Wnd.h"
#include "programs/pelsto/views/StanalColours.h"
#include "programs/pelsto/views/StanalSketch.h"
#include "resources/pelsto_resourcesIds.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CStalAnalTegneinfoKraft, CTegneInfo)

namespace {

// The section: 300 wide and high, flanges 30 thick, the web from 135 to 165.
constexpr float kSize = 300, kFlange = 30, kWebLeft = 135, kWebRight = 165;
constexpr float kCentre = kSize / 2;
// How far the member reaches behind the section in a wide picture, and in
// the square below the section in a tall one.
constexpr float kLength = 250, kShortLength = 120;
// A picture's square beside or below the section.
constexpr float kSquare = 425;

} // namespace

void CStalAnalTegneinfoKraft::Draw(CWnd* pWnd, CQvDrawing& rDrawing)
{
    RECT client{};
    pWnd->GetClientRect(&client);
    DrawInPane(rDrawing, client.right - client.left, client.bottom - client.top);
}

void CStalAnalTegneinfoKraft::DrawInPane(CQvDrawing& rDrawing, int nWidth, int nHeight)
{
    if (nWidth > nHeight) {
        rDrawing.BeginPicture(1000, 500, kSketchMargin, kSketchMargin, 505, 80, 850, 425, kSketchLayoutFlags);
        DrawSketch(rDrawing, -kSquare, 0);
    } else {
        rDrawing.BeginPicture(500, 1000, kSketchMargin, kSketchMargin, 80, 80, 425, 850, kSketchLayoutFlags);
        DrawSketch(rDrawing, 0, kSquare);
    }
    rDrawing.EndPicture();
}

CStalAnalTegneinfoKraft::SMember CStalAnalTegneinfoKraft::MemberOf(float x, float y)
{
    // The picture's second square lies at the origin. In a wide picture it
    // is right of the section, and the member runs on from the section's
    // side; in a tall one it is below the section, too narrow for the whole
    // length.
    if (x < 0)
        return SMember{x + kSize, y, kLength, x + kCentre};
    return SMember{-40, 0, kShortLength, -40};
}

void CStalAnalTegneinfoKraft::DrawSketch(CQvDrawing& d, float x, float y)
{
    const SMember member = MemberOf(x, y);
    const float end = member.x + member.length;
    {
        CQvDrawingStateScope pen(&d);
        pen.Pen(int(PS_SOLID), 1, CStanalColours::Get(CStanalColours::colOutline));
        // The member behind the section: its flanges in steel, its web in shadow.
        FillSketchRect(d, CStanalColours::colSteel, member.x, member.y + kSize - kFlange, end, member.y + kSize);
        FillSketchRect(d, CStanalColours::colShadow, member.x, member.y + kFlange, end, member.y + kSize - kFlange);
        FillSketchRect(d, CStanalColours::colSteel, member.x, member.y, end, member.y + kFlange);
        // The section outline.
        const CQvPoint outline[] = {
            {x, y},
            {x + kSize, y},
            {x + kSize, y + kFlange},
            {x + kWebRight, y + kFlange},
            {x + kWebRight, y + kSize - kFlange},
            {x + kSize, y + kSize - kFlange},
            {x + kSize, y + kSize},
            {x, y + kSize},
            {x, y + kSize - kFlange},
            {x + kWebLeft, y + kSize - kFlange},
            {x + kWebLeft, y + kFlange},
            {x, y + kFlange},
            {x, y},
        };
        pen.SolidBrush(CStanalColours::Get(CStanalColours::colSteel));
        d.Polygon(outline, int(std::size(outline)));
    }
    // The member axis.
    {
        CQvDrawingStateScope axis(&d);
        axis.Pen(int(PS_DASH), 1, CStanalColours::Get(CStanalColours::colOutline));
        d.MoveTo(member.axisFrom, member.y + kCentre);
        d.LineTo(end + 50, member.y + kCentre);
    }
    // The section axes: y horizontal, z vertical.
    {
        CQvDrawingStateScope axes(&d);
        axes.Pen(int(PS_SOLID), 1, CStanalColours::Get(CStanalColours::colAxisLines))
            .TextColor(CStanalColours::Get(CStanalColours::colAxisText));
        d.DrawLabel(x + kCentre, y + kCentre, x - 60, y + kCentre, "y", QV_LABEL_AT_TIP);
        d.DrawLabel(x + kCentre, y + kCentre, x + kCentre, y + kSize + 35, "z", QV_LABEL_AT_TIP);
    }
    DrawLabels(d, x, y);
}

void CStalAnalTegneinfoKraft::DrawLabels(CQvDrawing& d, float x, float y)
{
    const COLORREF forces = CStanalColours::Get(CStanalColours::colForces);
    CQvDrawingStateScope colours(&d);
    colours.Pen(int(PS_SOLID), 1, forces).TextColor(forces);
    struct SForce {
        UINT nPrompt, nLabel;
        float x1, y1, x2, y2;
        DWORD dwFlags;
    };
    // The forces act on the member's far end.
    const SMember member = MemberOf(x, y);
    const float end = member.x + member.length;
    const float my = member.y;
    const SForce labels[] = {
        // Tension positive, along the member axis.
        {IDS_STANAL_SET_N, IDS_STANAL_SET_N_SHORT, end + 50, my + kCentre, end + 170, my + kCentre, QV_LABEL_AT_TIP},
        // The moments as double arrows along their axes: My along y, Mz
        // along z.
        {IDS_STANAL_SET_MY, IDS_STANAL_SET_MY_SHORT, x + kSize - 40, y - 50, x + 20, y - 50,
         QV_LABEL_AT_TIP | QV_ARROW_DOUBLE},
        {IDS_STANAL_SET_MZ, IDS_STANAL_SET_MZ_SHORT, end + 90, my + kCentre + 20, end + 90, my + kSize + 30,
         QV_LABEL_AT_TIP | QV_ARROW_DOUBLE},
        {IDS_STANAL_SET_VZ, IDS_STANAL_SET_VZ_SHORT, end - 40, my + kCentre + 20, end - 40, my + kSize + 30,
         QV_LABEL_AT_TIP},
        {IDS_STANAL_SET_VY, IDS_STANAL_SET_VY_SHORT, end - 150, my - 40, end - 30, my - 40, QV_LABEL_AT_TIP},
    };
    for (const SForce& f : labels) {
        HighlightPart(&d, IDC_STANAL_FORCE_SETS, int(f.nPrompt), 1);
        d.DrawLabel(f.x1, f.y1, f.x2, f.y2, AfxLoadString(f.nLabel), f.dwFlags);
        HighlightPart(&d, IDC_STANAL_FORCE_SETS, int(f.nPrompt), 0);
    }
}
