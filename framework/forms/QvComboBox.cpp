/*
 * Common ground of the data-bound combo boxes: the source messages are routed to the derived
 * class's AttachSource and DetachSource, and the list is filled from a keyed item map. AddItem
 * changes only the map; the list itself catches up when FillList runs, for example on drop-down.
 * Map positions serve as list positions, so the list must keep the map's order.
 */
#include "framework/forms/QvComboBox.h"

#include "framework/binding/QvMessages.h"
#include "framework/forms/QvControlSource.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/View.h"

IMPLEMENT_DYNAMIC(CQvComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CQvComboBox, CComboBox)
    ON_MESSAGE(QVM_ATTACHSOURCE, OnAttachSource)
    ON_MESSAGE(QVM_DETACHSOURCE, OnDetachSource)
    ON_MESSAGE(QVM_RECONNECT, OnReconnect)
    ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, OnDropDown)
END_MESSAGE_MAP()

CQvComboBox::CQvComboBox() = default;
CQvComboBox::~CQvComboBox() = default;

BOOL CQvComboBox::AttachToForm(UINT nID, CWnd* pForm)
{
    m_nFlags |= QvFormKindFlag(pForm);
    return SubclassDlgItem(nID, pForm);
}

int CQvComboBox::FillListIfChanged()
{
    // A list without the keyed flag keeps its items even if it has a map.
    if (IsKeyedList() && m_pMap && m_pMap->m_bChanged)
        FillList();
    return 0;
}

void CQvComboBox::SetKeyedList(BOOL bKeyed)
{
    QvSetFlag(m_nFlags, kQvCtlKeyedList, bKeyed);
}

void CQvComboBox::SetIndexBinding(BOOL bIndex)
{
    QvSetFlag(m_nFlags, kQvCtlIndexBinding, bIndex);
}

void CQvComboBox::AddItem(WORD wKey, const char* pszText)
{
    if (!m_pMap)
        m_pMap = std::make_unique<CQvStringMap>();
    m_pMap->SetAt(wKey, pszText);
    // One added item makes the list keyed, so no SetKeyedList call is needed.
    m_nFlags |= kQvCtlKeyedList;
}

void CQvComboBox::AddItemResource(WORD wKey, UINT nStringId)
{
    AddItem(wKey, AfxLoadString(nStringId));
}

void CQvComboBox::FillList()
{
    CString selected;
    // The selection is remembered by text, because ResetContent drops it and the item's position
    // may differ after the refill.
    const bool bRemember = GetCount() > 0 && GetCurSel() >= 0;
    if (bRemember)
        GetLBText(GetCurSel(), selected);
    ResetContent();
    if (m_pMap) {
        for (int i = 0; i < m_pMap->GetCount(); ++i)
            AddString(m_pMap->GetTextAt(i));
        m_pMap->m_bChanged = FALSE;
    }
    if (bRemember) {
        const int nIndex = FindStringExact(-1, selected);
        if (nIndex >= 0)
            SetCurSel(nIndex);
    }
}

CString CQvComboBox::GetItemText(int nIndex) const
{
    return m_pMap ? m_pMap->GetTextAt(nIndex) : CString();
}

int CQvComboBox::GetItemKey() const
{
    if (!m_pMap)
        return -1;
    return m_pMap->KeyOfText(GetWindowText().Left(256));
}

void CQvComboBox::SelectByKey(WORD wKey)
{
    if (!IsKeyedList() || !m_pMap)
        return;
    const int nIndex = m_pMap->IndexOfKey(wKey);
    // An unknown key clears the selection, which is what -1 means to a combo box.
    SetCurSel(nIndex >= 0 ? nIndex : -1);
}

LRESULT CQvComboBox::OnAttachSource(WPARAM wParam, LPARAM lParam)
{
    // wParam carries the column, lParam the binding; the row is fixed at 0.
    AttachSource(reinterpret_cast<CQvSpreadInfo*>(lParam), int(wParam), 0);
    return 1;
}

LRESULT CQvComboBox::OnDetachSource(WPARAM, LPARAM)
{
    DetachSource();
    return 1;
}

LRESULT CQvComboBox::OnReconnect(WPARAM, LPARAM)
{
    CQvControlSource* pSource = GetControlSource();
    if (!pSource)
        return 0;
    pSource->Connect();
    return 1;
}

BOOL CQvComboBox::OnDropDown()
{
    FillListIfChanged();
    // With a reflected notification, FALSE lets the parent window handle it too.
    return FALSE;
}
