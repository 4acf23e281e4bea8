#pragma once
// CControlBar: a bar of a frame (tool bar, status bar). At idle its items
// ask the update handlers through the route of its frame.

#include "platform/ui/Wnd.h"

class CFrameWnd;

// Styles of control bars (the low word of the window style).
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_ALIGN_TOP = 0x1000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x4000;
constexpr DWORD CBRS_ALIGN_LEFT = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM | CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;
constexpr DWORD CBRS_TOP = 0x1800;
constexpr DWORD CBRS_BOTTOM = 0x4200;
constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | 0x0400;
constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT | 0x0100;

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
