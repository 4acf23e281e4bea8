/*
 * Shows the support forces in a grid whose columns and help sketch depend on the running program.
 * FormOf picks one of two forms, InitControls gives the info a first binding, and OnChangeView
 * translates the selected node's view kind into an SResultShown. ShowResult then passes that to
 * the info, the title and the grid, in this order. The extremes and a single combination thus
 * share one path, and only the choice of what to show differs.
 */
#include "beamviews/results/OpplKKreftKBAlfaView.h"

#include "beamviews/results/NodeListControlTilhor.h"
#include "beamviews/results/OpplKrefterTegneInfo.h"
#include "beamviews/results/ResultGrid.h"
#include "beamviews/results/ResultShown.h"
#include "framework/tree/QvChangeView.h"
#include "resources/beamresults_resourcesIds.h"
#include "statics/app/ViewProgram.h"
#include "statics/beam/combinations/KombKBRec.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"

IMPLEMENT_DYNCREATE(COpplKKreftKBAlfaView, CQmtAlfaFormView)

namespace {

constexpr int kSupportForcesHelpContext = 0x20010;
// The view kinds of the nodes that show the support forces.
constexpr int kUltimateKind = 1;
// Only the two extremes have fixed kinds here; the kind of a combination's node depends on the
// program and is asked for in OnChangeView.
constexpr int kServiceabilityKind = 2;

// The third value is not simply the row's position: the last two rows have 9 for the largest and 8
// for the smallest horizontal force. Keep it with its texts when rows are moved.
constexpr SKBGridColumn kSupportForceColumns[] = {
    {IDS_SUPPORT_MIN_MOMENT_SHORT, IDS_SUPPORT_MIN_MOMENT, 0, 0, false},
    {IDS_SUPPORT_MAX_MOMENT_SHORT, IDS_SUPPORT_MAX_MOMENT, 1, 0, false},
    {IDS_SUPPORT_MAX_VERTICAL_SHORT, IDS_SUPPORT_MAX_VERTICAL, 2, 0, false},
    {IDS_SUPPORT_MIN_VERTICAL_SHORT, IDS_SUPPORT_MIN_VERTICAL, 3, 0, false},
    {IDS_SUPPORT_MAX_HMOMENT_SHORT, IDS_SUPPORT_MAX_HMOMENT, 4, 0, false},
    {IDS_SUPPORT_MIN_HMOMENT_SHORT, IDS_SUPPORT_MIN_HMOMENT, 5, 0, false},
    {IDS_SUPPORT_MAX_AXIAL_SHORT, IDS_SUPPORT_MAX_AXIAL, 6, 0, false},
    {IDS_SUPPORT_MIN_AXIAL_SHORT, IDS_SUPPORT_MIN_AXIAL, 7, 0, false},
    {IDS_SUPPORT_MAX_HORIZONTAL_SHORT, IDS_SUPPORT_MAX_HORIZONTAL, 9, 0, false},
    {IDS_SUPPORT_MIN_HORIZONTAL_SHORT, IDS_SUPPORT_MIN_HORIZONTAL, 8, 0, false},
};

// The steel beam program's envelope of the support forces with the
// moments from the columns below and above. A support force of a few
// hundred kN ("-123,4") needs a wider column than the moments.
constexpr double kSupportEnvelopeWidth = 5.52;
constexpr double kSupportForceWidth = 6.54;
// The third value is out of step with the order shown: N3 to M3O have 9 to 11 although they stand
// before N4 to M4O, which have 6 to 8. Renumbering by position would put values under the wrong
// headers.
constexpr SKBGridColumn kSupportEnvelopeColumns[] = {
    {IDS_ENV_SUPPORT_N1_SHORT, IDS_ENV_SUPPORT_N1, 0, kSupportForceWidth, false},
    {IDS_ENV_SUPPORT_M1U_SHORT, IDS_ENV_SUPPORT_M1U, 1, kSupportEnvelopeWidth, false},
    {IDS_ENV_SUPPORT_M1O_SHORT, IDS_ENV_SUPPORT_M1O, 2, kSupportEnvelopeWidth, false},
    {IDS_ENV_SUPPORT_N2_SHORT, IDS_ENV_SUPPORT_N2, 3, kSupportForceWidth, false},
    {IDS_ENV_SUPPORT_M2U_SHORT, IDS_ENV_SUPPORT_M2U, 4, kSupportEnvelopeWidth, false},
    {IDS_ENV_SUPPORT_M2O_SHORT, IDS_ENV_SUPPORT_M2O, 5, kSupportEnvelopeWidth, false},
    {IDS_ENV_SUPPORT_N3_SHORT, IDS_ENV_SUPPORT_N3, 9, kSupportForceWidth, false},
    {IDS_ENV_SUPPORT_M3U_SHORT, IDS_ENV_SUPPORT_M3U, 10, kSupportEnvelopeWidth, false},
    {IDS_ENV_SUPPORT_M3O_SHORT, IDS_ENV_SUPPORT_M3O, 11, kSupportEnvelopeWidth, false},
    {IDS_ENV_SUPPORT_N4_SHORT, IDS_ENV_SUPPORT_N4, 6, kSupportForceWidth, false},
    {IDS_ENV_SUPPORT_M4U_SHORT, IDS_ENV_SUPPORT_M4U, 7, kSupportEnvelopeWidth, false},
    {IDS_ENV_SUPPORT_M4O_SHORT, IDS_ENV_SUPPORT_M4O, 8, kSupportEnvelopeWidth, false},
};

// This grid class is what makes a double-click on a value open the accompanying forces.
CSpreadControl* MakeSupportForceGrid()
{
    return new CNodeListControlOpplKreft;
}

CTegneInfo* MakeSupportForceSketch()
{
    return new COpplKrefterTegneInfo;
}

// The envelope columns have prompts of their own, so they need the sketch whose focus tables list
// those prompts.
CTegneInfo* MakeSupportEnvelopeSketch()
{
    return new COpplKrefterTegneInfo(true);
}

} // namespace

