#pragma once
// CHiddenInfoDlg: the development team of the steel programs, reached from
// the about box.

#include "framework/dialogs/QvDialog.h"

class CHiddenInfoDlg : public CQvDialog {
    DECLARE_DYNAMIC(CHiddenInfoDlg)
public:
    explicit CHiddenInfoDlg(CWnd* pParent = nullptr);
};
