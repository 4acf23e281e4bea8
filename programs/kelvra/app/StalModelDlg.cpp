/*
 * Lets the user pick one of two models and a title for the new run. One index, 0 or 1, links
 * kKinds, m_titles and the radio buttons, so their orders must agree. OnInitDialog fetches both
 * titles before it shows the selected one, and OnOK copies the final state of the controls into
 * the members that the caller reads.
 */
#include "programs/kelvra/app/StalModelDlg.h"

#include "platform/ui/MessageMap.h"
#include "resources/kelvra_resourcesIds.h"
#include "statics/app/BjelkeApp.h"

IMPLEMENT_DYNAMIC(CStalModelDlg, CQvDialog)

BEGIN_MESSAGE_MAP(CStalModelDlg, CQvDialog)
    ON_BN_CLICKED(IDC_KELVRA_MODEL_STATICS, OnStatics)
    ON_BN_CLICKED(IDC_KELVRA_MODEL_STEEL, OnSteel)
END_MESSAGE_MAP()

namespace {

// The program kinds of the two models.
constexpr EProgramKind kKinds[2] = {EProgramKind::statics, EProgramKind::steel};

} // namespace

CStalModelDlg::CStalModelDlg(int nSelected, CWnd* pParent)
    : CQvDialog(IDD_KELVRA_MODEL, FALSE, pParent), m_nSelected(nSelected == 1 ? 1 : 0)
{
}

BOOL CStalModelDlg::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    if (CBjelkeApp* pApp = CBjelkeApp::GetBjelkeApp())
        for (std::size_t n = 0; n < m_titles.size(); ++n)
            pApp->GetModelTitle(kKinds[n], m_titles[n]);
    // Adding the index to the first id requires the steel button's id to be the statics button's
    // plus one.
    CheckRadioButton(IDC_KELVRA_MODEL_STATICS, IDC_KELVRA_MODEL_STEEL, IDC_KELVRA_MODEL_STATICS + m_nSelected);
    ShowTitle(m_nSelected);
    return TRUE;
}

void CStalModelDlg::ShowTitle(int nSelected)
{
    SetDlgItemText(IDC_KELVRA_MODEL_TITLE, m_titles[std::size_t(nSelected)]);
}

void CStalModelDlg::OnStatics()
{
    // Replaces whatever the field holds, including a title the user has typed.
    ShowTitle(0);
}

void CStalModelDlg::OnSteel()
{
    ShowTitle(1);
}

void CStalModelDlg::OnOK()
{
    const int nChecked = GetCheckedRadioButton(IDC_KELVRA_MODEL_STATICS, IDC_KELVRA_MODEL_STEEL);
    m_nSelected = nChecked == IDC_KELVRA_MODEL_STEEL ? 1 : 0;
    GetDlgItemText(IDC_KELVRA_MODEL_TITLE, m_strTitle);
    CQvDialog::OnOK();
}
