#pragma once
// The grids of the member-check result views of a steel run: the grid
// columns of a column list (header, prompt, info column, the one wider
// column), and the common look: font size 8, every cell shown and never
// edited, the header row 12.5 high, the headers in y and z or in U and V,
// and a keyed column showing the text of its key.

#include "beamviews/lists/KBFormView.h"
#include "programs/kelvra/model/results/StalResultColumn.h"

#include <vector>

// Grid column k + 1 shows info column nFirstInfoColumn + k; grid column
// nWideColumn (0: none) is 7.45 wide.
std::vector<SKBGridColumn> StalGridColumns(std::span<const SStalResultColumn> columns, int nFirstInfoColumn,
                                           long nWideColumn);

void FormatStalResultGrid(CSpreadControl& rGrid, std::span<const SStalResultColumn> columns, BOOL bPrincipalAxes);
// The headers of grid columns 1 on.
void SetStalResultHeaders(CSpreadControl& rGrid, std::span<const SStalResultColumn> columns, BOOL bPrincipalAxes);
