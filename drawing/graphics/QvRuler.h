#pragma once
// CQvRuler: a bar of a graphics frame that draws a scale in the world units
// of the view's first figure and follows the mouse with an inverted mark.
// The horizontal ruler (CHorzRuler) is the one the frames use.

#include "drawing/QvGeometry.h"
#include "platform/ui/bars/PaintBar.h"

class CQvDrawView;

class CQvRuler : public CPaintBar {
    DECLARE_DYNAMIC(CQvRuler)
public:
    // Client x of the view's left edge in the ruler.
    static constexpr int kScaleOffset = 3;

    BOOL Create(CWnd* pParentFrame, DWORD dwStyle, UINT nID);
    virtual void CalcHeight() {}
    virtual void ShowPosition(UINT nFlags, int x, int y) {}
    virtual void RedrawHorz(int nAmount) {}
    virtual void RedrawVert(int nAmount) {}
    virtual void DrawScale(CDC* pDC) {}
    virtual void DrawMark(CDC* pDC, int x, BOOL bForce, int nRop) {}

    void EraseMark();
    void ForgetMark() { m_nMarkPosition = -1; }
    int GetMarkPosition() const { return m_nMarkPosition; }
    CQvDrawView* GetView() const { return m_pView; }

protected:
    LRESULT OnLButtonDblClk(WPARAM wParam, LPARAM lParam);
    // The view's visible rectangle in its first figure's coordinates and
    // the view's client rectangle; FALSE when there is no first figure or
    // no client area.
    BOOL GetScaleArea(CQvRect& rVisible, RECT& rViewClient) const;
    // The mark moves to nPosition (-1: none) with the red dotted pen and
    // the raster mode: a line across the ruler at client x, or at client y
    // on a vertical ruler; unforced, nothing happens where it already is.
    void MoveMark(CDC* pDC, int nPosition, BOOL bForce, int nRop);
    // The mark follows the mouse to the position along the ruler's axis.
    void ShowMarkAt(int nPosition);
    // Paints the ruler again at once.
    void RepaintNow();

    DECLARE_MESSAGE_MAP()

    int m_nMarkPosition = -1;
    CQvDrawView* m_pView = nullptr;
};
