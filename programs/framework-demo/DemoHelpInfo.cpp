/*
 * Draws a beam at mid-height of the help window, with one dimension for its height and one for its
 * span. Draw works the geometry out from the client area on each call and leaves the lines, ticks
 * and labels of a dimension to Dimension.
 */
#include "programs/framework-demo/DemoHelpInfo.h"

#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "platform/ui/Wnd.h"
#include "resources/qvdemo_resourcesIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDemoHelpInfo, CTegneInfo)

namespace {

constexpr float kTick = 5;

// A dimension line from (x1, y1) to (x2, y2) with ticks across its ends
// and its label beside its middle.
void Dimension(CQvDrawing& d, float x1, float y1, float x2, float y2, const char* pszLabel)
{
    // An exact comparison is enough because Draw passes the same value for both ends; a line that
    // is not vertical gets the ticks of a horizontal one.
    const bool bVertical = x1 == x2;
    d.MoveTo(x1, y1);
    d.LineTo(x2, y2);
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        d.MoveTo(bVertical ? x - kTick : x, bVertical ? y : y - kTick);
        d.LineTo(bVertical ? x + kTick : x, bVertical ? y : y + kTick);
    }
    d.TextOut(bVertical ? x1 - 16 : (x1 + x2) / 2, bVertical ? (y1 + y2) / 2 + 6 : y1 - 4, pszLabel);
}

} // namespace

void CDemoHelpInfo::Draw(CWnd* pWnd, CQvDrawing& d)
{
    RECT client;
    pWnd->GetClientRect(&client);
    // World units are pixels with the y axis up from the bottom.
    const float left = 50;
    // A client width of 100 gives 110 instead of 70, so the beam stays at least 60 long.
    const float right = std::max(float(client.right) - 30, left + 60);
    const float top = float(client.bottom) / 2 + 12;
    const float bottom = top - 24;
    CQvDrawingStateScope black(&d);
    black.Pen(int(PS_SOLID), 1, RGB(0, 0, 0)).TextColor(RGB(0, 0, 0));
    d.Rectangle(left, top, right, bottom);
    for (const float x : {left + 10, right - 10}) {
        d.MoveTo(x, bottom);
        d.LineTo(x - 8, bottom - 14);
        d.LineTo(x + 8, bottom - 14);
        d.LineTo(x, bottom);
    }
    // The calls with 1 and 0 bracket one dimension, so its highlight does not carry on into the
    // next.
    HighlightPart(&d, IDS_DEMO_HELP_HEIGHT, -1, 1);
    Dimension(d, left - 20, bottom, left - 20, top, "h");
    HighlightPart(&d, IDS_DEMO_HELP_HEIGHT, -1, 0);
    HighlightPart(&d, IDS_DEMO_HELP_SPAN, -1, 1);
    Dimension(d, left + 10, bottom - 34, right - 10, bottom - 34, "L");
    HighlightPart(&d, IDS_DEMO_HELP_SPAN, -1, 0);
}
