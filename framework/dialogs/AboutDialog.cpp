/*
 * Fills the about box from resource strings and CQvAppInfo, and opens the program's hidden
 * information on a pair of double-clicks. The texts are set once, in OnInitDialog; the two mouse
 * handlers share only m_nHiddenInfoArmed, which the left one sets and the right one tests and
 * clears.
 */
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

// The text with its first conversion (such as "%s" or "%i") replaced; the
// templates come from our resources, but are never used as printf formats.
CString ReplaceFirst(const CString& text, const char* pszConversion, const char* pszValue)
{
    CString result = text;
    const int nPos = result.Find(pszConversion);
    // Text without the conversion comes back unchanged. "No. %i" with "12" becomes "No. 12"; the
    // inserted value is not searched again, so a percent sign in it does no harm.
    if (nPos >= 0) {
        result.Delete(nPos, int(std::char_traits<char>::length(pszConversion)));
        result.Insert(nPos, pszValue);
    }
    return result;
}

} // namespace

CAboutDialog::CAboutDialog(CWnd* pParentWnd) : CQvDialog(IDD_ABOUT, FALSE, pParentWnd) {}

BOOL CAboutDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    // The dialog's own caption is the template, so it is read back before being replaced.
    SetWindowText(ReplaceFirst(GetWindowText(), "%s", AfxLoadString(AFX_IDS_APP_TITLE).LeftChars(kMaxTitleChars)));
    SetDlgItemText(IDC_ABOUT_SYSTEM, AfxLoadString(IDS_FAMILY_TITLE));
    SetDlgItemText(IDC_ABOUT_PROGRAM, AfxLoadString(IDS_PROGRAM_TITLE));
    SetDlgItemText(IDC_ABOUT_DESCRIPTION, AfxLoadString(IDS_PROGRAM_DESCRIPTION));
    CString type;
    type.Format("%i", CQvAppInfo::Get().GetProgramType());
    SetDlgItemText(IDC_ABOUT_MODULE, ReplaceFirst(AfxLoadString(IDS_MODULE_NUMBER), "%i", type));
    SetDlgItemText(IDC_ABOUT_LANGUAGE, CQvAppInfo::Get().GetLanguageName());
    SetDlgItemText(IDC_ABOUT_NORM, CQvAppInfo::Get().GetNormDescription());
    SetDlgItemText(IDC_ABOUT_NOTICE, AfxLoadString(IDS_PROGRAM_NOTICE));
    return TRUE;
}

LRESULT CAboutDialog::OnLButtonDblClk(WPARAM wParam, LPARAM)
{
    // A left double-click without Control leaves an earlier arming as it was.
    if (wParam & MK_CONTROL)
        m_nHiddenInfoArmed = 1;
    return Default();
}

LRESULT CAboutDialog::OnRButtonDblClk(WPARAM wParam, LPARAM)
{
    // Must be worked out before the next line clears the state.
    const bool bShow = (wParam & MK_CONTROL) && m_nHiddenInfoArmed;
    m_nHiddenInfoArmed = 0;
    if (bShow)
        if (CQvWinApp* pApp = GetQvApp())
            pApp->ShowHiddenInfo();
    return Default();
}
