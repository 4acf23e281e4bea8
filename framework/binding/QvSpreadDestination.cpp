/*
 * Writes its row into the caller's cell itself; -1 makes GetRecordIndex look the row up again.
 */
#include "framework/binding/QvSpreadDestination.h"

#include "framework/binding/QvDataCell.h"

IMPLEMENT_DYNAMIC(CQvSpreadDestination, CQvWndDestination)

LRESULT CQvSpreadDestination::OnCellChanged(CQvDataCell* pCell)
{
    pCell->SetRow(m_nRow);
    return CQvWndDestination::OnCellChanged(pCell);
}
