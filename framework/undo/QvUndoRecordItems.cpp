// The list items of the undo history: insertion, removal and replacement of
// a record, and replacement of a record's owned list.
#include "framework/records/QvDataSource.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoInsertRecord.h"
#include "framework/undo/QvUndoRemoveRecord.h"
#include "framework/undo/QvUndoReplaceRecord.h"
#include "framework/undo/QvUndoReplaceRecordList.h"
#include "platform/core/Debug.h"

IMPLEMENT_DYNAMIC(CQvUndoInsertRecord, CQvUndoItem)
IMPLEMENT_DYNAMIC(CQvUndoRemoveRecord, CQvUndoItem)
IMPLEMENT_DYNAMIC(CQvUndoReplaceRecord, CQvUndoItem)
IMPLEMENT_DYNAMIC(CQvUndoReplaceRecordList, CQvUndoItem)

void CQvUndoInsertRecord::Undo()
{
    CQvDataSource::CModeScope replaying(QV_MODE_REPLAYING);
    // The index holds only because later changes were reversed first. A record inserted at 2 moves
    // to 3 when another goes in at 0; undoing that one brings it back to 2. The removal in turn
    // records the item for the opposite direction.
    m_pList->RemoveAtIndex(m_nIndex, QVP_REPLAY, nullptr);
    m_pList->OnSourceNotify(this, QV_UNDO_INSERT_RECORD);
}

void CQvUndoInsertRecord::Verify() const
{
    ASSERT(m_pList && m_pList->GetAt(m_nIndex));
}

CQvUndoRemoveRecord::~CQvUndoRemoveRecord()
{
    // Null once Undo or Release has given the record up, and deleting null does nothing.
    delete m_pRecord;
}

void CQvUndoRemoveRecord::Undo()
{
    CQvDataSource::CModeScope replaying(QV_MODE_REPLAYING);
    CQvRecord* pRecord = m_pRecord;
    m_pRecord = nullptr; // the list holds it from now on
    // The index is the one from the removal, so this too relies on newest-first replay: a record
    // taken from index 2 returns to 2.
    m_pList->InsertExistingAt(m_nIndex, pRecord, QVP_REPLAY, nullptr);
    m_pList->OnSourceNotify(this, QV_UNDO_REMOVE_RECORD);
}

void CQvUndoRemoveRecord::Verify() const
{
    // A null record is valid, as after Undo or Release; a kept one must not belong to a list.
    ASSERT(m_pList && (!m_pRecord || !m_pRecord->GetList()));
}

CQvUndoReplaceRecord::~CQvUndoReplaceRecord()
{
    delete m_pReplaced;
}

void CQvUndoReplaceRecord::Set(CQvRecordList* pList, CQvRecord* pReplaced, CQvRecord* pCurrent, int nKindValue,
                               int nOldKindValue, int nFieldId)
{
    m_pList = pList;
    // Overwrites the pointer without deleting, so the item must not already keep a record.
    m_pReplaced = pReplaced;
    m_pCurrent = pCurrent;
    m_nKindValue = nKindValue;
    m_nOldKindValue = nOldKindValue;
    m_nFieldId = nFieldId;
}

void CQvUndoReplaceRecord::Undo()
{
    CQvDataSource::CModeScope replaying(QV_MODE_REPLAYING);
    CQvRecord* pReplaced = m_pReplaced;
    m_pReplaced = nullptr; // back in the list; the new item keeps the other
    // The two kind values change places with the direction. If a change from kind 1 to kind 2 put
    // B in place of A, this call puts A in place of B and passes 1 before 2. On a false answer the
    // record taken out is handed to AddDeletedRecord.
    if (!m_pList->ReplaceRecord(m_pCurrent, pReplaced, m_nOldKindValue, m_nKindValue, m_nFieldId))
        CQvRecord::AddDeletedRecord(m_pCurrent);
    m_pList->OnSourceNotify(this, QV_UNDO_REPLACE_RECORD);
}

void CQvUndoReplaceRecord::Verify() const
{
    // The replacement must still be in this list, because Undo looks for it there to swap it out.
    ASSERT(m_pList && m_pCurrent && m_pCurrent->GetList() == m_pList);
}

CQvUndoReplaceRecordList::~CQvUndoReplaceRecordList()
{
    // A list that does not report IsDeletedByOwner is left alone; the item just lets go of its
    // pointer.
    if (m_pReplaced && m_pReplaced->IsDeletedByOwner()) {
        m_pReplaced->Detach();
        delete m_pReplaced;
    }
}

void CQvUndoReplaceRecordList::Set(CQvRecord* pRecord, CQvRecordList* pReplaced, CQvRecordList* pCurrent,
                                   CQvRecordList** ppHolder, CQvRecord* pOther, CQvRecordList** ppOtherHolder)
{
    m_pRecord = pRecord;
    m_pReplaced = pReplaced;
    m_pCurrent = pCurrent;
    // The address of a list pointer is stored, not its value, so the object containing that
    // pointer must still exist when Undo runs. The same goes for m_ppOtherHolder.
    m_ppHolder = ppHolder;
    m_pOther = pOther;
    m_ppOtherHolder = ppOtherHolder;
}

void CQvUndoReplaceRecordList::Undo()
{
    CQvDataSource::CModeScope replaying(QV_MODE_REPLAYING);
    CQvRecordList* pReplaced = m_pReplaced;
    // Cleared before the list goes back to the record, or the destructor could delete a list in
    // use.
    m_pReplaced = nullptr;
    m_pRecord->ReplaceSubList(m_pCurrent, pReplaced, m_ppHolder, m_pOther, m_ppOtherHolder);
    m_pRecord->OnSourceNotify(this, QV_UNDO_REPLACE_LIST);
}
