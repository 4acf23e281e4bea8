/*
 * Ties a CWnd to its Qt widget: the event filter turns widget events into window messages, and the
 * handlers' answer decides for keys and mouse buttons whether Qt goes on with the event. Two
 * tables, filled by the constructor and cleared when the window or its widget goes, find the
 * window by handle or by widget. A handler may destroy the window in the middle of its own event,
 * so the key, mouse and timer paths keep a copy of the handle and look it up again before they
 * send anything more.
 */
#include "platform/ui/QvWindow_p.h"

#include "platform/ui/QvEventHub_p.h"
#include "platform/ui/QvKeys_p.h"
#include "platform/ui/mouse/QvMouse_p.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <unordered_map>

namespace {

// Live handles; a handle number is never used twice.
std::unordered_map<HWND, QvWindow*>& Handles()
{
    static std::unordered_map<HWND, QvWindow*> handles;
    return handles;
}

// The window of each widget that has one.
std::unordered_map<const QWidget*, QvWindow*>& Widgets()
{
    static std::unordered_map<const QWidget*, QvWindow*> widgets;
    return widgets;
}

HWND NewHandle()
{
    // The counter only grows: the first handle is 0x1004, the next 0x1008. A stale handle
    // therefore finds nothing instead of some newer window.
    static std::uintptr_t next = 0x1000;
    next += 4;
    return reinterpret_cast<HWND>(next);
}

// Web links and other non-file URLs are skipped, and null data gives an empty list, which the drag
// and drop cases treat as nothing to accept.
std::vector<CString> LocalFiles(const QMimeData* mime)
{
    std::vector<CString> paths;
    if (mime && mime->hasUrls())
        for (const QUrl& url : mime->urls())
            if (url.isLocalFile())
                paths.emplace_back(url.toLocalFile().toStdString());
    return paths;
}

} // namespace

BOOL IsWindow(HWND hWnd)
{
    return hWnd && Handles().count(hWnd) ? TRUE : FALSE;
}

QvWindow::QvWindow(CWnd* pWnd, QWidget* widget) : m_pWnd(pWnd), m_widget(widget), m_hWnd(NewHandle())
{
    Handles().emplace(m_hWnd, this);
    Widgets()[widget] = this;
    widget->installEventFilter(this);
    // A widget that Qt deletes under us (its parent went) leaves the
    // window without a handle.
    connect(widget, &QObject::destroyed, this, [this, widget] {
        // The captured pointer serves only as a map key here, because the widget is already being
        // destroyed.
        Handles().erase(m_hWnd);
        Widgets().erase(widget);
        m_widget = nullptr;
    });
}

QvWindow::~QvWindow()
{
    QvForgetCapture(m_hWnd);
    Handles().erase(m_hWnd);
    for (auto& [id, timer] : m_timers)
        DiscardTimer(timer);
    if (QWidget* widget = m_widget.data()) {
        if (QvEventHub* hub = QvEventHub::Existing())
            hub->ForgetFocusReturn(widget);
        Widgets().erase(widget);
        // Both links are cut before hide(); otherwise the Hide event would come back through
        // eventFilter and send WM_SHOWWINDOW for a window that is being destroyed.
        disconnect(widget, nullptr, this, nullptr);
        widget->removeEventFilter(this);
        if (!m_bBorrowed) {
            widget->hide();
            widget->deleteLater();
        }
    }
}

QWidget* QvWindow::WidgetOf(const CWnd* pWnd, const char* pszCaller)
{
    QvWindow* pWindow = Of(pWnd, pszCaller);
    return pWindow ? pWindow->Widget() : nullptr;
}

QvWindow* QvWindow::FromHandle(HWND hWnd)
{
    const auto it = Handles().find(hWnd);
    return it == Handles().end() ? nullptr : it->second;
}

CWnd* QvWindow::FromWidget(const QWidget* widget)
{
    // The climb lets a widget without a window of its own, such as an inner part of a control,
    // answer with the window around it.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const auto it = Widgets().find(w);
        if (it != Widgets().end())
            return it->second->Wnd();
    }
    return nullptr;
}

void QvWindow::PlaceChild(CWnd* pParent, CWnd* pChild, QWidget* child)
{
    if (QvWindow* pParentWindow = Of(pParent))
        pParentWindow->AddChild(pChild, child);
}

