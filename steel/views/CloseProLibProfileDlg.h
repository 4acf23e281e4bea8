#pragma once
// CCloseProLibProfileDlg: what to do when the frame of a profile table
// closes: close it, save and close it, hide the tables, or save and hide
// them. The two buttons that save are there only when the table may be
// saved. The dialog ends with the id of the button chosen, or IDCANCEL.

#include "framework/dialogs/QvDialog.h"

class CCloseProLibProfileDlg : public CQvDialog {
    DECLARE_DYNAMIC(CCloseProLibProfileDlg)
public:
    explicit CCloseProLibProfileDlg(CWnd* pParent = nullptr);

    BOOL m_bSaveAllowed = FALSE;

    BOOL OnInitDialog() override;

protected:
    void OnChoice(UINT nID);

    DECLARE_MESSAGE_MAP()
};
