#pragma once
// CListSpreadControl: a spread control whose rows are the records of a
// list; it tells its owner which row the user left and entered
// (QVM_ROWLEAVE, QVM_ROWENTER) and which cell it showed anew
// (QVM_CELLSHOWN).

#include "framework/grid/SpreadControl.h"

class CListSpreadControl : public CSpreadControl {
    DECLARE_DYNAMIC(CListSpreadControl)
public:
    void InitGrid() override;
    void SendRowEnter(long nRow);
    void SendRowLeave(long nRow);

protected:
    // Selects the record in the object tree of the frame that holds the
    // grid, in the view kind.
    virtual void ShowRecord(CQvRecord* pRecord, int nViewKind);
    void OnCellShown(long nCol, long nRow, CQvDataCell& cell) override;
    // A row change comes as leaving the cell, leaving the row, the move
    // and entering the row; the rows are reported from the last two, so
    // that a move that is cancelled reports nothing and each move once.
    BOOL OnGridEnterRow(long nRow, long nOldRow) override;
    BOOL OnGridLeaveRow(long nRow, BOOL bWasLast, BOOL bChanged, BOOL bAllFilled, long nNewRow, BOOL bNewIsLast,
                        BOOL* pbCancel) override;
};
