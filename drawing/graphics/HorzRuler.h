#pragma once
// CHorzRuler: the scale along x above the view, labelled every label step
// of the view with plain ticks between, and the mark at the mouse's x.

#include "drawing/graphics/QvRuler.h"

class CHorzRuler : public CQvRuler {
    DECLARE_DYNAMIC(CHorzRuler)
public:
    // The ruler font's height less its internal leading, plus 2.
    void CalcHeight() override;
    void ShowPosition(UINT nFlags, int x, int y) override;
    void RedrawHorz(int nAmount) override;
    void DrawScale(CDC* pDC) override;
    void DrawMark(CDC* pDC, int x, BOOL bForce, int nRop) override;

protected:
    void DoPaint(CDC* pDC) override;
};
