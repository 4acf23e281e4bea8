#pragma once
// CQvSpreadInfoCell: a column registration with a row, naming the one
// binding cell that a control source shows.

#include "framework/binding/QvSpreadInfoCol.h"

class CQvSpreadInfoCell : public CQvSpreadInfoCol {
    DECLARE_DYNAMIC(CQvSpreadInfoCell)
public:
    CQvSpreadInfoCell(CQvSpreadInfo* pInfo = nullptr, int nColumn = 0, int nRow = 0)
        : CQvSpreadInfoCol(pInfo, nColumn), m_nRow(nRow)
    {
    }

    int m_nRow;
};
