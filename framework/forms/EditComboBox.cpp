/*
 * Binding messages, keys and focus events that reach the combo box are handed to its inner edit
 * field, which Attach creates and m_pEdit owns. Without that field the forwards answer 0 or null
 * and the base combo box works alone. A choice from the list arrives as two notifications,
 * selection and close, in either order; m_nCloseFlags and m_bDropped remember what has come, so
 * that TakeSelection passes the text on once.
 */
#include "framework/forms/EditComboBox.h"

#include "framework/binding/QvMessages.h"
#include "framework/forms/ComboEdit.h"
#include "framework/forms/QvControlSource.h"
#include "platform/core/VirtualKeys.h"

IMPLEMENT_DYNAMIC(CEditComboBox, CQvComboBox)
IMPLEMENT_DYNAMIC(CSimpleComboBox, CEditComboBox)
IMPLEMENT_DYNAMIC(CDropComboBox, CEditComboBox)

BEGIN_MESSAGE_MAP(CEditComboBox, CQvComboBox)
    ON_MESSAGE(QVM_RECONNECT, ToEdit<QVM_RECONNECT>)
    ON_MESSAGE(QVM_REFRESH, ToEdit<QVM_REFRESH>)
    ON_MESSAGE(QVM_CELLCHANGED, ToEdit<QVM_CELLCHANGED>)
    ON_MESSAGE(QVM_STORE, ToEdit<QVM_STORE>)
    ON_MESSAGE(WM_FINISHINPUT, ToEdit<WM_FINISHINPUT>)
    ON_MESSAGE(QVM_CALCSTATUS, ToEdit<QVM_CALCSTATUS>)
    ON_MESSAGE(QVM_CANCHANGELIMITS, ToEdit<QVM_CANCHANGELIMITS>)
    ON_CONTROL_REFLECT_EX(CBN_SETFOCUS, OnSetFocusNotify)
    ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, OnDropDownNotify)
    ON_CONTROL_REFLECT_EX(CBN_SELENDOK, OnSelEndOk)
    ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, OnCloseUp)
END_MESSAGE_MAP()

CEditComboBox::CEditComboBox() = default;
// Defined here because the header only declares CComboEdit, and unique_ptr needs the complete type
// to delete it.
CEditComboBox::~CEditComboBox() = default;

BOOL CEditComboBox::Attach(UINT nID, CWnd* pForm, int nValueType, int nClasses)
{
    if (!AttachToForm(nID, pForm))
        return FALSE;
    // The result speaks for the combo box alone: with no edit control, or if attaching it fails
    // below, the answer is still TRUE and m_pEdit stays null.
    if (!GetEditCtrl())
        return TRUE;
    // The wrapper stays local until its own Attach succeeds, so m_pEdit never holds an unattached
    // field.
    auto pEdit = std::make_unique<CComboEdit>(this);
    if (!pEdit->Attach(QV_COMBO_EDIT_ID, this, nValueType, nClasses))
        return TRUE;
    // The edit field is attached as a child of the combo box, but with the form as owner, so what
    // it sends to its owner goes to the form.
    pEdit->SetOwner(pForm);
    m_pEdit = std::move(pEdit);
    return TRUE;
}

CQvControlSource* CEditComboBox::GetControlSource() const
{
    return m_pEdit ? m_pEdit->GetControlSource() : nullptr;
}

void CEditComboBox::AttachSource(CQvSpreadInfo* pInfo, int nColumn, int nRow)
{
    if (m_pEdit)
        m_pEdit->SendMessage(QVM_ATTACHSOURCE, WPARAM(nColumn), reinterpret_cast<LPARAM>(pInfo));
}

void CEditComboBox::DetachSource()
{
    if (m_pEdit)
        m_pEdit->SendMessage(QVM_DETACHSOURCE);
}

CQvSpreadInfo* CEditComboBox::GetSpreadInfo() const
{
    CQvControlSource* pSource = GetControlSource();
    return pSource ? pSource->GetSpreadInfo() : nullptr;
}

LRESULT CEditComboBox::SendToEdit(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_pEdit ? m_pEdit->SendMessage(message, wParam, lParam) : 0;
}

void CEditComboBox::OnSetFocus(CWnd* pOldWnd)
{
    CQvComboBox::OnSetFocus(pOldWnd);
    // The base class runs first, then the hook; the edit field's own focus handling follows only
    // if the hook answers 0.
    if (m_pEdit && !OnEditSetFocus(pOldWnd))
        m_pEdit->OnFocusGained();
}

void CEditComboBox::OnKillFocus(CWnd* pNewWnd)
{
    CQvComboBox::OnKillFocus(pNewWnd);
    if (m_pEdit && !OnEditKillFocus(pNewWnd))
        m_pEdit->OnFocusLost();
}

void CEditComboBox::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // A character stops here when the hook takes it or FilterChar refuses it; otherwise the combo
    // box enters it.
    if (m_pEdit && (OnEditChar(nChar) || !m_pEdit->FilterChar(nChar)))
        return;
    CQvComboBox::OnChar(nChar, nRepCnt, nFlags);
}

void CEditComboBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pEdit && (OnEditKeyDown(nChar) || m_pEdit->HandleKeyDown(nChar)))
        return;
    if (m_pEdit && (nChar == VK_UP || nChar == VK_DOWN) && !m_pEdit->IsReadOnly())
        m_pEdit->SetEdited(TRUE);
    CQvComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CEditComboBox::OnSetFocusNotify()
{
    m_nCloseFlags = 0;
    // FALSE lets the reflected notification go on to the parent as well; the other reflected
    // handlers here do the same.
    return FALSE;
}

BOOL CEditComboBox::OnDropDownNotify()
{
    // A flag left from an earlier choice would make closing this list without a choice store
    // again.
    m_nCloseFlags = 0;
    m_bDropped = TRUE;
    FillListIfChanged();
    return FALSE;
}

BOOL CEditComboBox::OnSelEndOk()
{
    // In the usual order the list is still dropped here, so the flag waits for OnCloseUp. If the
    // close came first, OnCloseUp found no flag and did nothing, and the choice is taken here. A
    // list that never drops down also takes this path.
    m_nCloseFlags |= closeSelected;
    // The toolkit may close the list before it reports the choice.
    if (!m_bDropped)
        TakeSelection();
    return FALSE;
}

BOOL CEditComboBox::OnCloseUp()
{
    m_bDropped = FALSE;
    TakeSelection();
    return FALSE;
}

void CEditComboBox::TakeSelection()
{
    if (!(m_nCloseFlags & closeSelected) || GetCurSel() < 0 || !m_pEdit)
        return;
    // Cleared before the text is set and stored, so a second call for the same choice returns at
    // the test above.
    m_nCloseFlags = 0;
    CString text;
    GetLBText(GetCurSel(), text);
    // The text has to be in place before ValidateAndStore, which works on the edit field and asks
    // OnEditValidate first.
    m_pEdit->SetWindowText(text);
    if (!m_pEdit->IsReadOnly())
        m_pEdit->SetEdited(TRUE);
    m_pEdit->ValidateAndStore();
}
