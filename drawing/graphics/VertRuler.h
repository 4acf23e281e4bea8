#pragma once
// CVertRuler: the scale along y beside the view, labelled every label step
// of the view with plain ticks between, and the mark at the mouse's y. It
// stands left of the view, below the horizontal ruler; no frame of the
// programs makes one.

#include "drawing/graphics/QvRuler.h"

class CVertRuler : public CQvRuler {
    DECLARE_DYNAMIC(CVertRuler)
public:
    // As wide as a label of five digits at the label font, plus 4.
    void CalcHeight() override;
    void ShowPosition(UINT nFlags, int x, int y) override;
    void RedrawVert(int nAmount) override;
    void DrawScale(CDC* pDC) override;
    // The mark is a line across the ruler at client y.
    void DrawMark(CDC* pDC, int y, BOOL bForce, int nRop) override;

protected:
    void DoPaint(CDC* pDC) override;
};