void QvWindow::AddChild(CWnd*, QWidget* child)
{
    // Qt hides a widget when its parent changes, so the child has to be shown again afterwards.
    child->setParent(m_widget);
}

void QvWindow::SetText(const CString& text)
{
    if (m_widget)
        m_widget->setWindowTitle(QString::fromUtf8(text.c_str()));
}

CString QvWindow::Text() const
{
    // This is the text stored in the CWnd, not the widget's title; SetText above changes only the
    // title and leaves m_strText alone.
    return m_pWnd->m_strText;
}

void QvWindow::SetTimer(UINT_PTR nIDEvent, UINT nElapse)
{
    // A new id gets a null entry here and then its timer. A known id keeps its timer and only
    // restarts with the new interval; connecting it again would send WM_TIMER twice for each
    // timeout.
    QTimer*& timer = m_timers[nIDEvent];
    if (!timer) {
        timer = new QTimer(this);
        const HWND hWnd = m_hWnd;
        connect(timer, &QTimer::timeout, this, [hWnd, nIDEvent] {
            if (CWnd* pWnd = CWnd::FromHandle(hWnd))
                pWnd->SendMessage(WM_TIMER, nIDEvent, 0);
        });
    }
    timer->start(int(nElapse));
}

void QvWindow::DiscardTimer(QTimer* timer)
{
    timer->stop();
    // As a child of the QvWindow the timer would be deleted together with it, perhaps inside its
    // own timeout signal. Without a parent it lives until the event loop deletes it.
    timer->setParent(nullptr);
    timer->deleteLater();
}

bool QvWindow::KillTimer(UINT_PTR nIDEvent)
{
    const auto it = m_timers.find(nIDEvent);
    if (it == m_timers.end())
        return false;
    DiscardTimer(it->second);
    m_timers.erase(it);
    return true;
}

void QvWindow::SetAcceptFiles(bool bAccept)
{
    m_bAcceptFiles = bAccept;
    if (m_widget)
        m_widget->setAcceptDrops(bAccept);
}

void QvWindow::Paint(CWnd* pWnd)
{
    pWnd->OnPaint();
}

void QvWindow::InvalidateClient(const RECT* pRect)
{
    QWidget* client = ClientWidget();
    if (!client)
        return;
    // RECT excludes its right and bottom edges, while a QRect made from two points includes both.
    // Left 0 and right 10 become the columns 0 to 9, ten pixels wide.
    if (pRect)
        client->update(QRect(QPoint(pRect->left, pRect->top), QPoint(pRect->right - 1, pRect->bottom - 1)));
    else
        client->update();
}

