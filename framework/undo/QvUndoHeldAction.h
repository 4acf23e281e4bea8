#pragma once
// CQvUndoHeldAction: the one undo action of a property dialog, held from
// the dialog's opening to its end. The action opens at the first OK press,
// with the undo list's action lock raised so that no store opens an action
// of its own; a refused OK keeps both, and a later OK neither opens a
// second action nor raises the lock again. The end puts the action lock
// back to its level when the guard was taken and then ends the action:
// Commit keeps it as one undo step (after the opener has copied the values
// to further objects), Cancel and the destructor roll back everything it
// took. The opener takes the guard for a dialog opened for several objects,
// the dialog its own otherwise.

#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoList.h"

#include <optional>

class CQvUndoHeldAction {
public:
    CQvUndoHeldAction(CQvUndoList* pUndo, UINT nNameId);
    // The document's undo list; no action without a document.
    CQvUndoHeldAction(CQvRecordSink* pSink, UINT nNameId);
    ~CQvUndoHeldAction() = default;
    CQvUndoHeldAction(const CQvUndoHeldAction&) = delete;
    CQvUndoHeldAction& operator=(const CQvUndoHeldAction&) = delete;

    // At the first call opens the action and raises the action lock;
    // later calls change nothing.
    void Open();
    BOOL IsOpen() const { return m_action.has_value(); }
    void Commit();
    void Cancel();

private:
    CQvUndoList* m_pUndo;
    UINT m_nNameId;
    // Declared so that the lock goes before the action ends.
    std::optional<CQvUndoActionScope> m_action;
    std::optional<CQvUndoList::CActionLock> m_lock;
};
