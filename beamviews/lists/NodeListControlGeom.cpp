/*
 * Lays out a read-only grid of names and types on top of the base grid's own setup, which runs
 * first so that the settings here prevail.
 */
#include "beamviews/lists/NodeListControlGeom.h"

#include "platform/grid/GridDefs.h"

IMPLEMENT_DYNAMIC(CNodeListControlGeom, CNodeListControlStatic)

namespace {
constexpr float kFontSize = 8.0f;
constexpr long kAllColumns = -1;
} // namespace

void CNodeListControlGeom::InitGrid()
{
    CNodeListControlStatic::InitGrid();
    SetGridFont(nullptr, kFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    SetProperty45(FALSE);
    SetProperty58(FALSE);
    SetProperty57(TRUE);
    SetColWidth(colName, kNameWidth);
    SetColWidth(colType, kTypeWidth);
    SetColumnCellType(GRIDCELL_STATIC, kAllColumns, TRUE);
    SetColumnCellType(GRIDCELL_STATIC, colType, FALSE);
    // The combo setting acts on the current column, so column -1 is selected for it and the former
    // column restored.
    const long nCol = GetCol();
    SetCol(kAllColumns);
    SetComboEditable(FALSE);
    SetCol(nCol);
}
