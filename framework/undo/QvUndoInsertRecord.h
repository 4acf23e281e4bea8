#pragma once
// CQvUndoInsertRecord: a record was inserted into a list; undo removes it
// again, and the removal keeps the record for the redo.

#include "framework/undo/QvUndoItem.h"

class CQvRecordList;

class CQvUndoInsertRecord : public CQvUndoItem {
    DECLARE_DYNAMIC(CQvUndoInsertRecord)
public:
    CQvUndoInsertRecord(CQvRecordList* pList = nullptr, int nIndex = -1) : m_pList(pList), m_nIndex(nIndex) {}
    void Set(CQvRecordList* pList, int nIndex)
    {
        m_pList = pList;
        m_nIndex = nIndex;
    }

    void Undo() override;
    void Verify() const override;
    int GetIndex() const { return m_nIndex; }

private:
    CQvRecordList* m_pList; // not owned
    int m_nIndex;
};
