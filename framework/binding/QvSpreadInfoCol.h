#pragma once
// CQvSpreadInfoCol: one registration of a grid column with a data source,
// the binding and its column number.

#include "platform/core/Object.h"

class CQvSpreadInfo;

class CQvSpreadInfoCol : public CObject {
    DECLARE_DYNAMIC(CQvSpreadInfoCol)
public:
    CQvSpreadInfoCol(CQvSpreadInfo* pInfo = nullptr, int nColumn = 0) : m_pInfo(pInfo), m_nColumn(nColumn) {}

    CQvSpreadInfo* m_pInfo; // not owned
    int m_nColumn;
};
