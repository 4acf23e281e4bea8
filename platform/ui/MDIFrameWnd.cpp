#include "platform/ui/MDIFrameWnd.h"

#include "platform/ui/CmdUI.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/QvFrameWindow_p.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_COMMAND_EX_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

namespace {

// The window list shows at most this many children.
constexpr int kMaxListedChildren = 9;

CMDIChildWnd* ChildOf(const QMdiSubWindow* sub)
{
    return sub ? dynamic_cast<CMDIChildWnd*>(QvWindow::FromWidget(sub->widget())) : nullptr;
}

QMdiSubWindow* SubWindowOf(const CWnd* pChild)
{
    QWidget* w = QvWindow::WidgetOf(pChild);
    return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
}

// Keeps a document frame's last normal rectangle on its sub-window, for
// the placement of a maximised or minimised frame.
class QvNormalGeometryKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        if (sub && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            !(sub->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
            sub->setProperty("qvNormalGeometry", sub->geometry());
        return false;
    }
};

// When the active document window goes (hidden as it closes), the one
// active before it becomes the active one, with its menu and the keys, as
// the window system does it: the area would take the next one in the order
// the windows were made, or none while the main window has the activation.
class QvActiveChildSuccessor : public QObject {
public:
    QvActiveChildSuccessor(QMdiSubWindow* sub, CMDIFrameWnd* pFrame) : QObject(sub), m_pFrame(pFrame) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        QMdiArea* area = sub ? sub->mdiArea() : nullptr;
        // Only a window hidden itself goes, not one hidden with the main window.
        if (event->type() != QEvent::Hide || !area || !sub->isHidden() || area->currentSubWindow() != sub)
            return false;
        const QList<QMdiSubWindow*> order = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            QMdiSubWindow* next = *it;
            CMDIChildWnd* pNext = ChildOf(next);
            if (next == sub || !pNext || next->isHidden())
                continue;
            m_pFrame->MDIActivate(pNext);
            if (area->window()->isActiveWindow() && !next->isAncestorOf(QApplication::focusWidget()))
                next->widget()->setFocus(Qt::ActiveWindowFocusReason);
            break;
        }
        return false;
    }

private:
    CMDIFrameWnd* m_pFrame;
};

} // namespace

// Keeps the active document window and its focus over the times the main
// window cannot have them. A modal window takes the activation, a running
// calculation disables the main window (which clears the focus inside
// it); when the main window gets the activation back without a focus, the
// toolkit gives the focus to the first widget of its tab order, in the
// first document window, and that window comes to the front. The main
// window hears of its activation and of being enabled before the toolkit
// places the focus, so the kept focus is put back first. It has a name of
// its own in the program: the frame window below, which is not file-local
// (the frame class befriends it), holds one.
class QvActiveChildKeeper : public QObject {
public:
    QvActiveChildKeeper(QMainWindow* main, QMdiArea* area) : QObject(main), m_main(main), m_area(area)
    {
        main->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now == m_main)
                Restore(); // the frame passes the focus on to its active document
            else if (now && m_main->isAncestorOf(now))
                m_focus = now;
        });
    }

    void Keep(QMdiSubWindow* sub)
    {
        if (sub)
            m_child = sub;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_main &&
            (event->type() == QEvent::WindowActivate || (event->type() == QEvent::EnabledChange && m_main->isEnabled())))
            Restore();
        return false;
    }

private:
    void Restore()
    {
        if (!m_child || m_child->isHidden() || !m_area->subWindowList().contains(m_child))
            return;
        if (m_area->currentSubWindow() != m_child)
            m_area->setActiveSubWindow(m_child);
        if (m_focus && m_child->isAncestorOf(m_focus) && m_focus->isVisible() && m_focus->isEnabled())
            m_focus->setFocus(Qt::ActiveWindowFocusReason);
        else if (!m_child->isAncestorOf(m_main->focusWidget()))
            m_child->setFocus(Qt::ActiveWindowFocusReason); // activated while the main window was inactive
    }

    QMainWindow* m_main;
    QMdiArea* m_area;
    QPointer<QMdiSubWindow> m_child;
    QPointer<QWidget> m_focus;
};

