/*
 * Ties the dialog class to its resource template, IDD_HIDDEN_INFO.
 */
#include "steel/app/HiddenInfoDlg.h"

#include "resources/prolib_resourcesIds.h"

IMPLEMENT_DYNAMIC(CHiddenInfoDlg, CQvDialog)

CHiddenInfoDlg::CHiddenInfoDlg(CWnd* pParent) : CQvDialog(IDD_HIDDEN_INFO, FALSE, pParent)
{
}
