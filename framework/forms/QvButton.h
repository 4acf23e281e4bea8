#pragma once
// The data-bound buttons of a form. CQvButton holds the control source;
// a check box shows and stores a bool or int field (its third state stores
// nothing); the radio buttons of a group store the index of the checked one
// in the field of the group's first button (the leader); a push button
// stores and shows nothing; a bitmap button only reports its focus.

#include "framework/forms/QvControlFlags.h"
#include "platform/ui/Button.h"

#include <memory>

class CQvControlSource;
class CQvDataCell;
class CQvSpreadInfo;

class CQvButton : public CButton {
    DECLARE_DYNAMIC(CQvButton)
public:
    CQvButton();
    ~CQvButton() override;

    BOOL AttachToForm(UINT nID, CWnd* pForm);
    void SetReadOnly(BOOL bReadOnly);
    BOOL IsReadOnly() const { return (m_nFlags & kQvCtlReadOnly) != 0; }
    CQvControlSource* GetControlSource() const { return m_pSource.get(); }
    CQvSpreadInfo* GetSpreadInfo() const;

    LRESULT OnAttachSource(WPARAM wParam, LPARAM lParam);
    LRESULT OnDetachSource(WPARAM wParam, LPARAM lParam);
    LRESULT OnReconnect(WPARAM wParam, LPARAM lParam);

protected:
    void OnSetFocus(CWnd* pOldWnd) override;

    BYTE m_nFlags = 0;
    std::unique_ptr<CQvControlSource> m_pSource;

    DECLARE_MESSAGE_MAP()
};

class CCheckBox : public CQvButton {
    DECLARE_DYNAMIC(CCheckBox)
public:
    void Store();

    LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    LRESULT OnCellChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);

protected:
    BOOL OnClicked();
    void ShowCell(const CQvDataCell& cell);

    DECLARE_MESSAGE_MAP()
};

class CRadioButton : public CQvButton {
    DECLARE_DYNAMIC(CRadioButton)
public:
    // Finds its place in the group (the buttons before it up to the one
    // that starts the group, which must be attached first) and takes over
    // the form's child nID.
    BOOL Attach(UINT nID, CWnd* pForm);
    int GetIndex() const { return m_nIndex; }
    CRadioButton* GetLeader() const { return m_pLeader; }
    // Checks the button whose index is v: on the leader for the whole
    // group, else for this button alone.
    void ShowValue(int v);
    void Store();

    LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    LRESULT OnCellChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);

protected:
    BOOL OnClicked();

    int m_nIndex = -1;
    CRadioButton* m_pLeader = nullptr;

    DECLARE_MESSAGE_MAP()
};

class CPushButton : public CQvButton {
    DECLARE_DYNAMIC(CPushButton)
};

class CQvBitmapButton : public CButton {
    DECLARE_DYNAMIC(CQvBitmapButton)
public:
    // Takes over the form's child nID. The button's images would be named
    // after its caption; this system has none, so it shows its caption.
    BOOL Attach(UINT nID, CWnd* pForm, BOOL bLoadBitmaps);

protected:
    void OnSetFocus(CWnd* pOldWnd) override;

    BYTE m_nFlags = 0;
};
