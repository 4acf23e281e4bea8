/*
 * Check boxes and radio buttons are bound to a field through m_pSource, which messages attach and
 * detach. Refreshes and cell changes set the check mark from the field; a click or QVM_STORE
 * writes the mark back inside an undo action. The radio buttons of a group share the source of
 * their first button, the leader, and the field's value is the index of the checked button. Push
 * and bitmap buttons only take part in attaching and in reporting the focus to the owner.
 */
#include "framework/forms/QvButton.h"

#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/binding/QvWndDestination.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvControlSource.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/View.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CQvButton, CButton)
IMPLEMENT_DYNAMIC(CCheckBox, CQvButton)
IMPLEMENT_DYNAMIC(CRadioButton, CQvButton)
IMPLEMENT_DYNAMIC(CPushButton, CQvButton)
IMPLEMENT_DYNAMIC(CQvBitmapButton, CButton)

BEGIN_MESSAGE_MAP(CQvButton, CButton)
    ON_MESSAGE(QVM_ATTACHSOURCE, OnAttachSource)
    ON_MESSAGE(QVM_DETACHSOURCE, OnDetachSource)
    ON_MESSAGE(QVM_RECONNECT, OnReconnect)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CCheckBox, CQvButton)
    ON_MESSAGE(QVM_REFRESH, OnRefresh)
    ON_MESSAGE(QVM_CELLCHANGED, OnCellChanged)
    ON_MESSAGE(QVM_STORE, OnStore)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CRadioButton, CQvButton)
    ON_MESSAGE(QVM_REFRESH, OnRefresh)
    ON_MESSAGE(QVM_CELLCHANGED, OnCellChanged)
    ON_MESSAGE(QVM_STORE, OnStore)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CQvButton::CQvButton() = default;
// Defined here, where CQvControlSource is complete, so that m_pSource can be destroyed.
CQvButton::~CQvButton() = default;

BOOL CQvButton::AttachToForm(UINT nID, CWnd* pForm)
{
    // The kind of form is recorded before subclassing, and the flag remains even if the child is
    // not found.
    m_nFlags |= QvFormKindFlag(pForm);
    return SubclassDlgItem(nID, pForm);
}

void CQvButton::SetReadOnly(BOOL bReadOnly)
{
    QvSetFlag(m_nFlags, kQvCtlReadOnly, bReadOnly);
}

CQvSpreadInfo* CQvButton::GetSpreadInfo() const
{
    return m_pSource ? m_pSource->GetSpreadInfo() : nullptr;
}

LRESULT CQvButton::OnAttachSource(WPARAM wParam, LPARAM lParam)
{
    // wParam carries the column and lParam the binding; the row is fixed at 0. A source attached
    // earlier is replaced.
    m_pSource = std::make_unique<CQvControlSource>(reinterpret_cast<CQvSpreadInfo*>(lParam), int(wParam), 0, this);
    return 1;
}

LRESULT CQvButton::OnDetachSource(WPARAM, LPARAM)
{
    m_pSource.reset();
    return 1;
}

LRESULT CQvButton::OnReconnect(WPARAM, LPARAM)
{
    if (!m_pSource)
        return 0;
    m_pSource->Connect();
    return 1;
}

void CQvButton::OnSetFocus(CWnd* pOldWnd)
{
    CButton::OnSetFocus(pOldWnd);
    // The owner gets the control's id with 1 in lParam, while CQvBitmapButton sends 0.
    if (CWnd* pForm = GetOwner())
        pForm->SendMessage(QVM_CONTROLFOCUS, WPARAM(GetDlgCtrlID()), 1);
}

// Check box

void CCheckBox::ShowCell(const CQvDataCell& cell)
{
    // Any non-zero value checks the box; a zero value or a cell without a record clears it.
    SetCheck(cell.GetRecord() && cell.GetRecord()->GetFieldInt(cell.GetFieldId()) ? BST_CHECKED : BST_UNCHECKED);
}

