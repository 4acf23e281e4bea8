/*
 * Lets the user type factors in rows that have no record yet. HasCellRecord reports such rows as
 * usable, and PutCellValue obtains the record when a value arrives.
 */
#include "programs/kelvra/views/VuraDeelkCFaktSpreadControl.h"

#include "framework/binding/QvDataCell.h"
#include "framework/records/QvDataSource.h"
#include "programs/kelvra/model/VuraDeelkCFaktInfo.h"

IMPLEMENT_DYNAMIC(CVuraDeelkCFaktSpreadControl, CSpreadControl)

CVuraDeelkCFaktInfo* CVuraDeelkCFaktSpreadControl::GetFactorInfo() const
{
    return dynamic_cast<CVuraDeelkCFaktInfo*>(GetSpreadInfo());
}

// Grid rows count from 1, so 3 members accept rows 1 to 3. A combination must be set.
BOOL CVuraDeelkCFaktSpreadControl::HasCellRecord(long nCol, long nRow)
{
    if (CSpreadControl::HasCellRecord(nCol, nRow))
        return TRUE;
    const CVuraDeelkCFaktInfo* pInfo = GetFactorInfo();
    const CQvDataSource* pMembers = pInfo ? pInfo->GetMainSource() : nullptr;
    return pInfo && pInfo->GetCombination() && pMembers && nRow >= 1 && nRow <= pMembers->GetCount();
}

// GiveRowSource is reached only for a cell without a record, so ordinary edits go straight to the
// base. Afterwards the cell is fetched anew, since the one passed in still lacks the record.
BOOL CVuraDeelkCFaktSpreadControl::PutCellValue(CQvDataCell& cell, long nCol, long nRow, DWORD dwPutFlags,
                                                 CObject* pSender)
{
    CVuraDeelkCFaktInfo* pInfo = GetFactorInfo();
    const CSpreadControlColData* pColumn = GetColumnData(int(nCol) - 1);
    if (cell.GetRecord() || !pInfo || !pColumn || !pInfo->GiveRowSource(int(nRow) - 1))
        return CSpreadControl::PutCellValue(cell, nCol, nRow, dwPutFlags, pSender);
    CQvDataCell made = pInfo->GetDataCell(pColumn->m_nBindColumn, int(nRow) - 1);
    return CSpreadControl::PutCellValue(made, nCol, nRow, dwPutFlags, pSender);
}
