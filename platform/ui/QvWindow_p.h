#pragma once
// Private to the window layer (names Qt): the toolkit side of a CWnd.
//
// A QvWindow holds the widget of one window, its handle and its timers, and
// turns the widget's events into the window's messages. Each class of the
// layer may use its own kind (a frame places child widgets differently, a
// control keeps its text in its widget). The widget belongs to the window;
// when the window goes, the widget is hidden and deleted by the event loop,
// so that a window may be destroyed from inside one of its own events.

#include "platform/core/GuiThread.h"

// The function that asks for a window, named in full where the compiler
// can (a compiler without it names the function alone).
#if __has_builtin(__builtin_source_location)
#include <source_location>
#define QV_CALLING_FUNCTION std::source_location::current().function_name()
#else
#define QV_CALLING_FUNCTION __builtin_FUNCTION()
#endif
#include "platform/ui/Wnd.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>

class QImage;
class QTimer;

class QvWindow : public QObject {
public:
    QvWindow(CWnd* pWnd, QWidget* widget);
    ~QvWindow() override;
    QvWindow(const QvWindow&) = delete;
    QvWindow& operator=(const QvWindow&) = delete;

    CWnd* Wnd() const { return m_pWnd; }
    // The window object that the toolkit window belongs to from now on.
    void SetWnd(CWnd* pWnd) { m_pWnd = pWnd; }
    // Marks an object the layer made for a control (see CWnd::SubclassDlgItem).
    static void SetLayerOwned(CWnd* pWnd) { pWnd->m_bLayerOwned = true; }
    // Gives a window object a link whose widget is already in place, as the
    // child nID of pParent.
    static void Attach(CWnd* pWnd, QvWindow* pWindow, CWnd* pParent, int nID, DWORD dwStyle)
    {
        pWnd->m_pWindow = pWindow;
        pWnd->m_nID = nID;
        pWnd->m_dwStyle = 0; // the widget stays where it is
        pWnd->SetParent(pParent);
        pWnd->m_dwStyle = dwStyle;
    }
    static void SetInitialText(CWnd* pWnd, const CString& text) { pWnd->m_strText = text; }
    QWidget* Widget() const { return m_widget; }
    // The widget of the client area: where the window paints and gets the
    // mouse (a scroll view's viewport); by default the widget itself.
    virtual QWidget* ClientWidget() const { return m_widget; }
    // A part of the client area (null: all) is to be painted again.
    virtual void InvalidateClient(const RECT* pRect);
    // The off-screen image of the client area that painting and client
    // device contexts draw on; null for a window without one.
    virtual QImage* ClientImage() { return nullptr; }
    // Watches the events of another widget of the window (a viewport).
    void WatchClient(QWidget* client) { client->installEventFilter(this); }
    HWND Handle() const { return m_hWnd; }

    // The toolkit side of a window, the way to its widgets: only on the GUI
    // thread (the call is named by the function that asks, see CGuiThread).
    static QvWindow* Of(const CWnd* pWnd, const char* pszCaller = QV_CALLING_FUNCTION)
    {
        QvWindow* pWindow = pWnd ? pWnd->m_pWindow : nullptr;
        if (pWindow)
            CGuiThread::Require(pszCaller);
        return pWindow;
    }
    static QWidget* WidgetOf(const CWnd* pWnd, const char* pszCaller = QV_CALLING_FUNCTION);
    static QvWindow* FromHandle(HWND hWnd);
    // The window of the widget or of its nearest ancestor that has one.
    static CWnd* FromWidget(const QWidget* widget);
    // Where the widget of a window's children go (a frame's client area, a
    // splitter's panes); null without a window.
    static void PlaceChild(CWnd* pParent, CWnd* pChild, QWidget* child);

    // Places the widget of a child window; by default inside this widget.
    virtual void AddChild(CWnd* pChild, QWidget* child);
    // The window text as this kind of widget shows it.
    virtual void SetText(const CString& text);
    virtual CString Text() const;

    void SetTimer(UINT_PTR nIDEvent, UINT nElapse);
    bool KillTimer(UINT_PTR nIDEvent);
    void SetAcceptFiles(bool bAccept);
    // The widget belongs to another widget (a combo box's edit field): it
    // is left alone when the window goes.
    void SetBorrowed() { m_bBorrowed = true; }

    // Runs a message that comes from the toolkit; true when the handlers
    // asked for the default processing (the toolkit's own handling).
    static bool DispatchFromToolkit(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Calls the window's paint handler (from a paint event of its widget).
    static void Paint(CWnd* pWnd);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Mouse events of the client area as mouse messages; true when the
    // event was taken (the toolkit does nothing more with it).
    bool MouseEvent(QEvent* event);
    // A timer may be killed from its own timeout: it stops at once and is
    // deleted after the current event.
    static void DiscardTimer(QTimer* timer);

    CWnd* m_pWnd;
    QPointer<QWidget> m_widget;
    HWND m_hWnd;
    std::map<UINT_PTR, QTimer*> m_timers; // children of this object
    bool m_bAcceptFiles = false;
    bool m_bBorrowed = false;
};

// A plain widget that paints through its window's OnPaint.
class QvPaintWidget : public QWidget {
public:
    explicit QvPaintWidget(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The nesting depth of message handling (0 outside every handler).
int QvMessageDepth();
// True while the message being handled came from the toolkit and asked
// for the toolkit's default processing (see CWnd::DefWindowProc).
bool QvMarkToolkitDefault(const CWnd* pWnd, UINT message);
