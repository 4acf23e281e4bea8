#pragma once
// CFirmaDataDialog: the company data that printouts carry in their page
// headers (family settings "Bruker"): company name, address, post town,
// telephone and telefax. OK writes all five back, changed or not; Cancel
// writes nothing. The second address line is neither shown nor changed.

#include "framework/dialogs/QvDialog.h"

#include <array>

class CFirmaDataDialog : public CQvDialog {
    DECLARE_DYNAMIC(CFirmaDataDialog)
public:
    enum Field : int { fieldName, fieldAddress, fieldPostTown, fieldPhone, fieldFax, fieldCount };

    explicit CFirmaDataDialog(CWnd* pParentWnd = nullptr);

    const CString& GetField(Field nField) const { return m_fields[nField]; }
    BOOL IsConfirmed() const { return m_bConfirmed; }

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void LoadFields();
    BOOL SaveFields();

    std::array<CString, fieldCount> m_fields; // in the order of the controls
    BOOL m_bConfirmed = FALSE;
};
