#pragma once
// CComboEdit: the bound edit field inside a combo box with an edit field.
// It speaks to the form for the combo box (the combo box's id, the form as
// its owner) and offers its events to the combo box's hooks first.

#include "framework/forms/QvEdit.h"

class CEditComboBox;

class CComboEdit : public CQvEdit {
    DECLARE_DYNAMIC(CComboEdit)
public:
    explicit CComboEdit(CEditComboBox* pCombo) : m_pCombo(pCombo) {}

    int GetControlId() const override;
    void ReleaseFocus() override;
    BOOL Store() override;
    void ValidateAndStore() override;

protected:
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;

private:
    CEditComboBox* m_pCombo;
};
