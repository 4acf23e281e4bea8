/*
 * Ties an undo action to a C++ scope, either as the owner of a new action or as a guest in the
 * caller's. At most one of m_pUndo and m_pOuter is set, and it decides what Commit and Cancel do.
 * Both clear it, so the destructor's Cancel then finds nothing to roll back.
 */
#include "framework/undo/QvUndoActionScope.h"

#include "framework/records/QvRecordSink.h"
#include "framework/undo/QvUndoAction.h"
#include "framework/undo/QvUndoList.h"

#include <utility>

CQvUndoActionScope::CQvUndoActionScope(CQvUndoList* pUndo, UINT nNameId)
{
    // The open action of a running replay is not joined, and the test further down opens nothing
    // beside it either.
    if (pUndo && pUndo->GetOpenAction() && pUndo->GetState() == CQvUndoList::recording) {
        m_pOuter = pUndo;
        m_pOuterAction = pUndo->GetOpenAction();
        // If the caller's action has 3 items now, a rollback keeps those and reverses from the
        // fourth on.
        m_nOuterItems = pUndo->GetOpenAction()->GetItemCount();
        return;
    }
    // BeginAction refuses while the action lock is raised; the scope then stays without an action.
    if (pUndo && !pUndo->GetOpenAction() && pUndo->BeginAction(nNameId))
        m_pUndo = pUndo;
}

CQvUndoActionScope::CQvUndoActionScope(CQvRecordSink* pSink, UINT nNameId)
    : CQvUndoActionScope(pSink ? pSink->GetSinkUndoList() : nullptr, nNameId)
{
}

CQvUndoActionScope::~CQvUndoActionScope()
{
    Cancel();
}

void CQvUndoActionScope::Commit()
{
    m_pOuter = nullptr;
    if (m_pUndo)
        std::exchange(m_pUndo, nullptr)->EndAction();
}

void CQvUndoActionScope::Cancel()
{
    if (m_pUndo) {
        std::exchange(m_pUndo, nullptr)->CancelAction();
        return;
    }
    // Only while the caller's action is still the one open.
    if (CQvUndoList* pOuter = std::exchange(m_pOuter, nullptr); pOuter && pOuter->GetOpenAction() == m_pOuterAction)
        pOuter->RollBackOpenAction(m_nOuterItems);
}
