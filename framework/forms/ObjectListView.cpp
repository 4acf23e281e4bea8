/*
 * The object commands work on the grid's active row, which GetRows fetches together with the list
 * and its count each time. Paging does not set a row itself: it sends the grid an arrow key and
 * lets the grid move. New and edit pass a record to the frame, and new and delete change the list
 * inside an undo action.
 */
#include "framework/forms/ObjectListView.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvSpreadControlSeam.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/CmdUI.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CObjectListView, CListOrItemView)

namespace {
constexpr DWORD kInsertFlags = 0x12000;
constexpr DWORD kRemoveFlags = 0x82000;
// A key the grid takes as if typed once.
constexpr LPARAM kKeyData = 0x1000001;
} // namespace

CWnd* CObjectListView::GetSpreadControl() const
{
    return GetDlgItem(IDC_QV_OBJECT_GRID);
}

CQmtDocument* CObjectListView::GetQmtDocument() const
{
    return dynamic_cast<CQmtDocument*>(GetDocument());
}

BOOL CObjectListView::GetRows(CQvRecordList*& rList, int& rRow, int& rCount) const
{
    // GetSpreadInfo is not const in the base class, so the cast is needed to call it from this
    // const method.
    auto* pInfo = const_cast<CObjectListView*>(this)->GetSpreadInfo();
    if (!pInfo || pInfo->GetColumnCount() == 0)
        return FALSE;
    // The main source has to be the list itself here, whereas CObjectItemView expects a record and
    // asks it for its list.
    rList = dynamic_cast<CQvRecordList*>(pInfo->GetMainSource());
    if (!rList)
        return FALSE;
    // The row comes from the grid and is not compared with rCount, so code that reads a record at
    // this row has to test r < n first, as edit and delete do.
    rRow = QvGetSpreadActiveRow(GetSpreadControl());
    rCount = rList->GetCount();
    // A negative row makes the answer FALSE, although the list, row and count have been filled in
    // by then.
    return rRow >= 0;
}

void CObjectListView::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    CQvRecordList* pList = nullptr;
    int r = 0;
    int n = 0;
    if (!GetRows(pList, r, n)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // The reverse of CObjectItemView: overview is off and edit is on, as long as the active row
    // holds a record.
    const BOOL bEnable = IsObjectCommandEnabled(pCmdUI->m_nID, r, n, pList, FALSE, TRUE);
    pCmdUI->Enable(bEnable);
}

void CObjectListView::OnObjectPrevious()
{
    CQvRecordList* pList = nullptr;
    int r = 0;
    int n = 0;
    // SendMessage returns after the grid has handled the key. On row 0 no key is sent.
    if (GetRows(pList, r, n) && r > 0)
        GetSpreadControl()->SendMessage(WM_KEYDOWN, VK_UP, kKeyData);
}

void CObjectListView::OnObjectNext()
{
    CQvRecordList* pList = nullptr;
    int r = 0;
    int n = 0;
    // In a list of 5 the last key goes out from row 3. From row 4 none is sent, so this command
    // cannot move the grid past the last record.
    if (GetRows(pList, r, n) && r < n - 1)
        GetSpreadControl()->SendMessage(WM_KEYDOWN, VK_DOWN, kKeyData);
}

void CObjectListView::OnObjectNew()
{
    CQvRecordList* pList = nullptr;
    int r = 0;
    int n = 0;
    if (!GetRows(pList, r, n) || !pList->CanInsertAt(r))
        return;
    CQvUndoActionScope action(GetQmtDocument(), IDS_ACTION_INSERT);
    pList->AddTail(nullptr, kInsertFlags, this);
    action.Commit();
    // The count is read again because n dates from before the insert: with n = 5 the list now
    // holds 6 and the new record is at index 5. The test avoids index -1 if the list is still
    // empty.
    if (pList->GetCount() > 0)
        ShowInFrame(pList->GetAt(pList->GetCount() - 1));
}

void CObjectListView::OnObjectEdit()
{
    CQvRecordList* pList = nullptr;
    int r = 0;
    int n = 0;
    if (GetRows(pList, r, n) && r < n)
        ShowInFrame(pList->GetAt(r));
}

void CObjectListView::OnObjectDelete()
{
    CQvRecordList* pList = nullptr;
    int r = 0;
    int n = 0;
    // The tests run left to right: GetRows has to fill pList before it is used, and the row has to
    // exist before CanDeleteAt is asked.
    if (!GetRows(pList, r, n) || r >= n || !pList->CanDeleteAt(r))
        return;
    CQvUndoActionScope action(GetQmtDocument(), IDS_ACTION_CUT);
    // If the list refuses here, nothing is removed, yet the action is still committed.
    if (pList->CanRemoveRow(r))
        pList->RemoveAt(r, kRemoveFlags, GetSpreadControl());
    action.Commit();
}
