#pragma once
// CPaintBar: a control bar across the top of its frame (or down its left
// side, with CBRS_ALIGN_LEFT) that paints itself
// (DoPaint) through the off-screen image of its client area, so that a
// client device context can invert marks on it between paints. It takes
// mouse messages and double clicks like any window.

#include "platform/ui/ControlBar.h"

class CDC;

class CPaintBar : public CControlBar {
    DECLARE_DYNAMIC(CPaintBar)
public:
    // A bar of the frame with the style (CBRS_ALIGN_TOP or CBRS_ALIGN_LEFT)
    // plus WS_CHILD and WS_VISIBLE; FALSE when the window cannot be made.
    BOOL Create(CWnd* pParentFrame, DWORD dwStyle, UINT nID);
    // The thickness of the client area in pixels: the height of a bar
    // across the top, the width of a bar down the side.
    void SetBarHeight(int nHeight);
    BOOL IsVertical() const { return m_bVertical; }
    int GetBarHeight() const { return m_nHeight; }

protected:
    // Draws the bar's client area; the clip box is the part to paint.
    virtual void DoPaint(CDC* pDC) {}
    void OnPaint() override;
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;

private:
    int m_nHeight = 16;
    BOOL m_bVertical = FALSE;
};
