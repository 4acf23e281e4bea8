#pragma once
// For tests: a click of the right mouse button on a window as the window
// system delivers it: the press, the request for the context menu at that
// point (which a click sent straight to the widget lacks) and the release.

#include "platform/core/WinTypes.h"

class CWnd;

struct CUiTestContextClick {
    // At a client point of the window.
    static void At(CWnd* pWnd, POINT pt);
};
