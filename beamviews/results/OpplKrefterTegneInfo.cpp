/*
 * Defines the support sketch once and gives it two sets of focus tables, one for each form of the
 * support force table. The constructors choose the set, while structure and figures are shared, so
 * a change to a figure shows in both forms.
 */
#include "beamviews/results/OpplKrefterTegneInfo.h"

#include "drawing/QvDrawing.h"
#include "resources/beamresults_resourcesIds.h"

#include <span>

IMPLEMENT_DYNCREATE(COpplKrefterTegneInfo, CHovedTegneInfo)

namespace {

using namespace skisse;

constexpr int kSupports = IDC_KB_SUPPORT_FORCE_GRID;

// The beam starts 200 above the support's top at y 400, and the symbols are drawn in that space.
constexpr SSkisseFigur kSupportStructure[] = {
    Rect(450, 0, 550, 400).Fill(colourSupport),
    Rect(100, 600, 900, 700).Fill(colourSpan),
};

// Only the vertical plane's moment and the vertical force have parts; the prompts of the
// horizontal and axial columns are in neither table.
constexpr SSkisseFokus kSupportMoment[] = {{kSupports, IDS_SUPPORT_MAX_MOMENT}, {kSupports, IDS_SUPPORT_MIN_MOMENT}};
constexpr SSkisseFigur kSupportMomentFigures[] = {
    ArcIn(400, 500, 600, 300, 600, 400, 400, 400),
    Label(IDS_SKETCH_MOMENT, 400, 500, 400, 400, QV_ARROW_NO_SHAFT | QV_LABEL_AT_START),
};
constexpr SSkisseFokus kSupportForce[] = {{kSupports, IDS_SUPPORT_MAX_VERTICAL}, {kSupports, IDS_SUPPORT_MIN_VERTICAL}};
// The arrow runs from y 500 down to 400, where it meets the top of the support.
constexpr SSkisseFigur kSupportForceFigures[] = {Label(IDS_SKETCH_FORCE, 500, 500, 500, 400, QV_LABEL_AT_START)};

const SSkisseDel kSupportParts[] = {
    {kSupportMoment, kSupportMomentFigures, colourPointLoad, colourPointLoad},
    {kSupportForce, kSupportForceFigures, colourPointLoad, colourPointLoad},
};

// The steel beam program's envelope table: the moments from the columns
// below and above show the support moment, the four support forces the
// force.
constexpr SSkisseFokus kSupportEnvelopeMoment[] = {
    {kSupports, IDS_ENV_SUPPORT_M1U}, {kSupports, IDS_ENV_SUPPORT_M1O}, {kSupports, IDS_ENV_SUPPORT_M2U},
    {kSupports, IDS_ENV_SUPPORT_M2O}, {kSupports, IDS_ENV_SUPPORT_M3U}, {kSupports, IDS_ENV_SUPPORT_M3O},
    {kSupports, IDS_ENV_SUPPORT_M4U}, {kSupports, IDS_ENV_SUPPORT_M4O},
};
constexpr SSkisseFokus kSupportEnvelopeForce[] = {
    {kSupports, IDS_ENV_SUPPORT_N1},
    {kSupports, IDS_ENV_SUPPORT_N2},
    {kSupports, IDS_ENV_SUPPORT_N3},
    {kSupports, IDS_ENV_SUPPORT_N4},
};
const SSkisseDel kSupportEnvelopeParts[] = {
    {kSupportEnvelopeMoment, kSupportMomentFigures, colourPointLoad, colourPointLoad},
    {kSupportEnvelopeForce, kSupportForceFigures, colourPointLoad, colourPointLoad},
};

} // namespace

// Dynamic creation uses the default constructor, so an object made that way has the sketch without
// envelope columns.
COpplKrefterTegneInfo::COpplKrefterTegneInfo() : CHovedTegneInfo(kSupportStructure, kSupportParts) {}

// Both arrays have two parts now; the explicit spans give the two branches one type even if one
// array grows.
COpplKrefterTegneInfo::COpplKrefterTegneInfo(bool bEnvelopes)
    : CHovedTegneInfo(kSupportStructure, bEnvelopes ? std::span<const SSkisseDel>(kSupportEnvelopeParts)
                                             : std::span<const SSkisseDel>(kSupportParts))
{
}
