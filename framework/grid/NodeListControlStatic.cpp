/*
 * Shows records in static cells, takes the row count from the main source when rows come or go,
 * and passes a double-clicked record to the object tree in the list's own view kind.
 */
#include "framework/grid/NodeListControlStatic.h"

#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvDataSource.h"
#include "framework/records/QvRecord.h"

IMPLEMENT_DYNAMIC(CNodeListControlStatic, CListSpreadControl)

BEGIN_MESSAGE_MAP(CNodeListControlStatic, CListSpreadControl)
    ON_MESSAGE(QVM_ROWINSERTED, OnRowsChanged)
    ON_MESSAGE(QVM_ROWSREMOVED, OnRowsChanged)
END_MESSAGE_MAP()

void CNodeListControlStatic::InitGrid()
{
    CListSpreadControl::InitGrid();
    SetProperty76(3);
    SetGridFont(nullptr, 8.0f, 0, FALSE, FALSE, FALSE, FALSE);
    SetColumnCellType(GRIDCELL_STATIC, -1, TRUE);
    if (GetProperty68() > 0)
        SendRowEnter(1);
}

// Replaces the base handlers of both messages, since a derived message map is searched first.
LRESULT CNodeListControlStatic::OnRowsChanged(WPARAM, LPARAM)
{
    if (IsBound())
        SetProperty68(m_pInfo->GetMainSource()->GetCount());
    RefreshRowCount();
    return 1;
}

BOOL CNodeListControlStatic::OnGridDblClick(long nCol, long nRow)
{
    if (nRow <= 0 || !IsBound())
        return TRUE;
    // A click left of column 1 falls back to bind column 0; grid row 3 is record index 2.
    const CSpreadControlColData* pColumn = GetColumnData(nCol > 0 ? int(nCol) - 1 : 0);
    const int nBindColumn = nCol > 0 && pColumn ? pColumn->m_nBindColumn : 0;
    if (CQvRecord* pRecord = m_pInfo->GetRecordAt(nBindColumn, int(nRow) - 1))
        ShowRecord(pRecord, m_nViewKind);
    return TRUE;
}
