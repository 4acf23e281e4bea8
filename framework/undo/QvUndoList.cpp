/*
 * Runs the undo history as two stacks and one open action that receives the items. Recording, undo
 * and redo all work by setting m_pOpen and m_state and letting the ordinary setters report their
 * changes through AddItem. A rollback does the same with a scratch action, whose items are thrown
 * away. The action lock stops actions from being opened or ended, the item lock stops items from
 * being taken.
 */
#include "framework/undo/QvUndoList.h"

#include "framework/records/QvRecordSink.h"
#include "framework/undo/QvUndoAction.h"
#include "framework/undo/QvUndoItem.h"
#include "platform/core/Debug.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/ValueScope.h"

#include <new>

IMPLEMENT_DYNAMIC(CQvUndoList, CObject)

namespace {

// Puts the state back to idle and drops the open action on every path.
class CEndOfReplay {
public:
    // Holds references, so it resets whatever the list has open at the end of the scope, not what
    // was open at its start.
    CEndOfReplay(CQvUndoList::State& state, std::unique_ptr<CQvUndoAction>& pOpen) : m_state(state), m_pOpen(pOpen) {}
    ~CEndOfReplay()
    {
        m_state = CQvUndoList::idle;
        m_pOpen.reset();
    }
    CEndOfReplay(const CEndOfReplay&) = delete;
    CEndOfReplay& operator=(const CEndOfReplay&) = delete;

private:
    CQvUndoList::State& m_state;
    std::unique_ptr<CQvUndoAction>& m_pOpen;
};

} // namespace

CQvUndoList::CQvUndoList() = default;

CQvUndoList::~CQvUndoList()
{
    Clear();
}

BOOL CQvUndoList::Push(ActionStack& stack, std::unique_ptr<CQvUndoAction>& pAction)
{
    try {
        // If the allocation fails, pAction keeps the action, and the caller's CEndOfReplay deletes
        // it.
        stack.push_front(std::move(pAction));
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Kan ikke angre denne handlingen", MB_OK);
        return FALSE;
    }
    return TRUE;
}

BOOL CQvUndoList::BeginAction(UINT nNameId)
{
    if (m_nActionLock > 0)
        return FALSE;
    if (m_state != idle) {
        ASSERT(!"an undo action is already open");
        // CancelAction ignores the two replay states, so recording is set to make it act.
        m_state = recording;
        CancelAction();
    }
    m_pOpen = std::make_unique<CQvUndoAction>(m_pSink, nNameId);
    m_state = recording;
    return TRUE;
}

void CQvUndoList::EndAction()
{
    // A command that ends inside a held action leaves that action open; the holder must lower the
    // lock before ending it.
    if (m_nActionLock > 0)
        return;
    CEndOfReplay end(m_state, m_pOpen);
    // An action without items is no undo step and leaves the redo steps alone.
    if (!m_pOpen || m_pOpen->GetItemCount() == 0)
        return;
    // With 100 actions kept, the oldest goes and the new one makes 100 again. m_pOpen is still set
    // here, so without the lock an item recorded while the old action is deleted would join the
    // action being closed.
    if (int(m_undo.size()) >= kDepth) {
        CItemLock lock(*this);
        m_undo.pop_back();
    }
    // The redo steps start from a state that the new change has replaced, so they go once it is
    // kept.
    if (Push(m_undo, m_pOpen))
        m_redo.clear();
}

void CQvUndoList::CancelAction()
{
    if (m_state == undoing || m_state == redoing)
        return;
    CEndOfReplay end(m_state, m_pOpen);
    // Also without items: a change that stored an equal value still marked
    // the document modified and its results outdated.
    if (m_pOpen) {
        std::unique_ptr<CQvUndoAction> pOld = std::move(m_pOpen);
        // The scratch action collects the inverse items and is dropped.
        m_pOpen = std::make_unique<CQvUndoAction>(m_pSink, pOld->GetName());
        m_state = undoing;
        // A record that the cancelled command inserted is taken out by this replay and kept by the
        // scratch action, which deletes it when dropped.
        pOld->Undo(m_pSink);
    }
}

