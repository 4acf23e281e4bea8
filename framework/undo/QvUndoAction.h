#pragma once
// CQvUndoAction: one user command of the undo history: its items (newest
// first), its name (a string id) and the document's modified flag and
// calculation status when it began, which its undo puts back.

#include "platform/core/Object.h"

#include <deque>
#include <memory>

class CQvRecordSink;
class CQvUndoItem;

class CQvUndoAction : public CObject {
    DECLARE_DYNAMIC(CQvUndoAction)
public:
    CQvUndoAction(CQvRecordSink* pSink, UINT nNameId);
    ~CQvUndoAction() override;
    CQvUndoAction(const CQvUndoAction&) = delete;
    CQvUndoAction& operator=(const CQvUndoAction&) = delete;

    // Takes the item (at the head); FALSE when it could not be kept (the
    // item was then released and deleted).
    BOOL AddItem(CQvUndoItem* pItem);
    int GetItemCount() const { return int(m_items.size()); }
    UINT GetName() const { return m_nNameId; }
    BOOL GetSavedModified() const { return m_bModified; }
    DWORD GetSavedStatus() const { return m_dwStatus; }
    // After a save the document is no longer in the state this action
    // saved, so undoing it leaves the document modified.
    void MarkModified() { m_bModified = TRUE; }

    // Replays the items newest first, each in replay mode, then puts back
    // the calculation status and the modified flag.
    virtual void Undo(CQvRecordSink* pSink);
    // Replays and drops the items added after the first nKeep, newest
    // first; the document's flags stay.
    void UndoItemsAfter(int nKeep);

private:
    std::deque<std::unique_ptr<CQvUndoItem>> m_items;
    UINT m_nNameId;
    BOOL m_bModified;
    DWORD m_dwStatus;
};
