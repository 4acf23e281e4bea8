#pragma once
// CEditComboBox: a bound combo box with an edit field (simple or
// drop-down). The edit field (a CComboEdit) does the binding; an item
// chosen from the list becomes its text and is validated and stored as if
// typed. The hooks let a derived combo box take over the edit field's
// events; they answer 0 (not handled) here.

#include "framework/forms/QvComboBox.h"

class CComboEdit;

class CEditComboBox : public CQvComboBox {
    DECLARE_DYNAMIC(CEditComboBox)
public:
    enum : BYTE { closeSelected = 0x02 };

    CEditComboBox();
    ~CEditComboBox() override;

    // Takes over the combo box and its edit field (as text input of the
    // type and classes); FALSE without the child.
    BOOL Attach(UINT nID, CWnd* pForm, int nValueType, int nClasses);
    CComboEdit* GetEdit() const { return m_pEdit.get(); }

    CQvControlSource* GetControlSource() const override;
    void AttachSource(CQvSpreadInfo* pInfo, int nColumn, int nRow) override;
    void DetachSource() override;
    CQvSpreadInfo* GetSpreadInfo() const override;

    virtual int OnEditSetFocus(CWnd* pOldWnd) { return 0; }
    virtual int OnEditKillFocus(CWnd* pNewWnd) { return 0; }
    virtual int OnEditKeyDown(UINT nChar) { return 0; }
    virtual int OnEditChar(UINT nChar) { return 0; }
    virtual int OnEditValidate() { return 0; }
    virtual int OnEditStore() { return 0; }

    // The message goes on to the edit field unchanged; 0 without one.
    template <UINT message>
    LRESULT ToEdit(WPARAM wParam, LPARAM lParam)
    {
        return SendToEdit(message, wParam, lParam);
    }
    LRESULT SendToEdit(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // The combo box keeps the focus for its edit field: the edit field's
    // own handling of keys, characters and the focus runs from here.
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnSetFocusNotify();
    BOOL OnDropDownNotify();
    BOOL OnSelEndOk();
    BOOL OnCloseUp();
    // The chosen item becomes the edit field's text and is stored.
    void TakeSelection();

    BYTE m_nCloseFlags = 0;
    BOOL m_bDropped = FALSE;
    std::unique_ptr<CComboEdit> m_pEdit;

    DECLARE_MESSAGE_MAP()
};

class CSimpleComboBox : public CEditComboBox {
    DECLARE_DYNAMIC(CSimpleComboBox)
};

class CDropComboBox : public CEditComboBox {
    DECLARE_DYNAMIC(CDropComboBox)
};
