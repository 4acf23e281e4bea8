#include "drawing/pagesetup/SideOppsettPage.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/forms/QvEdit.h"
#include "platform/core/StringTable.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CSideOppsettPage, CUtskriftPropPage)

BEGIN_MESSAGE_MAP(CSideOppsettPage, CUtskriftPropPage)
    ON_BN_CLICKED(IDC_PS_LOAD_STANDARD, OnLoadStandard)
    ON_BN_CLICKED(IDC_PS_SAVE_STANDARD, OnSaveStandard)
    ON_BN_CLICKED(IDC_PS_LOAD_TEMPLATE, OnLoadTemplate)
    ON_BN_CLICKED(IDC_PS_SAVE_TEMPLATE, OnSaveTemplate)
END_MESSAGE_MAP()

namespace {

using P = CQmtPrintFile;
using Info = CQvSideOppsettInfo;
constexpr QvOptionCheck kLayoutChecks[] = {
    {IDC_PS_CHAPTER_BREAK, P::optChapterBreak}, {IDC_PS_REPEAT_HEADS, P::optRepeatTableHeads},
    {IDC_PS_TABLE_NOTES, P::optTableNotes},     {IDC_PS_CONTENTS, P::optContents},
    {IDC_PS_PAGE_FRAME, P::optPageFrame},       {IDC_PS_PICTURE_FRAMES, P::optPictureFrames},
};
constexpr QvInfoText kLayoutTexts[] = {{IDC_PS_PAGENO_PREFIX, &Info::m_strPageNumberPrefix, 0}};

// A number edit: its length, format and both limits.
struct NumberEdit {
    int nId;
    int nMaxChars;
    const char* pszFormat;
    float fMin;
    float fMax;
};
constexpr NumberEdit kNumbers[] = {
    {IDC_PS_PAGENO_START, 3, "%i", 0, 999},      {IDC_PS_TOP_MARGIN, 5, "%.1f", 0, 999},
    {IDC_PS_BOTTOM_MARGIN, 5, "%.1f", 0, 999},   {IDC_PS_LEFT_MARGIN, 5, "%.1f", 0, 999},
    {IDC_PS_RIGHT_MARGIN, 5, "%.1f", 0, 999},    {IDC_PS_PEN_WIDTH, 4, "%.2f", 0, 10},
};

} // namespace

CSideOppsettPage::CSideOppsettPage() : CUtskriftPropPage(IDD_PAGE_SETUP_MARGINS, kLayoutChecks, kLayoutTexts) {}

void CSideOppsettPage::LoadFromInfo()
{
    CUtskriftPropPage::LoadFromInfo();
    if (CQvSideOppsettInfo* pInfo = GetInfo()) {
        m_fTopMargin = pInfo->m_fTopMargin;
        m_fBottomMargin = pInfo->m_fBottomMargin;
        m_fLeftMargin = pInfo->m_fLeftMargin;
        m_fRightMargin = pInfo->m_fRightMargin;
        m_fPenWidth = pInfo->m_fPenWidth1;
        m_nFirstPage = pInfo->m_nFirstPage;
    }
}

void CSideOppsettPage::StoreToInfo()
{
    CUtskriftPropPage::StoreToInfo();
    if (CQvSideOppsettInfo* pInfo = GetInfo()) {
        pInfo->m_fTopMargin = m_fTopMargin;
        pInfo->m_fBottomMargin = m_fBottomMargin;
        pInfo->m_fLeftMargin = m_fLeftMargin;
        pInfo->m_fRightMargin = m_fRightMargin;
        pInfo->m_fPenWidth1 = m_fPenWidth;
        pInfo->m_nFirstPage = m_nFirstPage;
    }
}

void CSideOppsettPage::InitControls()
{
    for (const NumberEdit& number : kNumbers) {
        auto* pEdit = dynamic_cast<CQvEdit*>(GetDlgItem(number.nId));
        if (!pEdit)
            continue;
        pEdit->LimitText(number.nMaxChars);
        CQvEditData& data = pEdit->GetEditData();
        data.SetFormat(number.pszFormat);
        if (data.m_nType == CQvEditData::typeInt) {
            data.SetIntMin(int(number.fMin));
            data.SetIntMax(int(number.fMax));
        } else {
            data.SetFloatMin(number.fMin);
            data.SetFloatMax(number.fMax);
        }
    }
}

