/*
 * Describes one sketch that serves two grids, the span forces and the section forces. Each part
 * pairs its figures with the grid columns they explain, and the constructor passes the structure
 * and the parts to the base class. A column prompt missing from the focus tables has no part here,
 * so a new force column needs an entry as well as its text.
 */
#include "beamviews/results/KrefterTegneInfo.h"

#include "drawing/QvDrawing.h"
#include "resources/beamresults_resourcesIds.h"

IMPLEMENT_DYNCREATE(CKrefterTegneInfo, CHovedTegneInfo)

namespace {

using namespace skisse;

constexpr int kSpans = IDC_KB_SPAN_FORCE_GRID;
constexpr int kSections = IDC_KB_SECTION_FORCE_GRID;
// The moment's text beside the arrow's head, the arrow without a shaft.
constexpr DWORD kMomentLabel = QV_ARROW_NO_SHAFT | QV_LABEL_AT_END;
// Shear keeps the arrow's shaft because no other figure draws its line; a moment's arrowhead sits
// on an arc instead.
constexpr DWORD kShearLabel = QV_LABEL_AT_END;

// Three gaps are left in the beam, x 100 to 240, 430 to 570 and 760 to 900, with their middles at
// 170, 500 and 830. The symbols of the left end, the span and the right end are centred on these,
// so a moved gap means moved symbols.
constexpr SSkisseFigur kForceStructure[] = {
    Poly({100, 100, 75, 60, 125, 60}).Fill(colourSupport),
    Poly({900, 100, 875, 60, 925, 60}).Fill(colourSupport),
    // The gaps leave room for the symbols.
    Rect(0, 100, 100, 150).Fill(colourSpan),
    Rect(240, 100, 430, 150).Fill(colourSpan),
    Rect(570, 100, 760, 150).Fill(colourSpan),
    Rect(900, 100, 1000, 150).Fill(colourSpan),
};

constexpr SSkisseFokus kX[] = {{kSpans, IDS_SPAN_X}, {kSections, IDS_SNITT_X}};
constexpr SSkisseFigur kXFigures[] = {Dim(IDS_SPAN_X_SHORT, 70, -75, 500, -75)};
// One drawing answers for the span grid's single moment column and for both the largest and the
// smallest moment of the section grid.
constexpr SSkisseFokus kMoment[] = {
    {kSpans, IDS_SPAN_MF}, {kSections, IDS_TILHOR_MAX_MOMENT}, {kSections, IDS_TILHOR_MIN_MOMENT}};
constexpr SSkisseFigur kMomentFigures[] = {
    ArcIn(300, 225, 500, 25, 400, 25, 400, 225),
    Label(IDS_SKETCH_MOMENT, 500, 225, 400, 225, kMomentLabel),
    ArcIn(500, 225, 700, 25, 600, 225, 600, 25),
    Label(IDS_SKETCH_MOMENT, 500, 225, 600, 225, kMomentLabel),
};
constexpr SSkisseFokus kShear[] = {{kSections, IDS_TILHOR_MAX_SHEAR}, {kSections, IDS_TILHOR_MIN_SHEAR}};
// The two arrows run in opposite directions, down at x 450 and up at 550, as a shear pair on
// either side of the cut at 500.
constexpr SSkisseFigur kShearFigures[] = {
    Label(IDS_SKETCH_SHEAR, 450, 200, 450, 50, kShearLabel),
    Label(IDS_SKETCH_SHEAR, 550, 50, 550, 200, kShearLabel),
};
// The end forces are columns of the span grid only. Their figures are those of the middle moved by
// 330: the arc box starting at x 300 starts at -30 here and at 630 for the right end.
constexpr SSkisseFokus kLeftMoment[] = {{kSpans, IDS_SPAN_MV}};
constexpr SSkisseFigur kLeftMomentFigures[] = {
    ArcIn(-30, 225, 170, 25, 70, 25, 70, 225),
    ArcIn(170, 225, 370, 25, 270, 225, 270, 25),
    Label(IDS_SKETCH_MOMENT, 170, 225, 70, 225, kMomentLabel),
    Label(IDS_SKETCH_MOMENT, 170, 225, 270, 225, kMomentLabel),
};
constexpr SSkisseFokus kLeftShear[] = {{kSpans, IDS_SPAN_VV}};
constexpr SSkisseFigur kLeftShearFigures[] = {
    Label(IDS_SKETCH_SHEAR, 120, 200, 120, 50, kShearLabel),
    Label(IDS_SKETCH_SHEAR, 220, 50, 220, 200, kShearLabel),
};
constexpr SSkisseFokus kRightMoment[] = {{kSpans, IDS_SPAN_MH}};
constexpr SSkisseFigur kRightMomentFigures[] = {
    ArcIn(630, 225, 830, 25, 730, 25, 730, 225),
    ArcIn(830, 225, 1030, 25, 930, 225, 930, 25),
    Label(IDS_SKETCH_MOMENT, 830, 225, 730, 225, kMomentLabel),
    Label(IDS_SKETCH_MOMENT, 830, 225, 930, 225, kMomentLabel),
};
constexpr SSkisseFokus kRightShear[] = {{kSpans, IDS_SPAN_VH}};
constexpr SSkisseFigur kRightShearFigures[] = {
    Label(IDS_SKETCH_SHEAR, 780, 200, 780, 50, kShearLabel),
    Label(IDS_SKETCH_SHEAR, 880, 50, 880, 200, kShearLabel),
};

const SSkisseDel kForceParts[] = {
    {kX, kXFigures, colourPointLoad, colourPointLoad},
    {kMoment, kMomentFigures, colourPointLoad, colourPointLoad},
    {kShear, kShearFigures, colourPointLoad, colourPointLoad},
    {kLeftMoment, kLeftMomentFigures, colourPointLoad, colourPointLoad},
    {kLeftShear, kLeftShearFigures, colourPointLoad, colourPointLoad},
    {kRightMoment, kRightMomentFigures, colourPointLoad, colourPointLoad},
    {kRightShear, kRightShearFigures, colourPointLoad, colourPointLoad},
};

} // namespace

CKrefterTegneInfo::CKrefterTegneInfo() : CHovedTegneInfo(kForceStructure, kForceParts)
{
}
