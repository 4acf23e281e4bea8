#pragma once
// CQvUndoReplaceRecordList: a record's owned list was replaced by another;
// the item keeps the replaced list until its undo puts it back. An item
// destroyed while it keeps the list deletes it when the list is flagged
// deleted-by-owner (as ReplaceSubList would), else only lets it go.

#include "framework/undo/QvUndoItem.h"

class CQvRecordList;

class CQvUndoReplaceRecordList : public CQvUndoItem {
    DECLARE_DYNAMIC(CQvUndoReplaceRecordList)
public:
    CQvUndoReplaceRecordList() = default;
    CQvUndoReplaceRecordList(CQvRecord* pRecord, CQvRecordList* pReplaced, CQvRecordList* pCurrent,
                             CQvRecordList** ppHolder, CQvRecord* pOther, CQvRecordList** ppOtherHolder)
    {
        Set(pRecord, pReplaced, pCurrent, ppHolder, pOther, ppOtherHolder);
    }
    ~CQvUndoReplaceRecordList() override;
    void Set(CQvRecord* pRecord, CQvRecordList* pReplaced, CQvRecordList* pCurrent, CQvRecordList** ppHolder,
             CQvRecord* pOther, CQvRecordList** ppOtherHolder);

    void Undo() override;
    void Release() override { m_pReplaced = nullptr; }
    CQvRecordList* GetKeptList() const { return m_pReplaced; }

private:
    CQvRecord* m_pRecord = nullptr;
    CQvRecordList* m_pReplaced = nullptr;
    CQvRecordList* m_pCurrent = nullptr;
    CQvRecordList** m_ppHolder = nullptr;
    CQvRecord* m_pOther = nullptr;
    CQvRecordList** m_ppOtherHolder = nullptr;
};
