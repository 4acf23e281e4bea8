/*
 * Binds a dialog's controls to its form data from OnInitDialog until OnDestroy and lets that form
 * data answer window messages before CDialog sees them. QVM_CONTROLFOCUS is the exception: it
 * travels through the message map to OnControlFocus, which renews the help and the status prompt.
 * StoreControlsOnOK makes two passes over the controls, validating and then saving. The free
 * functions at the end work on a plain CWnd, so property pages use them as well.
 */
#include "framework/dialogs/QvDialog.h"

#include "framework/binding/QvMessages.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvEdit.h"
#include "framework/help/QvHelpWindow.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/StringTable.h"
#include "platform/ui/forms/FormControls.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CQvDialog, CDialog)

BEGIN_MESSAGE_MAP(CQvDialog, CDialog)
    ON_MESSAGE(QVM_CONTROLFOCUS, OnControlFocus)
END_MESSAGE_MAP()

CQvDialog::CQvDialog(UINT nIDTemplate, BOOL bFlag, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd)
{
    m_formData.SetFlag(CQvFormData::flagGridOption, bFlag);
}

CQvDialog::~CQvDialog() = default;

CQvRecord* CQvDialog::GetRootRecord() const
{
    const auto* pDocument = dynamic_cast<const CQmtDocument*>(m_pDocument);
    return pDocument ? pDocument->GetRootRecord() : nullptr;
}

void CQvDialog::CenterOnParent()
{
    // CenterWindow already falls back from the owner to the parent, the
    // main window and the screen.
    CenterWindow(GetOwner());
}

BOOL CQvDialog::StoreControlsOnOK()
{
    if (!m_formData.ValidateControls())
        return FALSE;
    // The scope opens only after validation, so a refused text starts no undo action. When saving
    // fails, the return skips Commit and the scope is destroyed uncommitted. The cast yields null
    // for a missing document or one of another class.
    CQvUndoActionScope action(dynamic_cast<CQmtDocument*>(m_pDocument), IDS_ACTION_WRITE_DATA);
    if (!m_formData.SaveControls(TRUE))
        return FALSE;
    action.Commit();
    return TRUE;
}

void CQvDialog::ShowNodeHelp(CTegneInfo* pHelpInfo, int nTemplateId, int nSubId, int nFocusId, int nControlId)
{
    QvShowNodeHelp(pHelpInfo, nTemplateId, nSubId, nFocusId, nControlId);
}

BOOL CQvDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_formData.AttachControls(this);
    CenterOnParent();
    QvEnableFormToolTips(this);
    if (m_pHelpInfo)
        ShowNodeHelp(m_pHelpInfo, int(m_nIDTemplate), m_nHelpSubId, QvFocusedChildId(this, 0), -1);
    return TRUE;
}

BOOL CQvDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CQvDialog::OnControlFocus(WPARAM wParam, LPARAM lParam)
{
    // With no focused child the focus id is -1 here, but 0 when the dialog opens.
    if (m_pHelpInfo)
        ShowNodeHelp(m_pHelpInfo, int(m_nIDTemplate), m_nHelpSubId, QvFocusedChildId(this, -1), int(wParam));
    m_formData.ShowStatusPrompt(UINT(wParam), lParam);
    return 0;
}

LRESULT CQvDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (message != QVM_CONTROLFOCUS && m_formData.HandleFormMessage(message, wParam, lParam, &result))
        return result;
    return CDialog::WindowProc(message, wParam, lParam);
}

void CQvDialog::OnDestroy()
{
    // The child windows still exist while the parent handles its destruction, so the form data
    // lets go of them here, ahead of the base class.
    m_formData.DetachControls();
    CDialog::OnDestroy();
}

void QvEnableFormToolTips(CWnd* pForm)
{
    for (CWnd* pChild : pForm->GetChildren()) {
        const int nID = pChild->GetDlgCtrlID();
        const CString text = nID > 0 ? AfxLoadString(UINT(nID)) : CString();
        if (text.IsEmpty())
            continue;
        // For "Save file\nSave" the break is at index 9 and Mid(10) gives "Save"; without a break
        // Find gives -1 and the whole text becomes the tip.
        const int nBreak = text.Find('\n');
        QvSetToolTip(pChild, nBreak >= 0 ? text.Mid(nBreak + 1) : text);
    }
}

int QvFocusedChildId(const CWnd* pForm, int nNone)
{
    const CWnd* pFocus = CWnd::GetFocus();
    // The test looks one level up only: focus in a grandchild of the form that the form does not
    // own gives nNone.
    if (!pFocus || (pFocus->GetParent() != pForm && pFocus->GetOwner() != pForm))
        return nNone;
    return pFocus->GetDlgCtrlID();
}

BOOL DDX_EditFloat(BOOL bSaveAndValidate, CWnd* pForm, int nID, float& rValue)
{
    auto* pEdit = dynamic_cast<CQvEdit*>(pForm->GetDlgItem(nID));
    if (!pEdit)
        return TRUE;
    if (!bSaveAndValidate) {
        pEdit->SetFloatText(rValue);
        return TRUE;
    }
    return pEdit->ParseFloat(rValue);
}
