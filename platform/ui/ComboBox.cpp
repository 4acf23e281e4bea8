/*
 * Puts the combo-box calls on top of Qt widgets. The item calls build a short-lived QvItemList
 * over the widget, so the items, their data and the selection live there and not in CComboBox. The
 * edit field holds text of its own, which ResetContent and SetCurSel must keep in step with the
 * list. In the other direction, OnCommand and the focus handlers turn events of the edit field and
 * of the box itself into CBN_ notifications for the parent.
 */
#include "platform/ui/ComboBox.h"

#include "platform/ui/Edit.h"
#include "platform/ui/QvControls_p.h"
#include "platform/ui/QvItemList_p.h"

#include <QComboBox>
#include <QLineEdit>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

QvItemList Items(const CComboBox* pCombo)
{
    return QvItemList(QvWindow::WidgetOf(pCombo));
}

// The result is null for a box without an edit field, since lineEdit() gives null when a QComboBox
// is not editable. Callers test it before use.
QLineEdit* EditOf(const CComboBox* pCombo)
{
    QWidget* w = QvWindow::WidgetOf(pCombo);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    if (auto* simple = dynamic_cast<QvSimpleCombo*>(w))
        return simple->Edit();
    return nullptr;
}

} // namespace

int CComboBox::AddString(const char* lpszString)
{
    return InsertString(-1, lpszString);
}

int CComboBox::InsertString(int nIndex, const char* lpszString)
{
    QvItemList items = Items(this);
    return items.IsValid() ? items.Insert(nIndex, lpszString) : CB_ERR;
}

int CComboBox::DeleteString(UINT nIndex)
{
    // On success the result is the number of items left: deleting one of 3 gives 2.
    QvItemList items = Items(this);
    return items.Remove(int(nIndex)) ? items.Count() : CB_ERR;
}

void CComboBox::ResetContent()
{
    Items(this).Clear();
    if (QLineEdit* edit = EditOf(this))
        edit->clear();
}

int CComboBox::GetCount() const
{
    return Items(this).Count();
}

int CComboBox::GetCurSel() const
{
    return Items(this).Current();
}

int CComboBox::SetCurSel(int nSelect)
{
    QvItemList items = Items(this);
    // A refused index returns before the edit field is touched, so its text stays as it was.
    if (!items.SetCurrent(nSelect))
        return CB_ERR;
    if (QLineEdit* edit = EditOf(this))
        edit->setText(nSelect >= 0 ? QString::fromUtf8(items.Text(nSelect).c_str()) : QString());
    // For -1 the result equals CB_ERR although the clearing worked, so it cannot tell the two
    // apart.
    return nSelect;
}

int CComboBox::GetLBText(int nIndex, CString& rString) const
{
    const QvItemList items = Items(this);
    if (nIndex < 0 || nIndex >= items.Count()) {
        // The caller's string is emptied on a bad index, so no text of an earlier call is left in
        // it.
        rString.Empty();
        return CB_ERR;
    }
    rString = items.Text(nIndex);
    return rString.GetLength();
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    CString text;
    return GetLBText(nIndex, text);
}

int CComboBox::FindStringExact(int nIndexStart, const char* lpszFind) const
{
    return Items(this).Find(nIndexStart, lpszFind, false);
}

int CComboBox::SelectString(int nStartAfter, const char* lpszString)
{
    const int nIndex = Items(this).Find(nStartAfter, lpszString, true);
    // A failed search must not reach SetCurSel, where -1 would clear the present selection and the
    // edit text.
    return nIndex >= 0 ? SetCurSel(nIndex) : CB_ERR;
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    QvItemList items = Items(this);
    return items.SetData(nIndex, dwItemData) ? 0 : CB_ERR;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    return Items(this).Data(nIndex);
}

void CComboBox::ShowDropDown(BOOL bShowIt)
{
    // The cast fails for the style whose list is always shown, so the call does nothing there.
    if (auto* combo = qobject_cast<QComboBox*>(QvWindow::WidgetOf(this))) {
        if (bShowIt)
            combo->showPopup();
        else
            combo->hidePopup();
    }
}

CEdit* CComboBox::GetEditCtrl() const
{
    return dynamic_cast<CEdit*>(GetDlgItem(QV_COMBO_EDIT_ID));
}

BOOL CComboBox::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word of wParam is the control id, the high word the notification code. Other
    // children's commands take the base route.
    if (LOWORD(DWORD(wParam)) != QV_COMBO_EDIT_ID)
        return CWnd::OnCommand(wParam, lParam);
    switch (HIWORD(DWORD(wParam))) {
    case EN_CHANGE:
        QvNotifyParent(this, CBN_EDITCHANGE);
        break;
    case EN_SETFOCUS:
        QvNotifyParent(this, CBN_SETFOCUS);
        break;
    case EN_KILLFOCUS:
        QvNotifyParent(this, CBN_KILLFOCUS);
        break;
    default:
        break;
    }
    // Edit notifications without a case above also count as handled and go no further.
    return TRUE;
}

void CComboBox::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    QvNotifyParent(this, CBN_SETFOCUS);
}

void CComboBox::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    QvNotifyParent(this, CBN_KILLFOCUS);
}
