#include "platform/ui/QvEventHub_p.h"

#include "platform/ui/QvKeys_p.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/help/HelpMode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>

namespace {

// The modifiers of the input event being handled (GetKeyState).
Qt::KeyboardModifiers g_modifiers;

const QEvent::Type kPostedMessage = QEvent::Type(QEvent::User + 0x51);
const QEvent::Type kFlushDeferred = QEvent::Type(QEvent::User + 0x52);

// How long the focus waits for its window's activation after a message
// box (the window system gives it within a few milliseconds).
constexpr qint64 kFocusReturnMillis = 2000;

// A posted message; heap data that was never delivered goes with it.
class PostedMessageEvent : public QEvent {
public:
    PostedMessageEvent(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, void (*pfnDelete)(LPARAM))
        : QEvent(kPostedMessage), m_hWnd(hWnd), m_message(message), m_wParam(wParam), m_lParam(lParam),
          m_pfnDelete(pfnDelete)
    {
    }
    ~PostedMessageEvent() override
    {
        if (m_pfnDelete && m_lParam)
            m_pfnDelete(m_lParam);
    }
    PostedMessageEvent(const PostedMessageEvent&) = delete;
    PostedMessageEvent& operator=(const PostedMessageEvent&) = delete;

    void Deliver()
    {
        CWnd* pWnd = CWnd::FromHandle(m_hWnd);
        if (!pWnd)
            return; // the window is gone: dropped, the data goes with the event
        m_pfnDelete = nullptr; // the receiver owns the data now
        pWnd->SendMessage(m_message, m_wParam, m_lParam);
    }

private:
    HWND m_hWnd;
    UINT m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
    void (*m_pfnDelete)(LPARAM);
};

bool IsInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace {

QPointer<QvEventHub>& Hub()
{
    static QPointer<QvEventHub> hub;
    return hub;
}

} // namespace

QvEventHub* QvEventHub::Existing()
{
    return Hub();
}

QvEventHub* QvEventHub::Instance()
{
    QPointer<QvEventHub>& hub = Hub();
    if (!hub) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return nullptr;
        hub = new QvEventHub(app);
    }
    return hub;
}

QvEventHub::QvEventHub(QObject* parent) : QObject(parent)
{
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(0);
    connect(&m_idleTimer, &QTimer::timeout, this, [this] { OnIdleTimer(); });
    QCoreApplication::instance()->installEventFilter(this);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { OnFocusChanged(old, now); });
    WakeIdle();
}

bool QvEventHub::Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, void (*pfnDelete)(LPARAM))
{
    QCoreApplication::postEvent(this, new PostedMessageEvent(hWnd, message, wParam, lParam, pfnDelete));
    return true;
}

void QvEventHub::DestroyLater(HWND hWnd)
{
    m_deferred.push_back(hWnd);
    if (QvMessageDepth() == 0)
        OnOutermostMessageDone();
}

void QvEventHub::OnOutermostMessageDone()
{
    // Through the event loop: the code that sent the outermost message may
    // still run inside a widget of the window.
    if (m_deferred.empty() || m_bFlushPosted)
        return;
    m_bFlushPosted = true;
    QCoreApplication::postEvent(this, new QEvent(kFlushDeferred));
}

void QvEventHub::FlushDeferred()
{
    while (!m_deferred.empty()) {
        const HWND hWnd = m_deferred.front();
        m_deferred.erase(m_deferred.begin());
        if (CWnd* pWnd = CWnd::FromHandle(hWnd))
            pWnd->DestroyWindow();
    }
}

void QvEventHub::WakeIdle()
{
    if (!m_idleTimer.isActive()) {
        m_idleCount = 0;
        m_idleTimer.start();
    }
}

