/*
 * The object commands act on the single record the form shows. GetShown finds that record and its
 * list through the view's binding, and the row is looked up again for each command, so no position
 * is kept that could go stale. Paging and adding end by handing another record to the frame, while
 * adding and deleting change the list inside an undo action.
 */
#include "framework/forms/ObjectItemView.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/ui/CmdUI.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CObjectItemView, CListOrItemView)

namespace {
constexpr DWORD kListFlags = 0x12000;
}

BOOL CObjectItemView::GetShown(CQvRecord*& rRecord, CQvRecordList*& rList)
{
    CQvSpreadInfo* pInfo = GetSpreadInfo();
    if (!pInfo || pInfo->GetColumnCount() == 0)
        return FALSE;
    // If the main source is not a record, the cast gives null, the list becomes null too and the
    // answer is FALSE. The earlier return leaves both references untouched, which is why callers
    // start them at null.
    rRecord = dynamic_cast<CQvRecord*>(pInfo->GetMainSource());
    rList = rRecord ? rRecord->GetList() : nullptr;
    return rRecord && rList;
}

CQmtDocument* CObjectItemView::GetQmtDocument() const
{
    return dynamic_cast<CQmtDocument*>(GetDocument());
}

void CObjectItemView::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    CQvRecord* pRecord = nullptr;
    CQvRecordList* pList = nullptr;
    if (!GetShown(pRecord, pList)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const int r = pList->IndexOf(pRecord);
    const int n = pList->GetCount();
    // TRUE and FALSE here mean that overview is offered and edit is not; this class has no edit
    // handler of its own.
    const BOOL bEnable = IsObjectCommandEnabled(pCmdUI->m_nID, r, n, pList, TRUE, FALSE);
    pCmdUI->Enable(bEnable);
}

void CObjectItemView::OnObjectPrevious()
{
    CQvRecord* pRecord = nullptr;
    CQvRecordList* pList = nullptr;
    // The row is tested before it is used: index 3 leads to 2, and index 0 does nothing.
    if (GetShown(pRecord, pList) && pList->IndexOf(pRecord) > 0)
        ShowInFrame(pList->GetAt(pList->IndexOf(pRecord) - 1));
}

void CObjectItemView::OnObjectNext()
{
    CQvRecord* pRecord = nullptr;
    CQvRecordList* pList = nullptr;
    // In a list of 5, index 3 leads to 4, and index 4 stops because 4 < 4 fails.
    if (GetShown(pRecord, pList) && pList->IndexOf(pRecord) < pList->GetCount() - 1)
        ShowInFrame(pList->GetAt(pList->IndexOf(pRecord) + 1));
}

void CObjectItemView::OnObjectNew()
{
    CQvRecord* pRecord = nullptr;
    CQvRecordList* pList = nullptr;
    if (!GetShown(pRecord, pList) || !pList->CanInsertAt(pList->IndexOf(pRecord)))
        return;
    // Done before the undo scope opens, so work set off by the focus change comes ahead of the
    // insert action.
    ReclaimFocus();
    CQvUndoActionScope action(GetQmtDocument(), IDS_ACTION_INSERT);
    // The permission was asked for the current row, but the record goes to the end, so it is found
    // below at count - 1.
    pList->AddTail(nullptr, kListFlags, nullptr);
    // Committed before the frame switches, which keeps the change of display outside the action.
    action.Commit();
    if (pList->GetCount() > 0)
        ShowInFrame(pList->GetAt(pList->GetCount() - 1));
}

void CObjectItemView::OnObjectDelete()
{
    CQvRecord* pRecord = nullptr;
    CQvRecordList* pList = nullptr;
    if (!GetShown(pRecord, pList))
        return;
    const int r = pList->IndexOf(pRecord);
    // The row is checked first, so CanDeleteAt is not asked about a row past the end.
    if (r >= pList->GetCount() || !pList->CanDeleteAt(r))
        return;
    ReclaimFocus();
    CQvUndoActionScope action(GetQmtDocument(), IDS_ACTION_CUT);
    // This is a second condition beside CanDeleteAt, and it is asked about the record itself. If
    // it refuses, the list stays as it is and the action is committed without a removal.
    if (pList->CanRemoveRecord(pRecord))
        pList->RemoveAt(r, kListFlags, nullptr);
    action.Commit();
}
