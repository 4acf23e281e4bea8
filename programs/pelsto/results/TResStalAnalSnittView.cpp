#include "programs/pelsto/results/TResStalAnalSnittView.h"

#include "framework/binding/QvMessages.h"
#include "framework/grid/SpreadControl.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CTResStalAnalSnittView, CStanalResultView)

CTResStalAnalSnittView::CTResStalAnalSnittView()
    : CStanalResultView(IDD_STANAL_RESULTS, IDC_STANAL_RESULTS, IDS_STANAL_RESULTS_HELP, m_info, kColumnWidth),
      m_note(*this, IDC_STANAL_RESULTS_NOTE)
{
    // The stress utilisation.
    SetWideColumn(5, kWideColumnWidth);
}

void CTResStalAnalSnittView::InitControls()
{
    CStanalResultView::InitControls();
    ShowThetaCrNote();
}

LRESULT CTResStalAnalSnittView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CStanalResultView::OnQvMessage(message, wParam, lParam);
    if (message == QVM_CALCSTATUS || message == QVM_CALCEND)
        ShowThetaCrNote();
    return result;
}

void CTResStalAnalSnittView::OnSize(UINT nType, int cx, int cy)
{
    CStanalResultView::OnSize(nType, cx, cy);
    m_note.LayOut(GetGrid());
}

void CTResStalAnalSnittView::ShowThetaCrNote()
{
    m_note.Show(GetGrid(), m_info.HasThetaCrNotComputed() ? AfxLoadString(IDS_STAL_THETACR_NOT_COMPUTED) : CString());
}
