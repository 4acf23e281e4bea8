#pragma once
// CSplashWnd: the start-up picture: a bitmap resource in a window without a
// frame, centred on the screen, painted at once, that closes itself after
// its time and deletes itself.

#include "platform/ui/Wnd.h"

class CSplashWnd : public CWnd {
    DECLARE_DYNAMIC(CSplashWnd)
public:
    // The window, or null when there is no such bitmap; it lives until its
    // time is up (or it is destroyed earlier).
    static CSplashWnd* ShowSplash(UINT nIDBitmap, UINT nMillis = 2500);

protected:
    void OnTimer(UINT_PTR nIDEvent) override;
    void PostNcDestroy() override;
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;

private:
    CSplashWnd() = default;
    UINT m_nIDBitmap = 0;
};
