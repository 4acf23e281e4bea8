/*
 * ShowSplash wraps a label with the bitmap in a frameless window, centres and paints it, then
 * starts one timer. When the timer fires the window destroys itself and PostNcDestroy frees the
 * object, so a caller must not delete it or use the pointer after that.
 */
#include "platform/ui/SplashWnd.h"

#include "platform/ui/QvBitmap_p.h"
#include "platform/ui/QvWindow_p.h"

#include <QLabel>
#include <QPixmap>

IMPLEMENT_DYNAMIC(CSplashWnd, CWnd)

namespace {

constexpr UINT_PTR kCloseTimer = 1;

} // namespace

CSplashWnd* CSplashWnd::ShowSplash(UINT nIDBitmap, UINT nMillis)
{
    if (QvLoadBitmap(nIDBitmap).isNull())
        return nullptr;
    auto* pSplash = new CSplashWnd;
    // CreateWindowObject reads the id, so it has to be set before Create.
    pSplash->m_nIDBitmap = nIDBitmap;
    if (!pSplash->Create(nullptr, WS_POPUP | WS_VISIBLE, RECT{}, nullptr, 0)) {
        delete pSplash;
        return nullptr;
    }
    pSplash->CenterWindow();
    pSplash->UpdateWindow();
    pSplash->SetTimer(kCloseTimer, nMillis);
    return pSplash;
}

QvWindow* CSplashWnd::CreateWindowObject(CWnd*, const CREATESTRUCT&)
{
    auto* label = new QLabel(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    const QPixmap pixmap = QPixmap::fromImage(QvLoadBitmap(m_nIDBitmap));
    label->setPixmap(pixmap);
    label->resize(pixmap.size());
    return new QvWindow(this, label);
}

void CSplashWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kCloseTimer)
        DestroyWindow();
}

void CSplashWnd::PostNcDestroy()
{
    delete this;
}
