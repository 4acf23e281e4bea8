#pragma once
// CQvDisconnectSourceData: the lparam of QVM_SOURCEDISCONNECTED, alive only
// while the message is handled.

#include "platform/core/Object.h"

class CQvDataSource;
class CQvSpreadInfo;

class CQvDisconnectSourceData : public CObject {
public:
    CQvDisconnectSourceData(CQvSpreadInfo* pInfo, CQvDataSource* pSource) : m_pInfo(pInfo), m_pSource(pSource) {}

    CQvSpreadInfo* m_pInfo;
    CQvDataSource* m_pSource;
};