// The client area is a QMdiArea; document frames become its sub-windows.
class QvMDIFrameWindow : public QvFrameWindow {
public:
    QvMDIFrameWindow(CMDIFrameWnd* pFrame, QMainWindow* widget)
        : QvFrameWindow(pFrame, widget), m_pFrame(pFrame), m_area(new QMdiArea),
          m_keeper(new QvActiveChildKeeper(widget, m_area))
    {
        widget->setCentralWidget(m_area);
        connect(m_area, &QMdiArea::subWindowActivated, this, [this, pFrame](QMdiSubWindow* sub) {
            // The area reports no active child while the application is
            // inactive (a dialog is up): the current child stays.
            if (!sub)
                sub = m_area->currentSubWindow();
            m_keeper->Keep(sub);
            pFrame->OnChildActivated(ChildOf(sub));
        });
    }

    QMdiArea* Area() const { return m_area; }
    QvActiveChildKeeper* Keeper() const { return m_keeper; }

    void AddChild(CWnd* pChild, QWidget* child) override
    {
        if (AddBar(child))
            return;
        if (pChild->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) {
            QMdiSubWindow* sub = m_area->addSubWindow(child);
            sub->setAttribute(Qt::WA_DeleteOnClose, false); // the child frame decides
            // A document window shows a document, not the toolkit's logo.
            sub->setWindowIcon(sub->style()->standardIcon(QStyle::SP_FileIcon));
            sub->hide();
            sub->installEventFilter(new QvNormalGeometryKeeper(sub));
            sub->installEventFilter(new QvActiveChildSuccessor(sub, m_pFrame));
            return;
        }
        child->setParent(m_area);
    }

    static QvMDIFrameWindow* WindowOf(const CMDIFrameWnd* pFrame) { return dynamic_cast<QvMDIFrameWindow*>(Of(pFrame)); }
    static QMdiArea* AreaOf(const CMDIFrameWnd* pFrame)
    {
        QvMDIFrameWindow* pWindow = WindowOf(pFrame);
        return pWindow ? pWindow->Area() : nullptr;
    }

private:
    CMDIFrameWnd* m_pFrame;
    QMdiArea* m_area;
    QvActiveChildKeeper* m_keeper; // owned by the main window's widget
};

QvWindow* CMDIFrameWnd::CreateWindowObject(CWnd*, const CREATESTRUCT& cs)
{
    auto* widget = new QvMainWindow;
    if (cs.cx <= 0 || cs.cy <= 0)
        widget->resize(1000, 700);
    return new QvMDIFrameWindow(this, widget);
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetMDIChildren() const
{
    std::vector<CMDIChildWnd*> children;
    if (QMdiArea* area = QvMDIFrameWindow::AreaOf(this))
        for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
            if (CMDIChildWnd* pChild = ChildOf(sub))
                children.push_back(pChild);
    return children;
}

SIZE CMDIFrameWnd::GetMDIClientSize() const
{
    QvMDIFrameWindow* pWindow = QvMDIFrameWindow::WindowOf(this);
    QMdiArea* area = pWindow ? pWindow->Area() : nullptr;
    if (!area)
        return SIZE{};
    if (QLayout* layout = pWindow->Widget()->layout())
        layout->activate();
    const QSize size = area->viewport()->size();
    return SIZE{size.width(), size.height()};
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    QMdiArea* area = QvMDIFrameWindow::AreaOf(this);
    QMdiSubWindow* sub = area ? area->currentSubWindow() : nullptr;
    if (sub && sub->isHidden())
        sub = nullptr;
    if (pbMaximized)
        *pbMaximized = sub && sub->isMaximized();
    return ChildOf(sub);
}

const QvAccelResource* CMDIFrameWnd::GetDefaultAccelerator()
{
    if (CMDIChildWnd* pChild = MDIGetActive())
        if (const QvAccelResource* pTable = pChild->GetDefaultAccelerator())
            return pTable;
    return CFrameWnd::GetDefaultAccelerator();
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    QvMDIFrameWindow* pWindow = QvMDIFrameWindow::WindowOf(this);
    QMdiSubWindow* sub = SubWindowOf(pWndActivate);
    if (!pWindow || !sub)
        return;
    pWindow->Area()->setActiveSubWindow(sub);
    pWindow->Keeper()->Keep(sub);
    OnChildActivated(ChildOf(sub)); // also while the application is inactive
}

void CMDIFrameWnd::OnChildActivated(CMDIChildWnd* pChild)
{
    auto* pOld = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandle(m_hActiveChild));
    if (pOld == pChild)
        return;
    m_hActiveChild = pChild ? pChild->GetSafeHwnd() : nullptr;
    if (pOld)
        pOld->OnMDIActivate(FALSE, pChild, pOld);
    SetMenu(pChild ? pChild->GetMenu() : nullptr);
    if (pChild)
        pChild->OnMDIActivate(TRUE, pChild, pOld);
    OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::MDICascade()
{
    QMdiArea* area = QvMDIFrameWindow::AreaOf(this);
    if (!area)
        return;
    // Our own cascade: the children keep their sizes, only their places
    // change (the toolkit's cascade resizes them).
    QMdiSubWindow* active = area->currentSubWindow();
    int step = 0;
    int k = 0;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->isHidden() || sub->isMinimized())
            continue;
        if (sub->isMaximized())
            sub->showNormal();
        if (!step)
            step = std::max(sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub), 16);
        sub->move(k * step, k * step);
        sub->raise();
        ++k;
    }
    if (active)
        active->raise();
}

