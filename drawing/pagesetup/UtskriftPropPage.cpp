/*
 * Moves option bits and texts between the working copy, a page's own value arrays and its
 * controls, driven by two tables. LoadFromInfo and ShowValues carry values to the screen;
 * ReadValues and StoreToInfo carry them back, in that order. Entry i of a value array belongs to
 * entry i of its table. The tables are held as spans, not copied, so they must outlive the page.
 */
#include "drawing/pagesetup/UtskriftPropPage.h"

#include "platform/ui/WindowDefs.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CUtskriftPropPage, CQvPropertyPage)

CUtskriftPropPage::CUtskriftPropPage(UINT nIDTemplate, std::span<const QvOptionCheck> checks,
                                     std::span<const QvInfoText> texts)
    : CQvPropertyPage(nIDTemplate, FALSE), m_checks(checks), m_texts(texts), m_checkValues(checks.size(), 0),
      m_textValues(texts.size())
{
}

// Null when the property info is missing or of another class; loading and storing then leave the
// option and text values alone.
CQvSideOppsettInfo* CUtskriftPropPage::GetInfo() const
{
    return dynamic_cast<CQvSideOppsettInfo*>(GetPropertyInfo());
}

void CUtskriftPropPage::LoadFromInfo()
{
    CQvPropertyPage::LoadFromInfo();
    CQvSideOppsettInfo* pInfo = GetInfo();
    if (!pInfo)
        return;
    for (std::size_t i = 0; i < m_checks.size(); ++i)
        m_checkValues[i] = pInfo->HasOption(m_checks[i].dwBit);
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        m_textValues[i] = pInfo->*(m_texts[i].pText);
}

void CUtskriftPropPage::StoreToInfo()
{
    CQvSideOppsettInfo* pInfo = GetInfo();
    if (!pInfo)
        return;
    for (std::size_t i = 0; i < m_checks.size(); ++i)
        pInfo->SetOption(m_checks[i].dwBit, m_checkValues[i]);
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        pInfo->*(m_texts[i].pText) = m_textValues[i];
}

void CUtskriftPropPage::ShowValues()
{
    for (std::size_t i = 0; i < m_checks.size(); ++i)
        CheckDlgButton(m_checks[i].nId, m_checkValues[i] ? BST_CHECKED : BST_UNCHECKED);
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        SetDlgItemText(m_texts[i].nId, m_textValues[i]);
    UpdateEnabledStates();
}

BOOL CUtskriftPropPage::ReadValues()
{
    for (std::size_t i = 0; i < m_checks.size(); ++i)
        m_checkValues[i] = IsDlgButtonChecked(m_checks[i].nId) == BST_CHECKED ? 1 : 0;
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        GetDlgItemText(m_texts[i].nId, m_textValues[i]);
    return TRUE;
}

// Reads the check boxes themselves, not m_checkValues, so it is right before ReadValues has run;
// ShowValues must therefore set the boxes first.
void CUtskriftPropPage::UpdateEnabledStates()
{
    for (const QvInfoText& text : m_texts)
        if (CWnd* pEdit = text.nEnabledBy ? GetDlgItem(text.nId) : nullptr)
            pEdit->EnableWindow(IsDlgButtonChecked(text.nEnabledBy) == BST_CHECKED);
}

BOOL CUtskriftPropPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word of wParam is the control id, the high word the notification code.
    const int nID = LOWORD(DWORD(wParam));
    if (HIWORD(DWORD(wParam)) == BN_CLICKED &&
        std::any_of(m_checks.begin(), m_checks.end(), [nID](const QvOptionCheck& c) { return c.nId == nID; }))
        UpdateEnabledStates();
    return CQvPropertyPage::OnCommand(wParam, lParam);
}
