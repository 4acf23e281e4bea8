#pragma once
// CStalTabellDlg: the kind of a new steel table, one radio button a kind;
// on OK the choice gives the group and the table kind to create.

#include "framework/dialogs/QvDialog.h"

class CStalTabellDlg : public CQvDialog {
    DECLARE_DYNAMIC(CStalTabellDlg)
public:
    static constexpr int kChoiceCount = 10;

    explicit CStalTabellDlg(CWnd* pParent = nullptr);

    // The chosen button (0 ...); -1 for none.
    int m_nChoice = 0;
    // After OK: the group index and the table kind of the choice.
    int m_nGroupIndex = -1;
    int m_nKind = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;
};