void CQvUndoList::RollBackOpenAction(int nKeep)
{
    if (m_state != recording || !m_pOpen || m_pOpen->GetItemCount() <= nKeep)
        return;
    // Refers to the action itself, not to m_pOpen, which points to the scratch action during the
    // replay.
    CQvUndoAction& rKept = *m_pOpen;
    {
        // The inverse items of the replay go to a scratch action that is
        // dropped; the kept action is the open one again on every path.
        const CValueScope<State> replaying(m_state, undoing);
        // Declared after the state, so it ends first: the scratch action is dropped while the
        // state is still undoing.
        const CValueScope<std::unique_ptr<CQvUndoAction>> scratch(
            m_pOpen, std::make_unique<CQvUndoAction>(m_pSink, rKept.GetName()));
        rKept.UndoItemsAfter(nKeep);
    }
    // With items left in the action, its earlier changes still stand, so the flags from before
    // them would be wrong.
    if (nKeep <= 0 && m_pSink) {
        m_pSink->SetSinkCalcStatus(rKept.GetSavedStatus());
        m_pSink->SetSinkModified(rKept.GetSavedModified());
    }
}

void CQvUndoList::Replay(ActionStack& from, ActionStack& to, State state)
{
    if (from.empty())
        return;
    std::unique_ptr<CQvUndoAction> pAction = std::move(from.front());
    from.pop_front();
    CEndOfReplay end(m_state, m_pOpen);
    // Created before the replay, so it saves the present flags, and replaying it later puts those
    // back.
    m_pOpen = std::make_unique<CQvUndoAction>(m_pSink, pAction->GetName());
    m_state = state;
    pAction->Undo(m_pSink);
    pAction.reset();
    // No depth check is needed, since a replay moves one action across and does not raise the
    // total of both stacks.
    if (m_pOpen->GetItemCount() > 0)
        Push(to, m_pOpen);
}

void CQvUndoList::Undo()
{
    Replay(m_undo, m_redo, undoing);
}

void CQvUndoList::Redo()
{
    // The result is pushed directly and not through EndAction, which would clear the remaining
    // redo steps.
    Replay(m_redo, m_undo, redoing);
}

BOOL CQvUndoList::AddItem(CQvUndoItem* pItem)
{
    if (!pItem)
        return FALSE;
    // The refused item must not delete the object it keeps, hence Release before delete. Apart
    // from a null pointer, the item no longer belongs to the caller whatever the answer.
    if (m_nItemLock > 0 || !m_pOpen) {
        pItem->Release();
        delete pItem;
        return FALSE;
    }
    return m_pOpen->AddItem(pItem);
}

void CQvUndoList::Clear()
{
    CItemLock lock(*this);
    // Moved out first: deleting kept records may reach back here.
    ActionStack undo = std::move(m_undo);
    ActionStack redo = std::move(m_redo);
    std::unique_ptr<CQvUndoAction> pOpen = std::move(m_pOpen);
    // A moved-from deque is valid but not guaranteed empty.
    m_undo.clear();
    m_redo.clear();
    m_state = idle;
    // By now the members are empty and the state is idle, so a call back into the list finds no
    // history.
    undo.clear();
    redo.clear();
    pOpen.reset();
}

UINT CQvUndoList::GetUndoName() const
{
    return m_undo.empty() ? 0 : m_undo.front()->GetName();
}

UINT CQvUndoList::GetRedoName() const
{
    return m_redo.empty() ? 0 : m_redo.front()->GetName();
}

void CQvUndoList::OnDocumentSaved()
{
    for (const auto& pAction : m_undo)
        pAction->MarkModified();
    for (const auto& pAction : m_redo)
        pAction->MarkModified();
}
