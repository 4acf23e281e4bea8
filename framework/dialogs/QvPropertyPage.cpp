/*
 * Runs a page's exchange with the property info as the sheet activates and leaves the page.
 * Controls are attached before InitControls, and the values move through virtual hooks, which a
 * derived page overrides while the handlers here keep the order. Messages go to the form data
 * first, apart from those WindowProc settles itself.
 */
#include "framework/dialogs/QvPropertyPage.h"

#include "framework/binding/QvMessages.h"
#include "framework/dialogs/QvDialog.h"
#include "framework/help/QvHelpWindow.h"

IMPLEMENT_DYNAMIC(CQvPropertyPage, CPropertyPage)

CQvPropertyPage::CQvPropertyPage(UINT nIDTemplate, BOOL bFlag) : CPropertyPage(nIDTemplate)
{
    m_formData.SetFlag(CQvFormData::flagGridOption, bFlag);
}

CQvPropertyPage::~CQvPropertyPage() = default;

void CQvPropertyPage::ShowNodeHelp(CTegneInfo* pHelpInfo, int nTemplateId, int nSubId, int nFocusId, int nControlId)
{
    QvShowNodeHelp(pHelpInfo, nTemplateId, nSubId, nFocusId, nControlId);
}

void CQvPropertyPage::LoadFromInfo()
{
    m_formData.UpdateControls();
}

BOOL CQvPropertyPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_formData.AttachControls(this);
    InitControls();
    QvEnableFormToolTips(this);
    if (m_pHelpInfo)
        ShowNodeHelp(m_pHelpInfo, int(m_nIDTemplate), m_nHelpSubId, QvFocusedChildId(this, 0), -1);
    return TRUE;
}

BOOL CQvPropertyPage::OnSetActive()
{
    LoadFromInfo();
    const BOOL bResult = CPropertyPage::OnSetActive();
    ShowValues();
    return bResult;
}

BOOL CQvPropertyPage::OnKillActive()
{
    // The focus leaves the edited control first, so that it validates.
    SetFocus();
    // The order matters: ReadValues runs only once the base class agrees, and StoreToInfo only
    // after both succeed, so a refused value does not reach the info from here.
    if (!CPropertyPage::OnKillActive() || !ReadValues())
        return FALSE;
    StoreToInfo();
    return TRUE;
}

LRESULT CQvPropertyPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case QVM_REFRESH:
        LoadFromInfo();
        return 0;
    // Unlike a refresh, this message goes on to the form data and the base class after the
    // modified mark is set or cleared.
    case QVM_VALUECHANGED:
        SetModified(wParam != 0);
        break;
    case QVM_MAINSOURCEREPLACED:
    case QVM_SOURCEDISCONNECTED:
        return 0;
    default:
        break;
    }
    LRESULT result = 0;
    if (message != QVM_CONTROLFOCUS && m_formData.HandleFormMessage(message, wParam, lParam, &result))
        return result;
    return CPropertyPage::WindowProc(message, wParam, lParam);
}

void CQvPropertyPage::OnDestroy()
{
    m_formData.DetachControls();
    CPropertyPage::OnDestroy();
}
