/*
 * Builds a tabbed dialog without a template and moves the user between its pages.
 * CreateDialogWindow sizes the sheet from the page templates and makes the tabs and buttons;
 * OnInitDialog then brings up the first page. Tab clicks, shortcuts and a page that refuses
 * OnApply all go through SetActivePage, which makes page windows on demand and alone moves
 * m_nActive to another page. A tab's index is its page's index in m_pages, and SyncTabs keeps the
 * bar in step with both.
 */
#include "platform/ui/sheet/PropertySheet.h"

#include "platform/core/Resources.h"
#include "platform/core/StringTable.h"
#include "platform/ui/QvControls_p.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/sheet/PropertyPage.h"

#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

namespace {

// Dialog units: the margin around the pages and the buttons.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 6;

// The buttons stand in this order from left to right. Apply starts disabled and is enabled by
// UpdateApplyButton.
const struct {
    int nID;
    UINT nText;
    UINT flags;
} kSheetButtons[] = {
    {IDOK, AFX_IDS_SHEET_OK, QV_CTL_DEFAULT | QV_CTL_TABSTOP},
    {IDCANCEL, AFX_IDS_SHEET_CANCEL, QV_CTL_TABSTOP},
    {int(ID_APPLY_NOW), AFX_IDS_SHEET_APPLY, QV_CTL_TABSTOP | QV_CTL_DISABLED},
};

// Looks at direct children only, so a tab bar inside a page is not taken for the sheet's. Null
// until the sheet has its window and tabs.
QTabBar* TabsOf(const CWnd* pSheet)
{
    QWidget* w = QvWindow::WidgetOf(pSheet);
    return w ? w->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(0, pParentWnd), m_nStartPage(iSelectPage), m_strCaption(AfxLoadString(nIDCaption))
{
}

CPropertySheet::CPropertySheet(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(0, pParentWnd), m_nStartPage(iSelectPage), m_strCaption(pszCaption)
{
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    // A page added twice would have two tabs but GetPageIndex would find only the first.
    if (!pPage || GetPageIndex(pPage) >= 0)
        return;
    pPage->m_pSheet = this;
    m_pages.push_back(pPage);
    SyncTabs();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[std::size_t(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : int(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(m_nActive);
}

void CPropertySheet::SetTitle(const char* pszText)
{
    m_strCaption = pszText ? pszText : "";
    if (GetSafeHwnd())
        SetWindowText(m_strCaption);
}

void CPropertySheet::SyncTabs()
{
    QTabBar* tabs = TabsOf(this);
    if (!tabs)
        return;
    // Qt makes the first tab added current and reports it; unblocked, that signal and the one from
    // setCurrentIndex would call SetActivePage from within an update.
    const QSignalBlocker block(tabs);
    while (tabs->count() < GetPageCount())
        tabs->addTab(QString::fromUtf8(m_pages[std::size_t(tabs->count())]->GetCaption().c_str()));
    if (m_nActive >= 0)
        tabs->setCurrentIndex(m_nActive);
}

BOOL CPropertySheet::CreateDialogWindow(CWnd* pParent)
{
    if (GetSafeHwnd() || m_pages.empty())
        return FALSE;
    if (!CWnd::Create(m_strCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU, RECT{}, pParent, 0))
        return FALSE;
    QWidget* widget = QvWindow::WidgetOf(this);
    // The page area takes the size of the largest page.
    SIZE pages{0, 0};
    for (CPropertyPage* pPage : m_pages) {
        if (const QvDialogResource* pTemplate = CResources::FindDialog(pPage->GetTemplateID())) {
            pages.cx = std::max<LONG>(pages.cx, pTemplate->cx);
            pages.cy = std::max<LONG>(pages.cy, pTemplate->cy);
        }
    }
    // Right and bottom hold the width and height of the page area here, not its edges;
    // MapDialogRect scales each value by itself.
    RECT r{kMargin, kMargin, pages.cx, pages.cy};
    MapDialogRect(&r);
    auto* tabs = new QTabBar(widget);
    tabs->setUsesScrollButtons(true);
    tabs->setExpanding(false);
    tabs->setDrawBase(true);
    // The captions must be in the bar before its height is asked for, since the page area starts
    // right below it.
    SyncTabs();
    m_pageSize = SIZE{r.right, r.bottom};
    m_pageOrigin = POINT{r.left, r.top + tabs->sizeHint().height()};
    tabs->setGeometry(r.left, r.top, m_pageSize.cx, tabs->sizeHint().height());
    tabs->show();
    QObject::connect(tabs, &QTabBar::currentChanged, widget, [this, tabs](int index) {
        // A page that refuses to be left keeps its tab in front.
        if (!SetActivePage(index)) {
            const QSignalBlocker block(tabs);
            tabs->setCurrentIndex(m_nActive);
        }
    });
    // Ctrl+Tab and Ctrl+PgDn go to the next page, with Shift or PgUp to
    // the one before, as the tabs would.
    const auto step = [this](int nDelta) {
        // Adding n keeps the step back from going negative: with 3 pages, from page 0, (0 - 1 + 3)
        // % 3 gives page 2.
        if (const int n = GetPageCount(); n > 0 && m_nActive >= 0)
            SetActivePage((m_nActive + nDelta + n) % n);
    };
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        QObject::connect(new QShortcut(keys, widget), &QShortcut::activated, widget, [step] { step(1); });
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        QObject::connect(new QShortcut(keys, widget), &QShortcut::activated, widget, [step] { step(-1); });
    RECT button{0, 0, kButtonWidth, kButtonHeight};
    MapDialogRect(&button);
    RECT gap{0, 0, kButtonGap, kButtonGap};
    MapDialogRect(&gap);
    const int width = m_pageSize.cx + 2 * r.left;
    const int top = m_pageOrigin.y + m_pageSize.cy + r.top;
    const int buttons = int(std::size(kSheetButtons));
    // Right-aligned: three buttons and two gaps, 3 * 50 + 2 * 6 = 162 dialog units before
    // rounding, end at the right margin.
    int x = width - r.left - buttons * button.right - (buttons - 1) * gap.right;
    for (const auto& b : kSheetButtons) {
        const QvDialogControl control{QV_KIND_PUSHBUTTON, b.nID, 0, 0, 0, 0, "", b.nText, b.flags, nullptr};
        QvCreateControl(this, control, QRect(x, top, button.right, button.bottom), nullptr);
        x += button.right + gap.right;
    }
    widget->setFixedSize(width, top + button.bottom + r.top);
    SyncTabs();
    return TRUE;
}

BOOL CPropertySheet::OnInitDialog()
{
    CDialog::OnInitDialog();
    // With an index left from an earlier opening, SetActivePage would take that page for the one
    // in front and not make its window.
    m_nActive = -1;
    const int nStart = int(m_nStartPage) < GetPageCount() ? int(m_nStartPage) : 0;
    if (!SetActivePage(nStart)) {
        // A start page that refuses to come: the first that does.
        for (int n = 0; n < GetPageCount() && m_nActive < 0; ++n)
            SetActivePage(n);
    }
    return TRUE;
}

BOOL CPropertySheet::CreatePageWindow(CPropertyPage* pPage)
{
    if (pPage->GetSafeHwnd())
        return TRUE;
    // Cleared before Create, so that a page may call SetModified while it is being set up.
    pPage->m_bModified = FALSE;
    return pPage->Create(pPage->GetTemplateID(), this);
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    CPropertyPage* pNew = GetPage(nPage);
    if (!pNew || !GetSafeHwnd())
        return FALSE;
    // The page already in front is not asked to leave and gets no second OnSetActive.
    if (nPage == m_nActive)
        return TRUE;
    CPropertyPage* pOld = GetActivePage();
    if (pOld && !pOld->OnKillActive())
        return FALSE;
    // The old page has agreed to leave but is still shown and still m_nActive. If the new one
    // cannot be made or refuses, it is hidden and the old one is activated again, so nothing has
    // changed for the user.
    if (!CreatePageWindow(pNew) || !pNew->OnSetActive()) {
        if (pNew->GetSafeHwnd())
            pNew->ShowWindow(SW_HIDE);
        if (pOld)
            pOld->OnSetActive();
        return FALSE;
    }
    if (pOld)
        pOld->ShowWindow(SW_HIDE);
    // Set before SyncTabs, which selects the tab of m_nActive.
    m_nActive = nPage;
    pNew->ShowWindow(SW_SHOW);
    SyncTabs();
    return TRUE;
}

void CPropertySheet::UpdateApplyButton()
{
    // A page never opened has no window and does not count, whatever its flag.
    if (CWnd* pApply = GetDlgItem(int(ID_APPLY_NOW)))
        pApply->EnableWindow(std::any_of(m_pages.begin(), m_pages.end(), [](const CPropertyPage* p) {
            return p->GetSafeHwnd() && p->IsModified();
        }));
}

BOOL CPropertySheet::ApplyPages()
{
    CPropertyPage* pActive = GetActivePage();
    if (pActive && !pActive->OnKillActive())
        return FALSE;
    // Pages are applied in tab order and the flags are cleared only after the last one. With pages
    // 0, 1 and 2 open and page 1 refusing, page 0 has been applied, page 2 is not asked, and the
    // flags stay set so Apply can be used again.
    for (CPropertyPage* pPage : m_pages) {
        if (!pPage->GetSafeHwnd())
            continue;
        if (!pPage->OnApply()) {
            if (pPage != pActive)
                SetActivePage(pPage);
            else
                pPage->OnSetActive();
            return FALSE;
        }
    }
    for (CPropertyPage* pPage : m_pages)
        pPage->m_bModified = FALSE;
    UpdateApplyButton();
    return TRUE;
}

void CPropertySheet::OnOK()
{
    if (ApplyPages())
        EndDialog(IDOK);
}

void CPropertySheet::OnApplyNow()
{
    // ApplyPages has called OnKillActive on the page in front, and the sheet stays open, so
    // OnSetActive must follow to balance it.
    if (ApplyPages()) {
        // The page in front stays in front, active again.
        if (CPropertyPage* pActive = GetActivePage())
            pActive->OnSetActive();
    }
}

void CPropertySheet::OnCancel()
{
    CPropertyPage* pActive = GetActivePage();
    // Asked before any page is reset, so a refusal leaves the pages untouched.
    if (pActive && !pActive->OnQueryCancel())
        return;
    for (CPropertyPage* pPage : m_pages)
        if (pPage->GetSafeHwnd())
            pPage->OnReset();
    EndDialog(IDCANCEL);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(DWORD(wParam)) == ID_APPLY_NOW) {
        OnApplyNow();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
