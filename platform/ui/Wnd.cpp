/*
 * Implements windows as objects that receive messages and stand over toolkit widgets. SendMessage
 * and DispatchFromToolkit put a record of the message on a per-thread stack and call WindowProc,
 * which tries OnWndMsg (the message map, then the virtual handlers) and falls back to
 * DefWindowProc. A handler reaches the same default through Default, which reads the record again.
 * Create makes the QvWindow that joins object and widget, and DestroyWindow or the destructor
 * releases it. The parent pointer and the child list must agree at every step, since lookup,
 * broadcasting and destruction walk them.
 */
#include "platform/ui/Wnd.h"

#include "platform/core/Debug.h"
#include "platform/core/GuiThread.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/QvEventHub_p.h"
#include "platform/ui/QvKeys_p.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/WinApp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScreen>
#include <QThread>

#include <algorithm>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

// The message being handled, innermost first.
struct MessageRecord {
    const CWnd* pWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // Tells an event of the toolkit from a message the program sent; for the first, default
    // processing is left to the toolkit.
    bool fromToolkit;
    // Set by QvMarkToolkitDefault during the dispatch and read by DispatchFromToolkit after it.
    bool defaultWanted = false;
    MessageRecord* pPrevious = nullptr;
};

// Points into the stack frames of the dispatching functions, so a record is reachable only while
// its message is being handled.
thread_local MessageRecord* t_pCurrent = nullptr;
thread_local int t_depth = 0;

// Links a record in for the time of one dispatch. Scopes have to end in reverse order, which local
// variables ensure, also when a handler throws.
class MessageScope {
public:
    explicit MessageScope(MessageRecord& record) : m_record(record)
    {
        record.pPrevious = t_pCurrent;
        t_pCurrent = &record;
        ++t_depth;
    }
    ~MessageScope()
    {
        t_pCurrent = m_record.pPrevious;
        // The record is unlinked before the hub is told, so whatever the hub does then starts at
        // depth 0 with no current message.
        if (--t_depth == 0)
            if (QvEventHub* hub = QvEventHub::Instance())
                hub->OnOutermostMessageDone();
    }
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;

private:
    MessageRecord& m_record;
};

// Widgets exist only under a running QApplication.
bool HaveApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// The widget that stands for the window as a whole (an MDI child's
// sub-window rather than the frame inside it, a docking bar's dock rather
// than its client area). The call is named by the function that asks.
QWidget* OuterOf(const CWnd* pWnd, const char* pszCaller = QV_CALLING_FUNCTION)
{
    QWidget* w = QvWindow::WidgetOf(pWnd, pszCaller);
    if (w && !w->isWindow() && w->parentWidget() &&
        (w->parentWidget()->inherits("QMdiSubWindow") || w->parentWidget()->inherits("QDockWidget")))
        return w->parentWidget();
    return w;
}

} // namespace

int QvMessageDepth()
{
    return t_depth;
}

// Answers true only for the innermost message, and only if it came from the toolkit and matches
// both window and number. A WM_KEYDOWN sent by the program gets false, and DefWindowProc then
// handles it itself.
bool QvMarkToolkitDefault(const CWnd* pWnd, UINT message)
{
    MessageRecord* r = t_pCurrent;
    if (!r || !r->fromToolkit || r->pWnd != pWnd || r->message != message)
        return false;
    r->defaultWanted = true;
    return true;
}

// Returns whether default processing was asked for; the handler's own result is dropped. The
// answer is read from the local record and not from pWnd, which a handler may have destroyed.
bool QvWindow::DispatchFromToolkit(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MessageRecord record{pWnd, message, wParam, lParam, true};
    MessageScope scope(record);
    pWnd->WindowProc(message, wParam, lParam);
    return record.defaultWanted;
}

CWnd::CWnd() = default;

// Frees the window without sending WM_DESTROY; code that needs the message must call DestroyWindow
// first.
CWnd::~CWnd()
{
    if (CWinApp* pApp = AfxGetApp(); pApp && pApp->m_pMainWnd == this)
        pApp->m_pMainWnd = nullptr;
    // The window goes before the parent link, so that SetParent has no widget left to move and
    // changes the lists only.
    ReleaseWindowObject();
    SetParent(nullptr);
    // The list is moved to a local and each child's parent is cleared, because a deleted child
    // calls SetParent(nullptr) itself and would otherwise erase from the vector being walked.
    const std::vector<CWnd*> children = std::move(m_children);
    m_children.clear();
    for (CWnd* pChild : children) {
        pChild->m_pParent = nullptr;
        if (pChild->m_bLayerOwned)
            delete pChild; // nobody else holds the layer's own control objects
    }
}

