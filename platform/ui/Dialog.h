#pragma once
// CDialog: a dialog built from a DIALOG template: its controls are made by
// kind at their places (dialog units of the template's font turned into
// pixels) with the layer's objects for them (CButton, CEdit, CComboBox,
// CListBox, CStatic), reachable by id through GetDlgItem and the dialog-item
// functions of CWnd, and taken over by wrappers with SubclassDlgItem.
//
// Modal: DoModal initialises the dialog (OnInitDialog), then the installed
// dialog responder answers, or else the user. The OK and Cancel buttons
// run OnOK and OnCancel, which end the dialog unless a derived dialog
// refuses. Modeless: Create shows it; it ends with DestroyWindow.

#include "platform/ui/Wnd.h"

struct QvDialogResource;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // The result given to EndDialog; -1 when the dialog could not be made.
    // Without a responder on a display-less platform (tests) the dialog is
    // cancelled, with a note on stderr, rather than waiting for no one.
    virtual int DoModal();
    // A modeless dialog, shown. FALSE without the template.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Ends a modal dialog with the result (DoModal returns it); hides a
    // modeless one.
    void EndDialog(int nResult);
    UINT GetTemplateID() const { return m_nIDTemplate; }
    BOOL IsModal() const { return m_bModal; }
    // Dialog units of the dialog's font to pixels.
    void MapDialogRect(RECT* lpRect) const;

    // After the controls were made: TRUE lets the first control take the
    // focus.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // The dialog's map, then the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The title bar's close button cancels.
    void OnClose() override;
    // A dialog with a template has its size; one without (a property
    // sheet) lays itself out.
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;
    // Makes the dialog's window and controls (DoModal and Create): from the
    // template by default; FALSE when that cannot be done.
    virtual BOOL CreateDialogWindow(CWnd* pParent) { return CreateFromTemplate(pParent); }

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    friend class QvDialogWidget;
    BOOL CreateFromTemplate(CWnd* pParent);
    void RunModalLoop();
    void PressButton(int nID);

    const QvDialogResource* m_pTemplate = nullptr;
    SIZE m_baseUnits{6, 13}; // pixels per 4 horizontal and 8 vertical dialog units
    int m_nModalResult = -1;
    bool m_bModal = false;
    bool m_bInLoop = false;
};
