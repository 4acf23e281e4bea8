/*
 * A drop-down list is tied to one field through m_pSource, with the showing and storing left to
 * QvListRules, which sees the control through the small adapter Items. Refreshes and cell changes
 * first refill the list if it changed, then select the item for the value. In the other direction,
 * a selection change or a paste is stored at once unless the form answers that storing is
 * deferred; QVM_STORE then brings the selection to the field.
 */
#include "framework/forms/ListComboBox.h"

#include "framework/binding/QvMessages.h"
#include "framework/forms/QvControlSource.h"
#include "framework/records/QvFieldFlags.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/forms/ClipboardText.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CListComboBox, CQvComboBox)

BEGIN_MESSAGE_MAP(CListComboBox, CQvComboBox)
    ON_MESSAGE(QVM_REFRESH, OnRefresh)
    ON_MESSAGE(QVM_CELLCHANGED, OnCellChanged)
    ON_MESSAGE(QVM_STORE, OnStore)
    ON_MESSAGE(QVM_CANCOPY, OnCanCopy)
    ON_MESSAGE(QVM_CANPASTE, OnCanPaste)
    ON_MESSAGE(QVM_CANCHANGELIMITS, OnCanChangeLimits)
    ON_COMMAND(ID_EDIT_COPY, OnCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnPaste)
    ON_COMMAND(ID_QV_CHANGE_LIMITS, OnChangeLimits)
    ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

class CListComboBox::Items : public CQvItemAccess {
public:
    // The adapter only refers to the combo box, so it is made on the stack for one call and must
    // not outlive the control.
    explicit Items(CComboBox& combo) : m_combo(combo) {}
    int GetCurSel() const override { return m_combo.GetCurSel(); }
    int SetCurSel(int nIndex) override { return m_combo.SetCurSel(nIndex); }
    // Starting at -1 searches the whole list from its first item, and only a match of the full
    // string counts.
    int FindExact(const char* pszText) const override { return m_combo.FindStringExact(-1, pszText); }
    int Add(const char* pszText) override { return m_combo.AddString(pszText); }
    CString GetItem(int nIndex) const override
    {
        CString text;
        m_combo.GetLBText(nIndex, text);
        return text;
    }

private:
    CComboBox& m_combo;
};

// Constructor and destructor are defined here, where CQvControlSource is included and m_pSource
// can be destroyed.
CListComboBox::CListComboBox() = default;
CListComboBox::~CListComboBox() = default;

void CListComboBox::AttachSource(CQvSpreadInfo* pInfo, int nColumn, int nRow)
{
    // The new binding is built before an earlier one is destroyed, so for a moment both exist for
    // this control.
    m_pSource = std::make_unique<CQvControlSource>(pInfo, nColumn, nRow, this);
}

void CListComboBox::DetachSource()
{
    m_pSource.reset();
    // With the map gone, Map() gives null even for a keyed list until a map is set again.
    m_pMap.reset();
}

CQvSpreadInfo* CListComboBox::GetSpreadInfo() const
{
    return m_pSource ? m_pSource->GetSpreadInfo() : nullptr;
}

void CListComboBox::ShowCell(const CQvDataCell& cell)
{
    // The refill comes first so that the value is looked up among the current items; refilling
    // after the selection could lose it.
    FillListIfChanged();
    Items items(*this);
    QvListRules::ShowCell(items, cell, IsIndexBinding(), Map());
}

void CListComboBox::Store()
{
    Items items(*this);
    QvListRules::Store(items, m_pSource.get(), IsIndexBinding(), Map(), QVP_COMBO);
}

LRESULT CListComboBox::OnRefresh(WPARAM, LPARAM)
{
    FillListIfChanged();
    Items items(*this);
    return QvListRules::Refresh({items, m_pSource.get(), IsIndexBinding(), Map()});
}

LRESULT CListComboBox::OnCellChanged(WPARAM, LPARAM lParam)
{
    FillListIfChanged();
    Items items(*this);
    return QvListRules::CellChanged({items, m_pSource.get(), IsIndexBinding(), Map()}, lParam);
}

LRESULT CListComboBox::OnStore(WPARAM, LPARAM)
{
    Store();
    return 0;
}

LRESULT CListComboBox::OnCanCopy(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CListComboBox::OnCanPaste(WPARAM, LPARAM)
{
    return QvHasClipboardText();
}

LRESULT CListComboBox::OnCanChangeLimits(WPARAM, LPARAM)
{
    // The answer 0 matches OnChangeLimits, which only shows an error message.
    return 0;
}

void CListComboBox::OnSetFocus(CWnd* pOldWnd)
{
    CQvComboBox::OnSetFocus(pOldWnd);
    // The owner, not the parent, is told which control has the focus; without an owner nothing is
    // sent.
    if (CWnd* pForm = GetOwner())
        pForm->SendMessage(QVM_CONTROLFOCUS, WPARAM(GetDlgCtrlID()), 1);
}

void CListComboBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // GetKeyState is negative while a key is down, so this takes Ctrl+F1 alone. With Shift or Alt
    // held as well, the key goes to the base class.
    if (nChar == VK_F1 && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_MENU) >= 0) {
        OnChangeLimits();
        return;
    }
    CQvComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CListComboBox::OnCopy()
{
    const Items items(*this);
    QvListRules::CopySelection(items);
}

void CListComboBox::OnPaste()
{
    Items items(*this);
    // The form is asked only after a successful paste. A selection set by code sends no
    // CBN_SELCHANGE, so OnSelChange does not run for it and the store has to be made here.
    if (QvListRules::PasteSelection(items) && !QvAskForm(this, QVM_ISSTOREDEFERRED))
        Store();
}

void CListComboBox::OnChangeLimits()
{
    AfxMessageBox(IDS_CANNOT_CHANGE_LIMITS, MB_OK | MB_ICONERROR);
}

BOOL CListComboBox::OnSelChange()
{
    // When storing is deferred, the new selection lives only in the control until QVM_STORE
    // arrives.
    if (!QvAskForm(this, QVM_ISSTOREDEFERRED))
        Store();
    // FALSE lets the form receive the notification too.
    return FALSE;
}
