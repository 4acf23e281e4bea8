#include "framework/dialogs/AboutDialog.h"

#include "framework/app/QvWinApp.h"
#include "platform/core/MessageResponder.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CAboutDialog, CQvDialog)

BEGIN_MESSAGE_MAP(CAboutDialog, CQvDialog)
    ON_MESSAGE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
    ON_MESSAGE(WM_RBUTTONDBLCLK, OnRButtonDblClk)
END_MESSAGE_MAP()

namespace {

// The caption's title is cut to this many characters.
constexpr int kMaxTitleChars = 99;

// The texts of the program's own strings 27008 to 27011.
constexpr UINT kSystemText = 27008;
constexpr UINT kProgramText = 27009;
constexpr UINT kDescriptionText = 27010;
constexpr UINT kNoticeText = 27011;

// The text with its first conversion (such as "%s" or "%i") replaced; the
// templates come from our resources, but are never used as printf formats.
CString ReplaceFirst(const CString& text, const char* pszConversion, const char* pszValue)
{
    CString result = text;
    const int nPos = result.Find(pszConversion);
    if (nPos >= 0) {
        result.Delete(nPos, int(std::char_traits<char>::length(pszConversion)));
        result.Insert(nPos, pszValue);
    }
    return result;
}

CQvWinApp* GetQvApp()
{
    return dynamic_cast<CQvWinApp*>(AfxGetApp());
}

} // namespace

CAboutDialog::CAboutDialog(CWnd* pParentWnd) : CQvDialog(IDD_ABOUT, FALSE, pParentWnd) {}

BOOL CAboutDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    SetWindowText(ReplaceFirst(GetWindowText(), "%s", AfxLoadString(AFX_IDS_APP_TITLE).LeftChars(kMaxTitleChars)));
    SetDlgItemText(IDC_ABOUT_SYSTEM, AfxLoadString(kSystemText));
    SetDlgItemText(IDC_ABOUT_PROGRAM, AfxLoadString(kProgramText));
    SetDlgItemText(IDC_ABOUT_DESCRIPTION, AfxLoadString(kDescriptionText));
    CString type;
    type.Format("%i", CQvAppInfo::Get().GetProgramType());
    SetDlgItemText(IDC_ABOUT_MODULE, ReplaceFirst(AfxLoadString(IDS_MODULE_NUMBER), "%i", type));
    SetDlgItemText(IDC_ABOUT_LANGUAGE, CQvAppInfo::Get().GetLanguageName());
    SetDlgItemText(IDC_ABOUT_NORM, CQvAppInfo::Get().GetNormDescription());
    SetDlgItemText(IDC_ABOUT_NOTICE, AfxLoadString(kNoticeText));
    return TRUE;
}

LRESULT CAboutDialog::OnLButtonDblClk(WPARAM wParam, LPARAM)
{
    if (wParam & MK_CONTROL)
        m_nHiddenInfoArmed = 1;
    return Default();
}

LRESULT CAboutDialog::OnRButtonDblClk(WPARAM wParam, LPARAM)
{
    const bool bShow = (wParam & MK_CONTROL) && m_nHiddenInfoArmed;
    m_nHiddenInfoArmed = 0;
    if (bShow)
        if (CQvWinApp* pApp = GetQvApp())
            pApp->ShowHiddenInfo();
    return Default();
}
