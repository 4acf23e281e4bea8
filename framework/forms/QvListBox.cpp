/*
 * Ties a list box window to one field through a control source that exists from the attach message
 * to the detach message. Refresh and cell messages bring the field's value to the selection; a
 * user's selection or a paste takes the way back through Store, at once or when the form sends
 * QVM_STORE. The conversions are left to QvListRules, which reaches the window through a
 * short-lived Items adapter.
 */
#include "framework/forms/QvListBox.h"

#include "framework/binding/QvMessages.h"
#include "framework/forms/QvControlSource.h"
#include "framework/records/QvFieldFlags.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/View.h"
#include "platform/ui/forms/ClipboardText.h"

IMPLEMENT_DYNAMIC(CQvListBox, CListBox)

BEGIN_MESSAGE_MAP(CQvListBox, CListBox)
    ON_MESSAGE(QVM_ATTACHSOURCE, OnAttachSource)
    ON_MESSAGE(QVM_DETACHSOURCE, OnDetachSource)
    ON_MESSAGE(QVM_RECONNECT, OnReconnect)
    ON_MESSAGE(QVM_REFRESH, OnRefresh)
    ON_MESSAGE(QVM_CELLCHANGED, OnCellChanged)
    ON_MESSAGE(QVM_STORE, OnStore)
    ON_MESSAGE(QVM_CANCOPY, OnCanCopy)
    ON_MESSAGE(QVM_CANPASTE, OnCanPaste)
    ON_COMMAND(ID_EDIT_COPY, OnCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnPaste)
    ON_CONTROL_REFLECT_EX(LBN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

class CQvListBox::Items : public CQvItemAccess {
public:
    explicit Items(CListBox& list) : m_list(list) {}
    int GetCurSel() const override { return m_list.GetCurSel(); }
    int SetCurSel(int nIndex) override { return m_list.SetCurSel(nIndex); }
    // -1 starts the search at the first item.
    int FindExact(const char* pszText) const override { return m_list.FindStringExact(-1, pszText); }
    // The returned index is where the item landed, in a sorted list not always the end; the rules
    // select by it.
    int Add(const char* pszText) override { return m_list.AddString(pszText); }
    CString GetItem(int nIndex) const override
    {
        CString text;
        m_list.GetText(nIndex, text);
        return text;
    }

private:
    CListBox& m_list;
};

CQvListBox::CQvListBox() = default;
CQvListBox::~CQvListBox() = default;

BOOL CQvListBox::AttachToForm(UINT nID, CWnd* pForm)
{
    // Added to the flags, so binding flags set before the call stay.
    m_nFlags |= QvFormKindFlag(pForm);
    return SubclassDlgItem(nID, pForm);
}

void CQvListBox::SetKeyedList(BOOL bKeyed)
{
    // The flag only lets Map() hand out m_pMap. It matters for index binding alone, and without a
    // map the plain position is used.
    QvSetFlag(m_nFlags, kQvCtlKeyedList, bKeyed);
}

void CQvListBox::SetIndexBinding(BOOL bIndex)
{
    QvSetFlag(m_nFlags, kQvCtlIndexBinding, bIndex);
}

void CQvListBox::AddStringResources(UINT nFirstId, int nCount)
{
    // Needs the window. With index binding the position is the value: three strings from id 500
    // stand for 0, 1 and 2 in an unsorted list.
    for (int i = 0; i < nCount; ++i)
        AddString(AfxLoadString(nFirstId + UINT(i)));
}

CQvSpreadInfo* CQvListBox::GetSpreadInfo() const
{
    return m_pSource ? m_pSource->GetSpreadInfo() : nullptr;
}

void CQvListBox::ShowCell(const CQvDataCell& cell)
{
    Items items(*this);
    QvListRules::ShowCell(items, cell, IsIndexBinding(), Map());
}

void CQvListBox::Store()
{
    Items items(*this);
    QvListRules::Store(items, m_pSource.get(), IsIndexBinding(), Map(), QVP_LISTBOX);
}

LRESULT CQvListBox::OnAttachSource(WPARAM wParam, LPARAM lParam)
{
    // wParam is the column and lParam the spread info; the row is 0. A second attach replaces the
    // source.
    m_pSource = std::make_unique<CQvControlSource>(reinterpret_cast<CQvSpreadInfo*>(lParam), int(wParam), 0, this);
    return 1;
}

LRESULT CQvListBox::OnDetachSource(WPARAM, LPARAM)
{
    // The map goes with the source, so Map() gives null afterwards even for a keyed list.
    m_pSource.reset();
    m_pMap.reset();
    return 1;
}

LRESULT CQvListBox::OnReconnect(WPARAM, LPARAM)
{
    if (!m_pSource)
        return 0;
    m_pSource->Connect();
    return 1;
}

LRESULT CQvListBox::OnRefresh(WPARAM, LPARAM)
{
    Items items(*this);
    return QvListRules::Refresh({items, m_pSource.get(), IsIndexBinding(), Map()});
}

LRESULT CQvListBox::OnCellChanged(WPARAM, LPARAM lParam)
{
    Items items(*this);
    return QvListRules::CellChanged({items, m_pSource.get(), IsIndexBinding(), Map()}, lParam);
}

LRESULT CQvListBox::OnStore(WPARAM, LPARAM)
{
    Store();
    return 0;
}

LRESULT CQvListBox::OnCanCopy(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CQvListBox::OnCanPaste(WPARAM, LPARAM)
{
    // Any text will do here; whether it is an item is found out by OnPaste.
    return QvHasClipboardText();
}

void CQvListBox::OnSetFocus(CWnd* pOldWnd)
{
    CListBox::OnSetFocus(pOldWnd);
    if (CWnd* pForm = GetOwner())
        pForm->SendMessage(QVM_CONTROLFOCUS, WPARAM(GetDlgCtrlID()), 1);
}

void CQvListBox::OnCopy()
{
    const Items items(*this);
    QvListRules::CopySelection(items);
}

void CQvListBox::OnPaste()
{
    Items items(*this);
    // Selecting an item from code sends no LBN_SELCHANGE, so a paste has to store by itself.
    if (QvListRules::PasteSelection(items) && !QvAskForm(this, QVM_ISSTOREDEFERRED))
        Store();
}

BOOL CQvListBox::OnSelChange()
{
    if (!QvAskForm(this, QVM_ISSTOREDEFERRED))
        Store();
    // FALSE lets the parent handle the notification as well.
    return FALSE;
}
