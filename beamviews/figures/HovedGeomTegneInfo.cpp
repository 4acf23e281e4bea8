/*
 * Holds the figures of the geometry sketch as tables and hands them to the base class, which does
 * the drawing. The structure is painted first and in table order, so the two beam pieces cover the
 * column where they cross it. The parts are then laid over it, each tied to inputs of the support
 * or the span grid. The base keeps spans into these arrays, not copies, so the arrays must outlive
 * every sketch object.
 */
#include "beamviews/figures/HovedGeomTegneInfo.h"

#include "resources/beamfigures_resourcesIds.h"

IMPLEMENT_DYNCREATE(CHovedGeomTegneInfo, CHovedTegneInfo)

namespace {

using namespace skisse;

constexpr int kSupports = IDC_KB_SUPPORT_GRID;
constexpr int kSpans = IDC_KB_SPAN_GRID;

constexpr SSkisseFigur kGeometryStructure[] = {
    Rect(150, 0, 350, 800).Fill(colourSupport), // the column
    Rect(700, 0, 900, 350).Fill(colourSupport), // the support block
    Rect(0, 200, 250, 400).Fill(colourSpan),
    Rect(250, 350, 900, 550).Fill(colourSpan),
};

constexpr SSkisseFokus kPosition[] = {{kSupports, IDS_KB_HELP_NODE_X}};
// Ends at x 800, the middle of the support block, (700 + 900) / 2.
constexpr SSkisseFigur kPositionFigures[] = {Dim(IDS_KB_HELP_NODE_X_SHORT, 0, -100, 800, -100)};
constexpr SSkisseFokus kSupport[] = {{kSupports, IDS_NODE_SUPPORT_TYPE}};
// The same corners as the block in the structure, so that the highlighted outline falls exactly on
// it; move both together.
constexpr SSkisseFigur kSupportFigures[] = {Rect(700, 0, 900, 350)};
constexpr SSkisseFokus kSupportWidth[] = {{kSupports, IDS_NODE_WIDTH}};
constexpr SSkisseFigur kSupportWidthFigures[] = {Dim(IDS_NODE_WIDTH_SHORT, 150, 850, 350, 850)};
constexpr SSkisseFokus kDeviation[] = {{kSupports, IDS_NODE_DEVIATION}};
constexpr SSkisseFigur kDeviationFigures[] = {Dim(IDS_NODE_DEVIATION_SHORT, 800, 600, 900, 600)};
constexpr SSkisseFokus kLength[] = {{kSpans, IDS_NODE_SPAN_LENGTH}};
// Runs from the column's middle, (150 + 350) / 2 = 250, to the block's middle at 800.
constexpr SSkisseFigur kLengthFigures[] = {Dim(IDS_NODE_SPAN_LENGTH_SHORT, 250, -50, 800, -50)};
constexpr SSkisseFokus kAxis[] = {{kSpans, IDS_NODE_AXIS_DISTANCE}};
constexpr SSkisseFigur kAxisFigures[] = {Dim(IDS_NODE_AXIS_DISTANCE_SHORT, -50, 550, -50, 400)};
constexpr SSkisseFokus kColumnBelow[] = {{kSupports, IDS_NODE_COLUMN_BELOW}};
// The line passes the column's sides, 150 and 350, by 50 at each end.
constexpr SSkisseFigur kColumnBelowFigures[] = {Mark(100, 150, 400, 150, 100, 100, 400, 100)};
constexpr SSkisseFokus kColumnAbove[] = {{kSupports, IDS_NODE_COLUMN_ABOVE}};
constexpr SSkisseFigur kColumnAboveFigures[] = {Mark(100, 750, 400, 750, 100, 700, 400, 700)};
constexpr SSkisseFokus kSection[] = {
    {kSpans, IDS_NODE_GEOMETRY_NAME}, {kSpans, IDS_NODE_GEOMETRY_TYPE}, {kSpans, IDS_KB_HELP_GEOMETRY_ID}};
constexpr SSkisseFigur kSectionFigures[] = {Mark(450, 300, 450, 600, 500, 300, 500, 600)};

// Columns left out take the defaults of SSkisseDel; the support names a fill because its rectangle
// would otherwise use the brush left in the drawing.
const SSkisseDel kGeometryParts[] = {
    {kPosition, kPositionFigures},
    {kSupport, kSupportFigures, colourDimensionLines, colourDimensionText, colourSupport},
    {kSupportWidth, kSupportWidthFigures},
    {kDeviation, kDeviationFigures},
    {kLength, kLengthFigures},
    {kAxis, kAxisFigures},
    {kColumnBelow, kColumnBelowFigures, colourAxisLines},
    {kColumnAbove, kColumnAboveFigures, colourAxisLines},
    {kSection, kSectionFigures, colourAxisLines},
};

} // namespace

CHovedGeomTegneInfo::CHovedGeomTegneInfo() : CHovedTegneInfo(kGeometryStructure, kGeometryParts)
{
}