// Returns the former parent. Both child lists change first; the widget follows only for a WS_CHILD
// window, so a top-level window can have a parent here without lying inside its widget.
CWnd* CWnd::SetParent(CWnd* pNewParent)
{
    CWnd* pOld = m_pParent;
    if (pNewParent == pOld)
        return pOld;
    // A cycle would make the walks up the parents, as in IsChild and GetParentFrame, endless.
    for (const CWnd* p = pNewParent; p; p = p->m_pParent)
        if (p == this) {
            ASSERT(!"a window cannot become its own descendant");
            return pOld;
        }
    if (pOld)
        std::erase(pOld->m_children, this);
    m_pParent = pNewParent;
    if (pNewParent)
        pNewParent->m_children.push_back(this);

    if (QWidget* w = QvWindow::WidgetOf(this); w && (m_dwStyle & WS_CHILD)) {
        // The toolkit hides a widget when its parent changes, so one that was not hidden is shown
        // again below.
        const bool wasHidden = w->isHidden();
        if (QvWindow::Of(pNewParent))
            QvWindow::PlaceChild(pNewParent, this, w);
        else
            w->setParent(nullptr);
        if (!wasHidden)
            w->show();
    }
    return pOld;
}

// The search starts at the parent, so a frame is not its own parent frame.
CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* p = m_pParent; p; p = p->m_pParent)
        if (p->IsFrameWnd())
            return static_cast<CFrameWnd*>(p);
    return nullptr;
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    for (const CWnd* p = pWnd ? pWnd->m_pParent : nullptr; p; p = p->m_pParent)
        if (p == this)
            return TRUE;
    return FALSE;
}

// PreCreateWindow may change or refuse the request before the object is touched. Then the object
// takes its parent, id, style and text, the widget is made and sized, WM_CREATE is sent, and the
// window is shown last. An object that already has a window is refused.
BOOL CWnd::Create(const char* lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                  CCreateContext* pContext)
{
    CGuiThread::Require("CWnd::Create");
    if (m_pWindow || !HaveApplication())
        return FALSE;
    CREATESTRUCT cs;
    cs.lpCreateParams = pContext;
    cs.x = rect.left;
    cs.y = rect.top;
    // Wide arithmetic: a default rectangle holds CW_USEDEFAULT.
    cs.cx = int(std::clamp<long long>(static_cast<long long>(rect.right) - rect.left, 0, 32767));
    cs.cy = int(std::clamp<long long>(static_cast<long long>(rect.bottom) - rect.top, 0, 32767));
    cs.style = dwStyle;
    cs.lpszName = lpszWindowName;
    cs.nID = nID;
    if (!PreCreateWindow(cs))
        return FALSE;
    SetParent(pParentWnd);
    m_nID = int(cs.nID);
    m_dwStyle = cs.style;
    if (cs.lpszName)
        m_strText = cs.lpszName;
    m_pWindow = CreateWindowObject(pParentWnd, cs);
    if (!m_pWindow)
        return FALSE;
    QWidget* w = m_pWindow->Widget();
    QWidget* outer = OuterOf(this);
    // An empty rectangle leaves position and size to the toolkit: left 50 and right 10 give -40,
    // which was clamped to 0.
    if (cs.cx > 0 && cs.cy > 0) {
        if (cs.x != CW_USEDEFAULT)
            outer->move(cs.x, cs.y);
        outer->resize(cs.cx, cs.cy);
    }
    if (!m_strText.IsEmpty())
        m_pWindow->SetText(m_strText);
    if (cs.style & WS_DISABLED)
        w->setEnabled(false);
    // Handlers see the final size and text but a window not yet shown by this call. The pointer to
    // cs is good only during the message. After a -1 the object may be deleted by DestroyWindow,
    // so no member is touched any more.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    // Looked up again, because the WM_CREATE handler may have destroyed the window or changed what
    // encloses it.
    if (QWidget* shown = OuterOf(this)) {
        if (cs.style & WS_VISIBLE)
            shown->show();
        else if (cs.style & WS_CHILD)
            shown->hide();
    }
    return TRUE;
}

// The default window is a plain paint widget. The caller keeps the result in m_pWindow, and
// ReleaseWindowObject deletes it.
QvWindow* CWnd::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    auto* pWindow = new QvWindow(this, new QvPaintWidget);
    if (cs.style & WS_CHILD)
        QvWindow::PlaceChild(pParent, this, pWindow->Widget());
    return pWindow;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

