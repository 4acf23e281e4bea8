#include "framework/dialogs/QvCalcDialog.h"

#include "platform/core/MessageResponder.h"
#include "platform/core/StringTable.h"
#include "platform/ui/UiSession.h"
#include "platform/ui/WinApp.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CQvCalcDialog, CQvDialog)

namespace {

// Pending input is taken at most this often: a calculation changes fields
// far faster than anyone can press a key, and each pass over the event
// queue costs time.
constexpr std::chrono::milliseconds kPumpInterval{10};

} // namespace

CQvCalcDialog::CQvCalcDialog(BOOL bCancelAllowed) : CQvDialog(IDD_CALCULATION), CQvCalcWindow(bCancelAllowed) {}

CQvCalcDialog::~CQvCalcDialog()
{
    DestroyWindow();
}

std::unique_ptr<CQvCalcDialog> CQvCalcDialog::Open(BOOL bCancelAllowed)
{
    if (!CUiSession::IsRunning())
        return nullptr;
    auto pDialog = std::make_unique<CQvCalcDialog>(bCancelAllowed);
    if (!pDialog->Create(IDD_CALCULATION, AfxGetMainWnd()))
        return nullptr;
    return pDialog;
}

BOOL CQvCalcDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    if (!IsCancelAllowed())
        if (CWnd* pCancel = GetDlgItem(IDCANCEL))
            pCancel->ShowWindow(SW_HIDE);
    SetProgressText(IDS_CALCULATING);
    // The application's name once it runs, its title string before.
    const CString name = AfxGetAppName();
    SetWindowText(name.IsEmpty() ? AfxLoadString(AFX_IDS_APP_TITLE) : name);
    return TRUE;
}

void CQvCalcDialog::SetProgressText(UINT nIDText)
{
    SetProgressText(AfxLoadString(nIDText));
}

void CQvCalcDialog::SetProgressText(const char* pszText)
{
    if (GetSafeHwnd())
        SetDlgItemText(IDC_CALC_PROGRESS, pszText);
}

void CQvCalcDialog::PumpMessage()
{
    if (++m_nCallsUnread < kCallsPerClockRead)
        return;
    m_nCallsUnread = 0;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastPump < kPumpInterval)
        return;
    m_lastPump = now;
    CUiSession::ProcessPendingEvents();
}

BOOL CQvCalcDialog::HasFocus() const
{
    const CWnd* pFocus = CWnd::GetFocus();
    return pFocus && (pFocus == this || pFocus->GetParent() == this);
}

void CQvCalcDialog::OnCancel()
{
    // The window goes; the object stays with the calculation until it ends.
    if (OnCancelRequest())
        DestroyWindow();
}
