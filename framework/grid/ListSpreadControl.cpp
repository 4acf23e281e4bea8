/*
 * Turns row moves and freshly shown cells of the grid into messages to the owner window, passing
 * the grid itself as lParam. Without an owner the report is dropped.
 */
#include "framework/grid/ListSpreadControl.h"

#include "framework/binding/QvMessages.h"
#include "framework/frame/3WaySplitterFrame.h"
#include "framework/records/QvRecord.h"

IMPLEMENT_DYNAMIC(CListSpreadControl, CSpreadControl)

void CListSpreadControl::InitGrid()
{
    CSpreadControl::InitGrid();
    // The base sets these two properties to 14 and 1, so it has to run first or the zeros would be
    // lost.
    SetProperty116(0);
    SetProperty6(0);
}

void CListSpreadControl::SendRowEnter(long nRow)
{
    if (CWnd* pOwner = GetOwnerWnd())
        pOwner->SendMessage(QVM_ROWENTER, WPARAM(nRow), reinterpret_cast<LPARAM>(this));
}

void CListSpreadControl::SendRowLeave(long nRow)
{
    if (CWnd* pOwner = GetOwnerWnd())
        pOwner->SendMessage(QVM_ROWLEAVE, WPARAM(nRow), reinterpret_cast<LPARAM>(this));
}

void CListSpreadControl::OnCellShown(long, long, CQvDataCell& cell)
{
    if (CWnd* pOwner = GetOwnerWnd())
        pOwner->SendMessage(QVM_CELLSHOWN, reinterpret_cast<WPARAM>(&cell), reinterpret_cast<LPARAM>(this));
}

BOOL CListSpreadControl::OnGridEnterRow(long nRow, long nOldRow)
{
    // Row -1 is not reported, but the base still handles the entry.
    if (nRow != -1)
        SendRowEnter(nRow);
    return CSpreadControl::OnGridEnterRow(nRow, nOldRow);
}

BOOL CListSpreadControl::OnGridLeaveRow(long nRow, BOOL, BOOL, BOOL, long, BOOL, BOOL*)
{
    if (nRow != -1)
        SendRowLeave(nRow);
    return TRUE;
}

void CListSpreadControl::ShowRecord(CQvRecord* pRecord, int nViewKind)
{
    // In another kind of frame the cast gives null and nothing is selected.
    if (auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame()))
        pFrame->SelectSource(pRecord, nViewKind);
}
