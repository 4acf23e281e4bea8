/*
 * Turns a click on one of the buttons into the dialog's result, with the saving buttons enabled by
 * m_bSaveAllowed. The flag is read once, in OnInitDialog, so it must be set before the dialog is
 * run.
 */
#include "steel/views/CloseProLibProfileDlg.h"

#include "resources/prolib_resourcesIds.h"

IMPLEMENT_DYNAMIC(CCloseProLibProfileDlg, CQvDialog)

BEGIN_MESSAGE_MAP(CCloseProLibProfileDlg, CQvDialog)
    ON_COMMAND_RANGE(IDC_PROLIB_CLOSE, IDC_PROLIB_HIDE_SAVE, OnChoice)
END_MESSAGE_MAP()

CCloseProLibProfileDlg::CCloseProLibProfileDlg(CWnd* pParent) : CQvDialog(IDD_PROLIB_CLOSE, FALSE, pParent) {}

BOOL CCloseProLibProfileDlg::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    // The buttons are greyed, not hidden.
    for (const UINT nID : {IDC_PROLIB_SAVE_CLOSE, IDC_PROLIB_HIDE_SAVE})
        if (CWnd* pButton = GetDlgItem(int(nID)))
            pButton->EnableWindow(m_bSaveAllowed);
    return TRUE;
}

void CCloseProLibProfileDlg::OnChoice(UINT nID)
{
    // A save button that is off ends nothing, whatever sent its command.
    CWnd* pButton = GetDlgItem(int(nID));
    if (pButton && !pButton->IsWindowEnabled())
        return;
    EndDialog(int(nID));
}
