#pragma once
// The change view of kind 0 that the member and node lists of a steel run
// offer: the node table of the steel program over the beam's graphic, with
// the main geometry's clipboard format.

#include "platform/core/WinTypes.h"

class CQvChangeView;
class CQvDataSource;

// The view of a steel run's list; none outside a steel run (the caller
// then asks its base).
CQvChangeView* SteelNodeTableView(CQvDataSource* pList, BOOL bQueryOnly, DWORD dwAlfaFlags);
