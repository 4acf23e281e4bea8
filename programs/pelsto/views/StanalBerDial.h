#pragma once
// CStanalBerDial: the dialog "Beregning" asked before every calculation:
// elastic or plastic, whether the concentrated load on the web is
// calculated (only possible for an I-profile), and whether the section may
// grow until it holds. It stores its controls only on OK, and closes only
// when every one was accepted.

#include "framework/dialogs/QvDialog.h"
#include "programs/pelsto/views/StanalBerInfo.h"

class CQvDocument;

class CStanalBerDial : public CQvDialog {
    DECLARE_DYNAMIC(CStanalBerDial)
public:
    explicit CStanalBerDial(CQvDocument* pDocument, CWnd* pParent = nullptr);

    void InitControls();
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CStanalBerInfo m_info;
};
