/*
 * Places a document frame in a sub-window of the main window's area and keeps the two in step.
 * Activating, maximizing and restoring are handed to the CMDIFrameWnd that is the parent, and do
 * nothing under another parent. News of activation comes back through OnMDIActivate, which passes
 * it to the active view.
 */
#include "platform/ui/MDIChildWnd.h"

#include "platform/ui/Document.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/QvFrameWindow_p.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <QMdiArea>
#include <QMdiSubWindow>

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

namespace {

// A child frame lives in a sub-window of the main window's area; the
// sub-window goes with it.
class QvMDIChildWindow : public QvFrameWindow {
public:
    using QvFrameWindow::QvFrameWindow;
    ~QvMDIChildWindow() override
    {
        QWidget* w = Widget();
        auto* sub = w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
        if (!sub)
            return;
        sub->hide();
        if (QMdiArea* area = sub->mdiArea())
            area->removeSubWindow(sub);
        // Deletion waits for the event loop, because the sub-window may still be handling the
        // event that led here.
        sub->deleteLater();
    }
    QvMDIChildWindow(const QvMDIChildWindow&) = delete;
    QvMDIChildWindow& operator=(const QvMDIChildWindow&) = delete;
};

} // namespace

QvWindow* CMDIChildWnd::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    // A child frame inside another window (a pane of a splitter) is a
    // plain frame there.
    if (!dynamic_cast<CMDIFrameWnd*>(pParent) && QvWindow::Of(pParent) && (cs.style & WS_CHILD))
        return CFrameWnd::CreateWindowObject(pParent, cs);
    // Past this point the parent is an MDI frame that already has its window; otherwise no window
    // object is made.
    if (!dynamic_cast<CMDIFrameWnd*>(pParent) || !QvWindow::Of(pParent))
        return nullptr;
    auto* widget = new QvMainWindow;
    auto* pWindow = new QvMDIChildWindow(this, widget);
    QvWindow::PlaceChild(pParent, this, widget);
    return pWindow;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!pParentWnd)
        pParentWnd = AfxGetMainWnd();
    // WS_CHILD is added whatever style the caller gives, since CreateWindowObject tests it for a
    // frame inside a pane.
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle | WS_CHILD, pParentWnd, pContext);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    return dynamic_cast<CMDIFrameWnd*>(GetParent());
}

void CMDIChildWnd::MDIActivate()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->MDIActivate(this);
}

void CMDIChildWnd::MDIMaximize()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->MDIMaximize(this);
}

void CMDIChildWnd::MDIRestore()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->MDIRestore(this);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1)
        nCmdShow = !IsWindowVisible() ? SW_SHOWNORMAL : IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(nCmdShow);
    // Activation follows the showing, so the main window activates a child that is already
    // visible.
    MDIActivate();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* pDocument = GetActiveDocument();
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) && pDocument) {
        SetWindowText(pDocument->GetFrameTitle(m_nWindow));
    }
    // The main window's title is refreshed even when the child's own text was left alone.
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnUpdateFrameTitle(bAddToTitle);
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd*, CWnd*)
{
    if (CView* pView = GetActiveView())
        pView->OnActivateView(bActivate, pView, pView);
}

// SetMenu with null returns the bar to the main window's own menu while the child's menu still
// exists. The test for a null menu matters: two frames without menus would otherwise compare
// equal.
void CMDIChildWnd::OnDestroy()
{
    // The main window's bar must not keep showing the menu of a child that goes.
    if (CMDIFrameWnd* pFrame = GetMDIFrame(); pFrame && GetMenu() && pFrame->GetMenu() == GetMenu())
        pFrame->SetMenu(nullptr);
    CFrameWnd::OnDestroy();
}
