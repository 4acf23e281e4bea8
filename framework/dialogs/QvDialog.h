#pragma once
// CQvDialog: the base of every dialog of the programs. It knows the
// document whose records it edits (set by derived constructors) and the
// template it was made from, binds its controls to records through its form
// data, answers the form messages, shows the status prompt and help of the
// focused control and the tool tips of its controls, and centres itself on
// its owner when it opens.

#include "framework/forms/QvFormData.h"
#include "platform/ui/Dialog.h"

class CQvDocument;
class CQvRecord;
class CTegneInfo;

class CQvDialog : public CDialog {
    DECLARE_DYNAMIC(CQvDialog)
public:
    // bFlag: the grid option that the form's grids are created with.
    explicit CQvDialog(UINT nIDTemplate, BOOL bFlag = FALSE, CWnd* pParentWnd = nullptr);
    ~CQvDialog() override;

    CQvDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CQvDocument* pDocument) { m_pDocument = pDocument; }
    // The root record of the dialog's document; none without a document.
    CQvRecord* GetRootRecord() const;
    int GetHelpSubId() const { return m_nHelpSubId; }
    BOOL GetGridOption() const { return m_formData.HasFlag(CQvFormData::flagGridOption); }
    CQvFormData& GetFormData() { return m_formData; }

    // Centres the dialog on its owner, else its parent, else the main
    // window, else the screen.
    void CenterOnParent();
    // The help of the focused part of the form, given to the main frame's
    // help window when the form has a help info.
    virtual void ShowNodeHelp(CTegneInfo* pHelpInfo, int nTemplateId, int nSubId, int nFocusId, int nControlId);

    // What a dialog that stores on OK does on OK: the controls check their
    // texts first, and only when all accept they store in one "Skrive data"
    // action. FALSE when one refused (the dialog stays open with the focus
    // on the refusing field, nothing stored, the texts as typed).
    BOOL StoreControlsOnOK();

    BOOL OnInitDialog() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    LRESULT OnControlFocus(WPARAM wParam, LPARAM lParam);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

    CQvDocument* m_pDocument = nullptr; // not owned
    int m_nHelpSubId = 0;
    // The help info of the form; the help window's drawing infos come with
    // the help window, which takes the help of the form from here.
    CTegneInfo* m_pHelpInfo = nullptr;
    CQvFormData m_formData;

    DECLARE_MESSAGE_MAP()
};

// The tool tip of every child of the form whose id names a string: its tip
// (the part after the line break of "prompt\ntip"), else the whole string.
void QvEnableFormToolTips(CWnd* pForm);
// The id of the focused window when its owner or parent is the form, else
// nNone.
int QvFocusedChildId(const CWnd* pForm, int nNone);
// A float through an edit field: loading shows it formatted, saving parses
// it (a refused text fails the exchange). FALSE when refused; nothing
// happens for a control that is no bound edit field.
BOOL DDX_EditFloat(BOOL bSaveAndValidate, CWnd* pForm, int nID, float& rValue);
