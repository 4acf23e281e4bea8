#pragma once
// CQvRecordRow: the hint of one inserted record: the record, its list
// position, its index and how it was inserted.

#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"

class CQvRecord;

class CQvRecordRow : public CObject {
    DECLARE_DYNAMIC(CQvRecordRow)
public:
    enum : int { atHead = 0, atTail = 1, beforePos = 2, afterPos = 3 };

    CQvRecordRow(CQvRecord* pRecord = nullptr, POSITION position = nullptr, int nIndex = -1, int nHow = atTail)
        : m_pRecord(pRecord), m_position(position), m_nIndex(nIndex), m_nHow(nHow)
    {
    }

    CQvRecord* m_pRecord;
    POSITION m_position;
    int m_nIndex;
    int m_nHow;
};
