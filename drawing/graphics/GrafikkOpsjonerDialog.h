#pragma once
// CGrafikkOpsjonerDialog: the options of a graphics view ("Grafikk
// alternativer"). The view fills every field before it runs the dialog and
// reads them back after OK. A grid step or zoom that is no number, or lies
// outside its limits, is reported and keeps the dialog open on that field.

#include "framework/dialogs/QvDialog.h"

class CGrafikkOpsjonerDialog : public CQvDialog {
    DECLARE_DYNAMIC(CGrafikkOpsjonerDialog)
public:
    // The check boxes, in the order of their controls.
    enum { kToolLine, kStatusBar, kRulers, kCrosshair, kGrid, kSnap, kCheckCount };

    explicit CGrafikkOpsjonerDialog(CWnd* pParentWnd = nullptr);

    BOOL m_bToolBarShown = FALSE; // carried through
    BOOL m_bToolLineShown = FALSE;
    BOOL m_bStatusBarShown = FALSE;
    BOOL m_bRulersShown = FALSE;
    BOOL m_bCrosshairShown = FALSE;
    BOOL m_bGridShown = FALSE;
    BOOL m_bSnap = FALSE;
    BOOL m_bToolBarPresent = TRUE;
    BOOL m_bEnable[kCheckCount] = {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE};
    BOOL m_bGridStepEnabled = TRUE;
    BOOL m_bZoomEnabled = TRUE;
    float m_fGridStep = 100.0f;
    float m_fLeastGridStep = 1.0f;
    float m_fGreatestGridStep = 1000.0f;
    float m_fZoom = 100.0f; // percent
    float m_fLeastZoom = 50.0f;
    float m_fGreatestZoom = 500.0f;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    BOOL* Flag(int nCheck);
    // The number of the edit within its limits; FALSE (reported, focus on
    // the edit) when it is none.
    BOOL ReadNumber(int nID, float fLeast, float fGreatest, float& rValue);
};
