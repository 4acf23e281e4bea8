/*
 * Looks up a drawing colour by number, handing the application the default from the table below as
 * fallback.
 */
#include "programs/pelsto/views/StanalColours.h"

#include "framework/app/QmtWinApp.h"
#include "platform/gfx/GdiDefs.h"

namespace {

// Indexed by the enum's numbers, so the order must follow it: entry 3, colLoadAreas, is RGB(255,
// 255, 160).
constexpr COLORREF kDefaults[CStanalColours::colCount] = {
    RGB(192, 192, 192), RGB(160, 160, 160), RGB(220, 220, 220), RGB(255, 255, 160),
    RGB(128, 0, 128),   RGB(0, 0, 0),       RGB(192, 192, 192), RGB(255, 128, 128),
    RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(128, 128, 128), RGB(128, 128, 128),
    RGB(255, 0, 0),     RGB(255, 0, 0),     RGB(255, 255, 128), RGB(255, 255, 128),
};

} // namespace

COLORREF CStanalColours::Default(int nColour)
{
    // Numbers outside 0 to 15 give black.
    return nColour >= 0 && nColour < colCount ? kDefaults[nColour] : RGB(0, 0, 0);
}

COLORREF CStanalColours::Get(int nColour)
{
    return CQmtWinApp::GraphicColour(nColour, Default(nColour));
}
