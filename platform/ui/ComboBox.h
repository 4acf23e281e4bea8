#pragma once
// CComboBox: a combo box in one of three styles: a drop-down list (no
// typing), a drop-down with an edit field, or an edit field over a list
// that is always shown. The edit field of the last two is the child
// window 1001 (a CEdit). The parent hears of selections (CBN_SELCHANGE,
// CBN_SELENDOK), typing (CBN_EDITCHANGE), the list opening and closing
// (CBN_DROPDOWN, CBN_CLOSEUP) and focus. Indexes are 0-based; CB_ERR for
// none.

#include "platform/core/String.h"
#include "platform/ui/Wnd.h"

class CEdit;

// The control id of a combo box's edit field.
constexpr int QV_COMBO_EDIT_ID = 1001;

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    int AddString(const char* lpszString);
    int InsertString(int nIndex, const char* lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // Also shows the item's text in the edit field; -1 clears both.
    int SetCurSel(int nSelect);
    int GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    int FindStringExact(int nIndexStart, const char* lpszFind) const;
    int SelectString(int nStartAfter, const char* lpszString);
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const;
    void ShowDropDown(BOOL bShowIt = TRUE);
    // The edit field, or null for a drop-down list.
    CEdit* GetEditCtrl() const;

protected:
    // The edit field's notifications become the combo box's (EN_CHANGE is
    // CBN_EDITCHANGE, the focus ones CBN_SETFOCUS and CBN_KILLFOCUS).
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
};
