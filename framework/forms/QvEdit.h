#pragma once
// CQvEdit: the edit field of every form. Bound to a record field, it shows
// the value formatted with the local decimal sign, lets through only the
// keystrokes that can make a value of the field's type, checks the value
// against the field's limits when the user leaves the field (offering to
// widen them), and stores it inside one undo action.

#include "framework/forms/QvControlFlags.h"
#include "framework/forms/QvEditData.h"
#include "platform/ui/Edit.h"

#include <memory>

class CQvControlSource;

class CQvEdit : public CEdit {
    DECLARE_DYNAMIC(CQvEdit)
public:
    CQvEdit();
    ~CQvEdit() override;

    // The id used in the messages to the form.
    virtual int GetControlId() const { return GetDlgCtrlID(); }
    // Takes over the form's child nID; FALSE when there is none.
    virtual BOOL Attach(UINT nID, CWnd* pForm, int nValueType, int nClasses);
    // Writes the shown value into the field; TRUE when something was put.
    virtual BOOL Store();
    // Validates through the form, then stores unless the form stores on OK.
    virtual void ValidateAndStore();
    // Hands the focus to the form when this field has it.
    virtual void ReleaseFocus();

    // 1 accepted, 0 refused (reported, the focus back here).
    BOOL ParseAndCheck(const char* pszText, BOOL bReformat);
    // The change-limits dialog for the field shown (Ctrl+F1).
    void ChangeLimitsOfField();

    // The window text as a number through the country settings' parse,
    // clamped to 32 bits, 0 without digits.
    int GetInt() const;
    void SetInt(int v);
    void SetIntText(int v);
    void SetLongText(LONG v);
    void SetFloatText(float v);
    void SetDoubleText(double v);
    // FALSE when v lies outside the limits and the user did not widen them.
    BOOL SetFloatChecked(float v);
    BOOL ParseInt(int& rValue) const;
    BOOL ParseLong(LONG& rValue) const;
    BOOL ParseFloat(float& rValue) const;
    BOOL ParseDouble(double& rValue) const;
    BOOL ParseTime(CTime& rValue) const;
    BOOL ParseDate(CTime& rValue) const;

    // The edit field's own handling of a character, a key and the focus,
    // also for a combo box that keeps the focus for its edit field:
    // FilterChar answers whether the character may go in (a refused one is
    // reported to the form), HandleKeyDown whether the key was used up.
    BOOL FilterChar(UINT nChar);
    BOOL HandleKeyDown(UINT nChar);
    void OnFocusGained();
    void OnFocusLost();

    BOOL IsEdited() const { return (m_nFlags & kQvCtlEdited) != 0; }
    void SetEdited(BOOL bEdited);
    CQvControlSource* GetControlSource() const { return m_pSource.get(); }
    CQvEditData& GetEditData() { return m_data; }
    // The window the messages for the form go to.
    CWnd* GetForm() const { return GetOwner(); }

    LRESULT OnAttachSource(WPARAM wParam, LPARAM lParam);
    LRESULT OnDetachSource(WPARAM wParam, LPARAM lParam);
    LRESULT OnReconnect(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    LRESULT OnCellChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);
    // A command is about to run: the typed text is handed over as when the
    // field is left, the focus staying.
    LRESULT OnFinishInput(WPARAM wParam, LPARAM lParam);
    LRESULT OnValidate(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanUndo(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanCut(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanCopy(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanPaste(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanChangeLimits(WPARAM wParam, LPARAM lParam);
    LRESULT OnUndoTyping(WPARAM wParam, LPARAM lParam);

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnChangeLimits();
    // Shows a text; a read-only field takes the colour of a result, or of
    // an exceedance when the shown count is above one.
    void ShowText(const CString& text);
    void MarkEdited();
    // The text was refused: the user corrects it here, with the focus given
    // back once the focus change and the activation after the message box
    // have settled. Where the focus cannot come back, the field shows the
    // stored value again, never a value that was not stored.
    void RefuseText();

    // The shown text was refused and is still the user's to correct.
    bool m_bRefused = false;

    BYTE m_nFlags = 0;
    std::unique_ptr<CQvControlSource> m_pSource;
    CQvEditData m_data;

    DECLARE_MESSAGE_MAP()
};