void CMDIFrameWnd::MDITile(int)
{
    if (QMdiArea* area = QvMDIFrameWindow::AreaOf(this))
        area->tileSubWindows();
}

void CMDIFrameWnd::MDIIconArrange()
{
    QMdiArea* area = QvMDIFrameWindow::AreaOf(this);
    if (!area)
        return;
    int x = 0;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized() || sub->isHidden())
            continue;
        sub->move(x, area->viewport()->height() - sub->height());
        x += sub->width();
    }
}

void CMDIFrameWnd::MDINext()
{
    if (QMdiArea* area = QvMDIFrameWindow::AreaOf(this))
        area->activateNextSubWindow();
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    if (QMdiSubWindow* sub = SubWindowOf(pWnd))
        sub->showMaximized();
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    if (QMdiSubWindow* sub = SubWindowOf(pWnd))
        sub->showNormal();
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild ? static_cast<CFrameWnd*>(pChild) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild ? pChild->GetActiveDocument() : nullptr;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CMDIChildWnd* pChild = MDIGetActive(); pChild && pChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID) {
    case ID_WINDOW_ARRANGE:
        MDIIconArrange();
        return TRUE;
    case ID_WINDOW_CASCADE:
        MDICascade();
        return TRUE;
    case ID_WINDOW_TILE_HORZ:
        MDITile(MDITILE_HORIZONTAL);
        return TRUE;
    case ID_WINDOW_TILE_VERT:
        MDITile(MDITILE_VERTICAL);
        return TRUE;
    default:
        return FALSE;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(MDIGetActive() != nullptr);
}

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(DWORD(wParam));
    if (!lParam && nID >= AFX_IDM_FIRST_MDICHILD && nID < AFX_IDM_FIRST_MDICHILD + kMaxListedChildren) {
        std::vector<CMDIChildWnd*> children = GetMDIChildren();
        std::erase_if(children, [](CMDIChildWnd* p) { return !p->IsWindowVisible(); });
        const std::size_t n = nID - AFX_IDM_FIRST_MDICHILD;
        if (n < children.size())
            children[n]->ActivateFrame();
        return TRUE;
    }
    return CFrameWnd::OnCommand(wParam, lParam);
}

void CMDIFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    CFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    // The window menu is the pop-up that holds the arrange commands.
    bool isWindowMenu = false;
    for (UINT nID = ID_WINDOW_NEW; nID <= ID_WINDOW_TILE_VERT; ++nID)
        isWindowMenu = isWindowMenu || pPopupMenu->GetMenuState(nID, MF_BYCOMMAND) != UINT(-1);
    if (!isWindowMenu)
        return;
    for (UINT n = 0; n < kMaxListedChildren; ++n)
        pPopupMenu->DeleteMenu(AFX_IDM_FIRST_MDICHILD + n, MF_BYCOMMAND);
    const int last = pPopupMenu->GetMenuItemCount() - 1;
    if (last >= 0 && pPopupMenu->GetMenuItemID(last) == 0)
        pPopupMenu->DeleteMenu(UINT(last), MF_BYPOSITION);

    std::vector<CMDIChildWnd*> children = GetMDIChildren();
    std::erase_if(children, [](CMDIChildWnd* p) { return !p->IsWindowVisible(); });
    if (children.empty())
        return;
    pPopupMenu->AppendMenu(MF_SEPARATOR);
    CMDIChildWnd* pActive = MDIGetActive();
    for (std::size_t n = 0; n < children.size() && n < kMaxListedChildren; ++n) {
        CString text;
        text.Format("&%d %s", int(n + 1), children[n]->GetWindowText().c_str());
        pPopupMenu->AppendMenu(MF_STRING | (children[n] == pActive ? MF_CHECKED : 0),
                               AFX_IDM_FIRST_MDICHILD + n, text);
    }
}