const SKBForm COpplKKreftKBAlfaView::kForm{
    .nTemplate = IDD_OPPLKREFT,
    .nHelpTextId = IDS_OPPLKREFT_HELP,
    .nHelpContextId = kSupportForcesHelpContext,
    .columns = kSupportForceColumns,
    .pfnCreateGrid = MakeSupportForceGrid,
    .pfnCreateHelpInfo = MakeSupportForceSketch,
    .flagsWhen = EKBFormFlags::after,
    .nFormFlags = CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight,
    .nGridId = IDC_KB_SUPPORT_FORCE_GRID,
};

// Copies kForm and replaces just the columns and the sketch, so a change to the template, help or
// stretching above reaches both forms. It must stay below kForm, since definitions in one source
// file are initialised in order.
const SKBForm COpplKKreftKBAlfaView::kEnvelopeForm = [] {
    SKBForm form = kForm;
    form.columns = kSupportEnvelopeColumns;
    form.pfnCreateHelpInfo = MakeSupportEnvelopeSketch;
    return form;
}();

const SKBForm& COpplKKreftKBAlfaView::FormOf(const CBeamProgram& program)
{
    return program.ShowsEnvelopes() ? kEnvelopeForm : kForm;
}

// The base gets the function rather than a form, as the choice needs a program.
COpplKKreftKBAlfaView::COpplKKreftKBAlfaView() : CKBFormView<CQmtAlfaFormView>(&FormOf) {}

void COpplKKreftKBAlfaView::InitControls()
{
    // A null combination makes the info keep the kind given, here the ultimate extremes.
    m_info.SetCombination(GetViewRootRecord(this), nullptr, QV_EXTREME_ULTIMATE);
    CKBFormView<CQmtAlfaFormView>::InitControls();
    // This measures the headers and does nothing for a null grid, so it follows the base class's
    // setup.
    PrepareResultGrid(GetGrid(), IDS_SUPPORT_ROW);
}

BOOL COpplKKreftKBAlfaView::OnChangeView(CQvChangeView* pChangeView)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetViewRootRecord(this));
    SResultShown shown;
    switch (pChangeView ? pChangeView->GetViewKind() : -1) {
    case kUltimateKind:
        // With no ultimate combination the fallback is the serviceability extremes. They are
        // titled as such, so the title tells the reader that the other state is shown.
        shown = ShownExtremes(pRun, {QV_EXTREME_ULTIMATE}, QV_EXTREME_SERVICEABILITY, true);
        break;
    case kServiceabilityKind:
        // The ultimate extremes come second. A run with only ultimate combinations shows those,
        // and a run with neither kind ends at the serviceability extremes, just as the ultimate
        // node does.
        shown = ShownExtremes(pRun, {QV_EXTREME_SERVICEABILITY, QV_EXTREME_ULTIMATE}, QV_EXTREME_SERVICEABILITY,
                              true);
        break;
    default:
        // One combination's support forces, at the running program's kind.
        if (pChangeView->GetViewKind() != CKombKBRec::ResultViewKind(ProgramOfView(this), CKombKBRec::viewSupports))
            return FALSE;
        shown = ShownCombination(dynamic_cast<CKombQvRec*>(pChangeView->GetDataSource()));
        break;
    }
    // Only accepted kinds get here; a kind refused above leaves the info, title and grid as they
    // were.
    ShowResult(this, m_info, GetGrid(), shown);
    return TRUE;
}
