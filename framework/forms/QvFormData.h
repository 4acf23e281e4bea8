#pragma once
// CQvFormData: the binding of a form (dialog, form view) to records. At
// initialisation it gives every child control of the form its data-bound
// wrapper by the control's kind; a program form then binds wrappers to
// fields with AttachSpreadInfo. It also fans the form messages out to the
// controls and answers the form's flags.

#include "platform/core/Object.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

class CQvSpreadInfo;
class CWnd;

class CQvFormData : public CObject {
    DECLARE_DYNAMIC(CQvFormData)
public:
    enum : int {
        flagNotAttached = 0x01,
        flagModified = 0x02,
        flagValidating = 0x04,
        flagGridOption = 0x08,
        flagSoleGrid = 0x10,
        flagStoreDeferred = 0x20,
        flagSaving = 0x40,
        flagStretchWidth = 0x80,
        flagStretchHeight = 0x100,
    };

    CQvFormData();
    ~CQvFormData() override;
    CQvFormData(const CQvFormData&) = delete;
    CQvFormData& operator=(const CQvFormData&) = delete;

    int GetFlags() const { return m_nFlags; }
    BOOL HasFlag(int nFlag) const { return (m_nFlags & nFlag) != 0; }
    void SetFlag(int nFlag, BOOL bOn);
    DWORD GetCalcMask() const { return m_dwCalcMask; }
    int m_nViewKind = -1;

    // Once: asks the form for the wrapper of each direct child
    // (QVM_CREATECONTROL). Answers 1.
    BOOL AttachControls(CWnd* pForm);
    // The wrapper of a child by its kind; null when it gets none.
    CWnd* CreateControl(CWnd* pChild, int nID);
    static int GetControlKind(const CWnd* pWnd);
    // The rectangle of a template control that only gives a place (a
    // replaced control, a bar's placeholder) in the form's client
    // coordinates; the control is hidden and loses its id.
    static RECT TakePlace(CWnd* pForm, CWnd* pPlace);
    // Destroys the wrappers.
    void DetachControls();
    CWnd* FindControl(int nID) const;
    CWnd* FindSpreadControl(int nID) const;
    CWnd* GetForm() const { return m_pForm; }

    // Binds the control nID to a column of the binding (QVM_ATTACHSOURCE).
    void AttachSpreadInfo(int nID, CQvSpreadInfo* pInfo, int nColumn);
    // A control of the form and the column of the binding it shows.
    struct SBinding {
        int nControlId;
        int nColumn;
    };
    // Binds each control of the table to its column of the binding.
    void AttachSpreadInfo(CQvSpreadInfo* pInfo, std::span<const SBinding> bindings);
    // 1 (refused) at once while another validation of the form runs.
    LRESULT ValidateControl(CWnd* pControl);
    // The status bar text of a control or standard button.
    void ShowStatusPrompt(UINT nID, LPARAM lArgument);

    LRESULT SendToControlList(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendToSpreadControls(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendToAllControls(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // To the control with the focus (through the grid whose editor has it).
    LRESULT SendToFocusedControl(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void UpdateControls();
    void ReconnectControls();
    // TRUE when every control stored its value.
    BOOL SaveControls(BOOL bSaving);
    // Has each control check its text (as on OK), up to the first that
    // refuses it; TRUE when all accept.
    BOOL ValidateControls();
    void NotifyCalcStatus(WPARAM wStatus);
    // The drop-down lists of combo boxes belong to their combo boxes in
    // this window layer; there is nothing to record.
    void RecordComboLists() {}

    // The form messages every form answers alike; FALSE for another
    // message.
    BOOL HandleFormMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

private:
    int m_nFlags = flagNotAttached | flagGridOption;
    DWORD m_dwCalcMask = 0;
    BOOL m_bDetaching = FALSE;
    CWnd* m_pForm = nullptr;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    std::map<int, std::unique_ptr<CWnd>> m_grids;
};
