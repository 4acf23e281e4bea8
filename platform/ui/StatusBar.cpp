/*
 * Keeps the pane data in m_panes and mirrors it in the labels of a QStatusBar, matched by index.
 * The setters change a pane and let ShowPane copy it to its label. Labels are built in
 * SetIndicators alone, so the window should exist by then. Update handlers reach the same setters
 * through a short-lived CStatusCmdUI that OnUpdateCmdUI makes for an indicator.
 */
#include "platform/ui/StatusBar.h"

#include "platform/core/StringTable.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/QvWindow_p.h"

#include <QLabel>
#include <QStatusBar>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

// A QStatusBar with one label per pane; the window text is pane 0's.
class QvStatusBarWindow : public QvWindow {
public:
    QvStatusBarWindow(CStatusBar* pBar, QStatusBar* widget) : QvWindow(pBar, widget), m_pBar(pBar) {}

    QStatusBar* Bar() const { return static_cast<QStatusBar*>(Widget()); }
    // After Rebuild, labels[i] shows m_panes[i].
    std::vector<QLabel*> labels;

    // With no panes yet the text is dropped, and Text gives an empty string.
    void SetText(const CString& text) override { m_pBar->SetPaneText(0, text); }
    CString Text() const override { return m_pBar->GetPaneText(0); }

    void Rebuild()
    {
        for (QLabel* label : labels) {
            // removeWidget only hides the label and takes it off the bar, so the delete has to
            // follow.
            Bar()->removeWidget(label);
            delete label;
        }
        labels.clear();
        for (std::size_t i = 0; i < m_pBar->m_panes.size(); ++i) {
            auto* label = new QLabel;
            const CStatusBar::Pane& pane = m_pBar->m_panes[i];
            // Stretched panes share the spare width on the left. The others are permanent widgets,
            // which Qt puts at the right end, so a stretched pane listed after a fixed one still
            // appears to its left.
            if (pane.nID == ID_SEPARATOR || (pane.nStyle & SBPS_STRETCH))
                Bar()->addWidget(label, 1);
            else
                Bar()->addPermanentWidget(label);
            labels.push_back(label);
        }
    }

    static QvStatusBarWindow* Of(const CStatusBar* pBar) { return dynamic_cast<QvStatusBarWindow*>(QvWindow::Of(pBar)); }

private:
    CStatusBar* m_pBar;
};

namespace {

// An indicator as its update handler sees it.
class CStatusCmdUI : public CCmdUI {
public:
    explicit CStatusCmdUI(CStatusBar* pBar) : m_pBar(pBar) {}
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        UINT nID, nStyle;
        int cx;
        // The pane is read back so that only the disabled bit changes. A style of 0x0200 becomes
        // 0x04000200 when switched off and 0x0200 again when switched on.
        m_pBar->GetPaneInfo(int(m_nIndex), nID, nStyle, cx);
        m_pBar->SetPaneInfo(int(m_nIndex), nID, bOn ? nStyle & ~SBPS_DISABLED : nStyle | SBPS_DISABLED, cx);
    }
    void SetText(const char* pszText) override
    {
        CCmdUI::SetText(pszText);
        m_pBar->SetPaneText(int(m_nIndex), pszText);
    }

private:
    CStatusBar* m_pBar;
};

} // namespace

QvWindow* CStatusBar::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    auto* widget = new QStatusBar;
    widget->setSizeGripEnabled(false);
    auto* pWindow = new QvStatusBarWindow(this, widget);
    if (cs.style & WS_CHILD)
        QvWindow::PlaceChild(pParent, this, widget);
    return pWindow;
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CWnd::Create(nullptr, dwStyle | WS_CHILD, RECT{}, pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0 || (nIDCount > 0 && !lpIDArray))
        return FALSE;
    m_panes.assign(std::size_t(nIDCount), Pane{});
    for (int i = 0; i < nIDCount; ++i) {
        Pane& pane = m_panes[std::size_t(i)];
        pane.nID = lpIDArray[i];
        // A separator has no string of its own and starts empty; an indicator starts with the
        // string of its id.
        pane.nStyle = pane.nID == ID_SEPARATOR ? SBPS_STRETCH | SBPS_NOBORDERS : SBPS_NORMAL;
        if (pane.nID != ID_SEPARATOR)
            pane.text = AfxLoadString(pane.nID);
    }
    // The labels have to be there before the loop below, since ShowPane does nothing for an index
    // without one.
    if (QvStatusBarWindow* pWindow = QvStatusBarWindow::Of(this))
        pWindow->Rebuild();
    for (int i = 0; i < nIDCount; ++i)
        ShowPane(i);
    return TRUE;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    // An index out of range gives the same answer as a separator; compare with GetCount to tell
    // them apart.
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[std::size_t(nIndex)].nID : ID_SEPARATOR;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    // The first match wins, so for ID_SEPARATOR this is the leftmost entry in the list with that
    // id.
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[std::size_t(i)].nID == nIDFind)
            return i;
    return -1;
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    m_panes[std::size_t(nIndex)].text = lpszNewText ? lpszNewText : "";
    ShowPane(nIndex);
    // repaint draws before it returns, so a message appears even if the caller then keeps the
    // event loop waiting.
    if (bUpdate)
        if (QvStatusBarWindow* pWindow = QvStatusBarWindow::Of(this))
            pWindow->labels[std::size_t(nIndex)]->repaint();
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[std::size_t(nIndex)].text : CString();
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& pane = m_panes[std::size_t(nIndex)];
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxWidth = cxWidth;
    ShowPane(nIndex);
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    // Cleared first, so a bad index gives zeros; CStatusCmdUI::Enable passes variables it has not
    // set.
    nID = nStyle = 0;
    cxWidth = 0;
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    const Pane& pane = m_panes[std::size_t(nIndex)];
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxWidth;
}

void CStatusBar::ShowPane(int nIndex)
{
    QvStatusBarWindow* pWindow = QvStatusBarWindow::Of(this);
    if (!pWindow || std::size_t(nIndex) >= pWindow->labels.size())
        return;
    const Pane& pane = m_panes[std::size_t(nIndex)];
    QLabel* label = pWindow->labels[std::size_t(nIndex)];
    // A disabled pane only looks empty: its text stays in m_panes, GetPaneText returns it, and
    // enabling the pane shows it again.
    label->setText(pane.nStyle & SBPS_DISABLED ? QString() : QString::fromUtf8(pane.text.c_str()));
    // A lower limit only, so a longer text may still widen the pane; a width of 0 leaves the
    // label's present minimum alone.
    if (pane.cxWidth > 0)
        label->setMinimumWidth(pane.cxWidth);
    label->setFrameShape(pane.nStyle & SBPS_NOBORDERS ? QFrame::NoFrame : QFrame::Panel);
    label->setFrameShadow(pane.nStyle & SBPS_POPOUT ? QFrame::Raised : QFrame::Sunken);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    for (int i = 0; i < GetCount(); ++i) {
        const UINT nID = m_panes[std::size_t(i)].nID;
        if (nID == ID_SEPARATOR)
            continue;
        CStatusCmdUI state(this);
        state.m_nID = nID;
        state.m_nIndex = UINT(i);
        state.m_nIndexMax = UINT(GetCount());
        state.m_pOther = this;
        // FALSE whatever the caller passed: an indicator without a handler would otherwise be
        // disabled, and its text would vanish.
        state.DoUpdate(pTarget, FALSE);
    }
}
