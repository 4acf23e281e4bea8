/*
 * Keys, characters, focus changes, validation and storing go first to the combo box's matching
 * hook, and the base edit field acts only when that hook answers 0. m_pCombo is used without a
 * null check and is not owned here: the combo box owns this field and has to outlive it.
 */
#include "framework/forms/ComboEdit.h"

#include "framework/forms/EditComboBox.h"
#include "platform/core/VirtualKeys.h"

IMPLEMENT_DYNAMIC(CComboEdit, CQvEdit)

int CComboEdit::GetControlId() const
{
    return m_pCombo->GetDlgCtrlID();
}

void CComboEdit::ReleaseFocus()
{
    // Focus moves to the combo box's parent only while this field holds it, so focus that is
    // already elsewhere stays there.
    if (GetFocus() == this && m_pCombo->GetParent())
        m_pCombo->GetParent()->SetFocus();
}

BOOL CComboEdit::Store()
{
    // A non-zero answer counts as a successful store, and the base store is then skipped.
    if (m_pCombo->OnEditStore())
        return TRUE;
    return CQvEdit::Store();
}

void CComboEdit::ValidateAndStore()
{
    if (!m_pCombo->OnEditValidate())
        CQvEdit::ValidateAndStore();
}

void CComboEdit::OnSetFocus(CWnd* pOldWnd)
{
    if (!m_pCombo->OnEditSetFocus(pOldWnd))
        CQvEdit::OnSetFocus(pOldWnd);
}

void CComboEdit::OnKillFocus(CWnd* pNewWnd)
{
    if (!m_pCombo->OnEditKillFocus(pNewWnd))
        CQvEdit::OnKillFocus(pNewWnd);
}

void CComboEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // A key taken by the hook ends here, before the edited flag can be set.
    if (m_pCombo->OnEditKeyDown(nChar))
        return;
    // The arrows choose another item: the text changes.
    if ((nChar == VK_UP || nChar == VK_DOWN) && !IsReadOnly())
        SetEdited(TRUE);
    CQvEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CComboEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_pCombo->OnEditChar(nChar))
        CQvEdit::OnChar(nChar, nRepCnt, nFlags);
}
