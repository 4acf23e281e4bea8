/*
 * Collects the reversible changes of one command and plays them back from the latest to the
 * earliest. The flags are read from the sink at construction, before the action takes its first
 * item. A full undo leaves the replayed items in place until the action is deleted, a partial one
 * removes them as it goes. The inverse items land in the action the undo list holds open, which
 * must therefore be another one.
 */
#include "framework/undo/QvUndoAction.h"

#include "framework/records/QvDataSource.h"
#include "framework/records/QvRecordSink.h"
#include "framework/undo/QvUndoItem.h"
#include "platform/core/MessageResponder.h"

#include <algorithm>
#include <new>

IMPLEMENT_DYNAMIC(CQvUndoAction, CObject)

CQvUndoAction::CQvUndoAction(CQvRecordSink* pSink, UINT nNameId)
    : m_nNameId(nNameId),
      m_bModified(pSink ? pSink->IsSinkModified() : FALSE),
      m_dwStatus(pSink ? pSink->GetSinkCalcStatus() : 0)
{
}

CQvUndoAction::~CQvUndoAction() = default;

BOOL CQvUndoAction::AddItem(CQvUndoItem* pItem)
{
    std::unique_ptr<CQvUndoItem> pOwned(pItem);
    try {
        m_items.push_front(std::move(pOwned));
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Kan ikke angre denne delhandlingen", MB_OK);
        // The deque allocates before it moves the pointer, so after a failure pOwned still has the
        // item. Release comes first because deleting the item could also delete an object it
        // keeps.
        if (pOwned) {
            pOwned->Release();
            pOwned.reset();
        }
        return FALSE;
    }
    return TRUE;
}

void CQvUndoAction::UndoItemsAfter(int nKeep)
{
    // The newest items are at the head.
    while (int(m_items.size()) > std::max(nKeep, 0)) {
        // With 5 items and nKeep 2, the fifth, fourth and third are replayed in that order.
        std::unique_ptr<CQvUndoItem> pItem = std::move(m_items.front());
        m_items.pop_front();
        CQvDataSource::CModeScope replaying(QV_MODE_REPLAYING);
        pItem->Undo();
    }
}

void CQvUndoAction::Undo(CQvRecordSink* pSink)
{
    for (const auto& pItem : m_items) {
        CQvDataSource::CModeScope replaying(QV_MODE_REPLAYING);
        pItem->Undo();
    }
    if (pSink) {
        // Last, because the replayed setters can mark the document modified again.
        pSink->SetSinkCalcStatus(m_dwStatus);
        pSink->SetSinkModified(m_bModified);
    }
}
