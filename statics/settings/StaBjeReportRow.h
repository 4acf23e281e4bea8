#pragma once
// CStaBjeReportRow: one row of a table of the statics printout, its cells
// already formatted as texts (string fields 0 to 15). The printout lays
// its tables out from rows of values that several result records give.

#include "framework/records/QvRecord.h"

class CStaBjeReportRow : public CQvRecord {
    DECLARE_SERIAL(CStaBjeReportRow)
public:
    static constexpr int kCellCount = 16;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    // Cells beyond the row's count are ignored.
    void SetCell(int nColumn, const char* pszText);

private:
    CString m_cell0, m_cell1, m_cell2, m_cell3, m_cell4, m_cell5, m_cell6, m_cell7;
    CString m_cell8, m_cell9, m_cell10, m_cell11, m_cell12, m_cell13, m_cell14, m_cell15;
};
