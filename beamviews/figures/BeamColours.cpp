/*
 * Looks up a picture colour by its number in the application and supplies the beam's default as
 * the fallback.
 */
#include "beamviews/figures/BeamColours.h"

#include "framework/app/QmtWinApp.h"
#include "statics/app/BjelkeApp.h"

COLORREF BeamColour(int nColour)
{
    // The range check keeps the default table from being read out of bounds; other numbers fall
    // back to black.
    const COLORREF fallback = nColour >= 0 && nColour < CBjelkeApp::kColourCount
                                  ? CBjelkeApp::kDefaultColours[std::size_t(nColour)]
                                  : RGB(0, 0, 0);
    return CQmtWinApp::GraphicColour(nColour, fallback);
}
