#pragma once
// CEndreGrenserDialog: "Endre grenser", the limits of one numeric field of
// a record class: the fixed limits are shown, the user's limits and the
// default value can be changed. Confirmed limits hold for every record of
// the class and are kept in the user settings.

#include "framework/binding/QvDataCell.h"
#include "framework/dialogs/QvDialog.h"

class CQvColInfo;

class CEndreGrenserDialog : public CQvDialog {
    DECLARE_DYNAMIC(CEndreGrenserDialog)
public:
    explicit CEndreGrenserDialog(const CQvDataCell& cell, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnUserMaxClicked();
    void OnDefaultClicked();
    void OnUserMinClicked();
    // The edit field follows its check box.
    void EnableByCheck(int nCheckId, int nEditId);

    DECLARE_MESSAGE_MAP()

private:
    template <int nType>
    void ShowValues();
    template <int nType>
    BOOL ReadAndCheck();

    CQvDataCell m_cell;
    CQvColInfo* m_pColInfo = nullptr;
    int m_nFieldType = -1;
};
