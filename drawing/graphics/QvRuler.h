#pragma once
// CQvRuler: a bar of a graphics frame that draws a scale in the world units
// of the view's first figure and follows the mouse with an inverted mark.
// The horizontal ruler (CHorzRuler) is the one the frames use.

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

    DECLARE_MESSAGE_MAP()

    int m_nMarkPosition = -1;
    CQvDrawView* m_pView = nullptr;
};
