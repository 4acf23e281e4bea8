#pragma once
// CTrapLoadDrawTool: the trapezoidal-load tool. A click on a load makes it
// a trapezoid; a drag beside the loads draws a new one from the press
// point to the mouse (to the left or to the right, at least the minimum
// length); a click without a drag places one from the click to the
// member's end.

#include "beamviews/editor/LoadDrawTool.h"

class CTrapLoadDrawTool : public CLoadDrawTool {
    DECLARE_DYNAMIC(CTrapLoadDrawTool)
public:
    enum EState : int { stateIdle = 0, statePressed = 1, stateLeft = 2, stateRight = 3 };

    CTrapLoadDrawTool();

    void OnLButtonDown(UINT nFlags, POINT point) override;
    void OnMouseMove(UINT nFlags, POINT point) override;
    void OnLButtonUp(UINT nFlags, POINT point) override;

    int GetState() const { return m_nState; }

private:
    // The shortest load: the grid step while snapping, else 50.
    float GetMinimumLength() const;
    // The dragged load's start and extent from the press x and the mouse x.
    void Stretch(CLoadFigure* pFigure, float ax, float bx);

    int m_nState = stateIdle;
    int m_nRow = -1;
};
