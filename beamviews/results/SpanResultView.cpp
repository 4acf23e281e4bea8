/*
 * Puts the results of one span into a form and moves from span to span. OnChangeView lets
 * FindMember turn a source into a member and perhaps a combination, and hands both to ShowMember;
 * the derived class prepares its data there and calls ShowSpan to renew the form. Stepping and the
 * summary instead pass a record and a view kind to ShowInFrame. The run is looked up from the root
 * record on each use and is not stored.
 */
#include "beamviews/results/SpanResultView.h"

#include "beamviews/results/ResultShown.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/FrameWnd.h"
#include "resources/beamresults_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/KombQvRec.h"

#include <string>

IMPLEMENT_DYNAMIC(CSpanResultView, CTBasKBSnittAlfaView)

CSpanResultView::CSpanResultView(const SKBForm& form, int nSummaryKind, int nStepKind)
    : CTBasKBSnittAlfaView(form), m_nSummaryKind(nSummaryKind), m_nStepKind(nStepKind)
{
}

CSpanResultView::CSpanResultView(FormChoice pfnChoose, int nSummaryKind, int nStepKind)
    : CTBasKBSnittAlfaView(pfnChoose), m_nSummaryKind(nSummaryKind), m_nStepKind(nStepKind)
{
}

CStatBjelkQvRec* CSpanResultView::GetRun() const
{
    return CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
}

void CSpanResultView::ShowSpan(CQvRecord* pMember, const CString& title)
{
    // The member must not be null, since its list index is read below.
    SetMember(GetRun(), pMember);
    ShowResultTitle(this, title);
    // The list index counts from 0 and the form from 1, so the member at index 2 is shown as span
    // 3.
    if (CWnd* pNumber = GetDlgItem(IDC_KB_RESULT_SPAN))
        pNumber->SetWindowText(std::to_string(pMember->GetListIndex() + 1).c_str());
    m_formData.UpdateControls();
    if (CSpreadControl* pGrid = GetGrid()) {
        // The columns are bound before the rows are counted and redrawn, so that the refresh
        // already uses the new member's columns.
        FormatGrid(*pGrid);
        pGrid->RefreshRowCount();
        pGrid->RefreshAll();
    }
}

BOOL CSpanResultView::OnChangeView(CQvChangeView* pChangeView)
{
    // Stays null when the source is the member itself, which makes ShowMember take the member's
    // own results.
    CKombQvRec* pCombination = nullptr;
    CQvRecord* pMember = pChangeView ? FindMember(pChangeView->GetDataSource(), pCombination) : nullptr;
    if (!pMember)
        return FALSE;
    ShowMember(pMember, pCombination);
    return TRUE;
}

void CSpanResultView::OnObjectOverview()
{
    if (CKombQvRec* pCombination = GetCombination())
        ShowInFrame(pCombination, m_nSummaryKind);
    else if (CWnd* pFrame = GetParentFrame())
        pFrame->SendMessage(WM_COMMAND, ID_SUMMARY_SECTION_FORCES);
}

void CSpanResultView::StepMember(int nDelta)
{
    // With no member beside this one, or no result there for the combination, the step does
    // nothing and the present span stays.
    CStavQvElem* pNext = MemberBeside(GetShownMember(), nDelta);
    if (CQvRecord* pResult = pNext ? ResultOf(pNext, GetCombination()) : nullptr)
        ShowInFrame(pResult, StepKind());
}

void CSpanResultView::OnObjectPrevious()
{
    StepMember(-1);
}

void CSpanResultView::OnObjectNext()
{
    StepMember(1);
}

void CSpanResultView::ShowMemberByIndex(int nIndex)
{
    CStatBjelkQvRec* pRun = GetRun();
    CQvRecordList* pMembers = pRun ? pRun->List(QVL_MEMBERS) : nullptr;
    // Unlike StepMember this changes the span in place, without asking ResultOf first; an index
    // outside the list is ignored.
    if (pMembers && nIndex >= 0 && nIndex < pMembers->GetCount())
        ShowMember(pMembers->GetAt(nIndex), GetCombination());
}
