#pragma once
// CBeamSelectTool: the select tool of the beam editor. On the beam figure
// a span's right-edge handle stretches the span and a support drags along
// the beam from its press on, selected before or not, both live, with the
// later supports following; the lengths are written once, at the release,
// so that the drag is one undo step. On other figures, and for everything
// else, it is the framework's select tool; after a release in the segment
// figure the member's segments are joined up again. A figure that may not
// be edited takes no press at all.

#include "drawing/graphics/SelectDrawTool.h"

class CBeamFigure;

class CBeamSelectTool : public CSelectDrawTool {
    DECLARE_DYNAMIC(CBeamSelectTool)
public:
    enum EDrag : int { dragNone = 0, dragBand = 1, dragMove = 2, dragHandle = 3 };

    void OnLButtonDown(UINT nFlags, POINT point) override;
    void OnMouseMove(UINT nFlags, POINT point) override;
    void OnLButtonUp(UINT nFlags, POINT point) override;

    int GetDragMode() const { return m_nDrag; }

private:
    CBeamFigure* GetBeamFigure() const;

    int m_nDrag = dragNone;
    int m_nHandle = -1;
};