void QvEventHub::ProcessPending()
{
    QvEventHub* hub = Instance();
    if (!hub)
        return;
    // Posted messages may post more and idle passes may follow: a few
    // rounds, each a full pass over what is queued. Inside a message handler
    // (a calculation taking input) the objects whose deletion waits for
    // the current event stay: that event may be their own (a menu's item).
    const bool bOutside = QvMessageDepth() == 0;
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        if (bOutside)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    if (!bOutside)
        return;
    hub->FlushDeferred();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool QvEventHub::event(QEvent* event)
{
    if (event->type() == kPostedMessage) {
        static_cast<PostedMessageEvent*>(event)->Deliver();
        WakeIdle();
        return true;
    }
    if (event->type() == kFlushDeferred) {
        m_bFlushPosted = false;
        if (QvMessageDepth() == 0)
            FlushDeferred();
        return true;
    }
    return QObject::event(event);
}

void QvEventHub::OnIdleTimer()
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp || QvMessageDepth() > 0)
        return;
    if (pApp->OnIdle(m_idleCount++))
        m_idleTimer.start();
}

short GetKeyState(int nVirtKey)
{
    Qt::KeyboardModifier modifier;
    switch (UINT(nVirtKey)) {
    case VK_SHIFT:
        modifier = Qt::ShiftModifier;
        break;
    case VK_CONTROL:
        modifier = Qt::ControlModifier;
        break;
    case VK_MENU:
        modifier = Qt::AltModifier;
        break;
    default:
        return 0;
    }
    return (g_modifiers & modifier) ? short(-0x8000) : 0;
}

bool QvEventHub::eventFilter(QObject* watched, QEvent* event)
{
    if (IsInputEvent(event->type()))
        WakeIdle();
    if (m_focusTarget) {
        // The window of the widget waiting for the focus is active again;
        // a click elsewhere meanwhile is the user going on.
        if (event->type() == QEvent::WindowActivate && watched == m_focusTarget->window()) {
            // An activation long after the request is the user's own doing.
            if (m_focusAsked.elapsed() <= kFocusReturnMillis)
                QueueFocusReturn();
            else
                FinishFocusReturn(false);
        } else if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
                   watched != m_focusTarget && !m_focusTarget->isAncestorOf(static_cast<QWidget*>(watched))) {
            FinishFocusReturn(false);
        }
    }
    if (event->type() == QEvent::KeyRelease) {
        // A press passed up to the parents of its receiver ends before its
        // key is released: the next press is another, even when its event
        // lies where the last one lay (Ctrl+Y after Ctrl+Z, sent to the
        // form after the field that took Ctrl+Z gave it the focus).
        m_lastKeyEvent = nullptr;
        m_lastKeyReceiver = nullptr;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        g_modifiers = static_cast<QInputEvent*>(event)->modifiers();
        break;
    default:
        break;
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType())
        return PreTranslateKey(watched, event);
    return false;
}

bool QvEventHub::PreTranslateKey(QObject* receiver, QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = static_cast<QWidget*>(receiver);
    if (event == m_lastKeyEvent && m_lastKeyReceiver && widget != m_lastKeyReceiver &&
        widget->isAncestorOf(m_lastKeyReceiver))
        return false; // the same event, passed up from a child that ignored it
    m_lastKeyEvent = event;
    m_lastKeyReceiver = widget;

    const UINT vk = QvVirtualKeyFromQt(key->key());
    if (!vk)
        return false;
    // A window of the toolkit's own that keeps its keys (the help window):
    // no command of the program's windows takes them.
    if (widget->window()->property(kOwnKeysProperty).toBool())
        return false;
    // A message box answers its own keys (F1 its help): they are not the
    // keys of the window it stands over.
    if (qobject_cast<QMessageBox*>(widget->window()))
        return false;
    MSG msg;
    msg.message = WM_KEYDOWN;
    msg.wParam = vk;
    msg.lParam = QvKeyData(vk, false);
    CWnd* pTarget = QvWindow::FromWidget(widget);
    msg.hwnd = pTarget ? pTarget->GetSafeHwnd() : nullptr;
    // Up from the window of the key to its top-level window, then the main
    // window, unless a modal dialog holds the input.
    CWnd* pMain = AfxGetMainWnd();
    bool mainAsked = false;
    for (CWnd* p = pTarget; p; p = p->GetParent()) {
        mainAsked = mainAsked || p == pMain;
        if (p->PreTranslateMessage(&msg))
            return true;
        if (QWidget* w = QvWindow::WidgetOf(p); w && w->isWindow() && !p->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
            // F1 in a dialog: the help of the dialog and of its control.
            if (vk == VK_F1 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                CHelpRequests::IsAvailable()) {
                CHelpRequests::Show(HelpTargets::Of(pTarget));
                return true;
            }
            break; // a dialog's keys stay in the dialog
        }
    }
    if (pMain && !mainAsked && !QApplication::activeModalWidget() && QvWindow::WidgetOf(pMain))
        return pMain->PreTranslateMessage(&msg) != FALSE;
    return false;
}

