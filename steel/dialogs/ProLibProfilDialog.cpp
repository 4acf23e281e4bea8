/*
 * Opens a profile dialog in a fixed order: the base dialog, then the binding of the fields, then
 * the display of their values. The inner dialog next reads the shown fields back as its typed
 * values, refreshes them after each accepted entry, and stores on OK.
 */
#include "steel/dialogs/ProLibProfilDialog.h"

#include "framework/binding/QvMessages.h"
#include "platform/ui/Dialog.h"

IMPLEMENT_DYNAMIC(CProLibProfilDialog, CQvDialog)
IMPLEMENT_DYNAMIC(CProLibProfInnDialog, CProLibProfilDialog)

CProLibProfilDialog::CProLibProfilDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CQvDialog(nIDTemplate, TRUE, pParentWnd)
{
}

BOOL CProLibProfilDialog::OnInitDialog()
{
    const BOOL bResult = CQvDialog::OnInitDialog();
    BindControls();
    m_formData.UpdateControls();
    return bResult;
}

BOOL CProLibProfInnDialog::OnInitDialog()
{
    const BOOL bResult = CProLibProfilDialog::OnInitDialog();
    DoDataExchange(TRUE);
    if (!m_pProfil)
        if (CWnd* pOk = GetDlgItem(IDOK))
            pOk->EnableWindow(FALSE);
    return bResult;
}

void CProLibProfInnDialog::OnOK()
{
    // A field that fails to store leaves the dialog open.
    if (!m_pProfil || !StoreControlsOnOK())
        return;
    EndDialog(IDOK);
}

LRESULT CProLibProfInnDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CProLibProfilDialog::WindowProc(message, wParam, lParam);
    // The base class judges the text first; a result other than 0 leaves the typed values as they
    // were.
    if (message == QVM_VALIDATE && result == 0 && lParam) {
        DoDataExchange(TRUE);
        OnTypedValuesChanged();
    } else if (message == QVM_ISSTOREDEFERRED) {
        OnTypedValuesChanged();
    }
    return result;
}
