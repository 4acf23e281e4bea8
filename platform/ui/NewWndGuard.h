#pragma once
// CNewWndGuard: a window object that its creator made and hands to Create,
// owned by the guard until Release. Left unreleased (the creation failed),
// the object goes unless the failure took it already: a self-deleting
// object (a view, a frame) whose window existed deleted itself when the
// window went. A window that still exists is destroyed first.

#include "platform/ui/Wnd.h"

#include <memory>

class CNewWndGuard {
public:
    explicit CNewWndGuard(CWnd* pWnd);
    ~CNewWndGuard();
    CNewWndGuard(const CNewWndGuard&) = delete;
    CNewWndGuard& operator=(const CNewWndGuard&) = delete;

    // The object, now the window tree's; the guard lets it go.
    CWnd* Release();

private:
    CWnd* m_pWnd;
    std::weak_ptr<const void> m_life;
};
