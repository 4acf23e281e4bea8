#pragma once
// CStavAvsSpreadControl: the segment grid of a span (grid columns 1 "x1
// (mm)", 2 "x2 (mm)", 3 "id G", 4 "Ledd", 5 "HLedd"). The geometry is
// chosen by its name; a moved start or end joins a segment that became
// too short into its neighbour, in the same undo step as the edit.

#include "framework/grid/SpreadControl.h"

class CStavAvsVariabInfo;

class CStavAvsSpreadControl : public CSpreadControl {
    DECLARE_DYNAMIC(CStavAvsSpreadControl)
public:
    enum : long { colStart = 1, colEnd = 2, colGeometry = 3, colHinge = 4, colHingeH = 5, kColumnCount = 5 };

    // The font, the header row and the cell kinds: the three choice
    // columns take no typed text.
    void InitGrid() override;

protected:
    BOOL PutCellValue(CQvDataCell& cell, long nCol, long nRow, DWORD dwPutFlags, CObject* pSender) override;
    BOOL FormatCellValue(CString& rText, int nCol, int nRow, CQvDataCell& cell) override;

private:
    CStavAvsVariabInfo* GetSegmentInfo() const;
};
