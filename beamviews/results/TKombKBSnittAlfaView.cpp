#include "beamviews/results/TKombKBSnittAlfaView.h"

#include "beamviews/results/KrefterTegneInfo.h"
#include "beamviews/results/NodeListControlTilhor.h"
#include "beamviews/results/ResultGrid.h"
#include "beamviews/results/ResultShown.h"
#include "framework/grid/SpreadControl.h"
#include "platform/ui/FrameWnd.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "resources/beamresults_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/ProgramLayout.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/FeltKreftQvRec.h"

#include <string>

IMPLEMENT_DYNCREATE(CTKombKBSnittAlfaView, CSpanResultView)

namespace {

constexpr int kHelpContext = 0x20012;
// The span's length in the span info.
constexpr int kLengthColumn = 0;
// A combination's span-force summary.
constexpr int kSummaryKind = 3;

constexpr CQvFormData::SBinding kControls[] = {{IDC_KB_RESULT_SPAN_LENGTH, kLengthColumn}};

constexpr SKBGridColumn kColumns[] = {
    {IDS_SNITT_X_SHORT, IDS_SNITT_X, 0, 0, false},
    {IDS_SNITT_MY_MAX_SHORT, IDS_TILHOR_MAX_MOMENT, 2, 0, false},
    {IDS_SNITT_MY_MIN_SHORT, IDS_TILHOR_MIN_MOMENT, 1, 0, false},
    {IDS_SNITT_VZ_MAX_SHORT, IDS_TILHOR_MAX_SHEAR, 3, 0, false},
    {IDS_SNITT_VZ_MIN_SHORT, IDS_TILHOR_MIN_SHEAR, 4, 0, false},
    {IDS_SNITT_N_MAX_SHORT, IDS_TILHOR_MAX_AXIAL, 5, 0, false},
    {IDS_SNITT_N_MIN_SHORT, IDS_TILHOR_MIN_AXIAL, 6, 0, false},
    {IDS_SNITT_MZ_MAX_SHORT, IDS_TILHOR_MAX_HMOMENT, 7, 0, false},
    {IDS_SNITT_MZ_MIN_SHORT, IDS_TILHOR_MIN_HMOMENT, 8, 0, false},
    {IDS_SNITT_VY_MAX_SHORT, IDS_TILHOR_MAX_HSHEAR, 10, 0, false},
    {IDS_SNITT_VY_MIN_SHORT, IDS_TILHOR_MIN_HSHEAR, 9, 0, false},
};

// The steel beam program's envelope of a span's sections.
constexpr double kEnvelopeWidth = 6.54;
constexpr SKBGridColumn kEnvelopeColumns[] = {
    {IDS_ENV_SECTION_X_SHORT, IDS_ENV_SECTION_X, 0, kEnvelopeWidth, false},
    {IDS_ENV_SECTION_V1_SHORT, IDS_ENV_SECTION_V1, 1, kEnvelopeWidth, false},
    {IDS_ENV_SECTION_M1_SHORT, IDS_ENV_SECTION_M1, 2, kEnvelopeWidth, false},
    {IDS_ENV_SECTION_V2_SHORT, IDS_ENV_SECTION_V2, 3, kEnvelopeWidth, false},
    {IDS_ENV_SECTION_M2_SHORT, IDS_ENV_SECTION_M2, 4, kEnvelopeWidth, false},
    {IDS_ENV_SECTION_V3_SHORT, IDS_ENV_SECTION_V3, 5, kEnvelopeWidth, false},
    {IDS_ENV_SECTION_M3_SHORT, IDS_ENV_SECTION_M3, 6, kEnvelopeWidth, false},
    {IDS_ENV_SECTION_V4_SHORT, IDS_ENV_SECTION_V4, 7, kEnvelopeWidth, false},
    {IDS_ENV_SECTION_M4_SHORT, IDS_ENV_SECTION_M4, 8, kEnvelopeWidth, false},
};

CSpreadControl* MakeGrid()
{
    return new CNodeListControlSnittKreft;
}

CTegneInfo* MakeSketch()
{
    return new CKrefterTegneInfo;
}

// The section view's extremes: ultimate where the run has such a
// combination, else serviceability.
SResultShown SectionExtremes(CStatBjelkQvRec* pRun)
{
    return ShownExtremes(pRun, {QV_EXTREME_ULTIMATE}, QV_EXTREME_SERVICEABILITY, true);
}

} // namespace

const SKBForm CTKombKBSnittAlfaView::kForm{
    .nTemplate = IDD_TKOMBSNITT,
    .nHelpTextId = IDS_TKOMBSNITT_HELP,
    .nHelpContextId = kHelpContext,
    .controls = kControls,
    .columns = kColumns,
    .pfnCreateGrid = MakeGrid,
    .pfnCreateHelpInfo = MakeSketch,
    .flagsWhen = EKBFormFlags::after,
    .nFormFlags = CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight,
    .nGridId = IDC_KB_SECTION_FORCE_GRID,
};

const SKBForm CTKombKBSnittAlfaView::kEnvelopeForm = [] {
    SKBForm form = kForm;
    form.columns = kEnvelopeColumns;
    return form;
}();

CTKombKBSnittAlfaView::CTKombKBSnittAlfaView() : CSpanResultView(IsDunmarLayout() ? kEnvelopeForm : kForm, kSummaryKind, -1) {}

void CTKombKBSnittAlfaView::InitControls()
{
    CStatBjelkQvRec* pRun = GetRun();
    if (pRun && (pRun->HasBruddKombinasjon() || pRun->HasBrukKombinasjon())) {
        m_info.SetMemberByIndex(pRun, 0, nullptr, SectionExtremes(pRun).nKind);
        SetMemberByIndex(pRun, 0);
    }
    CTBasKBSnittAlfaView::InitControls();
    if (CSpreadControl* pGrid = GetGrid())
        pGrid->SetProperty25(TRUE);
    PrepareResultGrid(GetGrid(), 0);
}

void CTKombKBSnittAlfaView::ShowMember(CQvRecord* pMember, CKombQvRec* pCombination)
{
    CStatBjelkQvRec* pRun = GetRun();
    const SResultShown shown = pCombination ? ShownCombination(pCombination) : SectionExtremes(pRun);
    m_info.SetMember(pRun, pMember, shown.pCombination, shown.nKind);
    ShowSpan(pMember, shown.title);
}

CQvRecord* CTKombKBSnittAlfaView::FindMember(CQvDataSource* pSource, CKombQvRec*& pCombination) const
{
    if (auto* pMember = dynamic_cast<CStavQvElem*>(pSource))
        return pMember;
    auto* pForces = dynamic_cast<CFeltKreftQvRec*>(pSource);
    auto* pMember = pForces ? dynamic_cast<CStavQvElem*>(pForces->GetOwnerRecord()) : nullptr;
    if (pMember)
        pCombination = dynamic_cast<CKombQvRec*>(pForces->GetFieldRecord(0));
    return pMember;
}

CQvRecord* CTKombKBSnittAlfaView::ResultOf(CStavQvElem* pMember, CKombQvRec* pCombination) const
{
    if (!pCombination)
        return pMember;
    return pMember->FindFeltKreftRec(pCombination, -1);
}
