/*
 * Supplies the load sketch as tables that the base class paints: the beam on its supports first,
 * then the parts over it. Every part belongs to the load grid, so only the column help id tells
 * which one is lit. The dimensions are measured on the trapezoid and the arrow of the last part,
 * so their coordinates must change together.
 */
#include "beamviews/figures/HovedLastTegneInfo.h"

#include "resources/beamfigures_resourcesIds.h"

IMPLEMENT_DYNCREATE(CHovedLastTegneInfo, CHovedTegneInfo)

namespace {

using namespace skisse;

constexpr int kLoads = IDC_KB_LOAD_GRID;

// The triangles touch the beam's edge at y 100, at x 200 and 900; the beam runs 200 past the
// first.
constexpr SSkisseFigur kLoadStructure[] = {
    Poly({200, 100, 175, 60, 225, 60}).Fill(colourSupport),
    Poly({900, 100, 875, 60, 925, 60}).Fill(colourSupport),
    Rect(0, 100, 900, 150).Fill(colourSpan),
};

constexpr SSkisseFokus kSpan[] = {{kLoads, IDS_LOAD_SPAN}};
constexpr SSkisseFigur kSpanFigures[] = {Rect(200, 100, 900, 150)};
constexpr SSkisseFokus kLoadStart[] = {{kLoads, IDS_LOAD_POSITION}};
// Both start at the first support: 100 to the trapezoid's start at 300, and 300 to the arrow at
// 500.
constexpr SSkisseFigur kLoadStartFigures[] = {Dim(IDS_LOAD_POSITION_HEADER, 200, 225, 300, 225),
                                          Dim(IDS_LOAD_POSITION_HEADER, 200, 525, 500, 525)};
constexpr SSkisseFokus kValue[] = {{kLoads, IDS_LOAD_VALUE}};
// The trapezoid's first side, 500 - 300 = 200, and the arrow's length, 800 - 600 = 200.
constexpr SSkisseFigur kValueFigures[] = {Dim(IDS_LOAD_VALUE_HEADER, 225, 300, 225, 500),
                                          Dim(IDS_LOAD_VALUE_HEADER, 425, 600, 425, 800)};
constexpr SSkisseFokus kExtent[] = {{kLoads, IDS_LOAD_EXTENT}};
constexpr SSkisseFigur kExtentFigures[] = {Dim(IDS_LOAD_EXTENT_HEADER, 300, 225, 700, 225)};
constexpr SSkisseFokus kValue2[] = {{kLoads, IDS_LOAD_VALUE2}};
constexpr SSkisseFigur kValue2Figures[] = {Dim(IDS_LOAD_VALUE2_HEADER, 775, 300, 775, 400)};
constexpr SSkisseFokus kKind[] = {{kLoads, IDS_LOAD_KIND}};
constexpr SSkisseFigur kKindFigures[] = {Poly({300, 500, 300, 300, 700, 300, 700, 400}), Arrow(500, 800, 500, 600)};

const SSkisseDel kLoadParts[] = {
    {kSpan, kSpanFigures, colourDimensionLines, colourDimensionText, colourSpan},
    {kLoadStart, kLoadStartFigures},
    {kValue, kValueFigures},
    {kExtent, kExtentFigures},
    {kValue2, kValue2Figures},
    {kKind, kKindFigures, colourTrapezoidLoad, colourDimensionText, colourTrapezoidLoad},
};

} // namespace

CHovedLastTegneInfo::CHovedLastTegneInfo() : CHovedTegneInfo(kLoadStructure, kLoadParts)
{
}
