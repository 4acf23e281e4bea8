#include "framework/dialogs/FirmaDataDialog.h"

#include "framework/settings/VantoIniFile.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CFirmaDataDialog, CQvDialog)

namespace {

// The edit control of each field, in the order of the fields.
constexpr int kControls[CFirmaDataDialog::fieldCount] = {IDC_FIRMA_NAME, IDC_FIRMA_ADDRESS, IDC_FIRMA_TOWN,
                                                         IDC_FIRMA_PHONE, IDC_FIRMA_FAX};

} // namespace

CFirmaDataDialog::CFirmaDataDialog(CWnd* pParentWnd) : CQvDialog(IDD_FIRMA_DATA, FALSE, pParentWnd) {}

void CFirmaDataDialog::LoadFields()
{
    // The settings store bounds what it reads; a missing value reads empty.
    CVantoIniFile settings;
    settings.GetFirmName(m_fields[fieldName]);
    settings.GetFirmAddress1(m_fields[fieldAddress]);
    settings.GetFirmPostTown(m_fields[fieldPostTown]);
    settings.GetFirmPhone(m_fields[fieldPhone]);
    settings.GetFirmFax(m_fields[fieldFax]);
}

BOOL CFirmaDataDialog::SaveFields()
{
    CVantoIniFile settings;
    BOOL ok = settings.SetFirmName(m_fields[fieldName]);
    ok &= settings.SetFirmAddress1(m_fields[fieldAddress]);
    ok &= settings.SetFirmPostTown(m_fields[fieldPostTown]);
    ok &= settings.SetFirmPhone(m_fields[fieldPhone]);
    ok &= settings.SetFirmFax(m_fields[fieldFax]);
    return ok;
}

BOOL CFirmaDataDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    LoadFields();
    for (int n = 0; n < fieldCount; ++n)
        SetDlgItemText(kControls[n], m_fields[std::size_t(n)]);
    return TRUE;
}

void CFirmaDataDialog::OnOK()
{
    for (int n = 0; n < fieldCount; ++n)
        GetDlgItemText(kControls[n], m_fields[std::size_t(n)]);
    m_bConfirmed = TRUE;
    // Settings writes answer FALSE without a message; the dialog closes
    // either way, as the user asked.
    SaveFields();
    CQvDialog::OnOK();
}
