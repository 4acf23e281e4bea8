#pragma once
// CStavKBSpreadControl: the span grid of the main geometry (grid columns 1
// "L(mm)", 2 "S(mm)", 3 "id", 4 "Ttype"). A span's cross-section is chosen
// by its name; the row the user enters goes to the frame's other panes,
// where the beam graphic selects the span; a scroll of the grid scrolls the
// support grid beside it to the same top row.

#include "framework/grid/NodeListControlDynic.h"

class CStavKBInfo;

class CStavKBSpreadControl : public CNodeListControlDynic {
    DECLARE_DYNAMIC(CStavKBSpreadControl)
public:
    // The grid column of the cross-section name.
    static constexpr long kNameColumn = 3;

    // The list grid's set-up; the first row is entered when there is one.
    void InitGrid() override;

protected:
    // The name column assigns the geometry of that name.
    BOOL PutCellValue(CQvDataCell& cell, long nCol, long nRow, DWORD dwPutFlags, CObject* pSender) override;
    BOOL FormatCellValue(CString& rText, int nCol, int nRow, CQvDataCell& cell) override;
    // A span of the row (not the record of the column) to the other panes.
    // A click tells the view that the user works in this grid.
    BOOL OnGridClick(long nCol, long nRow) override;
    void OnCellActivated(long nCol, long nRow) override;
    // A name stored by leaving the cell repaints the beam graphic.
    BOOL OnGridLeaveCell(long nCol, long nRow, long nNewCol, long nNewRow, BOOL* pbCancel) override;
    BOOL OnGridTopLeftChange(long nOldCol, long nOldRow, long nNewCol, long nNewRow) override;
    // A first letter typed in the name column that begins no cross-section's
    // name tells the user where cross-sections are made.
    BOOL OnGridKeyPress(short* pnChar) override;

private:
    CStavKBInfo* GetSpanInfo() const;

    BOOL m_bKeyTyped = FALSE; // a key typed since the cell was entered
};
