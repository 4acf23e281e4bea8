#pragma once
// CQvUndoReplaceRecord: a record was replaced by one of another kind; the
// item keeps the replaced record until its undo puts it back.

#include "framework/undo/QvUndoItem.h"

class CQvRecordList;

class CQvUndoReplaceRecord : public CQvUndoItem {
    DECLARE_DYNAMIC(CQvUndoReplaceRecord)
public:
    CQvUndoReplaceRecord() = default;
    CQvUndoReplaceRecord(CQvRecordList* pList, CQvRecord* pReplaced, CQvRecord* pCurrent, int nKindValue,
                         int nOldKindValue, int nFieldId)
    {
        Set(pList, pReplaced, pCurrent, nKindValue, nOldKindValue, nFieldId);
    }
    // Deletes a record it still keeps.
    ~CQvUndoReplaceRecord() override;
    void Set(CQvRecordList* pList, CQvRecord* pReplaced, CQvRecord* pCurrent, int nKindValue, int nOldKindValue,
             int nFieldId);

    void Undo() override;
    void Verify() const override;
    void Release() override { m_pReplaced = nullptr; }
    CQvRecord* GetKeptRecord() const override { return m_pReplaced; }
    int GetFieldId() const override { return m_nFieldId; }

private:
    CQvRecordList* m_pList = nullptr;  // not owned
    CQvRecord* m_pReplaced = nullptr;  // owned while kept
    CQvRecord* m_pCurrent = nullptr;   // not owned
    int m_nKindValue = -1;
    int m_nOldKindValue = -1;
    int m_nFieldId = -1;
};
