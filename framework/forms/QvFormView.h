#pragma once
// CQvFormView: the base of every record form: a form view whose controls
// are bound to records through its form data. It answers the form
// messages, routes the edit commands to the focused control (the document
// takes Undo and Redo when the control has nothing to undo), shows the
// status prompt of the focused control, and tells its controls its size
// when it stretches with its window.

#include "framework/forms/QvFormData.h"
#include "framework/forms/QvGridNote.h"
#include "platform/ui/forms/FormView.h"

#include <functional>
#include <optional>

class CQvChangeView;
class CQvRecordList;
class CTegneInfo;
class CQvRecord;

class CQvFormView : public CFormView {
    DECLARE_DYNAMIC(CQvFormView)
public:
    // bFlag: the grid option that the form's grids are created with.
    CQvFormView(UINT nIDTemplate, BOOL bFlag);
    ~CQvFormView() override;

    CQvFormData& GetFormData() { return m_formData; }
    void SetHelpId(int nId) { m_nHelpContextId = nId; }
    int GetHelpId() const { return m_nHelpContextId; }

    virtual void ShowNodeHelp(CTegneInfo* pHelpInfo, int nTemplateId, int nSubId, int nFocusId, int nControlId);
    // The object tree says which change view the form now shows.
    virtual BOOL OnChangeView(CQvChangeView* pChangeView) { return TRUE; }
    virtual int GetViewKind() const { return m_formData.m_nViewKind; }
    // The focus inside the form goes to the form itself (an edited field
    // validates and stores); FALSE when the focus was elsewhere.
    virtual BOOL ReclaimFocus();
    // A grid of the form reports a change of the list it shows; TRUE when
    // the form rebuilt itself.
    virtual BOOL OnRecordNotify(CWnd* pSpreadControl, CQvRecordList* pList) { return FALSE; }

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    LRESULT OnControlFocus(WPARAM wParam, LPARAM lParam);

protected:
    void OnDestroy() override;
    void OnSize(UINT nType, int cx, int cy) override;

    // A line of text under the form's grid (see CQvGridNote): the id of its
    // text control and how the form finds its grid. The form lays the note
    // out with its size, and shows GridNoteText() once its controls show
    // their fields, after each calculation and on ShowGridNote().
    void KeepGridNote(int nNoteId, std::function<CWnd*()> grid);
    virtual CString GridNoteText() { return CString(); }
    void ShowGridNote();

    BOOL OnEditUndo(UINT nID);
    BOOL OnEditRedo(UINT nID);
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    // Cut, Copy, Paste and the grid commands go to the focused control.
    void OnRoutedCommand(UINT nID);
    void OnUpdateRoutedCommand(CCmdUI* pCmdUI);

    CQvFormData m_formData;
    int m_nHelpSubId = 0;
    int m_nHelpContextId = 0;
    CTegneInfo* m_pHelpInfo = nullptr; // see CQvDialog

private:
    LRESULT HandleQvMessage(UINT message, WPARAM wParam, LPARAM lParam);

    std::optional<CQvGridNote> m_gridNote;
    std::function<CWnd*()> m_noteGrid;

    DECLARE_MESSAGE_MAP()
};

// The root record of a view's document; none without a document.
CQvRecord* GetViewRootRecord(const CView* pView);
// The frame of a kind (FindFrameOfKind) from the window's parent frame;
// none without a parent frame.
CWnd* GetParentFrameOfKind(CWnd* pWnd, int nKind);
