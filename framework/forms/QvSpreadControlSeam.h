#pragma once
// Where the form binding meets the spreadsheet grid: the grid control of a
// form's template (control kind 19) gets its spread control here.

#include "platform/core/WinTypes.h"

class CWnd;

// The grid wrapper of the form's child nID (initialised with the form's
// grid option), owned by the caller; null when none is made.
CWnd* QvCreateSpreadControl(CWnd* pForm, UINT nID, BOOL bGridOption);
// A form view's only control is this grid: it fills the view.
void QvFitSpreadControl(CWnd* pGrid);
// The grid's active row, from 0; -1 without a spread control.
int QvGetSpreadActiveRow(CWnd* pGrid);
