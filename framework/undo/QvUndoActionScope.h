#pragma once
// CQvUndoActionScope: one undo action around the changes of one command,
// rolled back unless committed, so that a failure half-way leaves neither
// a half-made change nor a half-made undo step. Without an undo list, or
// inside an action the caller holds open, it opens nothing of its own and
// the caller's action takes the changes; RollBack then takes back only
// the changes made since the scope began.

#include "platform/core/WinTypes.h"

class CQmtDocument;
class CQvUndoList;

class CQvUndoActionScope {
public:
    CQvUndoActionScope(CQvUndoList* pUndo, UINT nNameId);
    // The document's undo list; no action without a document.
    CQvUndoActionScope(CQmtDocument* pDocument, UINT nNameId);
    ~CQvUndoActionScope();
    CQvUndoActionScope(const CQvUndoActionScope&) = delete;
    CQvUndoActionScope& operator=(const CQvUndoActionScope&) = delete;

    // TRUE while an action of this scope's own is open.
    BOOL IsOpen() const { return m_pUndo != nullptr; }
    // Ends the action: it becomes an undo step.
    void Commit();
    // Rolls the changes back now and discards the action.
    void Cancel();
    // Rolls back every change made since the scope began: its own action
    // as Cancel does, or, inside the caller's action, the changes that
    // action took meanwhile (the caller's earlier ones stay).
    void RollBack();

private:
    CQvUndoList* m_pUndo = nullptr;
    // Inside the caller's action: that action and its item count at the
    // start.
    CQvUndoList* m_pOuter = nullptr;
    const void* m_pOuterAction = nullptr;
    int m_nOuterItems = 0;
};
