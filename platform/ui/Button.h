#pragma once
// CButton: a push button, check box (two or three states), radio button or
// group box of a dialog. A click tells the parent (BN_CLICKED).

#include "platform/ui/Wnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE; push buttons answer
    // BST_UNCHECKED.
    int GetCheck() const;
    // Setting a radio button checked clears the others of its group.
    void SetCheck(int nCheck);

protected:
    // BM_GETCHECK and BM_SETCHECK (CheckDlgButton, IsDlgButtonChecked).
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