void QvEventHub::OnFocusChanged(QWidget* old, QWidget* now)
{
    CWnd* pOld = old ? QvWindow::FromWidget(old) : nullptr;
    CWnd* pNew = now ? QvWindow::FromWidget(now) : nullptr;
    if (pOld == pNew)
        return;
    ++m_focusChanges;
    const auto done = qScopeGuard([this] { --m_focusChanges; });
    const HWND hOld = pOld ? pOld->GetSafeHwnd() : nullptr;
    const HWND hNew = pNew ? pNew->GetSafeHwnd() : nullptr;
    if (pOld)
        QvWindow::DispatchFromToolkit(pOld, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hNew), 0);
    CWnd* pNow = CWnd::FromHandle(hNew);
    if (pNow)
        QvWindow::DispatchFromToolkit(pNow, WM_SETFOCUS, reinterpret_cast<WPARAM>(hOld), 0);
    // The view around the focus becomes its frame's active view.
    for (CWnd* p = CWnd::FromHandle(hNew); p; p = p->GetParent()) {
        if (!p->IsKindOf(RUNTIME_CLASS(CView)))
            continue;
        if (CFrameWnd* pFrame = p->GetParentFrame(); pFrame && pFrame->GetActiveView() != p)
            pFrame->SetActiveView(static_cast<CView*>(p), TRUE);
        break;
    }
}

void QvEventHub::FocusWhenSettled(QWidget* widget, std::function<void()> onNotReturned)
{
    if (m_focusTarget && m_focusTarget != widget)
        FinishFocusReturn(false);
    DropFocusReturn();
    m_focusTarget = widget;
    m_onFocusNotReturned = std::move(onNotReturned);
    // What waits for the widget never outlives it, however it goes.
    m_focusTargetGone = connect(widget, &QObject::destroyed, this, &QvEventHub::DropFocusReturn);
    m_focusAsked.start();
    // An active window has nothing more to wait for than the events queued
    // now; an inactive one waits for its activation.
    if (widget->window()->isActiveWindow())
        QueueFocusReturn();
}

void QvEventHub::ForgetFocusReturn(const QWidget* widget)
{
    if (!widget || !m_focusTarget || (m_focusTarget != widget && !widget->isAncestorOf(m_focusTarget)))
        return;
    // What waited for the focus belongs to the window that goes: it runs
    // neither now nor later.
    DropFocusReturn();
}

void QvEventHub::DropFocusReturn()
{
    disconnect(m_focusTargetGone);
    m_focusTarget = nullptr;
    m_onFocusNotReturned = nullptr;
}

void QvEventHub::QueueFocusReturn()
{
    if (m_bFocusReturnQueued)
        return;
    m_bFocusReturnQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bFocusReturnQueued = false;
            FinishFocusReturn(true);
        },
        Qt::QueuedConnection);
}

void QvEventHub::FinishFocusReturn(bool bGive)
{
    const QPointer<QWidget> widget = m_focusTarget;
    const std::function<void()> onNotReturned = std::move(m_onFocusNotReturned);
    DropFocusReturn();
    if (!widget)
        return; // gone, and with it what waited for the focus
    if (bGive && widget->isVisible() && widget->isEnabled() && widget->window()->isActiveWindow()) {
        widget->setFocus(Qt::OtherFocusReason);
        const QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == widget || widget->isAncestorOf(focus)))
            return;
    }
    if (onNotReturned)
        onNotReturned();
}
