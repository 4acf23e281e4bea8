#include "beamviews/results/OpplKKreftKBAlfaView.h"

#include "beamviews/results/NodeListControlTilhor.h"
#include "beamviews/results/OpplKrefterTegneInfo.h"
#include "beamviews/results/ResultGrid.h"
#include "beamviews/results/ResultShown.h"
#include "framework/tree/QvChangeView.h"
#include "resources/beamresults_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"

IMPLEMENT_DYNCREATE(COpplKKreftKBAlfaView, CQmtAlfaFormView)

namespace {

constexpr int kHelpContext = 0x20010;
// The view kinds of the nodes that show the support forces.
constexpr int kUltimateKind = 1;
constexpr int kServiceabilityKind = 2;
constexpr int kCombinationKind = 6;

constexpr SKBGridColumn kColumns[] = {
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

CSpreadControl* MakeGrid()
{
    return new CNodeListControlOpplKreft;
}

CTegneInfo* MakeSketch()
{
    return new COpplKrefterTegneInfo;
}

} // namespace

const SKBForm COpplKKreftKBAlfaView::kForm{
    .nTemplate = IDD_OPPLKREFT,
    .nHelpTextId = IDS_OPPLKREFT_HELP,
    .nHelpContextId = kHelpContext,
    .columns = kColumns,
    .pfnCreateGrid = MakeGrid,
    .pfnCreateHelpInfo = MakeSketch,
    .flagsWhen = EKBFormFlags::after,
    .nFormFlags = CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight,
    .nGridId = IDC_KB_SUPPORT_FORCE_GRID,
};

COpplKKreftKBAlfaView::COpplKKreftKBAlfaView() : CKBFormView<CQmtAlfaFormView>(kForm) {}

void COpplKKreftKBAlfaView::InitControls()
{
    m_info.SetCombination(GetViewRootRecord(this), nullptr, QV_EXTREME_ULTIMATE);
    CKBFormView<CQmtAlfaFormView>::InitControls();
    PrepareResultGrid(GetGrid(), IDS_SUPPORT_ROW);
}

BOOL COpplKKreftKBAlfaView::OnChangeView(CQvChangeView* pChangeView)
{
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    SResultShown shown;
    switch (pChangeView ? pChangeView->GetViewKind() : -1) {
    case kUltimateKind:
        shown = ShownExtremes(pRun, {QV_EXTREME_ULTIMATE}, QV_EXTREME_SERVICEABILITY, true);
        break;
    case kServiceabilityKind:
        shown = ShownExtremes(pRun, {QV_EXTREME_SERVICEABILITY, QV_EXTREME_ULTIMATE}, QV_EXTREME_SERVICEABILITY,
                              true);
        break;
    case kCombinationKind:
        shown = ShownCombination(dynamic_cast<CKombQvRec*>(pChangeView->GetDataSource()));
        break;
    default:
        return FALSE;
    }
    ShowResult(this, m_info, GetGrid(), shown);
    return TRUE;
}