HWND CWnd::GetSafeHwnd() const
{
    return m_pWindow && IsWindow(m_pWindow->Handle()) ? m_pWindow->Handle() : nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    QvWindow* pWindow = QvWindow::FromHandle(hWnd);
    return pWindow ? pWindow->Wnd() : nullptr;
}

// WM_DESTROY is sent while the window and its children still exist; then the children's windows
// go, then this one, and PostNcDestroy comes last. Callers must not use the object afterwards
// unless they know that nothing deletes it.
BOOL CWnd::DestroyWindow()
{
    if (!m_pWindow)
        return FALSE;
    SendMessage(WM_DESTROY);
    // The children's windows go first; a child's destruction may take
    // others with it, so each is looked up again by its handle.
    std::vector<HWND> children;
    // Children without a window are left out and stay in the list.
    for (CWnd* pChild : m_children)
        if (HWND h = pChild->GetSafeHwnd())
            children.push_back(h);
    for (HWND h : children)
        if (CWnd* pChild = FromHandle(h))
            pChild->DestroyWindow();
    // Read now, because the object may be gone after PostNcDestroy.
    const bool bLayerOwned = m_bLayerOwned;
    ReleaseWindowObject();
    // The program ends with its main window.
    if (CWinApp* pApp = AfxGetApp(); pApp && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = nullptr;
        // With no loop running there is nothing to quit, as when AfxWinMain destroys the main
        // window after InitInstance failed.
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::quit();
    }
    PostNcDestroy(); // may delete this
    if (bLayerOwned)
        delete this;
    return TRUE;
}

// Moves the window of an existing control over to this object, so that its messages come here.
// This object must not have a window yet, and the control must have one.
BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    CWnd* pItem = pParent ? pParent->GetDlgItem(int(nID)) : nullptr;
    if (!pItem || pItem == this || m_pWindow || !pItem->m_pWindow)
        return FALSE;
    // This object takes the item's place among the parent's children.
    SetParent(nullptr);
    // Replaced in place, which keeps the order of the children for GetDlgItem and for broadcasts.
    std::replace(pParent->m_children.begin(), pParent->m_children.end(), pItem, this);
    m_pParent = pParent;
    pItem->m_pParent = nullptr;
    // ... and its children (a combo box's edit field).
    for (CWnd* pChild : pItem->m_children) {
        pChild->m_pParent = this;
        m_children.push_back(pChild);
    }
    pItem->m_children.clear();
    m_pWindow = pItem->m_pWindow;
    // Cleared before the item can be deleted; its destructor would otherwise free the window just
    // taken over.
    pItem->m_pWindow = nullptr;
    m_pWindow->SetWnd(this);
    m_nID = pItem->m_nID;
    m_dwStyle = pItem->m_dwStyle;
    m_strText = pItem->m_strText;
    if (pItem->m_bLayerOwned)
        delete pItem;
    return TRUE;
}

// Takes the window out of sight and out of the tree now and leaves its destruction to the hub, for
// callers that may still be running inside one of its handlers. The hub gets the handle rather
// than the object, since handles are not reused.
void CWnd::DestroyWindowLater()
{
    const HWND hWnd = GetSafeHwnd();
    QvEventHub* hub = QvEventHub::Instance();
    if (!hWnd || !hub)
        return;
    if (QWidget* outer = OuterOf(this)) {
        outer->hide();
        // Out of the parent widget at once: a toolkit parent deletes its children, and this one
        // must last until the hub's turn.
        if (m_dwStyle & WS_CHILD)
            outer->setParent(nullptr);
    }
    const DWORD style = m_dwStyle;
    m_dwStyle &= ~WS_CHILD; // keeps SetParent from placing the widget again
    SetParent(nullptr);
    m_dwStyle = style;
    hub->DestroyLater(hWnd);
}

// Changes the recorded bits only; the widget keeps its state. Removing WS_VISIBLE from 0x50000000
// leaves 0x40000000, yet the window stays on screen until ShowWindow hides it. A bit in both
// arguments ends up set.
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd)
{
    const DWORD dwStyle = (m_dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == m_dwStyle)
        return FALSE;
    m_dwStyle = dwStyle;
    return TRUE;
}

void CWnd::ReleaseWindowObject()
{
    QvWindow* pWindow = QvWindow::Of(this);
    // Cleared before the deletion, so that code called while the widget goes finds no window.
    m_pWindow = nullptr;
    delete pWindow;
}

int CWnd::SetDlgCtrlID(int nID)
{
    const int nOld = m_nID;
    m_nID = nID;
    return nOld;
}

// Goes through a message so that a derived window can handle the text itself; DefWindowProc stores
// it and passes it to the widget.
void CWnd::SetWindowText(const char* lpszString)
{
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString ? lpszString : ""));
}

