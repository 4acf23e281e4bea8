#pragma once
// CBjeBerDial: the base of the calculation dialogs of the beam programs.
// Its controls store only on OK; it marks the results that exist with the
// system check mark beside their boxes.

#include "statics/app/BjelkeDialog.h"

class CBjeBerDial : public CBjelkeDialog {
    DECLARE_DYNAMIC(CBjeBerDial)
public:
    CBjeBerDial(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Paints the static nID anew at once, with the check mark in its
    // top-left corner when bChecked.
    void DrawCheckMark(int nID, BOOL bChecked);

    // OK stores the controls; the dialog stays open while one refuses.
    void OnOK() override;
};
