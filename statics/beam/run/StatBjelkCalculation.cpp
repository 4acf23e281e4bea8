// The calculation run of the continuous beam: the result records prepared
// for the solver's run, its input handed over, and the outcome kept
// consistent: after a failure or a cancel the document shows no results as
// valid.

#include "statics/beam/run/StatBjelkQvRec.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvCalcProgressWindow.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvUserCancelException.h"
#include "platform/core/ValueScope.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/run/CancelPauseScope.h"
#include "statics/beam/run/PendingResultResets.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/KnuteOpplElem.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/ResultLists.h"
#include "statics/beam/run/BeamRun.h"
#include "statics/beam/run/BeamRunInput.h"

#include <string>
#include <unordered_set>

namespace {

// The document's result status: statics, displacements, their check,
// horizontal plane, second order.

// Unless committed, a run ends with the result status cleared and the
// working copies emptied (also when the cancel exception passes through).
class CRunOutcomeScope {
public:
    explicit CRunOutcomeScope(CStatBjelkQvRec& run) : m_run(run) {}
    ~CRunOutcomeScope()
    {
        if (m_bSucceeded)
            return;
        // It may run while the cancel exception passes through.
        const CCancelPauseScope paused;
        m_run.ClearWorkingLists();
        if (CQmtDocument* pDocument = m_run.GetDocument())
            pDocument->MaskCalcStatus(~CQmtDocument::kResultBits);
    }
    CRunOutcomeScope(const CRunOutcomeScope&) = delete;
    CRunOutcomeScope& operator=(const CRunOutcomeScope&) = delete;
    void Commit() { m_bSucceeded = true; }

private:
    CStatBjelkQvRec& m_run;
    bool m_bSucceeded = false;
};

} // namespace

int CStatBjelkQvRec::RunCalculation(BOOL bSecondOrder, BOOL bImperfection, BOOL bHorizontal)
{
    CFlagScope running(m_bCalculating);
    CRunOutcomeScope outcome(*this);
    m_bHorizontalLeftOut = false;
    CBeamRun::ShowProgress(IDS_CALC_PREPARING);
    ClearWorkingLists();
    RecalcEgenvekt();
    // A run that resets the combinations' section records and the extremes
    // where it first writes them does so unless its changes are recorded
    // for undo.
    CPendingResultResets pending(*this, m_pSolver->ResetsWhereItWrites() && !GetKeepingUndoList());
    PrepareResultRecords(pending);
    const CBeamRunInput input(m_lists, GetMaterial(),
                              {bSecondOrder != FALSE, bImperfection != FALSE, bHorizontal != FALSE});
    if (!m_pSolver->Run(input, pending))
        return 0;
    m_bHorizontalLeftOut = m_pSolver->HorizontalLoadsLeftOut();
    outcome.Commit();
    return 1;
}

void CStatBjelkQvRec::PrepareResultRecords(const CPendingResultResets& pending)
{
    const auto members = RecordsOfClass<CStavQvElem>(m_lists.Find(QVL_MEMBERS));
    const auto nodes = RecordsOfClass<CKnuteQvElem>(m_lists.Find(QVL_NODES));
    for (CStavQvElem* pMember : members) {
        if (IsRepeatedPass())
            pMember->KeepOrBuildSnitt();
        else
            pMember->BuildSnitt(0.0f);
    }
    for (CLastQvRec* pLoadCase : RecordsOfClass<CLastQvRec>(m_lists.Find(QVL_LOADCASES))) {
        for (CStavQvElem* pMember : members) {
            pMember->ResetEndKreft(pLoadCase);
            pMember->ResetLastSnitt(pLoadCase);
        }
        for (CKnuteQvElem* pNode : nodes) {
            pNode->CalcLoadCase(pLoadCase);
            if (auto* pSupport = dynamic_cast<CKnuteOpplElem*>(pNode))
                pSupport->CalcSupportLoadCase(pLoadCase);
        }
    }
    const std::vector<CKombQvRec*> combinations = RecordsOfClass<CKombQvRec>(m_lists.Find(QVL_COMBINATIONS));
    if (!pending.IsDeferring()) {
        const std::unordered_set<const CQvRecord*> combinationSet(combinations.begin(), combinations.end());
        for (CStavQvElem* pMember : members)
            pMember->ResetKombSnitt(combinationSet);
    }
    for (CKombQvRec* pCombination : combinations)
        for (CKnuteQvElem* pNode : nodes)
            pNode->CalcCombination(pCombination, -1);
    // The extremes of a failed run are not left from an earlier one.
    if (!pending.IsDeferring()) {
        ResetCombinationResults(nullptr, QV_EXTREME_ULTIMATE);
        ResetCombinationResults(nullptr, QV_EXTREME_SERVICEABILITY);
    }
}
