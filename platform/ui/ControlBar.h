#pragma once
// CControlBar: a bar of a frame (tool bar, status bar). At idle its items
// ask the update handlers through the route of its frame.

#include "platform/ui/Wnd.h"

class CFrameWnd;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    // Runs the update handlers of the bar's items through pTarget's route.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {}

protected:
    // WM_IDLEUPDATECMDUI: a visible bar updates its items.
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
