#include "drawing/pagesetup/BlankeLinjerPage.h"

#include "framework/forms/QvEdit.h"
#include "framework/forms/QvListBox.h"
#include "framework/settings/QvCountrySettings.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CBlankeLinjerPage, CUtskriftPropPage)

BEGIN_MESSAGE_MAP(CBlankeLinjerPage, CUtskriftPropPage)
    ON_LBN_SELCHANGE(IDC_PS_BLANK_TYPES, OnSelectTextType)
    ON_CONTROL(LBN_DBLCLK, IDC_PS_BLANK_TYPES, OnListDoubleClick)
    ON_CONTROL(EN_KILLFOCUS, IDC_PS_BLANK_COUNT, OnCountKillFocus)
END_MESSAGE_MAP()

CBlankeLinjerPage::CBlankeLinjerPage() : CUtskriftPropPage(IDD_PAGE_SETUP_BLANK_LINES) {}

void CBlankeLinjerPage::LoadFromInfo()
{
    CUtskriftPropPage::LoadFromInfo();
    m_counts.clear();
    if (CQvSideOppsettInfo* pInfo = GetInfo())
        for (int n = 0; n < pInfo->GetBlankLineTypes(); ++n)
            m_counts.push_back(WORD(pInfo->GetBlankLineCount(n)));
}

void CBlankeLinjerPage::StoreToInfo()
{
    if (CQvSideOppsettInfo* pInfo = GetInfo())
        for (std::size_t i = 0; i < m_counts.size(); ++i)
            pInfo->SetBlankLineCount(int(i), m_counts[i]);
    m_counts.clear();
}

void CBlankeLinjerPage::InitControls()
{
    auto* pList = dynamic_cast<CQvListBox*>(GetDlgItem(IDC_PS_BLANK_TYPES));
    if (CQvSideOppsettInfo* pInfo = GetInfo(); pList && pInfo)
        pList->AddStringResources(IDS_BLANKS_AFTER_HEADER, pInfo->GetBlankLineTypes());
    if (auto* pEdit = dynamic_cast<CQvEdit*>(GetDlgItem(IDC_PS_BLANK_COUNT))) {
        pEdit->LimitText(2);
        CQvEditData& data = pEdit->GetEditData();
        data.SetFormat("%i");
        data.SetIntMin(0);
        data.SetIntMax(CQvSideOppsettInfo::kMaxBlankLines);
    }
}

void CBlankeLinjerPage::ShowValues()
{
    if (auto* pList = dynamic_cast<CListBox*>(GetDlgItem(IDC_PS_BLANK_TYPES)))
        pList->SetCurSel(0);
    if (auto* pEdit = dynamic_cast<CQvEdit*>(GetDlgItem(IDC_PS_BLANK_COUNT))) {
        pEdit->SetInt(m_counts.empty() ? 0 : m_counts[0]);
        pEdit->SetEdited(FALSE);
    }
}

BOOL CBlankeLinjerPage::ReadValues()
{
    return TakeCount();
}

void CBlankeLinjerPage::OnSelectTextType()
{
    auto* pList = dynamic_cast<CListBox*>(GetDlgItem(IDC_PS_BLANK_TYPES));
    auto* pEdit = dynamic_cast<CQvEdit*>(GetDlgItem(IDC_PS_BLANK_COUNT));
    const int nSel = pList ? pList->GetCurSel() : -1;
    if (pEdit && nSel >= 0 && nSel < int(m_counts.size())) {
        pEdit->SetInt(m_counts[std::size_t(nSel)]);
        pEdit->SetEdited(FALSE);
    }
}

void CBlankeLinjerPage::OnListDoubleClick()
{
    if (CWnd* pEdit = GetDlgItem(IDC_PS_BLANK_COUNT))
        pEdit->SetFocus();
}

void CBlankeLinjerPage::OnCountKillFocus()
{
    TakeCount();
}

BOOL CBlankeLinjerPage::TakeCount()
{
    auto* pList = dynamic_cast<CListBox*>(GetDlgItem(IDC_PS_BLANK_TYPES));
    auto* pEdit = dynamic_cast<CQvEdit*>(GetDlgItem(IDC_PS_BLANK_COUNT));
    const int nSel = pList ? pList->GetCurSel() : -1;
    if (!pEdit || !pEdit->IsEdited() || nSel < 0 || nSel >= int(m_counts.size()))
        return TRUE;
    int nCount = 0;
    const BOOL bParsed = pEdit->ParseInt(nCount);
    if (bParsed && nCount >= 0 && nCount <= CQvSideOppsettInfo::kMaxBlankLines) {
        m_counts[std::size_t(nSel)] = WORD(nCount);
        pEdit->SetEdited(FALSE);
        return TRUE;
    }
    // A count outside the blank lines a type takes is no count.
    if (bParsed) {
        QvCountrySettings().m_nLastResult =
            nCount < 0 ? CQvCountrySettings::parseTooSmall : CQvCountrySettings::parseTooLarge;
        CQvEditData::ReportConversionError(pEdit->GetWindowText(), IDS_TYPE_INTEGER);
    }
    pEdit->SetInt(m_counts[std::size_t(nSel)]);
    pEdit->SetEdited(FALSE);
    return FALSE;
}