LRESULT CCheckBox::OnRefresh(WPARAM, LPARAM)
{
    BOOL bValue = FALSE;
    // Without a source or a readable value the check mark stays as it is and the answer is 0.
    if (!m_pSource || !m_pSource->GetBool(bValue))
        return 0;
    SetCheck(bValue ? BST_CHECKED : BST_UNCHECKED);
    return 1;
}

LRESULT CCheckBox::OnCellChanged(WPARAM, LPARAM lParam)
{
    if (!m_pSource)
        return 0;
    return m_pSource->OnCellChanged(lParam, [this](const CQvDataCell& cell) { ShowCell(cell); });
}

LRESULT CCheckBox::OnStore(WPARAM, LPARAM)
{
    Store();
    return 0;
}

void CCheckBox::Store()
{
    const int nState = GetCheck();
    if (!m_pSource)
        return;
    CQvUndoActionScope action(m_pSource->GetSpreadInfo()->GetDocument(), IDS_ACTION_WRITE_DATA);
    // Only the two definite states are written, as 0 or 1. A box in the third, indeterminate state
    // writes nothing, but the action is still committed and AfterStore still runs.
    if (nState == BST_UNCHECKED || nState == BST_CHECKED) {
        // The sender stands for this control and column, and is passed to PutInt with the value.
        CQvWndDestination sender(this, m_pSource->GetColumn());
        m_pSource->PutInt(nState, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY | QVP_CHECKBOX, &sender);
    }
    // Committed before AfterStore, so what follows the store is not part of this action.
    action.Commit();
    m_pSource->AfterStore();
}

