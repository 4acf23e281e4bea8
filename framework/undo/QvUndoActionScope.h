#pragma once
// CQvUndoActionScope: one undo action around the changes of one command,
// rolled back unless committed, so that a failure half-way leaves neither
// a half-made change nor a half-made undo step. Without an undo list it
// opens nothing. Inside an action the caller holds open it opens nothing
// of its own: the caller's action takes the changes, and a rollback takes
// back only those made since the scope began (the caller's earlier ones
// stay), so that the caller never commits half of a failed command.

#include "platform/core/WinTypes.h"

class CQvRecordSink;
class CQvUndoList;

class CQvUndoActionScope {
public:
    CQvUndoActionScope(CQvUndoList* pUndo, UINT nNameId);
    // The document's undo list; no action without a document.
    CQvUndoActionScope(CQvRecordSink* pSink, UINT nNameId);
    ~CQvUndoActionScope();
    CQvUndoActionScope(const CQvUndoActionScope&) = delete;
    CQvUndoActionScope& operator=(const CQvUndoActionScope&) = delete;

    // TRUE while an action of this scope's own is open.
    BOOL IsOpen() const { return m_pUndo != nullptr; }
    // TRUE while an action, its own or the caller's, takes the changes, so
    // that a rollback takes them back.
    BOOL IsRecording() const { return m_pUndo != nullptr || m_pOuter != nullptr; }
    // Ends the action: it becomes an undo step (inside the caller's
    // action, the changes stay in that one).
    void Commit();
    // Rolls back every change made since the scope began, now; the
    // destructor does so unless the scope was committed.
    void Cancel();

private:
    CQvUndoList* m_pUndo = nullptr;
    // Inside the caller's action: that action and its item count at the
    // start.
    CQvUndoList* m_pOuter = nullptr;
    const void* m_pOuterAction = nullptr;
    int m_nOuterItems = 0;
};
