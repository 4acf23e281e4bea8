/*
 * Chooses between an upright and a wide picture from the window's shape and moves the second view
 * to match.
 */
#include "beamviews/figures/BetbjTegneInfo.h"

#include "drawing/QvDrawing.h"
#include "platform/ui/Wnd.h"

IMPLEMENT_DYNCREATE(CBetbjTegneInfo, CSkisseTegneInfo)

void CBetbjTegneInfo::Draw(CWnd* pWnd, CQvDrawing& rDrawing)
{
    RECT rect{0, 0, 0, 0};
    if (pWnd)
        pWnd->GetWindowRect(&rect);
    // Without a window the rectangle stays 0 by 0, and 0 < 0 fails, so the wide layout is used, as
    // for a square pane.
    if (rect.right - rect.left < rect.bottom - rect.top) {
        // x from -80 to 320, y from -80 to 720.
        rDrawing.BeginPicture(500, 1000, kMargin, kMargin, 80.0f, 80.0f, 400.0f, 800.0f, kPictureFlags);
        DrawSketch(&rDrawing, 0.0f, kSecondViewOffset);
    } else {
        // x from -480 to 320, y from -80 to 320.
        rDrawing.BeginPicture(1000, 500, kMargin, kMargin, 480.0f, 80.0f, 800.0f, 400.0f, kPictureFlags);
        DrawSketch(&rDrawing, -kSecondViewOffset, 0.0f);
    }
}