void CWnd::GetWindowText(CString& rString) const
{
    const QvWindow* pWindow = QvWindow::Of(this);
    // The widget is asked first, since the user may have typed since m_strText was set.
    rString = pWindow ? pWindow->Text() : m_strText;
}

CString CWnd::GetWindowText() const
{
    CString text;
    GetWindowText(text);
    return text;
}

int CWnd::GetWindowTextLength() const
{
    return GetWindowText().GetLength();
}

// Returns whether the window was visible before the call. The WS_VISIBLE bit in m_dwStyle is not
// updated.
BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* w = OuterOf(this);
    if (!w)
        return FALSE;
    const BOOL bWasVisible = w->isVisible() ? TRUE : FALSE;
    switch (nCmdShow) {
    case SW_HIDE:
        w->hide();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        w->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        w->showMaximized();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        w->showNormal();
        break;
    default:
        w->show();
        break;
    }
    // Only a top-level window is activated. SW_SHOWMINIMIZED activates it, SW_MINIMIZE does not.
    if (w->isWindow() && nCmdShow != SW_HIDE && nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE &&
        nCmdShow != SW_MINIMIZE)
        w->activateWindow();
    return bWasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    const QWidget* w = OuterOf(this);
    return w && w->isVisible() ? TRUE : FALSE;
}

BOOL CWnd::IsShownWithin(const CWnd* pAncestor) const
{
    const QWidget* w = OuterOf(this);
    const QWidget* ancestor = OuterOf(pAncestor);
    if (!w || !ancestor)
        return FALSE;
    // Asks whether the window would be visible if the ancestor were shown, so the answer can be
    // TRUE while the ancestor itself is hidden.
    return (w == ancestor || ancestor->isAncestorOf(w)) && w->isVisibleTo(ancestor) ? TRUE : FALSE;
}

BOOL CWnd::IsIconic() const
{
    const QWidget* w = OuterOf(this);
    return w && w->isMinimized() ? TRUE : FALSE;
}

BOOL CWnd::IsZoomed() const
{
    const QWidget* w = OuterOf(this);
    return w && w->isMaximized() ? TRUE : FALSE;
}

// Returns TRUE if the window was disabled before. The style bit is kept as well, for the time when
// there is no widget.
BOOL CWnd::EnableWindow(BOOL bEnable)
{
    const BOOL bWasDisabled = (m_dwStyle & WS_DISABLED) ? TRUE : FALSE;
    m_dwStyle = bEnable ? (m_dwStyle & ~WS_DISABLED) : (m_dwStyle | WS_DISABLED);
    if (QWidget* w = QvWindow::WidgetOf(this))
        w->setEnabled(bEnable != FALSE);
    return bWasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    // The widget also counts as disabled when a parent is, even though this window's own style bit
    // is clear.
    if (const QWidget* w = QvWindow::WidgetOf(this))
        return w->isEnabled() ? TRUE : FALSE;
    return (m_dwStyle & WS_DISABLED) ? FALSE : TRUE;
}

CWnd* CWnd::SetFocus()
{
    CWnd* pOld = GetFocus();
    ReturnFocus({});
    return pOld;
}

// Sets the focus now and, where that may not last, has the hub set it again later. onNotReturned
// is for callers that need to know that the focus did not come back; an empty function means
// nobody asks.
void CWnd::ReturnFocus(std::function<void()> onNotReturned)
{
    QWidget* w = QvWindow::WidgetOf(this);
    if (!w)
        return;
    // A field hidden inside a shown window is on its way out (its form is
    // being taken away): the toolkit would remember it as the focus of the
    // window it is leaving, and read it there after it is freed.
    if (!w->isVisible() && w->window()->isVisible()) {
        if (onNotReturned)
            onNotReturned();
        return;
    }
    const bool bActive = w->window() == QApplication::activeWindow();
    if (!bActive)
        w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
    // The window system's activation, and the toolkit's focus change under
    // way, come after this call and give the focus elsewhere (a document
    // window restores the focus it had before the box took it).
    QvEventHub* hub = QvEventHub::Instance();
    // A plain SetFocus in the active window, with no focus change under way, needs no second try
    // and ends here.
    if (hub && (!bActive || hub->IsChangingFocus() || onNotReturned))
        hub->FocusWhenSettled(w, std::move(onNotReturned));
}

CWnd* CWnd::GetFocus()
{
    // Tested before the thread, so without an application the answer is null instead of a failed
    // thread check.
    if (!HaveApplication())
        return nullptr;
    CGuiThread::Require("CWnd::GetFocus");
    const QWidget* w = QApplication::focusWidget();
    return w ? QvWindow::FromWidget(w) : nullptr;
}

