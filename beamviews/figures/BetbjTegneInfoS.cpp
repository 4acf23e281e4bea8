/*
 * Describes a rectangular and a circular column as constant figure tables, with dimension parts
 * for the two geometry classes. Figures marked Offset belong to the section, which the base class
 * moves aside; the unmarked ones show the column from the side. A dimension must carry the same
 * mark as the view it measures, or it would stay behind when that view moves.
 */
#include "beamviews/figures/BetbjTegneInfoS.h"

#include "resources/beamfigures_resourcesIds.h"

IMPLEMENT_DYNCREATE(CBetbjTegneInfoS, CBetbjTegneInfo)
IMPLEMENT_DYNCREATE(CBetbjTegneInfoRS, CBetbjTegneInfoS)
IMPLEMENT_DYNCREATE(CBetbjTegneInfoSS, CBetbjTegneInfoS)
IMPLEMENT_DYNCREATE(CBetbjTegneInfoRSGeom, CBetbjTegneInfoRS)
IMPLEMENT_DYNCREATE(CBetbjTegneInfoSSGeom, CBetbjTegneInfoSS)

namespace {

using namespace skisse;

// The cut lies along the lower edge of the side view and runs 40 past its width of 200 at both
// ends.
constexpr SSkisseFigur kCut = Dashed(-40, 0, 240, 0);
constexpr SSkisseFigur kColumnMark = Mark(-40, 180, 240, 180, -40, 140, 240, 140).Pen(colourAxisLines);

// The section measures 200 along x and 100 along y, so the side view, 200 wide, shows the larger
// of the two.
constexpr SSkisseFigur kRectangularColumn[] = {
    Rect(0, 50, 200, 150).Fill(colourSupport).Offset(),
    Rect(0, 0, 200, 200).Fill(colourSpan),
    kCut,
    kColumnMark,
};

// The inner oval, 100 across, is laid over the outer one of 200 and must follow it in the table to
// stay visible.
constexpr SSkisseFigur kCircularColumn[] = {
    Oval(0, 0, 200, 200).Fill(colourSupport).Offset(),
    Oval(50, 50, 150, 150).Fill(colourSpan).Offset(),
    Rect(0, 0, 200, 200).Fill(colourSpan),
    kCut,
    kColumnMark,
};

// The edit fields name the parts; no column.
constexpr SSkisseFokus kWidth[] = {{IDC_KB_COLUMN_WIDTH, -1}};
// Measures the section's 100 along y, which the side view cannot show, so there is one figure
// only.
constexpr SSkisseFigur kWidthFigures[] = {Dim(IDS_COLUMN_WIDTH_SYMBOL, -40, 50, -40, 150).Offset()};
constexpr SSkisseFokus kHeight[] = {{IDC_KB_COLUMN_HEIGHT, -1}};
// The 200 along x appears in both views and is dimensioned in both.
constexpr SSkisseFigur kHeightFigures[] = {Dim(IDS_COLUMN_HEIGHT_SYMBOL, 0, -40, 200, -40).Offset(),
                                           Dim(IDS_COLUMN_HEIGHT_SYMBOL, 0, -40, 200, -40)};
const SSkisseDel kRectangularParts[] = {{kWidth, kWidthFigures}, {kHeight, kHeightFigures}};

constexpr SSkisseFokus kOuter[] = {{IDC_KB_COLUMN_OUTER, -1}};
// In the section this dimension sits at y -80 because the inner diameter takes y -40; the side
// view has no inner one, so -40 is free there.
constexpr SSkisseFigur kOuterFigures[] = {Dim(IDS_COLUMN_OUTER_SYMBOL, 0, -80, 200, -80).Offset(),
                                          Dim(IDS_COLUMN_OUTER_SYMBOL, 0, -40, 200, -40)};
constexpr SSkisseFokus kInner[] = {{IDC_KB_COLUMN_INNER, -1}};
constexpr SSkisseFigur kInnerFigures[] = {Dim(IDS_COLUMN_INNER_SYMBOL, 50, -40, 150, -40).Offset()};
const SSkisseDel kCircularParts[] = {{kOuter, kOuterFigures}, {kInner, kInnerFigures}};

} // namespace

// The parts are empty when the public default constructor delegates here, and the geometry class
// passes its dimensions.
CBetbjTegneInfoRS::CBetbjTegneInfoRS(std::span<const SSkisseDel> parts) : CBetbjTegneInfoS(kRectangularColumn, parts)
{
}

CBetbjTegneInfoSS::CBetbjTegneInfoSS(std::span<const SSkisseDel> parts) : CBetbjTegneInfoS(kCircularColumn, parts)
{
}

CBetbjTegneInfoRSGeom::CBetbjTegneInfoRSGeom() : CBetbjTegneInfoRS(kRectangularParts) {}

CBetbjTegneInfoSSGeom::CBetbjTegneInfoSSGeom() : CBetbjTegneInfoSS(kCircularParts) {}
