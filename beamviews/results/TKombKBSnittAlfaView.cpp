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

IMPLEMENT_DYNCREATE(CTKombKBSnittAlfaView, CTBasKBSnittAlfaView)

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

CTKombKBSnittAlfaView::CTKombKBSnittAlfaView() : CTBasKBSnittAlfaView(IsDunmarLayout() ? kEnvelopeForm : kForm) {}

void CTKombKBSnittAlfaView::InitControls()
{
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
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
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    const SResultShown shown = pCombination ? ShownCombination(pCombination) : SectionExtremes(pRun);
    m_info.SetMember(pRun, pMember, shown.pCombination, shown.nKind);
    SetMember(pRun, pMember);
    ShowResultTitle(this, shown.title);
    if (CWnd* pNumber = GetDlgItem(IDC_KB_RESULT_SPAN))
        pNumber->SetWindowText(std::to_string(pMember->GetListIndex() + 1).c_str());
    m_formData.UpdateControls();
    if (CSpreadControl* pGrid = GetGrid()) {
        pGrid->RefreshRowCount();
        pGrid->RefreshAll();
    }
}

BOOL CTKombKBSnittAlfaView::OnChangeView(CQvChangeView* pChangeView)
{
    CQvDataSource* pSource = pChangeView ? pChangeView->GetDataSource() : nullptr;
    if (auto* pMember = dynamic_cast<CStavQvElem*>(pSource)) {
        ShowMember(pMember, nullptr);
        return TRUE;
    }
    auto* pForces = dynamic_cast<CFeltKreftQvRec*>(pSource);
    auto* pMember = pForces ? dynamic_cast<CStavQvElem*>(pForces->GetOwnerRecord()) : nullptr;
    if (!pMember)
        return FALSE;
    ShowMember(pMember, dynamic_cast<CKombQvRec*>(pForces->GetFieldRecord(0)));
    return TRUE;
}

void CTKombKBSnittAlfaView::OnObjectOverview()
{
    if (CKombQvRec* pCombination = GetCombination())
        ShowInFrame(pCombination, kSummaryKind);
    else if (CWnd* pFrame = GetParentFrame())
        pFrame->SendMessage(WM_COMMAND, ID_SUMMARY_SECTION_FORCES);
}

void CTKombKBSnittAlfaView::StepMember(int nDelta)
{
    CStavQvElem* pNext = MemberBeside(m_info.GetMember(), nDelta);
    if (!pNext)
        return;
    if (CKombQvRec* pCombination = GetCombination()) {
        if (CQvRecord* pForces = pNext->FindFeltKreftRec(pCombination, -1))
            ShowInFrame(pForces);
        return;
    }
    ShowInFrame(pNext);
}

void CTKombKBSnittAlfaView::OnObjectPrevious()
{
    StepMember(-1);
}

void CTKombKBSnittAlfaView::OnObjectNext()
{
    StepMember(1);
}

void CTKombKBSnittAlfaView::ShowMemberByIndex(int nIndex)
{
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    CQvRecordList* pMembers = pRun ? pRun->List(QVL_MEMBERS) : nullptr;
    if (pMembers && nIndex >= 0 && nIndex < pMembers->GetCount())
        ShowMember(pMembers->GetAt(nIndex), GetCombination());
}
