#pragma once
// CQvSelectRange: a selection range of a list with its options (bits 1, 2
// and 4), passed on from NotifySelection.

#include "framework/records/QvRecordRange.h"
#include "platform/core/WinTypes.h"

class CQvSelectRange : public CQvRecordRange {
    DECLARE_DYNAMIC(CQvSelectRange)
public:
    CQvSelectRange(CQvRecordList* pList = nullptr, int nFirst = 0, int nCount = 0, WORD wOptions = 0)
        : CQvRecordRange(pList, nFirst, nCount), m_wOptions(wOptions)
    {
    }

    WORD m_wOptions;
};
