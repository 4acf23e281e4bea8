#pragma once
// CEdit: an edit field, single- or multi-line. Positions count characters
// of the shown text. Changes and focus are told to the parent (EN_CHANGE,
// EN_SETFOCUS, EN_KILLFOCUS); the text of a multi-line field has CR LF
// between its lines.

#include "platform/ui/Wnd.h"

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    void ReplaceSel(const char* lpszNewText, BOOL bCanUndo = FALSE);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    BOOL IsReadOnly() const;
    // At most nChars characters may be typed; 0 lifts the limit.
    void LimitText(int nChars = 0);
    BOOL CanUndo() const;
    BOOL Undo();
    void Cut();
    void Copy();
    void Paste();
    void Clear();
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);

protected:
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
};
