/*
 * Presents the single loads of one load case as grid rows and decides which cells may be edited.
 * SetRecordByIndex finds the load case and SetLoadCase binds its list, mapping the columns the
 * first time. IsCellLocked then judges a cell by its row's load type, and InsertRow decides
 * whether typing in the grid may start a load. The span column, the locks and the row refresh
 * depend on the root source or the owning grid.
 */
#include "beamviews/loads/EnkLastKBInfo.h"

#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/EnkLastQvRec.h"

namespace {

using L = CEnkLastQvRec;

// The span column holds a member chosen from the member list by its place.
constexpr int kChosenFromList = -2;

} // namespace

void CEnkLastKBInfo::SetLoadCase(CQvDataSource* pSource, CQvRecord* pLoadCase)
{
    // The root has to be there before the columns are mapped: GetMembers and the direction test
    // both read it.
    if (!GetRootSource())
        SetRootSource(pSource);
    CQvRecordList* pLoads = pLoadCase ? pLoadCase->GetChildListById(QVL_SINGLELOADS) : nullptr;
    if (!pLoads)
        return;
    SetMainSource(pLoads);
    // Later load cases just exchange the rows; the column mapping stays.
    if (GetColumnCount() != 0)
        return;
    SetColumn(colKind, L::fldKind);
    SetColumn(colSpan, L::fldMember, kChosenFromList, GetMembers());
    // The steel beam program's loads have no direction of their own.
    if (ProgramOfRun(*GetRootSource()).HasLoadDirections())
        SetColumn(colDirection, L::fldDirection);
    SetColumn(colPosition, L::fldPosition);
    SetColumn(colExtent, L::fldExtent);
    SetColumn(colValue, L::fldValue);
    SetColumn(colValue2, L::fldValue2);
}

void CEnkLastKBInfo::SetRecordByIndex(CQvDataSource* pRoot, int nIndex)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(pRoot);
    CQvRecordList* pCases = pRun ? pRun->List(QVL_LOADCASES) : nullptr;
    if (pCases && nIndex >= 0 && nIndex < pCases->GetCount())
        SetLoadCase(pRoot, pCases->GetAt(nIndex));
}

CQvRecord* CEnkLastKBInfo::GetLoadCase() const
{
    // The main source is the list of loads, so the load case is that list's owner.
    auto* pLoads = dynamic_cast<CQvRecordList*>(GetMainSource());
    CQvDataSource* pOwner = pLoads ? pLoads->GetOwner() : nullptr;
    return pOwner && pOwner->IsRecord() ? static_cast<CQvRecord*>(pOwner) : nullptr;
}

CQvRecordList* CEnkLastKBInfo::GetMembers() const
{
    CQvDataSource* pRoot = GetRootSource();
    CBeamRunLink* pRun = pRoot ? CBeamRunLink::Of(pRoot) : nullptr;
    return pRun ? pRun->List(QVL_MEMBERS) : nullptr;
}

int CEnkLastKBInfo::KindAt(int nRow) const
{
    CQvDataSource* pLoads = GetMainSource();
    CQvRecord* pLoad = pLoads && nRow >= 0 && nRow < pLoads->GetCount() ? pLoads->GetAt(nRow) : nullptr;
    // -1 stands for a row without a load.
    return pLoad ? pLoad->GetFieldInt(L::fldKind) : -1;
}

BOOL CEnkLastKBInfo::IsCellLocked(int nColumn, int nRow)
{
    // Open in the new row too, because a load begins with its span.
    if (nColumn == colSpan)
        return FALSE;
    CQvDataSource* pLoads = GetMainSource();
    // A row at or past the count is the new row, which has no load type to judge by.
    if (!pLoads || nRow >= pLoads->GetCount())
        return TRUE;
    const int nKind = KindAt(nRow);
    switch (nColumn) {
    case colDirection:
        // A normal force acts along the member; the vertical plane has no
        // direction to choose.
        return nKind == L::kindNormalForce || !ProgramOfRun(*pLoads).HasLoadDirections();
    case colPosition:
        // A uniform load covers the span.
        return nKind == L::kindUniform;
    case colExtent:
    case colValue2:
        return nKind != L::kindTrapezoid;
    case colKind:
    case colValue: {
        auto* pGrid = dynamic_cast<CSpreadControl*>(GetOwner());
        // Grid rows count from 1 here, so load row 0 is read from grid row 1. Without a live grid
        // as owner the cell stays open.
        return pGrid && pGrid->GetSafeHwnd() && pGrid->GetCellText(kSpanGridColumn, long(nRow) + 1).IsEmpty();
    }
    default:
        return FALSE;
    }
}

void CEnkLastKBInfo::OnColumnsChanged(CQvRecordList* pList, BOOL)
{
    auto* pGrid = dynamic_cast<CSpreadControl*>(GetOwner());
    // Changes in other lists, the loads included, cause no refresh here.
    if (pList && pList == GetMembers() && pGrid && pGrid->GetSafeHwnd())
        pGrid->RefreshRowCount();
}

BOOL CEnkLastKBInfo::InsertRow(int nColumn, int nRow, DWORD dwPutFlags, CObject* pSender)
{
    // Column -1 means a whole row. An intensity typed into the grid's new row is refused, while
    // the same call from a sender that is not a grid goes on to the base.
    if (nColumn != -1 && nColumn != colSpan && dynamic_cast<CSpreadControl*>(pSender))
        return FALSE;
    return CQvSpreadInfo::InsertRow(nColumn, nRow, dwPutFlags, pSender);
}