void CWnd::FinishInputOfFocus()
{
    if (CWnd* pFocus = GetFocus())
        pFocus->SendMessage(WM_FINISHINPUT);
}

// Painting is asked for on the GUI thread only, also of a window that has
// no toolkit window (yet).
void CWnd::Invalidate(BOOL)
{
    CGuiThread::Require("CWnd::Invalidate");
    // Null stands for the whole client area.
    if (m_pWindow)
        m_pWindow->InvalidateClient(nullptr);
}

void CWnd::InvalidateRect(const RECT* lpRect, BOOL)
{
    CGuiThread::Require("CWnd::InvalidateRect");
    if (m_pWindow)
        m_pWindow->InvalidateClient(lpRect);
}

// Paints before it returns, while Invalidate only asks for painting.
void CWnd::UpdateWindow()
{
    CGuiThread::Require("CWnd::UpdateWindow");
    if (QWidget* w = QvWindow::WidgetOf(this))
        w->repaint();
    // The client area can be a widget of its own; the comparison keeps a window that is its own
    // client from being painted twice. m_pWindow is tested again because the first repaint runs
    // paint handlers.
    if (m_pWindow && m_pWindow->ClientWidget() && m_pWindow->ClientWidget() != m_pWindow->Widget())
        m_pWindow->ClientWidget()->repaint();
}

// The point counts from the client widget's corner, not the outer window's. Without a window it
// stays unchanged, as in ScreenToClient.
void CWnd::ClientToScreen(POINT* lpPoint) const
{
    const QvWindow* pWindow = QvWindow::Of(this);
    if (const QWidget* w = pWindow ? pWindow->ClientWidget() : nullptr) {
        const QPoint p = w->mapToGlobal(QPoint(lpPoint->x, lpPoint->y));
        *lpPoint = POINT{p.x(), p.y()};
    }
}

void CWnd::ScreenToClient(POINT* lpPoint) const
{
    const QvWindow* pWindow = QvWindow::Of(this);
    if (const QWidget* w = pWindow ? pWindow->ClientWidget() : nullptr) {
        const QPoint p = w->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y));
        *lpPoint = POINT{p.x(), p.y()};
    }
}

void CWnd::SetRedraw(BOOL bRedraw)
{
    if (QWidget* w = QvWindow::WidgetOf(this))
        w->setUpdatesEnabled(bRedraw != FALSE);
}

BOOL CWnd::GetRedraw() const
{
    const QWidget* w = QvWindow::WidgetOf(this);
    // This attribute records what SetRedraw asked of this very widget; the toolkit's general
    // answer would also be no while a parent has its updates off.
    return w && !w->testAttribute(Qt::WA_ForceUpdatesDisabled);
}

void CWnd::GetClientRect(RECT* lpRect) const
{
    *lpRect = RECT{};
    const QvWindow* pWindow = QvWindow::Of(this);
    if (const QWidget* w = pWindow ? pWindow->ClientWidget() : nullptr) {
        lpRect->right = w->width();
        lpRect->bottom = w->height();
    }
}

void CWnd::GetWindowRect(RECT* lpRect) const
{
    *lpRect = RECT{};
    if (const QWidget* w = OuterOf(this)) {
        // A top-level window counts with its title bar and borders, a child with its own area in
        // screen coordinates. Right is left plus width because QRect::right() is one less: left 10
        // and width 100 give 110, not 109.
        const QRect r = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        *lpRect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
}

// The position is in the parent widget's coordinates for a child and in screen coordinates for a
// top-level window. Negative sizes become 0.
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL)
{
    if (QWidget* w = OuterOf(this)) {
        w->move(x, y);
        w->resize(std::max(0, nWidth), std::max(0, nHeight));
    }
}

void CWnd::MoveWindow(const RECT& rect, BOOL bRepaint)
{
    MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, bRepaint);
}

