// The calculation run of the continuous beam by the engine: the model
// handed over, the progress shown, the results written through the result
// records of the run, found once.

#include "statics/beam/run/BeamEngineRun.h"

#include "framework/records/QvCalcProgressWindow.h"
#include "framework/records/QvUserCancelException.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/run/RunResultRecords.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/engine/BeamEngine.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"

#include <string>
#include <vector>

int CBeamEngineRun::Run(CPendingResultResets& /*pending*/, BOOL bSecondOrder, BOOL bImperfection, BOOL bHorizontal)
{
    const SBeamEngineInput input = m_run.MakeEngineInput(bSecondOrder, bImperfection, bHorizontal);
    const std::vector<CKombQvRec*> combinations = RecordsOfClass<CKombQvRec>(m_run.m_lists.Find(QVL_COMBINATIONS));
    CBeamEngine engine;
    engine.SetMeshHook([this](const CBeamMesh& mesh) { return m_run.FillWorkingCopies(mesh) && m_run.OnMeshBuilt(mesh); });
    engine.SetAlternativeHook([&](int nCombination, const CBeamPointForces& forces) {
        return m_run.MergeKombResults(combinations[std::size_t(nCombination)], forces) != FALSE;
    });
    engine.SetCombinationHook([&](int nCombination, bool bBefore) {
        CKombQvRec* pCombination = combinations[std::size_t(nCombination)];
        if (bBefore) {
            m_run.AddWorkingCombination(pCombination);
            m_run.BeforeCombination(pCombination);
        } else {
            m_run.AfterCombination(pCombination);
        }
    });
    const bool bOk = engine.Run(input, [&](int nCombination, long long nSolved) {
        CString text = AfxLoadString(IDS_CALCULATING) + AfxLoadString(IDS_CALC_COMBINATION);
        text.Replace("%i", std::to_string(nSolved).c_str());
        text.Replace("%s", input.combinations[std::size_t(nCombination)].name.c_str());
        CQvRecord::ShowCalcProgressText(text);
        if (CQvCalcProgressWindow* pWindow = CQvRecord::GetCalcProgressWindow()) {
            pWindow->PumpMessage();
            if (CQvRecord::IsCalcCancelRequested())
                throw CQvUserCancelException();
        }
    });
    m_run.ShowCalculationProgress(IDS_CALC_EXTREMES);
    m_run.ClearWorkingLists();
    if (!bOk) {
        ShowRunError(engine);
        return 0;
    }
    // The results through the records found once: each combination's at
    // the points, members and nodes of the run.
    const CRunResultRecords layout(m_run.m_lists.Find(QVL_MEMBERS), m_run.m_lists.Find(QVL_NODES), nullptr);
    std::vector<CRunResultRecords> records;
    records.reserve(combinations.size());
    for (CKombQvRec* pCombination : combinations)
        records.push_back(CRunResultRecords::Envelopes(layout, pCombination));
    CRunResultRecords::WriteEngineResults(layout, records, engine.GetResults());
    m_run.m_bHorizontalLeftOut = engine.GetResults().horizontalLoadsLeftOut;
    return 1;
}

void CBeamEngineRun::ShowRunError(const CBeamEngine& engine)
{
    // A model the mesh refuses has no message of its own: the input checks
    // before a run report it.
    // An alternative refused by the run itself was reported where it was
    // refused.
    const int nError = engine.GetSolverError();
    if (engine.GetMessageId() == IDS_DEFLECTION_NOT_CONVERGING)
        m_run.MessageBox(IDS_DEFLECTION_NOT_CONVERGING, MB_OK | MB_ICONERROR);
    else if (nError != 0 && nError != CBeamEngine::errBadModel && nError != CBeamEngine::errAlternativeRefused)
        m_run.ShowSolverError(nError);
}

UINT CBeamEngineRun::ErrorMessage(int nCode) const
{
    return CBeamEngine::SolverErrorMessage(nCode);
}
