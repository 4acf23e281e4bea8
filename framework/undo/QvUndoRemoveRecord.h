#pragma once
// CQvUndoRemoveRecord: a record was removed from a list; the item keeps the
// record until its undo puts it back at its index.

#include "framework/undo/QvUndoItem.h"

class CQvRecordList;

class CQvUndoRemoveRecord : public CQvUndoItem {
    DECLARE_DYNAMIC(CQvUndoRemoveRecord)
public:
    CQvUndoRemoveRecord(CQvRecordList* pList = nullptr, CQvRecord* pRecord = nullptr, int nIndex = -1)
        : m_pList(pList), m_pRecord(pRecord), m_nIndex(nIndex)
    {
    }
    // Deletes a record it still keeps.
    ~CQvUndoRemoveRecord() override;
    void Set(CQvRecordList* pList, CQvRecord* pRecord, int nIndex)
    {
        m_pList = pList;
        m_pRecord = pRecord;
        m_nIndex = nIndex;
    }

    void Undo() override;
    void Verify() const override;
    void Release() override { m_pRecord = nullptr; }
    CQvRecord* GetKeptRecord() const override { return m_pRecord; }

private:
    CQvRecordList* m_pList; // not owned
    CQvRecord* m_pRecord;   // owned while kept
    int m_nIndex;
};
