#pragma once
// CQvSpreadDestination: the window destination of one grid column. Its id
// is the grid column (0-based); a changed cell takes the destination's row
// before it goes to the grid's window (QVM_CELLCHANGED).

#include "framework/binding/QvWndDestination.h"

class CQvSpreadDestination : public CQvWndDestination {
    DECLARE_DYNAMIC(CQvSpreadDestination)
public:
    CQvSpreadDestination(CWnd* pGrid, int nColumn, int nRow = -1) : CQvWndDestination(pGrid, nColumn), m_nRow(nRow) {}

    int GetRow() const { return m_nRow; }
    LRESULT OnCellChanged(CQvDataCell* pCell) override;

private:
    int m_nRow; // -1: the grid finds the row
};
