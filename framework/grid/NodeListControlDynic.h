#pragma once
// CNodeListControlDynic: a one-column editable list of names that grows by
// typing on its last line; a double click shows a row's record in the
// object tree (an empty last line first becomes a record).

#include "framework/grid/ListSpreadControl.h"

class CNodeListControlDynic : public CListSpreadControl {
    DECLARE_DYNAMIC(CNodeListControlDynic)
public:
    void InitGrid() override;

protected:
    BOOL OnGridDblClick(long nCol, long nRow) override;
    BOOL OnGridClick(long nCol, long nRow) override;
    BOOL OnGridLeaveCell(long nCol, long nRow, long nNewCol, long nNewRow, BOOL* pbCancel) override;
    BOOL OnGridKeyPress(short* pnChar) override;

private:
    int m_nActivations = 0; // cell activations without a key or a cell left between
};
