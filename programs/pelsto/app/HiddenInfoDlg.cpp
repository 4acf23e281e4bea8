/*
 * Ties a dialog template to the base dialog without adding behaviour.
 */
#include "programs/pelsto/app/HiddenInfoDlg.h"

#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNAMIC(CHiddenInfoDlg, CQvDialog)

CHiddenInfoDlg::CHiddenInfoDlg(CWnd* pParent) : CQvDialog(IDD_STANAL_HIDDEN_INFO, FALSE, pParent)
{
}
