#pragma once
// CAboutDialog: the about box: the program's name, version, description,
// module number, language, norm and notice. A left double-click with
// Control held, followed by a right double-click with Control held, opens
// the program's hidden information; any right double-click starts over.

#include "framework/dialogs/QvDialog.h"

class CAboutDialog : public CQvDialog {
    DECLARE_DYNAMIC(CAboutDialog)
public:
    explicit CAboutDialog(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    BOOL IsHiddenInfoArmed() const { return m_nHiddenInfoArmed != 0; }

protected:
    LRESULT OnLButtonDblClk(WPARAM wParam, LPARAM lParam);
    LRESULT OnRButtonDblClk(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    int m_nHiddenInfoArmed = 0;
};
