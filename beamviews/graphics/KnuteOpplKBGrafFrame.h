#pragma once
// CKnuteOpplKBGrafFrame: the graphics frame of the editor of supports,
// spans, sections and loads, with its edit modes: each mode makes a new
// tool current, enabled by what the selected node lets the user edit.

#include "beamviews/graphics/HovedGeomtriFrame.h"

class CBeamFigure;
class CCmdUI;
class CKnuteOpplKBGrafView;
class CLoadFigure;

class CKnuteOpplKBGrafFrame : public CHovedGeomtriFrame {
    DECLARE_DYNCREATE(CKnuteOpplKBGrafFrame)
public:
    const CRuntimeClass* GetDrawViewClass() const override;
    void ShowRulerPosition(UINT nFlags, int x, int y) override;
    void OnViewActivated(BOOL bActivate) override;

    // The view's figures, handed over at its first update.
    void SetFigures(CLoadFigure* pLoadFigure, CBeamFigure* pBeamFigure);
    CLoadFigure* GetLoadFigure() const { return m_pLoadFigure; }
    CBeamFigure* GetBeamFigure() const { return m_pBeamFigure; }
    CKnuteOpplKBGrafView* GetEditorView() const;

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    void OnEditMode(UINT nID);
    void OnUpdateEditMode(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // No tool while its mode may not be used (nothing may be edited, or
    // not what the tool edits).
    void DropToolNoLongerAllowed();

    CLoadFigure* m_pLoadFigure = nullptr; // the view's
    CBeamFigure* m_pBeamFigure = nullptr; // the view's
};
