/*
 * Shows displacements of one combination or as extremes, in one of two column layouts. The program
 * decides the layout through FormOf, while the selected node decides the content through
 * OnChangeView, which fills an SResultShown and passes it to ShowResult. InitControls binds the
 * info to the serviceability extremes first, so the table has a source before a node is selected.
 * The view itself keeps no record of the combination shown.
 */
#include "beamviews/results/ForskyFeltKBAlfaView.h"

#include "beamviews/results/ForskyvningerTegneInfo.h"
#include "beamviews/results/ResultGrid.h"
#include "beamviews/results/ResultShown.h"
#include "framework/grid/NodeListControlStatic.h"
#include "framework/tree/QvChangeView.h"
#include "resources/beamresults_resourcesIds.h"
#include "statics/app/ViewProgram.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"

IMPLEMENT_DYNCREATE(CForskyFeltKBAlfaView, CQmtAlfaFormView)

namespace {

constexpr int kDisplacementHelpContext = 0x2000f;

// The third numbers run 0, 1, 2 in the first three entries but 4, 3, 5 in the last three, so they
// cannot be derived from an entry's position.
constexpr SKBGridColumn kDisplacementColumns[] = {
    {IDS_PRINT_DISPLACEMENT_G_SHORT, IDS_PRINT_DISPLACEMENT_G, 0, 0, false},
    {IDS_PRINT_DISPLACEMENT_MAX_SHORT, IDS_PRINT_DISPLACEMENT_MAX, 1, 0, false},
    {IDS_PRINT_DISPLACEMENT_MIN_SHORT, IDS_PRINT_DISPLACEMENT_MIN, 2, 0, false},
    {IDS_PRINT_DISPLACEMENT_HG_SHORT, IDS_PRINT_DISPLACEMENT_HG, 4, 0, false},
    {IDS_PRINT_DISPLACEMENT_HMAX_SHORT, IDS_PRINT_DISPLACEMENT_HMAX, 3, 0, false},
    {IDS_PRINT_DISPLACEMENT_HMIN_SHORT, IDS_PRINT_DISPLACEMENT_HMIN, 5, 0, false},
};

// The steel beam program's deflections of the vertical plane.
constexpr double kDisplacementEnvelopeWidth = 6.54;
constexpr SKBGridColumn kDisplacementEnvelopeColumns[] = {
    {IDS_ENV_DISPL_G_SHORT, IDS_ENV_DISPL_G, 0, kDisplacementEnvelopeWidth, false},
    {IDS_ENV_DISPL_MAX_SHORT, IDS_ENV_DISPL_MAX, 1, kDisplacementEnvelopeWidth, false},
    {IDS_ENV_DISPL_MIN_SHORT, IDS_ENV_DISPL_MIN, 2, kDisplacementEnvelopeWidth, false},
};

CTegneInfo* MakeDisplacementSketch()
{
    return new CForskyvningerTegneInfo;
}

} // namespace

const SKBForm CForskyFeltKBAlfaView::kForm{
    .nTemplate = IDD_FORSKYFELT,
    .nHelpTextId = IDS_FORSKYFELT_HELP,
    .nHelpContextId = kDisplacementHelpContext,
    .columns = kDisplacementColumns,
    .pfnCreateHelpInfo = MakeDisplacementSketch,
    .flagsWhen = EKBFormFlags::after,
    .nFormFlags = CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight,
    .nGridId = IDC_KB_DISPLACEMENT_GRID,
};

// Copies kForm and changes only the columns, so other changes to kForm reach both layouts. It must
// stay below kForm, since static objects of one source file are initialised in the order of their
// definitions.
const SKBForm CForskyFeltKBAlfaView::kEnvelopeForm = [] {
    SKBForm form = kForm;
    form.columns = kDisplacementEnvelopeColumns;
    return form;
}();

const SKBForm& CForskyFeltKBAlfaView::FormOf(const CBeamProgram& program)
{
    return program.ShowsEnvelopes() ? kEnvelopeForm : kForm;
}

// The base gets the function and not a finished form, so the constructor does not need to know the
// program.
CForskyFeltKBAlfaView::CForskyFeltKBAlfaView() : CKBFormView<CQmtAlfaFormView>(&FormOf) {}

void CForskyFeltKBAlfaView::InitControls()
{
    m_info.SetCombination(GetViewRootRecord(this), nullptr, QV_EXTREME_SERVICEABILITY);
    CKBFormView<CQmtAlfaFormView>::InitControls();
    // The row text depends on the same ShowsEnvelopes test as FormOf. Change the two together, or
    // the row text and the columns would belong to different layouts.
    PrepareResultGrid(GetGrid(),
                      ProgramOfView(this).ShowsEnvelopes() ? IDS_ENV_DISPL_ROW : IDS_PRINT_DISPLACEMENT_SPAN);
}

BOOL CForskyFeltKBAlfaView::OnChangeView(CQvChangeView* pChangeView)
{
    CQvDataSource* pSource = pChangeView ? pChangeView->GetDataSource() : nullptr;
    SResultShown shown;
    // A null or unsuitable source returns FALSE before ShowResult is reached, so the grid keeps
    // what it showed.
    if (auto* pCombination = dynamic_cast<CKombQvRec*>(pSource))
        shown = ShownCombination(pCombination);
    else if (pSource && pSource->IsRecordList())
        shown = ShownExtremes(nullptr, {}, QV_EXTREME_SERVICEABILITY, true);
    else
        return FALSE;
    ShowResult(this, m_info, GetGrid(), shown);
    return TRUE;
}
