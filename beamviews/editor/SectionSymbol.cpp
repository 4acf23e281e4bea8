/*
 * Draws the small filled cross-section shapes and the name beside them, all hanging from one fixed
 * top line. DrawSectionShape picks the corners by kind and answers half the symbol's width, which
 * is where DrawSectionName's text can start, counted from the centre.
 */
#include "beamviews/editor/SectionSymbol.h"

#include "beamviews/figures/BeamColours.h"
#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "platform/gfx/GdiDefs.h"

#include <vector>

namespace {

constexpr UINT kLeftTop = 0;

void Fill(CQvDrawing* pDrawing, const std::vector<CQvPoint>& points)
{
    pDrawing->Polygon(points.data(), int(points.size()));
}

} // namespace

float DrawSectionShape(CQvDrawing* pDrawing, int nKind, float c, float s)
{
    const float y = kSectionSymbolY;
    switch (nKind) {
    case 3:
        Fill(pDrawing, {{c - 125 * s, y}, {c + 125 * s, y}, {c + 125 * s, y - 125}, {c - 125 * s, y - 125}});
        return 125 * s;
    case 5:
        Fill(pDrawing, {{c - 62.5f * s, y}, {c + 62.5f * s, y}, {c + 62.5f * s, y - 250}, {c - 62.5f * s, y - 250}});
        return 62.5f * s;
    case 6:
        // The flange is 250 wide and 62.5 deep, the web 125 wide and down to 250. Only the widths
        // take the scale: at s = 2 the flange spans 500 but the tee is still 250 deep.
        Fill(pDrawing, {{c - 125 * s, y}, {c + 125 * s, y}, {c + 125 * s, y - 62.5f}, {c + 62.5f * s, y - 62.5f},
                        {c + 62.5f * s, y - 250}, {c - 62.5f * s, y - 250}, {c - 62.5f * s, y - 62.5f},
                        {c - 125 * s, y - 62.5f}});
        return 125 * s;
    case 7:
        // The 125 of the first and third corner is not scaled, as always.
        Fill(pDrawing, {{c + 125, y}, {c + 125 * s, y - 62.5f * s}, {c - 125, y - 250}, {c - 125 * s, y - 62.5f * s}});
        return 125 * s;
    default:
        // A drawn symbol answers a positive offset for any positive s, so the sign alone tells
        // that nothing was drawn.
        return -1.0f;
    }
}

void DrawSectionName(CQvDrawing* pDrawing, float x, const char* pszName)
{
    CQvDrawingStateScope text(pDrawing);
    text.TextColor(BeamColour(colourOtherText)).TextAlign(kLeftTop).BkMode(TRANSPARENT);
    pDrawing->TextOut(x, kSectionSymbolY, pszName);
}
