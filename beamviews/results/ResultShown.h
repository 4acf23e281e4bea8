#pragma once
// What a result view of the continuous beam shows: one combination, titled
// by its name, or the extremes of a limit state, titled "Ekstremverdier
// fra alle brudd-/brukskombinasjoner". Which extremes a view falls back to
// when the run lacks combinations of a limit state is the view's rule.

#include "framework/forms/QvFormView.h"
#include "beamviews/results/ResultGrid.h"
#include "framework/grid/SpreadControl.h"
#include "platform/core/String.h"

#include <initializer_list>

class CKombQvRec;
class CQvDataSource;
class CQvSpreadInfo;
class CBeamRunLink;
class CWnd;

struct SResultShown {
    CKombQvRec* pCombination = nullptr;
    int nKind = -1; // the limit state of the extremes; -1 with a combination
    CString title;
};

// The combination, titled by its name.
SResultShown ShownCombination(CKombQvRec* pCombination);
// The extremes of the first limit state of the order (0 ultimate, 1
// serviceability) that the run has a combination of, titled; without any,
// the extremes of the fallback, titled only when bTitledFallback.
SResultShown ShownExtremes(CBeamRunLink* pRun, std::initializer_list<int> order, int nFallback,
                           bool bTitledFallback);
// The title in the view's read-only title field.
void ShowResultTitle(CWnd* pView, const CString& title);

// The info binds what is shown (its SetCombination), the view shows the
// title and the grid reads its rows anew.
template <class TInfo>
void ShowResult(CQvFormView* pView, TInfo& info, CSpreadControl* pGrid, const SResultShown& shown)
{
    info.SetCombination(GetViewRootRecord(pView), shown.pCombination, shown.nKind);
    ShowResultTitle(pView, shown.title);
    if (pGrid) {
        pGrid->RefreshRowCount();
        pGrid->RefreshAll();
        FitResultColumns(pGrid);
    }
}

// The info's rows are the run's members (spans); its root the run.
void BindMemberRows(CQvSpreadInfo& info, CQvDataSource* pRoot);
