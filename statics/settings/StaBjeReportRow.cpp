/*
 * Registers sixteen texts as string fields 0 to 15 and lets a cell be written by its column
 * number, which is also its field number.
 */
#include "statics/settings/StaBjeReportRow.h"

#include "framework/records/QvDataExchange.h"

IMPLEMENT_SERIAL(CStaBjeReportRow, CQvRecord, VERSIONABLE_SCHEMA | 510)

void CStaBjeReportRow::DoFieldExchange(CQvDataExchange* pDX)
{
    using R = CStaBjeReportRow;
    CString R::*const cells[kCellCount] = {
        &R::m_cell0, &R::m_cell1, &R::m_cell2, &R::m_cell3, &R::m_cell4, &R::m_cell5, &R::m_cell6, &R::m_cell7,
        &R::m_cell8, &R::m_cell9, &R::m_cell10, &R::m_cell11, &R::m_cell12, &R::m_cell13, &R::m_cell14, &R::m_cell15,
    };
    for (int n = 0; n < kCellCount; ++n)
        ExchangeString(pDX, cells[n], n, 0, 0, nullptr);
}

void CStaBjeReportRow::SetCell(int nColumn, const char* pszText)
{
    // Column 15 is the last one stored; -1 or 16 leaves the row as it was.
    if (nColumn >= 0 && nColumn < kCellCount)
        SetFieldString(pszText, nColumn);
}
