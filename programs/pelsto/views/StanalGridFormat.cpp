/*
 * Formats a grid by moving its current cell about in the constructor and putting it back in the
 * destructor.
 */
#include "programs/pelsto/views/StanalGridFormat.h"

#include "framework/grid/SpreadControl.h"

namespace {

constexpr double kHeaderHeight = 12.5;
constexpr float kFontSize = 8.0f;
// Characters of room beside a header.
constexpr double kHeaderMargin = 3.0;

} // namespace

CStanalGridFormat::CStanalGridFormat(CSpreadControl& rGrid, double dColumnWidth, long nCellType, long nColumns)
    : m_rGrid(rGrid)
{
    rGrid.SetGridFont(nullptr, kFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    // Saved before the first SetRow or SetCol below, which would overwrite the position to
    // restore.
    m_nCol = rGrid.GetCol();
    m_nRow = rGrid.GetRow();
    rGrid.SetRow(-1);
    rGrid.SetColWidth(-1, dColumnWidth);
    rGrid.SetCol(-1);
    rGrid.SetProperty168(1);
    // Starts at the row-header column and includes the last: nColumns = 12 formats the 13 columns
    // 0 to 12.
    for (long nGridCol = 0; nGridCol <= nColumns; ++nGridCol)
        rGrid.SetColumnCellType(nCellType, nGridCol, TRUE);
    rGrid.SetCol(0);
    rGrid.SetProperty25(FALSE);
    rGrid.SetRowHeight(0, kHeaderHeight);
    rGrid.SetRow(0);
    rGrid.SetCol(-1);
    rGrid.SetProperty280(2);
}

CStanalGridFormat::~CStanalGridFormat()
{
    m_rGrid.SetCol(m_nCol);
    m_rGrid.SetRow(m_nRow);
}

void CStanalGridFormat::SetHeader(CSpreadControl& rGrid, long nGridCol, UINT nHeader)
{
    rGrid.SetCellTextResource(nHeader, nGridCol, 0);
    const double dHeaderWidth = rGrid.GetHeaderWidth(nGridCol) + kHeaderMargin;
    // Only widens: at width 8.17 a header of 7 needs 10 and widens the column, one of 5 needs 8
    // and leaves it.
    if (rGrid.GetColWidth(nGridCol) < dHeaderWidth)
        rGrid.SetColWidth(nGridCol, dHeaderWidth);
}
