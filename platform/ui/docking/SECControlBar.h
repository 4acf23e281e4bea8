#pragma once
// SECControlBar: a docking control bar of a frame window (the help window
// is one). It has a title; the user docks it at any side of the frame,
// lets it float, resizes and closes it. Its client area holds its child
// windows and is what GetClientRect and WM_SIZE describe. Its state (side,
// visibility, size and floating position) is saved in a section of the
// program's settings and restored from there, checked and bounded.

#include "platform/ui/ControlBar.h"

class SECControlBar : public CControlBar {
    DECLARE_DYNAMIC(SECControlBar)
public:
    // Docked at the side of the style's alignment (left when it names
    // none) of pParentWnd, a frame; the title is lpszWindowName.
    virtual BOOL Create(CWnd* pParentWnd, const char* lpszWindowName, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_LEFT,
                        UINT nID = 0xE810);

    // CBRS_ALIGN_LEFT, _TOP, _RIGHT or _BOTTOM while docked, 0 while
    // floating.
    DWORD GetDockSide() const;
    // Docks at the side (one of the four alignments).
    void DockAt(DWORD dwAlign);
    // Floats with its outer rectangle at the place on the screen.
    void Float(const RECT& rcScreen);
    // The width of a bar docked at the left or right, the height of one at
    // the top or bottom; nothing while it floats.
    void SetDockedExtent(int nExtent);
    // Whether the bar's windows made so far take the keyboard focus when
    // clicked. A bar that only shows (the help window) keeps the focus, and
    // with it the active view, where the user works.
    void SetTakesFocus(BOOL bTakesFocus);
    // Shown in its frame (whether or not the frame is on the screen yet).
    BOOL IsShownInFrame() const;
    // The outer rectangle: on the screen while floating, else in the frame.
    RECT GetBarRect() const;

    // Writes the state as the entries "Side", "Synlig" and "Rektangel" of
    // the section; FALSE when the settings cannot be written.
    BOOL SaveState(const char* pszSection) const;
    // Restores a saved state; entries that are missing or malformed leave
    // that part of the state as it is. A floating bar is kept on the
    // screen. FALSE when the section holds no state.
    BOOL LoadState(const char* pszSection);

protected:
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;
};
