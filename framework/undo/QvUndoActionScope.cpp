#include "framework/undo/QvUndoActionScope.h"

#include "framework/document/QmtDocument.h"
#include "framework/undo/QvUndoAction.h"
#include "framework/undo/QvUndoList.h"

#include <utility>

CQvUndoActionScope::CQvUndoActionScope(CQvUndoList* pUndo, UINT nNameId)
{
    if (pUndo && pUndo->GetOpenAction() && pUndo->GetState() == CQvUndoList::recording) {
        m_pOuter = pUndo;
        m_pOuterAction = pUndo->GetOpenAction();
        m_nOuterItems = pUndo->GetOpenAction()->GetItemCount();
        return;
    }
    if (pUndo && !pUndo->GetOpenAction() && pUndo->BeginAction(nNameId))
        m_pUndo = pUndo;
}

CQvUndoActionScope::CQvUndoActionScope(CQmtDocument* pDocument, UINT nNameId)
    : CQvUndoActionScope(pDocument ? pDocument->GetUndoList() : nullptr, nNameId)
{
}

CQvUndoActionScope::~CQvUndoActionScope()
{
    Cancel();
}

void CQvUndoActionScope::Commit()
{
    if (m_pUndo)
        std::exchange(m_pUndo, nullptr)->EndAction();
}

void CQvUndoActionScope::RollBack()
{
    if (m_pUndo) {
        Cancel();
        return;
    }
    // Only while the caller's action is still the one open.
    if (m_pOuter && m_pOuter->GetOpenAction() == m_pOuterAction)
        m_pOuter->RollBackOpenAction(m_nOuterItems);
}

void CQvUndoActionScope::Cancel()
{
    if (m_pUndo)
        std::exchange(m_pUndo, nullptr)->CancelAction();
}
