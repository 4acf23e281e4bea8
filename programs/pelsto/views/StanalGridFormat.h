#pragma once
// CStanalGridFormat: the common look of the cross-section program's
// tables, kept while the scope lives: the grid font, every column of one
// width and cell type, the row-header column and the header row. The
// grid's current cell comes back when the scope ends, so that a table can
// set its headers and its own columns in between.

#include "platform/core/WinTypes.h"

class CSpreadControl;

class CStanalGridFormat {
public:
    CStanalGridFormat(CSpreadControl& rGrid, double dColumnWidth, long nCellType, long nColumns);
    ~CStanalGridFormat();
    CStanalGridFormat(const CStanalGridFormat&) = delete;
    // The header's text in row 0 of the column; a header is read whole, so
    // its column is made at least as wide.
    static void SetHeader(CSpreadControl& rGrid, long nGridCol, UINT nHeader);
    CStanalGridFormat& operator=(const CStanalGridFormat&) = delete;

private:
    CSpreadControl& m_rGrid;
    long m_nCol;
    long m_nRow;
};
