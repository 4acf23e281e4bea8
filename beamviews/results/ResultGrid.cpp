#include "beamviews/results/ResultGrid.h"

#include "framework/grid/SpreadControl.h"

#include <algorithm>

namespace {

// Room beside a header's text, in the grid's width units.
constexpr double kHeaderRoom = 1.0;

} // namespace

void PrepareResultGrid(CSpreadControl* pGrid, UINT nRowHeader)
{
    if (!pGrid)
        return;
    if (nRowHeader != 0)
        pGrid->SetCellTextResource(nRowHeader, 0, 0);
    // The tabled widths where the header fits them; the font may be wider
    // than the one they were made for.
    for (long nCol = 0; nCol <= pGrid->GetColCount(); ++nCol)
        pGrid->PutColWidth(nCol, std::max(pGrid->GetColWidth(nCol), pGrid->GetHeaderWidth(nCol) + kHeaderRoom));
}

void FitResultColumns(CSpreadControl* pGrid)
{
    if (pGrid)
        pGrid->FitColumnsToValues(kHeaderRoom);
}