namespace {

// The name of the property in which the main window keeps a document
// frame's last normal rectangle (the toolkit keeps none for them).
constexpr const char* kNormalGeometry = "qvNormalGeometry";

// The rectangle the window has when neither maximised nor minimised. The kept property counts only
// in those two states; otherwise the present geometry is the normal one and the property may be
// out of date.
QRect NormalGeometryOf(const QWidget* w)
{
    if (w->isWindow())
        return w->normalGeometry().isValid() ? w->normalGeometry() : w->geometry();
    const QVariant kept = w->property(kNormalGeometry);
    if ((w->isMaximized() || w->isMinimized()) && kept.isValid())
        return kept.toRect();
    return w->geometry();
}

} // namespace

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    const QWidget* w = OuterOf(this);
    if (!w || !lpwndpl)
        return FALSE;
    WINDOWPLACEMENT& p = *lpwndpl;
    p.length = sizeof(WINDOWPLACEMENT);
    p.flags = 0;
    // Minimised is tested first, since a window can be minimised and maximised at once; the flag
    // below then records that it goes back to maximised.
    p.showCmd = w->isMinimized() ? SW_SHOWMINIMIZED : w->isMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    if (w->isMinimized() && (w->windowState() & Qt::WindowMaximized))
        p.flags |= WPF_RESTORETOMAXIMIZED;
    p.ptMinPosition = POINT{-1, -1};
    p.ptMaxPosition = POINT{-1, -1};
    const QRect r = NormalGeometryOf(w);
    p.rcNormalPosition = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

// Sets the normal rectangle first and the state second. A hidden window stays hidden.
BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    QWidget* w = OuterOf(this);
    if (!w || !lpwndpl)
        return FALSE;
    const RECT& rc = lpwndpl->rcNormalPosition;
    const int cx = int(std::clamp<long long>(static_cast<long long>(rc.right) - rc.left, 0, 32767));
    const int cy = int(std::clamp<long long>(static_cast<long long>(rc.bottom) - rc.top, 0, 32767));
    // In either state the new geometry would not become the normal rectangle, so the window leaves
    // it first.
    if (w->isMaximized() || w->isMinimized())
        w->showNormal();
    w->setGeometry(rc.left, rc.top, cx, cy);
    // Kept before the window is maximised below, because its geometry then no longer tells the
    // normal rectangle.
    if (!w->isWindow())
        w->setProperty(kNormalGeometry, w->geometry());
    const int nCmdShow = int(lpwndpl->showCmd);
    // The normal state is already reached here, so only other commands go to ShowWindow. For a
    // hidden window just the maximised state is noted, to take effect when it is shown.
    if (w->isVisible()) {
        if (nCmdShow != SW_SHOWNORMAL && nCmdShow != SW_RESTORE)
            ShowWindow(nCmdShow);
    } else if (nCmdShow == SW_SHOWMAXIMIZED) {
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
    }
    return TRUE;
}

// With a parent widget the area starts at 0,0 in its coordinates; otherwise it is the usable part
// of the primary screen, in screen coordinates. With neither it is empty.
void CWnd::GetPlacementArea(const CWnd* pParent, RECT* lpRect)
{
    *lpRect = RECT{};
    QRect area;
    if (const QWidget* p = QvWindow::WidgetOf(pParent)) {
        // A document frame lies in the main window's client area.
        const QWidget* client = p;
        if (const auto* main = qobject_cast<const QMainWindow*>(p); main && main->centralWidget())
            client = main->centralWidget();
        area = QRect(QPoint(0, 0), client->size());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    *lpRect = RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

// Centres over the alternate owner, else the owner, else the main window; if the one chosen is not
// visible, over the primary screen.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    QWidget* w = OuterOf(this);
    if (!w)
        return;
    const CWnd* pOwner = pAlternateOwner ? pAlternateOwner : GetOwner();
    if (!QvWindow::WidgetOf(pOwner))
        pOwner = AfxGetMainWnd();
    QRect area;
    // The owner's whole top-level window counts, even if the owner is a control inside it.
    if (const QWidget* o = QvWindow::WidgetOf(pOwner); o && o->isVisible())
        area = QRect(o->window()->mapToGlobal(QPoint(0, 0)), o->window()->size());
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (!area.isValid())
        return;
    QRect frame = w->isWindow() ? w->frameGeometry() : w->geometry();
    // An owner at x 100, 400 wide, has its centre at 299; a window 200 wide then starts at x 200.
    frame.moveCenter(area.center());
    // The rectangle is in screen coordinates up to here, but a child is moved in those of its
    // parent.
    if (!w->isWindow() && w->parentWidget())
        frame.moveTopLeft(w->parentWidget()->mapFromGlobal(frame.topLeft()));
    w->move(frame.topLeft());
}

// Looks at direct children only and returns the first with the id, so duplicates further on are
// not found.
CWnd* CWnd::GetDlgItem(int nID) const
{
    for (CWnd* pChild : m_children)
        if (pChild->m_nID == nID)
            return pChild;
    return nullptr;
}

void CWnd::SetDlgItemText(int nID, const char* lpszString)
{
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    if (const CWnd* pItem = GetDlgItem(nID))
        pItem->GetWindowText(rString);
    return rString.GetLength();
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    if (CWnd* pItem = GetDlgItem(nIDButton))
        pItem->SendMessage(BM_SETCHECK, nCheck);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    CWnd* pItem = GetDlgItem(nIDButton);
    // A missing button answers 0, the same as BST_UNCHECKED.
    return pItem ? UINT(pItem->SendMessage(BM_GETCHECK)) : 0;
}

// Relies on the group having consecutive ids. Ids without a control are passed over, and an
// nIDCheckButton outside the range clears the whole group.
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int nID = nIDFirstButton; nID <= nIDLastButton; ++nID)
        CheckDlgButton(nID, nID == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    for (int nID = nIDFirstButton; nID <= nIDLastButton; ++nID)
        if (IsDlgButtonChecked(nID) == BST_CHECKED)
            return nID;
    return 0;
}

