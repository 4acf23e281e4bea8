#pragma once
// CVuraDeelkCFaktSpreadControl: the grid of the moment factors of one steel
// combination, one row per span. A span whose member has no capacity
// record of the combination (a file or a paste may leave one without)
// still takes the factors typed for it: the member makes its own record of
// the combination when the first value is stored.

#include "framework/grid/SpreadControl.h"

class CVuraDeelkCFaktInfo;

class CVuraDeelkCFaktSpreadControl : public CSpreadControl {
    DECLARE_DYNAMIC(CVuraDeelkCFaktSpreadControl)
public:
    // Every span's row takes values.
    BOOL HasCellRecord(long nCol, long nRow) override;

protected:
    BOOL PutCellValue(CQvDataCell& cell, long nCol, long nRow, DWORD dwPutFlags, CObject* pSender) override;

private:
    CVuraDeelkCFaktInfo* GetFactorInfo() const;
};
