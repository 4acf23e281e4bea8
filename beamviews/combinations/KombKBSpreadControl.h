#pragma once
// CKombKBSpreadControl: the grid of the entries of one load combination.
// Column 1 names the entry's load case: a typed or chosen name is looked
// up among the run's load cases by its exact text (a name that matches
// none is refused and the stored one shown again), and the cell shows the
// name of the load case the entry refers to. The other columns behave as
// in every grid.

#include "framework/grid/SpreadControl.h"

class CQvRecord;

class CKombKBSpreadControl : public CSpreadControl {
    DECLARE_DYNAMIC(CKombKBSpreadControl)
public:
    enum : long { colLoadCase = 1 };

    // Column 1 of an existing entry has a record, whether or not it refers
    // to a load case yet.
    BOOL HasCellRecord(long nCol, long nRow) override;

protected:
    BOOL PutCellValue(CQvDataCell& cell, long nCol, long nRow, DWORD dwPutFlags, CObject* pSender) override;
    BOOL FormatCellValue(CString& rText, int nCol, int nRow, CQvDataCell& cell) override;

private:
    // The entry of a data row (0-based); none past the entries.
    CQvRecord* EntryAt(int nRow) const;
    // The run's load case of exactly that name; none without one.
    CQvRecord* LoadCaseNamed(const CString& name) const;
    // Shows the name of the entry's load case again.
    void ShowStored(CQvDataCell& cell, long nCol, long nRow);
};
