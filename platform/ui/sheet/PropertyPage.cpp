/*
 * Lets a dialog serve as one page of a property sheet: its window is moved into the sheet, its OK
 * and Cancel commands are passed up, and a change of its modified flag refreshes the sheet's Apply
 * button.
 */
#include "platform/ui/sheet/PropertyPage.h"

#include "platform/core/Resources.h"
#include "platform/core/StringTable.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/sheet/PropertySheet.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate), m_nIDCaption(nIDCaption) {}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    m_bModified = bChanged;
    if (m_pSheet)
        m_pSheet->UpdateApplyButton();
}

CString CPropertyPage::GetCaption() const
{
    if (m_nIDCaption)
        return AfxLoadString(m_nIDCaption);
    const QvDialogResource* pTemplate = CResources::FindDialog(m_nIDTemplate);
    return pTemplate ? CString(pTemplate->caption) : CString();
}

QvWindow* CPropertyPage::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    QvWindow* pWindow = CDialog::CreateWindowObject(pParent, cs);
    QWidget* sheet = QvWindow::WidgetOf(m_pSheet);
    // Qt's setParent hides the widget and puts it at 0,0 of the new parent, so the move must
    // follow it; SetActivePage shows the page later.
    if (pWindow && sheet && m_pSheet == pParent) {
        // A child of the sheet in the page area, no window of its own.
        pWindow->Widget()->setParent(sheet, Qt::Widget);
        pWindow->Widget()->move(m_pSheet->m_pageOrigin.x, m_pSheet->m_pageOrigin.y);
    }
    return pWindow;
}

BOOL CPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(DWORD(wParam));
    // A page's own OnOK and OnCancel are empty by default, so without this Enter and Escape would
    // do nothing.
    if (m_pSheet && (nID == IDOK || nID == IDCANCEL)) {
        m_pSheet->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nID), BN_CLICKED), 0);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
