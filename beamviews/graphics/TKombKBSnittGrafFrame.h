#pragma once
// CTKombKBSnittGrafFrame: the graphics frame of the section-force
// diagrams: positions in its status bar, a ruler, and the min/max tool as
// its one edit mode.

#include "beamviews/graphics/BjelkeGraphicsFrame.h"

class CCmdUI;

class CTKombKBSnittGrafFrame : public CBjelkeGraphicsFrame {
    DECLARE_DYNCREATE(CTKombKBSnittGrafFrame)
public:
    const CRuntimeClass* GetDrawViewClass() const override;
    void ShowRulerPosition(UINT nFlags, int x, int y) override;

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    void OnMinMaxMode();
    void OnUpdateMinMaxMode(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
