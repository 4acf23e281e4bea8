#pragma once
// CQvUndoList: the undo and redo history of a document. A command opens an
// action, every change adds an item to it, and the command closes it. Undo
// replays an action backwards into a new action that becomes the redo
// step; redo does the same the other way. At most 100 actions are kept.

#include "platform/core/Object.h"

#include <deque>
#include <memory>

class CQvRecordSink;
class CQvUndoAction;
class CQvUndoItem;

class CQvUndoList : public CObject {
    DECLARE_DYNAMIC(CQvUndoList)
public:
    enum State : int { idle = 0, recording = 1, redoing = 2, undoing = 3 };
    static constexpr int kDepth = 100;

    CQvUndoList();
    ~CQvUndoList() override;
    CQvUndoList(const CQvUndoList&) = delete;
    CQvUndoList& operator=(const CQvUndoList&) = delete;

    // The sink of the document whose history this is.
    void SetDocument(CQvRecordSink* pSink) { m_pSink = pSink; }

    // Opens an action; FALSE while the action lock is raised. An action
    // left open is rolled back first (nesting is a programming error).
    BOOL BeginAction(UINT nNameId);
    void EndAction();
    // Rolls the open action back and discards it.
    void CancelAction();
    // Rolls back the changes of the open action after its first nKeep
    // items; the action stays open with the others. With nKeep 0 the
    // document's modified flag and calculation status are put back too.
    void RollBackOpenAction(int nKeep);
    // Nothing when there is no action to undo or redo.
    void Undo();
    void Redo();
    // The open action takes the item; otherwise the item is released and
    // deleted and the answer is FALSE.
    BOOL AddItem(CQvUndoItem* pItem);
    void Clear();
    UINT GetUndoName() const;
    UINT GetRedoName() const;
    int GetUndoCount() const { return int(m_undo.size()); }
    int GetRedoCount() const { return int(m_redo.size()); }
    State GetState() const { return m_state; }
    CQvUndoAction* GetOpenAction() const { return m_pOpen.get(); }

    // After a save: every kept action restores "modified".
    void OnDocumentSaved();

    int GetItemLock() const { return m_nItemLock; }
    int GetActionLock() const { return m_nActionLock; }
    // Raise a lock for their lifetime.
    class CItemLock {
    public:
        explicit CItemLock(CQvUndoList& list) : m_list(list) { ++m_list.m_nItemLock; }
        ~CItemLock() { --m_list.m_nItemLock; }
        CItemLock(const CItemLock&) = delete;
        CItemLock& operator=(const CItemLock&) = delete;

    private:
        CQvUndoList& m_list;
    };
    class CActionLock {
    public:
        explicit CActionLock(CQvUndoList& list) : m_list(list) { ++m_list.m_nActionLock; }
        ~CActionLock() { --m_list.m_nActionLock; }
        CActionLock(const CActionLock&) = delete;
        CActionLock& operator=(const CActionLock&) = delete;

    private:
        CQvUndoList& m_list;
    };

private:
    using ActionStack = std::deque<std::unique_ptr<CQvUndoAction>>;
    // Replays the newest action of 'from' into a new action that goes to
    // the head of 'to'.
    void Replay(ActionStack& from, ActionStack& to, State state);
    // Puts an action at the head of a stack; FALSE when it could not be kept.
    static BOOL Push(ActionStack& stack, std::unique_ptr<CQvUndoAction>& pAction);

    ActionStack m_undo; // newest at the front
    ActionStack m_redo;
    std::unique_ptr<CQvUndoAction> m_pOpen;
    State m_state = idle;
    int m_nItemLock = 0;
    int m_nActionLock = 0;
    CQvRecordSink* m_pSink = nullptr;
};
