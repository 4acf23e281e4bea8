#pragma once
// CQvUndoActionScope: one undo action around the changes of one command,
// rolled back unless committed, so that a failure half-way leaves neither
// a half-made change nor a half-made undo step. Without an undo list, or
// inside an action the caller holds open, it opens nothing of its own and
// the caller's action takes the changes.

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

private:
    CQvUndoList* m_pUndo = nullptr;
};
