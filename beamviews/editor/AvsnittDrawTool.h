#pragma once
// CAvsnittDrawTool: cuts segments out of the span in the segment figure.
// A click splits the segment under it; a drag of more than a step cuts a
// new segment from the press point to the pointer, clamped to the span.

#include "drawing/graphics/QvDrawTool.h"

class CAvsnittFigure;

class CAvsnittDrawTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CAvsnittDrawTool)
public:
    enum EState : int { stateIdle = 0, statePressed = 1, stateLeft = 2, stateRight = 3 };

    void OnLButtonDown(UINT nFlags, POINT point) override;
    void OnLButtonUp(UINT nFlags, POINT point) override;
    void OnMouseMove(UINT nFlags, POINT point) override;
    BOOL OnSetCursor(POINT point) override;

    int GetState() const { return m_nState; }

private:
    CAvsnittFigure* GetSegmentFigure() const;
    // The least length of a new segment: 100, or two grid steps.
    float GetStep() const;
    // The new segment's end (right) or start (left) for the pointer at b.
    void PutDraggedEdge(CAvsnittFigure* pFigure, float a, float b);

    int m_nState = stateIdle;
    int m_nRow = -1;
};
