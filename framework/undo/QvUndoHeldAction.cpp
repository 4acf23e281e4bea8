/*
 * Keeps an undo scope and an action lock together across several calls, taking the scope first and
 * giving up the lock first.
 */
#include "framework/undo/QvUndoHeldAction.h"

#include "framework/records/QvRecordSink.h"

CQvUndoHeldAction::CQvUndoHeldAction(CQvUndoList* pUndo, UINT nNameId) : m_pUndo(pUndo), m_nNameId(nNameId) {}

CQvUndoHeldAction::CQvUndoHeldAction(CQvRecordSink* pSink, UINT nNameId)
    : CQvUndoHeldAction(pSink ? pSink->GetSinkUndoList() : nullptr, nNameId)
{
}

void CQvUndoHeldAction::Open()
{
    if (m_action)
        return;
    // Before the lock, because BeginAction refuses once it is raised.
    m_action.emplace(m_pUndo, m_nNameId);
    if (m_pUndo)
        m_lock.emplace(*m_pUndo);
}

void CQvUndoHeldAction::Commit()
{
    // EndAction returns at once under an action lock, so a lock still held here would leave the
    // action open.
    m_lock.reset();
    if (m_action)
        m_action->Commit();
    m_action.reset();
}

void CQvUndoHeldAction::Cancel()
{
    m_lock.reset();
    // The scope's destructor does the rollback.
    m_action.reset();
}
