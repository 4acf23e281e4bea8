#pragma once
// CPaintBar: a control bar across the top of its frame that paints itself
// (DoPaint) through the off-screen image of its client area, so that a
// client device context can invert marks on it between paints. It takes
// mouse messages and double clicks like any window.

#include "platform/ui/ControlBar.h"

class CDC;

class CPaintBar : public CControlBar {
    DECLARE_DYNAMIC(CPaintBar)
public:
    // A bar of the frame with the style (CBRS_ALIGN_TOP) plus WS_CHILD and
    // WS_VISIBLE; FALSE when the window cannot be made.
    BOOL Create(CWnd* pParentFrame, DWORD dwStyle, UINT nID);
    // The height of the client area in pixels.
    void SetBarHeight(int nHeight);
    int GetBarHeight() const { return m_nHeight; }

protected:
    // Draws the bar's client area; the clip box is the part to paint.
    virtual void DoPaint(CDC* pDC) {}
    void OnPaint() override;
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;

private:
    int m_nHeight = 16;
};