bool QvWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The widget and its client widget may be two objects, both watched, or one and the same. The
    // cases below pick one of them where a message must not be sent twice. Returning true ends the
    // event; false lets Qt handle it.
    if (watched != m_widget && (!m_widget || watched != ClientWidget()))
        return false;
    CWnd* pWnd = m_pWnd;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return watched == ClientWidget() && MouseEvent(event);
    case QEvent::Leave:
        if (watched == ClientWidget())
            DispatchFromToolkit(pWnd, WM_MOUSELEAVE, 0, 0);
        return false;
    case QEvent::Resize: {
        // WM_SIZE tells the size of the client area.
        if (watched != ClientWidget())
            return false;
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        const UINT type = m_widget->isMaximized() ? SIZE_MAXIMIZED : m_widget->isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED;
        // The width goes in the low word and the height in the high word: 800 by 600 gives
        // 0x02580320.
        DispatchFromToolkit(pWnd, WM_SIZE, type, MAKELPARAM(WORD(size.width()), WORD(size.height())));
        return false;
    }
    case QEvent::Show:
    case QEvent::Hide:
        if (watched != m_widget)
            return false;
        // A hidden window must not go on holding the mouse capture.
        if (event->type() == QEvent::Hide && CWnd::GetCapture() == pWnd)
            ReleaseCapture();
        // Spontaneous events come from the window system, for example on minimizing, and send no
        // WM_SHOWWINDOW.
        if (!event->spontaneous())
            DispatchFromToolkit(pWnd, WM_SHOWWINDOW, event->type() == QEvent::Show, 0);
        return false;
    case QEvent::Close:
        // The window decides: its OnClose destroys it by default.
        event->ignore();
        DispatchFromToolkit(pWnd, WM_CLOSE, 0, 0);
        // Stops Qt's own close handling; with the event ignored as well, the widget stays open
        // unless a handler destroys the window.
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        const UINT vk = QvVirtualKeyFromQt(key->key());
        const bool press = event->type() == QEvent::KeyPress;
        const HWND hWnd = m_hWnd;
        if (!vk) {
            // A character without a key of its own (punctuation, letters
            // of other languages) still comes as WM_CHAR.
            if (!press || key->text().isEmpty() || !key->text()[0].isPrint())
                return false;
            return !DispatchFromToolkit(pWnd, WM_CHAR, WPARAM(key->text()[0].unicode()), 1);
        }
        // A false result means that a handler took the key: Qt does not see it, and no WM_CHAR
        // follows.
        if (!DispatchFromToolkit(pWnd, press ? WM_KEYDOWN : WM_KEYUP, vk, QvKeyData(vk, !press)))
            return true;
        // Pressing A without Shift sends WM_KEYDOWN with 0x41 and then WM_CHAR with 0x61. Return
        // and Backspace carry control characters, which are not printable, so they send no
        // WM_CHAR.
        if (!press || key->text().isEmpty() || !key->text()[0].isPrint() || !CWnd::FromHandle(hWnd))
            return false;
        return !DispatchFromToolkit(pWnd, WM_CHAR, WPARAM(key->text()[0].unicode()), 1);
    }
    case QEvent::MouseButtonDblClick: {
        // Told to the window; the toolkit's own handling follows.
        if (watched != ClientWidget())
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const UINT message = mouse->button() == Qt::LeftButton    ? WM_LBUTTONDBLCLK
                             : mouse->button() == Qt::RightButton ? WM_RBUTTONDBLCLK
                                                                  : 0;
        if (!message)
            return false;
        const WPARAM keys = QvMouseKeys(mouse->buttons(), mouse->modifiers());
        const QPoint pos = mouse->position().toPoint();
        DispatchFromToolkit(pWnd, message, keys, MAKELPARAM(WORD(pos.x()), WORD(pos.y())));
        return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Enter and move events both derive from QDropEvent, so one cast serves for both.
        auto* drag = static_cast<QDropEvent*>(event);
        if (!m_bAcceptFiles || LocalFiles(drag->mimeData()).empty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::vector<CString> paths = LocalFiles(drop->mimeData());
        if (!m_bAcceptFiles || paths.empty())
            return false;
        drop->acceptProposedAction();
        pWnd->OnDropFiles(paths);
        return true;
    }
    default:
        return false;
    }
}

bool QvWindow::MouseEvent(QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    const Qt::MouseButton button = mouse->button();
    UINT message = WM_MOUSEMOVE;
    if (event->type() == QEvent::MouseButtonPress)
        message = button == Qt::LeftButton ? WM_LBUTTONDOWN : button == Qt::RightButton ? WM_RBUTTONDOWN : 0;
    else if (event->type() == QEvent::MouseButtonRelease)
        message = button == Qt::LeftButton ? WM_LBUTTONUP : button == Qt::RightButton ? WM_RBUTTONUP : 0;
    // The middle and other buttons have no message here and are left to Qt.
    if (!message)
        return false;
    const WPARAM keys = QvMouseKeys(mouse->buttons(), mouse->modifiers());
    const QPoint pos = mouse->position().toPoint();
    // Coordinates may be negative while a drag goes on outside the widget: -5 is stored as 0xFFFB
    // and reads back as -5 when the word is taken as signed.
    const LPARAM point = MAKELPARAM(WORD(short(pos.x())), WORD(short(pos.y())));
    const HWND hWnd = m_hWnd;
    if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN)
        QvSetCursorFromWindow(m_pWnd, ClientWidget(), message);
    // The window may have gone during the cursor call; then the event counts as taken and no
    // member is touched again.
    if (!CWnd::FromHandle(hWnd))
        return true;
    // The sense is reversed: dispatch answers true when Qt should go on, while this method answers
    // true when it should not.
    return !DispatchFromToolkit(m_pWnd, message, keys, point);
}

void QvPaintWidget::paintEvent(QPaintEvent*)
{
    if (CWnd* pWnd = QvWindow::FromWidget(this))
        if (QvWindow::WidgetOf(pWnd) == this)
            QvWindow::Paint(pWnd);
}
