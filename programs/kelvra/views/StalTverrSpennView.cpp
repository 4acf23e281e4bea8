#include "programs/kelvra/views/StalTverrSpennView.h"

#include "beamviews/results/KrefterTegneInfo.h"
#include "beamviews/results/ResultShown.h"
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/FrameWnd.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/VuraDeelkKapStavRec.h"
#include "programs/kelvra/views/StalResultGrid.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/kelvraresults_resourcesIds.h"
#include "resources/kelvraresultviews_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "steel/member/StalStavQvElem.h"

#include <string>

IMPLEMENT_DYNCREATE(CStalTverrSpennView, CTBasKBSnittAlfaView)

namespace {

constexpr int kHelpContext = 131100;
// The span's length in the member info of the base.
constexpr int kLengthColumn = 0;
// The stresses of a member's capacity record.
constexpr int kStressKind = 2;

constexpr CQvFormData::SBinding kControls[] = {{IDC_KB_RESULT_SPAN_LENGTH, kLengthColumn}};

const std::vector<SKBGridColumn> kColumns = StalGridColumns(CStalTverrSpennInfo::Columns(), 0, 0);

CSpreadControl* MakeGrid()
{
    return new CSpreadControl;
}

CTegneInfo* MakeSketch()
{
    return new CKrefterTegneInfo;
}

CStatBjelkQvRec* RunOf(const CView* pView)
{
    return CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(pView));
}

} // namespace

const SKBForm CStalTverrSpennView::kForm{
    .nTemplate = IDD_STALSPENN,
    .nHelpTextId = IDS_STALSPENN_HELP,
    .nHelpContextId = kHelpContext,
    .controls = kControls,
    .columns = kColumns,
    .pfnCreateGrid = MakeGrid,
    .pfnCreateHelpInfo = MakeSketch,
    .flagsWhen = EKBFormFlags::after,
    .nFormFlags = CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight,
    .nGridId = IDC_STALSPENN_GRID,
};

CStalTverrSpennView::CStalTverrSpennView() : CTBasKBSnittAlfaView(kForm) {}

void CStalTverrSpennView::InitControls()
{
    CStatBjelkQvRec* pRun = RunOf(this);
    m_info.SetMemberByIndex(pRun, 0, GetCombination());
    SetMemberByIndex(pRun, 0);
    CTBasKBSnittAlfaView::InitControls();
    if (CSpreadControl* pGrid = GetGrid()) {
        FormatStalResultGrid(*pGrid, CStalTverrSpennInfo::Columns(), m_info.UsesPrincipalAxes());
        pGrid->SetCellTextResource(IDS_SPENN_X_SHORT, 0, 0);
        pGrid->SetProperty25(TRUE);
        pGrid->RefreshRowCount();
    }
}

void CStalTverrSpennView::ShowMember(CQvRecord* pMember, CKombQvRec* pCombination)
{
    CStatBjelkQvRec* pRun = RunOf(this);
    m_info.SetMember(pRun, pMember, pCombination);
    SetMember(pRun, pMember);
    ShowResultTitle(this, pCombination ? ShownCombination(pCombination).title : CString());
    if (CWnd* pNumber = GetDlgItem(IDC_KB_RESULT_SPAN))
        pNumber->SetWindowText(std::to_string(pMember->GetListIndex() + 1).c_str());
    m_formData.UpdateControls();
    if (CSpreadControl* pGrid = GetGrid()) {
        // The grid binds its columns anew for the member: their keys too.
        FormatStalResultGrid(*pGrid, CStalTverrSpennInfo::Columns(), m_info.UsesPrincipalAxes());
        pGrid->RefreshRowCount();
        pGrid->RefreshAll();
    }
}

BOOL CStalTverrSpennView::OnChangeView(CQvChangeView* pChangeView)
{
    CQvDataSource* pSource = pChangeView ? pChangeView->GetDataSource() : nullptr;
    if (auto* pMember = dynamic_cast<CStalStavQvElem*>(pSource)) {
        ShowMember(pMember, nullptr);
        return TRUE;
    }
    auto* pCapacity = dynamic_cast<CVuraDeelkKapStavRec*>(pSource);
    CQvRecordList* pList = pCapacity ? pCapacity->GetList() : nullptr;
    auto* pMember = pList ? dynamic_cast<CStalStavQvElem*>(pList->GetOwnerRecord()) : nullptr;
    if (!pMember)
        return FALSE;
    ShowMember(pMember, dynamic_cast<CKombQvRec*>(pCapacity->GetFieldRecord(0)));
    return TRUE;
}

void CStalTverrSpennView::OnObjectOverview()
{
    if (CKombQvRec* pCombination = GetCombination())
        ShowInFrame(pCombination, CKombStlBjRec::viewResults);
    else if (CWnd* pFrame = GetParentFrame())
        pFrame->SendMessage(WM_COMMAND, ID_SUMMARY_SECTION_FORCES);
}

void CStalTverrSpennView::StepMember(int nDelta)
{
    auto* pNext = dynamic_cast<CStalStavQvElem*>(MemberBeside(m_info.GetMember(), nDelta));
    if (!pNext)
        return;
    if (CKombQvRec* pCombination = GetCombination()) {
        if (CQvRecord* pCapacity = pNext->CapacityRecordOf(pCombination))
            ShowInFrame(pCapacity, kStressKind);
        return;
    }
    ShowInFrame(pNext, kStressKind);
}

void CStalTverrSpennView::OnObjectPrevious()
{
    StepMember(-1);
}

void CStalTverrSpennView::OnObjectNext()
{
    StepMember(1);
}

void CStalTverrSpennView::SelectMember(int nIndex)
{
    CQvRecordList* pMembers = RunOf(this) ? RunOf(this)->List(QVL_MEMBERS) : nullptr;
    if (pMembers && nIndex >= 0 && nIndex < pMembers->GetCount())
        ShowMember(pMembers->GetAt(nIndex), GetCombination());
}
