// The mouse capture of the window layer. The toolkit already keeps the
// mouse with the widget in which a button went down; the capture adds the
// window's knowledge of holding it and the notice when it goes.

#include "platform/ui/Wnd.h"
#include "platform/ui/mouse/QvMouse_p.h"

#include <QGuiApplication>

namespace {

HWND g_hCapture = nullptr;

// Leaving the application ends the capture.
void WatchApplication()
{
    static bool watching = false;
    if (watching || !QGuiApplication::instance())
        return;
    watching = true;
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            ReleaseCapture();
    });
}

} // namespace

CWnd* CWnd::SetCapture()
{
    CWnd* pOld = GetCapture();
    g_hCapture = GetSafeHwnd();
    WatchApplication();
    if (pOld && pOld != this)
        pOld->SendMessage(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(g_hCapture));
    return pOld;
}

CWnd* CWnd::GetCapture()
{
    return g_hCapture ? FromHandle(g_hCapture) : nullptr;
}

BOOL ReleaseCapture()
{
    CWnd* pOld = CWnd::GetCapture();
    g_hCapture = nullptr;
    if (!pOld)
        return FALSE;
    pOld->SendMessage(WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

void QvForgetCapture(HWND hWnd)
{
    if (hWnd && hWnd == g_hCapture)
        g_hCapture = nullptr;
}
