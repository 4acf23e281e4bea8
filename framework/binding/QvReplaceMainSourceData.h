#pragma once
// CQvReplaceMainSourceData: the lparam of QVM_MAINSOURCEREPLACED, alive only
// while the message is handled.

#include "platform/core/Object.h"

class CQvRecord;
class CQvSpreadInfo;

class CQvReplaceMainSourceData : public CObject {
public:
    CQvReplaceMainSourceData(CQvSpreadInfo* pInfo, CQvRecord* pNewSource, int nKindValue)
        : m_pInfo(pInfo), m_pNewSource(pNewSource), m_nKindValue(nKindValue)
    {
    }

    CQvSpreadInfo* m_pInfo;
    CQvRecord* m_pNewSource;
    int m_nKindValue;
};