// Handles the message before it returns. The record is marked as not from the toolkit, so default
// processing happens in DefWindowProc.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    CGuiThread::Require("CWnd::SendMessage", message);
    MessageRecord record{this, message, wParam, lParam, false};
    MessageScope scope(record);
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostOwnedMessage(message, wParam, lParam, nullptr);
}

// Takes over lParam when pfnDelete is given: the hub gets both on success, and on failure the
// value is freed here. The caller must not free it in either case.
BOOL CWnd::PostOwnedMessage(UINT message, WPARAM wParam, LPARAM lParam, void (*pfnDelete)(LPARAM))
{
    CGuiThread::Require("CWnd::PostMessage", message);
    QvEventHub* hub = QvEventHub::Instance();
    const HWND hWnd = GetSafeHwnd();
    if (hub && hWnd && hub->Post(hWnd, message, wParam, lParam, pfnDelete))
        return TRUE;
    if (pfnDelete && lParam)
        pfnDelete(lParam);
    return FALSE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    // A receiver may add or remove children: walk a snapshot and skip the
    // ones that left meanwhile.
    const std::vector<CWnd*> children = m_children;
    for (CWnd* pChild : children) {
        // The snapshot may hold pointers to deleted children, so they are only compared until
        // found in the present list.
        if (std::find(m_children.begin(), m_children.end(), pChild) == m_children.end())
            continue;
        pChild->SendMessage(message, wParam, lParam);
        // Checked once more, because the message just sent may itself have removed the child.
        if (bDeep && std::find(m_children.begin(), m_children.end(), pChild) != m_children.end())
            pChild->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    QvWindow* pWindow = QvWindow::Of(this);
    // Id 0 is refused, since a return of 0 means that no timer was set.
    if (!pWindow || nIDEvent == 0)
        return 0;
    pWindow->SetTimer(nIDEvent, nElapse);
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    QvWindow* pWindow = QvWindow::Of(this);
    return pWindow && pWindow->KillTimer(nIDEvent) ? TRUE : FALSE;
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    if (QvWindow* pWindow = QvWindow::Of(this))
        pWindow->SetAcceptFiles(bAccept != FALSE);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// Returns TRUE when the message was handled, which keeps WindowProc from calling DefWindowProc.
// Commands and notifications have routes of their own; for the rest a message map entry comes
// before the virtual handler, which is then not called.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    *pResult = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY && lParam) {
        // The control that sent it may handle it itself.
        const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        if (CWnd* pControl = FromHandle(pHeader->hwndFrom))
            if (pControl->OnChildNotify(WM_NOTIFY, wParam, lParam, pResult))
                return TRUE;
        // The entry must match both the notification code and the control's id.
        if (const QvMessageMapEntry* pEntry = FindMessageEntry(WM_NOTIFY, int(pHeader->code), pHeader->idFrom)) {
            pEntry->pfn(this, pHeader->idFrom, wParam, lParam, nullptr, pResult);
            return TRUE;
        }
        return FALSE;
    }
    if (const QvMessageMapEntry* pEntry = FindMessageEntry(message, 0, 0)) {
        pEntry->pfn(this, 0, wParam, lParam, nullptr, pResult);
        return TRUE;
    }
    // These handlers count as having handled the message; an override that still wants the default
    // must call the base or Default.
    switch (message) {
    case WM_CREATE:
        *pResult = OnCreate(reinterpret_cast<CREATESTRUCT*>(lParam));
        return TRUE;
    case WM_DESTROY:
        OnDestroy();
        return TRUE;
    case WM_CLOSE:
        OnClose();
        return TRUE;
    case WM_SIZE:
        // The width is in the low word and the height in the high one: 0x01E00280 is 640 by 480.
        OnSize(UINT(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
        return TRUE;
    case WM_SHOWWINDOW:
        OnShowWindow(BOOL(wParam), UINT(lParam));
        return TRUE;
    case WM_SETFOCUS:
        OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
        return TRUE;
    case WM_KILLFOCUS:
        OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
        return TRUE;
    case WM_KEYDOWN:
        OnKeyDown(UINT(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
        return TRUE;
    case WM_KEYUP:
        OnKeyUp(UINT(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
        return TRUE;
    case WM_CHAR:
        OnChar(UINT(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
        return TRUE;
    case WM_TIMER:
        OnTimer(UINT_PTR(wParam));
        return TRUE;
    case WM_INITMENUPOPUP:
        OnInitMenuPopup(reinterpret_cast<CMenu*>(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // This is what closes a window, so an OnClose that does not call its base keeps it open.
        // The object may be deleted here, hence the immediate return.
        DestroyWindow();
        return 0;
    case WM_SETTEXT:
        // Stored even without a widget; GetWindowText falls back on this copy.
        m_strText = lParam ? reinterpret_cast<const char*>(lParam) : "";
        if (m_pWindow)
            m_pWindow->SetText(m_strText);
        return TRUE;
    default:
        break;
    }
    // An event of the toolkit: the toolkit does its own processing.
    if (QvMarkToolkitDefault(this, message))
        return 0;
    if ((message == WM_KEYDOWN || message == WM_KEYUP) && QvWindow::WidgetOf(this)) {
        // A key message sent by the program reaches the widget as a key.
        const int key = QvQtKeyFromVirtualKey(UINT(wParam));
        if (key) {
            // The event carries neither text nor modifiers, so it acts as a bare key and not as
            // typed characters.
            QKeyEvent event(message == WM_KEYDOWN ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier);
            QvWindow* pWindow = m_pWindow;
            QWidget* w = pWindow->Widget();
            // With the filter in place the window object would see this event as a new one from
            // the toolkit and dispatch the key again.
            w->removeEventFilter(pWindow);
            QCoreApplication::sendEvent(w, &event);
            // The key may have closed the window or replaced it; the filter goes back only onto
            // the same one.
            if (QvWindow::Of(this) == pWindow && pWindow->Widget())
                pWindow->Widget()->installEventFilter(pWindow);
        }
    }
    return 0;
}

// Runs the default for the innermost message with its original parameters, whatever the handler
// did to its own. A handler called directly, outside a message of this window, gets 0 and no
// default; called while the window handles another message, it runs the default of that one.
LRESULT CWnd::Default()
{
    const MessageRecord* r = t_pCurrent;
    if (!r || r->pWnd != this)
        return 0;
    return DefWindowProc(r->message, r->wParam, r->lParam);
}

// The low word of wParam is the id and the high word the code: 0x03000065 with a control in lParam
// is EN_CHANGE from control 101. The control is asked first, then the command goes to OnCmdMsg.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(DWORD(wParam));
    const int nCode = HIWORD(DWORD(wParam));
    if (lParam) {
        // A control's notification: the control may handle it itself.
        if (CWnd* pControl = FromHandle(reinterpret_cast<HWND>(lParam))) {
            LRESULT result = 0;
            if (pControl->OnChildNotify(WM_COMMAND, wParam, lParam, &result))
                return TRUE;
        }
        return OnCmdMsg(nID, nCode, nullptr, nullptr);
    }
    // Without a control it is a menu or key command, and the high word is ignored.
    return OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT* pResult)
{
    // Reflected entries have numbers of their own, so a control's map can tell its own
    // notification from a child's: WM_COMMAND, 0x0111, is looked up as 0xBD11.
    const QvMessageMapEntry* pEntry = FindMessageEntry(WM_REFLECT_BASE + message, HIWORD(DWORD(wParam)), 0);
    return pEntry ? pEntry->pfn(this, LOWORD(DWORD(wParam)), wParam, 0, nullptr, pResult) : FALSE;
}

int CWnd::OnCreate(CREATESTRUCT*)
{
    // The default result 0 lets Create go on; an override returns -1 to make it fail.
    return int(Default());
}

void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnClose()
{
    Default();
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}

void CWnd::OnSetFocus(CWnd*)
{
    Default();
}

void CWnd::OnKillFocus(CWnd*)
{
    Default();
}

void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    // For a key from the toolkit this marks the record, and DispatchFromToolkit returns true. An
    // override that leaves out the base call makes it return false.
    Default();
}

void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnTimer(UINT_PTR)
{
    Default();
}

void CWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL)
{
    // Brings the items of the pop-up up to date with this window as the target; unlike the
    // handlers above, it does not call Default.
    AfxUpdateMenuCmdUI(pPopupMenu, this, FALSE);
}
