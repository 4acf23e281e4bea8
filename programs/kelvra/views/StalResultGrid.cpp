/*
 * Turns a list of result columns into grid columns and gives the finished grid its look.
 * StalGridColumns serves the form, before a grid exists; FormatStalResultGrid then works on the
 * live grid and ends with the headers. Both number the columns in list order from 1, so they must
 * be given the same list.
 */
#include "programs/kelvra/views/StalResultGrid.h"

#include "framework/grid/SpreadControl.h"
#include "platform/grid/GridDefs.h"

namespace {

constexpr double kWideWidth = 7.45;
constexpr double kResultHeaderHeight = 12.5;
constexpr float kResultFontSize = 8.0f;

} // namespace

std::vector<SKBGridColumn> StalGridColumns(std::span<const SStalResultColumn> columns, int nFirstInfoColumn,
                                           long nWideColumn)
{
    std::vector<SKBGridColumn> grid;
    for (const SStalResultColumn& column : columns) {
        // The size before the push is the column's offset: for the third column it is 2, giving
        // grid column 3 and info column nFirstInfoColumn + 2.
        const long nGridCol = long(grid.size()) + 1;
        grid.push_back({column.nHeader, column.nPrompt, nFirstInfoColumn + int(grid.size()),
                        nGridCol == nWideColumn ? kWideWidth : 0.0, column.nKeys > 0});
    }
    return grid;
}

void FormatStalResultGrid(CSpreadControl& rGrid, std::span<const SStalResultColumn> columns, BOOL bPrincipalAxes)
{
    // The current cell is noted here and put back at the end, so formatting does not move it.
    const long nCol = rGrid.GetCol();
    const long nRow = rGrid.GetRow();
    rGrid.SetGridFont(nullptr, kResultFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    for (long nGridCol = 0; nGridCol <= long(columns.size()); ++nGridCol)
        rGrid.SetColumnCellType(GRIDCELL_STATIC, nGridCol, TRUE);
    rGrid.SetRowHeight(0, kResultHeaderHeight);
    long nGridCol = 1;
    for (const SStalResultColumn& column : columns) {
        if (column.nKeys > 0) {
            rGrid.SetColumnFreeInput(nGridCol, TRUE);
            // Clearing first keeps a second formatting from doubling the items. Key n takes text
            // nKeyBase + n, so the texts need consecutive ids: three keys use nKeyBase to nKeyBase
            // + 2.
            rGrid.ClearColumnItems(nGridCol);
            for (int nKey = 0; nKey < column.nKeys; ++nKey)
                rGrid.AddColumnItemResource(nGridCol, nKey, column.nKeyBase + UINT(nKey));
            rGrid.SetComboColumn(nGridCol, TRUE);
        }
        ++nGridCol;
    }
    SetStalResultHeaders(rGrid, columns, bPrincipalAxes);
    rGrid.SetCol(nCol);
    rGrid.SetRow(nRow);
}

void SetStalResultHeaders(CSpreadControl& rGrid, std::span<const SStalResultColumn> columns, BOOL bPrincipalAxes)
{
    long nGridCol = 1;
    for (const SStalResultColumn& column : columns)
        rGrid.SetCellTextResource(HeaderOf(column, bPrincipalAxes), nGridCol++, 0);
}
