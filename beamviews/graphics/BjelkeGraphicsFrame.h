#pragma once
// CBjelkeGraphicsFrame: the small graphics frame that the beam's document
// frame embeds in its graphic pane. It keeps the current edit mode (0: no
// tool) for as long as it lives.

#include "drawing/graphics/DrawMDIChildWnd.h"

class CQvDrawTool;

class CBjelkeGraphicsFrame : public CDrawMDIChildWnd {
    DECLARE_DYNAMIC(CBjelkeGraphicsFrame)
public:
    // The edit mode of the select tool: the only one that keeps the
    // selection.
    static constexpr int kSelectMode = 1;

    // The frame's view was activated or deactivated.
    virtual void OnViewActivated(BOOL bActivate) {}
    // The tool (owned by the view from now on; null: none) becomes current
    // with its mode.
    void SetCurrentBeamTool(CQvDrawTool* pTool, int nMode);
    int GetEditMode() const { return m_nEditMode; }

protected:
    int m_nEditMode = 0;
};
