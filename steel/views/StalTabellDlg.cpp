/*
 * Turns the checked radio button into a choice number, and on OK into a table group and kind.
 */
#include "steel/views/StalTabellDlg.h"

#include "resources/prolib_resourcesIds.h"
#include "steel/tables/StalProfilKjoringRec.h"

IMPLEMENT_DYNAMIC(CStalTabellDlg, CQvDialog)

namespace {

// The buttons' numbers must be consecutive: with 10 choices the last is the first plus 9.
constexpr int kLastButton = IDC_PROLIB_TABLE_TYPE + CStalTabellDlg::kChoiceCount - 1;

} // namespace

CStalTabellDlg::CStalTabellDlg(CWnd* pParent) : CQvDialog(IDD_PROLIB_NEW_TABLE, FALSE, pParent) {}

BOOL CStalTabellDlg::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    if (m_nChoice >= 0 && m_nChoice < kChoiceCount)
        CheckRadioButton(IDC_PROLIB_TABLE_TYPE, kLastButton, IDC_PROLIB_TABLE_TYPE + m_nChoice);
    return TRUE;
}

void CStalTabellDlg::OnOK()
{
    const int nChecked = GetCheckedRadioButton(IDC_PROLIB_TABLE_TYPE, kLastButton);
    // GetCheckedRadioButton gives 0 when none is checked, which becomes -1; the third button gives
    // 2.
    m_nChoice = nChecked ? nChecked - IDC_PROLIB_TABLE_TYPE : -1;
    CStalProfilKjoringRec::TableOfChoice(m_nChoice, m_nGroupIndex, m_nKind);
    CQvDialog::OnOK();
}