void CSideOppsettPage::ShowValues()
{
    CUtskriftPropPage::ShowValues();
    if (auto* pEdit = dynamic_cast<CQvEdit*>(GetDlgItem(IDC_PS_PAGENO_START)))
        pEdit->SetInt(m_nFirstPage);
    const std::pair<int, float> floats[] = {
        {IDC_PS_TOP_MARGIN, m_fTopMargin},   {IDC_PS_BOTTOM_MARGIN, m_fBottomMargin},
        {IDC_PS_LEFT_MARGIN, m_fLeftMargin}, {IDC_PS_RIGHT_MARGIN, m_fRightMargin},
        {IDC_PS_PEN_WIDTH, m_fPenWidth},
    };
    for (const auto& [nId, fValue] : floats)
        if (auto* pEdit = dynamic_cast<CQvEdit*>(GetDlgItem(nId)))
            pEdit->SetFloatChecked(fValue);
}

BOOL CSideOppsettPage::ReadValues()
{
    CUtskriftPropPage::ReadValues();
    auto* pFirst = dynamic_cast<CQvEdit*>(GetDlgItem(IDC_PS_PAGENO_START));
    if (pFirst && !pFirst->ParseInt(m_nFirstPage)) {
        pFirst->SetFocus();
        return FALSE;
    }
    const std::pair<int, float*> floats[] = {
        {IDC_PS_TOP_MARGIN, &m_fTopMargin},   {IDC_PS_BOTTOM_MARGIN, &m_fBottomMargin},
        {IDC_PS_LEFT_MARGIN, &m_fLeftMargin}, {IDC_PS_RIGHT_MARGIN, &m_fRightMargin},
        {IDC_PS_PEN_WIDTH, &m_fPenWidth},
    };
    for (const auto& [nId, pValue] : floats) {
        auto* pEdit = dynamic_cast<CQvEdit*>(GetDlgItem(nId));
        if (pEdit && !pEdit->ParseFloat(*pValue)) {
            pEdit->SetFocus();
            return FALSE;
        }
    }
    return TRUE;
}

void CSideOppsettPage::UpdateEnabledStates()
{
    CUtskriftPropPage::UpdateEnabledStates();
    if (CWnd* pPen = GetDlgItem(IDC_PS_PEN_WIDTH))
        pPen->EnableWindow(IsDlgButtonChecked(IDC_PS_PAGE_FRAME) == BST_CHECKED ||
                           IsDlgButtonChecked(IDC_PS_PICTURE_FRAMES) == BST_CHECKED);
}

BOOL CSideOppsettPage::TakeOverShownValues()
{
    if (!ReadValues())
        return FALSE;
    StoreToInfo();
    return TRUE;
}

void CSideOppsettPage::ShowLoadedValues()
{
    LoadFromInfo();
    ShowValues();
}

void CSideOppsettPage::OnLoadStandard()
{
    if (CQvSideOppsettInfo* pInfo = GetInfo()) {
        pInfo->LoadStandard();
        ShowLoadedValues();
    }
}

void CSideOppsettPage::OnSaveStandard()
{
    CQvSideOppsettInfo* pInfo = GetInfo();
    if (pInfo && TakeOverShownValues())
        pInfo->SaveStandard();
}

namespace {

// The file dialog of print templates; FALSE when the user cancels.
BOOL AskTemplatePath(BOOL bOpen, CString& rPath)
{
    const CString extension = AfxLoadString(IDS_TEMPLATE_EXTENSION);
    DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    // A template that does not exist is not loaded.
    if (bOpen)
        dwFlags |= OFN_FILEMUSTEXIST;
    CFileDialog dialog(bOpen, extension, "*." + extension, dwFlags, AfxLoadString(IDS_TEMPLATE_FILTER));
    if (dialog.DoModal() != IDOK)
        return FALSE;
    rPath = dialog.GetPathName();
    return TRUE;
}

} // namespace

void CSideOppsettPage::OnLoadTemplate()
{
    CQvSideOppsettInfo* pInfo = GetInfo();
    CString path;
    if (pInfo && AskTemplatePath(TRUE, path) && pInfo->LoadTemplate(path))
        ShowLoadedValues();
}

void CSideOppsettPage::OnSaveTemplate()
{
    CQvSideOppsettInfo* pInfo = GetInfo();
    CString path;
    if (pInfo && TakeOverShownValues() && AskTemplatePath(FALSE, path))
        pInfo->SaveTemplate(path);
}
