#pragma once
// The grid of a result view: the row-header column headed by its text,
// and every column at least as wide as its header.

#include "platform/core/WinTypes.h"

class CSpreadControl;

// nRowHeader: the string of the row-header column's header; 0 for none.
void PrepareResultGrid(CSpreadControl* pGrid, UINT nRowHeader);
// Every column widened to its widest value where the tabled width is too
// narrow for it.
void FitResultColumns(CSpreadControl* pGrid);
