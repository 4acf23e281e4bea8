#pragma once
// CHovedGeomtriFrame: the graphics frame of the beam's geometry: a status
// bar of positions (along the beam, within the span, the extent being
// dragged) and a horizontal ruler; no tool bar of its own.

#include "beamviews/graphics/BjelkeGraphicsFrame.h"

class CCmdUI;

class CHovedGeomtriFrame : public CBjelkeGraphicsFrame {
    DECLARE_DYNAMIC(CHovedGeomtriFrame)
public:
    // The status-bar panes that carry values.
    enum : int { kBeamPane = 1, kSpanPane = 3, kExtentPane = 5 };

    // The positions as whole numbers ("-0" as "0"); nothing while the
    // status bar is hidden.
    void ShowPositions(float fBeamX, float fSpanX);
    void ShowExtent(float fExtent);
    void ClearExtent();
    // A number as the panes show it.
    static CString FormatPosition(float fValue);

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    // The panes of positions (their update keeps them shown).
    virtual BOOL CreatePositionBar(const UINT* pPanes, int nCount);
    void OnUpdatePane(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    void SetPane(int nPane, const char* pszText);
};