BOOL CCheckBox::OnClicked()
{
    // With deferred storing the clicked state stays in the control until QVM_STORE arrives.
    if (QvAskForm(this, QVM_ISSTOREDEFERRED))
        return FALSE;
    if (!IsReadOnly()) {
        Store();
        return FALSE;
    }
    // A read-only check box goes back to what it shows.
    BOOL bValue = FALSE;
    // A bound box is set from its field again. An unbound box has no value to read, so the click
    // is undone by inverting the mark: checked becomes unchecked.
    if (m_pSource && m_pSource->GetBool(bValue))
        SetCheck(bValue ? BST_CHECKED : BST_UNCHECKED);
    else if (!m_pSource)
        SetCheck(GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    // TRUE keeps the click from the parent, since nothing changed; the other exits return FALSE
    // and let it through.
    return TRUE;
}

// Radio button

BOOL CRadioButton::Attach(UINT nID, CWnd* pForm)
{
    m_nFlags |= QvFormKindFlag(pForm);
    const std::vector<CWnd*> children = pForm->GetChildren();
    auto it = std::find_if(children.begin(), children.end(),
                           [nID](const CWnd* p) { return p->GetDlgCtrlID() == int(nID); });
    if (it == children.end())
        return FALSE;
    int nSteps = 0;
    CWnd* pFirst = *it;
    // Walks back through the form's children to the nearest one with WS_GROUP, or to the first
    // child, and counts the steps. For buttons A (with WS_GROUP), B and C, attaching C takes 2
    // steps, so its index is 2. Each child passed counts, so the buttons of a group have to follow
    // one another directly in the child order.
    while (!(pFirst->GetStyle() & WS_GROUP) && it != children.begin()) {
        --it;
        ++nSteps;
        pFirst = *it;
    }
    // The group's first button was attached before: its wrapper leads.
    auto* pLeader = nSteps > 0 ? dynamic_cast<CRadioButton*>(pFirst) : nullptr;
    if (!SubclassDlgItem(nID, pForm))
        return FALSE;
    m_nIndex = nSteps;
    // The leader is held as a plain pointer, so its wrapper has to live as long as the others use
    // it. The first button, or one with no wrapped leader, leads itself and uses its own source.
    m_pLeader = pLeader ? pLeader : this;
    return TRUE;
}

void CRadioButton::ShowValue(int v)
{
    // A button that does not lead sets only its own mark; the leader goes on to set the whole
    // group.
    if (m_pLeader != this) {
        SetCheck(v == m_nIndex ? BST_CHECKED : BST_UNCHECKED);
        return;
    }
    CWnd* pForm = GetParent();
    if (!pForm)
        return;
    const std::vector<CWnd*> children = pForm->GetChildren();
    auto it = std::find(children.begin(), children.end(), this);
    for (; it != children.end(); ++it) {
        auto* pButton = dynamic_cast<CRadioButton*>(*it);
        // The group ends at the first child that is not a wrapped radio button or that starts a
        // new group. The leader has WS_GROUP itself, so it is exempted, or the loop would stop at
        // once.
        if (!pButton || (pButton != this && (pButton->GetStyle() & WS_GROUP)))
            break;
        // For v = 1 in a group of three, the marks become off, on, off. A value that matches no
        // index clears them all.
        pButton->SetCheck(v == pButton->m_nIndex ? BST_CHECKED : BST_UNCHECKED);
    }
}

LRESULT CRadioButton::OnRefresh(WPARAM, LPARAM)
{
    // The source is looked up at the leader, so a button without a source of its own can still
    // show and store. m_pLeader is tested because it is set only by a successful Attach.
    CQvControlSource* pSource = m_pLeader ? m_pLeader->m_pSource.get() : nullptr;
    int v = 0;
    if (!pSource || !pSource->GetInt(v))
        return 0;
    ShowValue(v);
    return 1;
}

LRESULT CRadioButton::OnCellChanged(WPARAM, LPARAM lParam)
{
    CQvControlSource* pSource = m_pLeader ? m_pLeader->m_pSource.get() : nullptr;
    if (!pSource)
        return 0;
    return pSource->OnCellChanged(lParam, [this](const CQvDataCell& cell) {
        // A cell without a record counts as 0, which checks the first button.
        ShowValue(cell.GetRecord() ? cell.GetRecord()->GetFieldInt(cell.GetFieldId()) : 0);
    });
}

LRESULT CRadioButton::OnStore(WPARAM, LPARAM)
{
    Store();
    return 0;
}

void CRadioButton::Store()
{
    CQvControlSource* pSource = m_pLeader ? m_pLeader->m_pSource.get() : nullptr;
    // Only the checked button writes. If QVM_STORE goes to each button of a group, the unchecked
    // ones return here and cannot overwrite the chosen index.
    if (GetCheck() != BST_CHECKED || !pSource)
        return;
    CQvUndoActionScope action(pSource->GetSpreadInfo()->GetDocument(), IDS_ACTION_WRITE_DATA);
    CQvWndDestination sender(this, pSource->GetColumn());
    // The field receives the button's place in the group: the third button stores 2.
    pSource->PutInt(m_nIndex, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY | QVP_RADIO, &sender);
    action.Commit();
    pSource->AfterStore();
}

BOOL CRadioButton::OnClicked()
{
    if (!QvAskForm(this, QVM_ISSTOREDEFERRED))
        Store();
    return FALSE;
}

// Bitmap button

BOOL CQvBitmapButton::Attach(UINT nID, CWnd* pForm, BOOL)
{
    m_nFlags |= QvFormKindFlag(pForm);
    return SubclassDlgItem(nID, pForm);
}

void CQvBitmapButton::OnSetFocus(CWnd* pOldWnd)
{
    CButton::OnSetFocus(pOldWnd);
    // Reports the focus as CQvButton does, but with 0 in lParam. This class derives from CButton
    // directly and so needs its own handler.
    if (CWnd* pForm = GetOwner())
        pForm->SendMessage(QVM_CONTROLFOCUS, WPARAM(GetDlgCtrlID()), 0);
}
