#pragma once
// Private to the window layer (names Qt): the one object that carries the
// layer's work through the Qt event loop: posted messages, windows
// destroyed after the message that replaced them, the idle passes of the
// application, key messages offered to PreTranslateMessage, and focus
// changes reported as WM_SETFOCUS and WM_KILLFOCUS.

#include "platform/ui/WindowDefs.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QTimer>

#include <functional>
#include <vector>

class CWnd;

// A top-level widget with this property set keeps its keys from the
// program's windows and their accelerators.
inline constexpr const char* kOwnKeysProperty = "qvOwnKeys";

class QvEventHub : public QObject {
public:
    // The hub of the running application, made on first use; null without
    // one.
    static QvEventHub* Instance();
    // The hub when it was made and still exists; never makes one.
    static QvEventHub* Existing();

    // Queues a message for the window of the handle. pfnDelete (may be
    // null) deletes lparam when the message is not delivered.
    bool Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, void (*pfnDelete)(LPARAM));
    // Destroys the window once the outermost message has returned.
    void DestroyLater(HWND hWnd);
    // Called when the outermost message handler returns.
    void OnOutermostMessageDone();
    // Destroys the queued windows now (only outside every handler).
    void FlushDeferred();
    // An idle pass is due after the next events.
    void WakeIdle();
    // Delivers what is queued and runs the idle passes that are due.
    static void ProcessPending();
    // Gives the focus to the widget once the focus change under way and the
    // activation of its top-level window have settled; onNotReturned (may
    // be empty) runs when it cannot have it then. A later request replaces
    // this one.
    void FocusWhenSettled(QWidget* widget, std::function<void()> onNotReturned);
    // The widget's window is released: a focus return waiting for it, or
    // for a widget inside it, is dropped, and what was to run when it could
    // not have the focus with it. (A widget deleted otherwise takes its
    // focus return with it as it goes.)
    void ForgetFocusReturn(const QWidget* widget);
    // Whether a focus change is being reported (WM_KILLFOCUS, WM_SETFOCUS).
    bool IsChangingFocus() const { return m_focusChanges > 0; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit QvEventHub(QObject* parent);
    void OnIdleTimer();
    bool PreTranslateKey(QObject* receiver, QEvent* event);
    void OnFocusChanged(QWidget* old, QWidget* now);
    void QueueFocusReturn();
    void FinishFocusReturn(bool bGive);
    // Drops the focus return waiting, without running anything.
    void DropFocusReturn();

    std::vector<HWND> m_deferred;
    bool m_bFlushPosted = false;
    QTimer m_idleTimer;
    long m_idleCount = 0;
    // A key event walks up the widgets when they ignore it: it is
    // translated once, at the first one.
    const QEvent* m_lastKeyEvent = nullptr;
    QPointer<QWidget> m_lastKeyReceiver;
    int m_focusChanges = 0;
    // The widget that gets the focus back once things have settled, what
    // runs when it cannot have it, and the widget's destruction, which
    // drops both.
    QPointer<QWidget> m_focusTarget;
    std::function<void()> m_onFocusNotReturned;
    QMetaObject::Connection m_focusTargetGone;
    bool m_bFocusReturnQueued = false;
    QElapsedTimer m_focusAsked;
};
