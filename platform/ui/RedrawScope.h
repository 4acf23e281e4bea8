#pragma once
// CRedrawScope: a window's redraw turned off (SetRedraw(FALSE)) for the
// lifetime of the scope and given back as it was on every way out,
// exceptions included. Scopes on one window nest; a window destroyed in the
// meantime is left alone.

#include "platform/ui/WindowDefs.h"

class CWnd;

class CRedrawScope {
public:
    // No window: the scope does nothing.
    explicit CRedrawScope(CWnd* pWnd);
    ~CRedrawScope();
    CRedrawScope(const CRedrawScope&) = delete;
    CRedrawScope& operator=(const CRedrawScope&) = delete;

private:
    HWND m_hWnd = nullptr;
    BOOL m_bWasOn = FALSE;
};
