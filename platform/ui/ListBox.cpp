/*
 * Presents a list box as a thin layer over a QvItemList, which is made from the window's widget
 * for each call, so the class keeps no items or selection of its own. Failures are turned into
 * LB_ERR, and focus changes are handled by CWnd before the parent is told.
 */
#include "platform/ui/ListBox.h"

#include "platform/ui/QvControls_p.h"
#include "platform/ui/QvItemList_p.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

QvItemList Items(const CListBox* pList)
{
    return QvItemList(QvWindow::WidgetOf(pList));
}

} // namespace

int CListBox::AddString(const char* lpszItem)
{
    return InsertString(-1, lpszItem);
}

int CListBox::InsertString(int nIndex, const char* lpszItem)
{
    QvItemList items = Items(this);
    return items.IsValid() ? items.Insert(nIndex, lpszItem) : LB_ERR;
}

int CListBox::DeleteString(UINT nIndex)
{
    QvItemList items = Items(this);
    // Deleting one of three items returns 2. An LB_ERR passed as the unsigned index turns back
    // into -1 here.
    return items.Remove(int(nIndex)) ? items.Count() : LB_ERR;
}

void CListBox::ResetContent()
{
    Items(this).Clear();
}

int CListBox::GetCount() const
{
    return Items(this).Count();
}

int CListBox::GetCurSel() const
{
    return Items(this).Current();
}

int CListBox::SetCurSel(int nSelect)
{
    QvItemList items = Items(this);
    // Clearing with -1 returns -1, which equals LB_ERR, so the result does not tell it from a
    // failure.
    return items.SetCurrent(nSelect) ? nSelect : LB_ERR;
}

int CListBox::GetText(int nIndex, CString& rString) const
{
    const QvItemList items = Items(this);
    // The string is emptied on a bad index so that no earlier text remains; an empty item returns
    // 0 instead.
    if (nIndex < 0 || nIndex >= items.Count()) {
        rString.Empty();
        return LB_ERR;
    }
    rString = items.Text(nIndex);
    return rString.GetLength();
}

int CListBox::GetTextLen(int nIndex) const
{
    CString text;
    return GetText(nIndex, text);
}

int CListBox::FindStringExact(int nIndexStart, const char* lpszFind) const
{
    return Items(this).Find(nIndexStart, lpszFind, false);
}

int CListBox::SelectString(int nStartAfter, const char* lpszItem)
{
    QvItemList items = Items(this);
    // True accepts an item that merely begins with the text, where FindStringExact passes false.
    // Without a match the selection stays.
    const int nIndex = items.Find(nStartAfter, lpszItem, true);
    if (nIndex >= 0)
        items.SetCurrent(nIndex);
    return nIndex;
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    QvItemList items = Items(this);
    return items.SetData(nIndex, dwItemData) ? 0 : LB_ERR;
}

DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    return Items(this).Data(nIndex);
}

void CListBox::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    QvNotifyParent(this, LBN_SETFOCUS);
}

void CListBox::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    QvNotifyParent(this, LBN_KILLFOCUS);
}
