#pragma once
// CBjelkeGraphicsFrame: the small graphics frame that the beam's document
// frame embeds in its graphic pane. It keeps the current edit mode (0: no
// tool) for as long as it lives.

#include "drawing/graphics/DrawMDIChildWnd.h"

class CCmdUI;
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

    // The status-bar panes that carry values.
    enum : int { kBeamPane = 1, kSpanPane = 3, kExtentPane = 5 };
    // The positions as whole numbers ("-0" as "0"); nothing while the
    // status bar is hidden.
    void ShowPositions(float fBeamX, float fSpanX);
    // A number as the panes show it.
    static CString FormatPosition(float fValue);

protected:
    // A status bar of label and value panes by turns: the labels without
    // borders, the values empty (their resource text only sizes them).
    BOOL CreatePositionBar(const UINT* pPanes, int nCount);
    void SetPane(int nPane, const char* pszText);
    void OnUpdatePane(CCmdUI* pCmdUI);

    int m_nEditMode = 0;
};
