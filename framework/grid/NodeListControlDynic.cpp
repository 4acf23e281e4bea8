/*
 * Sets up a one-column edit list and reacts to clicks in it. A double click leads from the grid
 * row to its record and on to the object tree, while single clicks are counted until a second one
 * marks the grid as changed.
 */
#include "framework/grid/NodeListControlDynic.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvRecord.h"

IMPLEMENT_DYNAMIC(CNodeListControlDynic, CListSpreadControl)

void CNodeListControlDynic::InitGrid()
{
    CListSpreadControl::InitGrid();
    SetGridFont(nullptr, 8.0f, 0, FALSE, FALSE, FALSE, FALSE);
    SetProperty45(0);
    SetProperty58(0);
    SetProperty57(1);
    SetColCount(1);
    SetColWidth(1, 30);
    SetColumnCellType(GRIDCELL_EDIT, -1, TRUE);
    if (GetProperty68() > 0)
        SendRowEnter(1);
}

BOOL CNodeListControlDynic::OnGridDblClick(long nCol, long nRow)
{
    if (!IsBound())
        return TRUE;
    // The insertion comes before the range check, so that the check reads the row count after it.
    if (IsNewLine(nRow))
        OnInsertRow();
    if (nRow <= 0 || nRow >= GetDataRowCount())
        return TRUE;
    // Column 1 has no look-up and uses bind column 0.
    const CSpreadControlColData* pColumn = nCol >= 2 ? GetColumnData(int(nCol) - 1) : nullptr;
    const int nBindColumn = pColumn ? pColumn->m_nBindColumn : 0;
    if (CQvRecord* pRecord = m_pInfo->GetRecordAt(nBindColumn, int(nRow) - 1))
        ShowRecord(pRecord, 0);
    return TRUE;
}

BOOL CNodeListControlDynic::OnGridClick(long, long)
{
    if (++m_nActivations >= 2) {
        SetChanged(TRUE);
        m_nActivations = 0;
    }
    return TRUE;
}

BOOL CNodeListControlDynic::OnGridLeaveCell(long nCol, long nRow, long nNewCol, long nNewRow, BOOL* pbCancel)
{
    // Clicks in different cells must not add up to a pair.
    m_nActivations = 0;
    return CListSpreadControl::OnGridLeaveCell(nCol, nRow, nNewCol, nNewRow, pbCancel);
}

BOOL CNodeListControlDynic::OnGridKeyPress(short* pnChar)
{
    if (m_nActivations < 2)
        m_nActivations = 0;
    return CListSpreadControl::OnGridKeyPress(pnChar);
}
