#pragma once
// CStavAvsVariabFrame: the graphics frame of the editor of a span's
// segments and hinges, with its three edit modes, always enabled.

#include "beamviews/graphics/HovedGeomtriFrame.h"

class CCmdUI;
class CStavAvsVariabGrafView;

class CStavAvsVariabFrame : public CHovedGeomtriFrame {
    DECLARE_DYNCREATE(CStavAvsVariabFrame)
public:
    const CRuntimeClass* GetDrawViewClass() const override;
    void ShowRulerPosition(UINT nFlags, int x, int y) override;
    // The select tool when no mode is set.
    void OnViewActivated(BOOL bActivate) override;
    CStavAvsVariabGrafView* GetSegmentView() const;

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    void OnEditMode(UINT nID);
    void OnUpdateEditMode(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
