#pragma once
// Update hints of record lists: a range of rows (removed rows), a selection
// range, and one inserted row.

#include "platform/core/Object.h"

class CQvRecordList;

class CQvRecordRange : public CObject {
    DECLARE_DYNAMIC(CQvRecordRange)
public:
    CQvRecordRange(CQvRecordList* pList = nullptr, int nFirst = 0, int nCount = 0)
        : m_pList(pList), m_nFirst(nFirst), m_nCount(nCount)
    {
    }

    CQvRecordList* m_pList;
    int m_nFirst;
    int m_nCount;
};
