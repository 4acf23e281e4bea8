/*
 * Decides what a result view shows and puts it on the screen. ShownCombination and ShownExtremes
 * only build the description; ShowResultTitle and BindMemberRows act on the view and the info.
 */
#include "beamviews/results/ResultShown.h"

#include "framework/binding/QvSpreadInfo.h"
#include "platform/core/StringTable.h"
#include "platform/ui/View.h"
#include "platform/ui/Wnd.h"
#include "resources/beamresults_resourcesIds.h"
#include "statics/app/ViewProgram.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"

namespace {

CString ExtremesTitle(int nKind)
{
    return AfxLoadString(nKind == QV_EXTREME_ULTIMATE ? IDS_SUPPORT_EXTREMES_ULTIMATE : IDS_SUPPORT_EXTREMES_SERVICE);
}

// Without a run no limit state counts as present, which sends ShownExtremes to its fallback.
bool HasLimitState(CBeamRunLink* pRun, int nKind)
{
    if (!pRun)
        return false;
    return nKind == QV_EXTREME_ULTIMATE ? pRun->HasBruddKombinasjon() != 0 : pRun->HasBrukKombinasjon() != 0;
}

} // namespace

SResultShown ShownCombination(CKombQvRec* pCombination)
{
    return {pCombination, -1, pCombination ? pCombination->GetFieldString(CKombQvRec::fldName) : CString()};
}

SResultShown ShownExtremes(CBeamRunLink* pRun, std::initializer_list<int> order, int nFallback,
                           bool bTitledFallback)
{
    // The first match wins: with the order serviceability, ultimate and a run that has only
    // ultimate combinations, the result is the ultimate extremes with their title.
    for (const int nKind : order)
        if (HasLimitState(pRun, nKind))
            return {nullptr, nKind, ExtremesTitle(nKind)};
    // The fallback is not checked against the run, so its extremes may have no combinations behind
    // them.
    return {nullptr, nFallback, bTitledFallback ? ExtremesTitle(nFallback) : CString()};
}

void ShowResultTitle(CWnd* pView, const CString& title)
{
    if (!pView)
        return;
    // The steel beam program's own result templates have the field under
    // an id of their own; the templates of the member checks, which it
    // shares with the beam/column program, keep theirs.
    CWnd* pTitle = ProgramOfView(dynamic_cast<const CView*>(pView)).ShowsEnvelopes() ? pView->GetDlgItem(IDC_KB_ENVELOPE_TITLE) : nullptr;
    // Also reached when an envelope program's view uses a shared template, which lacks the first
    // field.
    if (!pTitle)
        pTitle = pView->GetDlgItem(IDC_KB_RESULT_TITLE);
    if (pTitle)
        pTitle->SetWindowText(title);
}

void BindMemberRows(CQvSpreadInfo& info, CQvDataSource* pRoot)
{
    info.SetRootSource(pRoot);
    CBeamRunLink* pRun = pRoot && pRoot->IsRecord() ? CBeamRunLink::Of(pRoot) : nullptr;
    // Without a run the root is still set, but the rows keep their former source.
    if (pRun)
        info.SetMainSource(pRun->List(QVL_MEMBERS));
}
