#pragma once
// CFrameWnd: a window that frames views (the main frame, child frames).

#include "platform/ui/Wnd.h"

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    bool IsFrameWnd() const override { return true; }
};
