/*
 * Defines a sketch as constant tables and hands them to the base class. The structure stands apart
 * from the parts; each part joins figures to pairs of a grid and a column prompt, so one drawing
 * can serve several columns.
 */
#include "beamviews/results/ForskyvningerTegneInfo.h"

#include "resources/beamresults_resourcesIds.h"

IMPLEMENT_DYNCREATE(CForskyvningerTegneInfo, CHovedTegneInfo)

namespace {

using namespace skisse;

constexpr int kDisplacements = IDC_KB_DISPLACEMENT_GRID;

// The deflected line: dashed in the outline's colour.
constexpr SSkisseFigur Deflected(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    return ArcIn(x1, y1, x2, y2, xs, ys, xe, ye).Pen(colourSectionOutline, int(PS_DASH));
}

constexpr SSkisseFigur kDisplacementStructure[] = {
    Poly({80, 100, 55, 60, 105, 60}).Fill(colourSupport),
    Poly({920, 100, 895, 60, 945, 60}).Fill(colourSupport),
    Rect(80, 100, 920, 150).Fill(colourSpan),
    // The left half sags, the right half rises.
    Deflected(-60, 730, 640, 30, 80, 100, 500, 100),
    Deflected(-60, 780, 640, 80, 80, 150, 500, 150),
    Deflected(360, 180, 1060, -520, 920, 100, 500, 100),
    Deflected(360, 220, 1060, -470, 920, 150, 500, 150),
};

constexpr SSkisseFokus kMax[] = {{kDisplacements, IDS_PRINT_DISPLACEMENT_G}, {kDisplacements, IDS_PRINT_DISPLACEMENT_MAX}};
// The dimension ends at the lowest point of the first arc: the box from x -60 to 640 has its
// middle at 290, and its lower edge is y 30, 70 below the beam's underside.
constexpr SSkisseFigur kMaxFigures[] = {Dim(IDS_PRINT_DISPLACEMENT_MAX_SHORT, 290, 30, 290, 100)};
constexpr SSkisseFokus kMin[] = {{kDisplacements, IDS_PRINT_DISPLACEMENT_MIN}};
// At x 710, the middle of the box from 360 to 1060, the upper arc peaks at 220.
constexpr SSkisseFigur kMinFigures[] = {Dim(IDS_PRINT_DISPLACEMENT_MIN_SHORT, 710, 150, 710, 220)};

const SSkisseDel kDisplacementParts[] = {
    {kMax, kMaxFigures},
    {kMin, kMinFigures},
};

} // namespace

CForskyvningerTegneInfo::CForskyvningerTegneInfo() : CHovedTegneInfo(kDisplacementStructure, kDisplacementParts)
{
}
