#include "framework/undo/QvUndoActionScope.h"

#include "framework/document/QmtDocument.h"
#include "framework/undo/QvUndoList.h"

#include <utility>

CQvUndoActionScope::CQvUndoActionScope(CQvUndoList* pUndo, UINT nNameId)
{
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

void CQvUndoActionScope::Cancel()
{
    if (m_pUndo)
        std::exchange(m_pUndo, nullptr)->CancelAction();
}
