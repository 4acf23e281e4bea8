#pragma once
// CListBox: a list of texts with one selected item (LBN_SELCHANGE to the
// parent when the user selects). Indexes are 0-based; LB_ERR for none.

#include "platform/core/String.h"
#include "platform/ui/Wnd.h"

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    // The index the item got (its sorted place in a sorted list).
    int AddString(const char* lpszItem);
    int InsertString(int nIndex, const char* lpszItem);
    // The count left, or LB_ERR.
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // -1 clears the selection; LB_ERR for an index out of range.
    int SetCurSel(int nSelect);
    int GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    // The item equal to the text ignoring case, searched after
    // nIndexStart (-1: all) and wrapping round.
    int FindStringExact(int nIndexStart, const char* lpszFind) const;
    // Selects the first item beginning with the text.
    int SelectString(int nStartAfter, const char* lpszItem);
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const;

protected:
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
};
