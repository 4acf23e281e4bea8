/*
 * Lets the user pick a font, size and colour for each text type, working on private copies of the
 * font entries. LoadFromInfo fills the copies, ShowValues and the list handlers draw a sample of
 * the selected one, OnEditFont changes it, and StoreToInfo writes them all back. The list position
 * is the index into m_fonts, so both must keep the order of the info's entries.
 */
#include "drawing/pagesetup/SkriftPage.h"

#include "framework/forms/QvListBox.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Static.h"
#include "platform/ui/commdlg/FontDialog.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CSkriftPage, CUtskriftPropPage)

BEGIN_MESSAGE_MAP(CSkriftPage, CUtskriftPropPage)
    ON_LBN_SELCHANGE(IDC_PS_FONT_TYPES, OnSelectTextType)
    ON_CONTROL(LBN_DBLCLK, IDC_PS_FONT_TYPES, OnListDoubleClick)
    ON_BN_CLICKED(IDC_PS_FONT_EDIT, OnEditFont)
END_MESSAGE_MAP()

CSkriftPage::CSkriftPage() : CUtskriftPropPage(IDD_PAGE_SETUP_FONTS) {}

CSkriftPage::~CSkriftPage() = default;

const QvFontEntry* CSkriftPage::GetFontEntry(int n) const
{
    return n >= 0 && n < GetFontEntryCount() ? m_fonts[std::size_t(n)].get() : nullptr;
}

void CSkriftPage::LoadFromInfo()
{
    CUtskriftPropPage::LoadFromInfo();
    m_fonts.clear();
    if (CQvSideOppsettInfo* pInfo = GetInfo())
        for (int n = 0; n < pInfo->GetFontEntryCount(); ++n)
            m_fonts.push_back(std::make_unique<QvFontEntry>(*pInfo->GetFontEntry(n)));
}

// Copies go back by index, and an index the info does not have is skipped. With m_fonts cleared at
// the end, a second store without a new load writes nothing.
void CSkriftPage::StoreToInfo()
{
    if (CQvSideOppsettInfo* pInfo = GetInfo())
        for (int n = 0; n < GetFontEntryCount(); ++n)
            if (QvFontEntry* pEntry = pInfo->GetFontEntry(n))
                *pEntry = *m_fonts[std::size_t(n)];
    m_fonts.clear();
}

void CSkriftPage::InitControls()
{
    auto* pList = dynamic_cast<CQvListBox*>(GetDlgItem(IDC_PS_FONT_TYPES));
    if (CQvSideOppsettInfo* pInfo = GetInfo(); pList && pInfo)
        pList->AddStringResources(IDS_TEXT_TYPE_COMPANY, pInfo->GetFontEntryCount());
}

void CSkriftPage::ShowValues()
{
    auto* pList = dynamic_cast<CListBox*>(GetDlgItem(IDC_PS_FONT_TYPES));
    if (!pList)
        return;
    // LoadFromInfo must have run, or m_fonts is empty and no sample is drawn. Setting the row from
    // code sends no LBN_SELCHANGE, hence the explicit DrawSample.
    pList->SetCurSel(0);
    DrawSample();
}

void CSkriftPage::OnSelectTextType()
{
    DrawSample();
}

void CSkriftPage::OnListDoubleClick()
{
    OnEditFont();
}

void CSkriftPage::DrawSample()
{
    auto* pList = dynamic_cast<CListBox*>(GetDlgItem(IDC_PS_FONT_TYPES));
    auto* pSample = dynamic_cast<CStatic*>(GetDlgItem(IDC_PS_FONT_SAMPLE));
    // No selection gives index -1, for which GetFontEntry returns null, and the old sample stays.
    const QvFontEntry* pEntry = pList ? GetFontEntry(pList->GetCurSel()) : nullptr;
    if (pSample && pEntry)
        pSample->ShowFontSample("AaBbCc123", pEntry->font, pEntry->nSize, COLORREF(pEntry->nColour));
}

void CSkriftPage::OnEditFont()
{
    auto* pList = dynamic_cast<CListBox*>(GetDlgItem(IDC_PS_FONT_TYPES));
    const int nSel = pList ? pList->GetCurSel() : -1;
    if (nSel < 0 || nSel >= GetFontEntryCount())
        return;
    QvFontEntry& entry = *m_fonts[std::size_t(nSel)];
    CFontDialog dialog(&entry.font, CF_SCREENFONTS | CF_EFFECTS);
    dialog.SetInitialColor(COLORREF(entry.nColour));
    if (dialog.DoModal() != IDOK)
        return;
    entry.font = dialog.GetLogFont();
    entry.nSize = dialog.GetSize();
    entry.nColour = LONG(dialog.GetColor());
    DrawSample();
}
