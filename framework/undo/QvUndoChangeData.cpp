/*
 * Supplies the class information of the field items and the last step they share. The template's
 * Undo stores the old value first and then calls AfterUndo, so whoever is notified finds the
 * restored value.
 */
#include "framework/undo/QvUndoChangeData.h"

#include "platform/core/Debug.h"

IMPLEMENT_DYNAMIC(CQvUndoItem, CObject)
IMPLEMENT_DYNAMIC(CQvUndoChangeData, CQvUndoItem)
IMPLEMENT_DYNAMIC(CQvUndoChangeBool, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangeByte, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangeDouble, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangeFloat, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangeInt, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangeLong, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangePtr, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangeString, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangeTime, CQvUndoChangeData)

void CQvUndoChangeData::Verify() const
{
    // The pointer is tested first, so a default-constructed item fails the check without a call
    // through null.
    ASSERT(m_pRecord && m_pRecord->GetColInfo(m_nFieldId));
}

void CQvUndoChangeData::AfterUndo(QvUndoItemKind nKind)
{
    // The item does not own the record, which must still exist when the item is replayed.
    m_pRecord->OnSourceNotify(this, nKind);
    m_pRecord->NotifyChange(m_pRecord, QVP_REPLAY, nullptr, m_nFieldId, -1, FALSE);
}
