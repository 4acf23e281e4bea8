#pragma once
// CSelectDrawTool: selection by click, Ctrl+click and rubber band, moving
// the selection, dragging a handle, Tab to the next object. A drag starts
// on the first mouse move after the press, whatever the distance.

#include "drawing/graphics/QvDrawTool.h"

class CQvFigure;

class CSelectDrawTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CSelectDrawTool)
public:
    enum EMode { kNone = 0, kRubberBand = 1, kMoving = 2, kResizing = 3 };

    void OnLButtonDown(UINT nFlags, POINT point) override;
    void OnLButtonUp(UINT nFlags, POINT point) override;
    void OnLButtonDblClk(UINT nFlags, POINT point) override;
    void OnMouseMove(UINT nFlags, POINT point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnSetCursor(POINT point) override;

    int GetMode() const { return m_nMode; }
    int GetHandle() const { return m_nHandle; }

private:
    // Starts the drag on the first move after the press.
    void BeginDrag(CQvFigure* pFigure, UINT nFlags);
    // Inverts the rubber band from the press point to the point.
    void InvertBand(POINT point) const;

    int m_nMode = kNone;
    int m_nHandle = -1;
    BOOL m_bPressed = FALSE;
    SIZE m_handleOffset{};
    CQvFigure* m_pDragFigure = nullptr;
};
