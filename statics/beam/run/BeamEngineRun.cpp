// The calculation run of the continuous beam by the engine: the model
// handed over, the working copies made, the progress shown, the results
// written through the result records of the run, found once.

#include "statics/beam/run/BeamEngineRun.h"

#include "framework/records/QvCalcProgressWindow.h"
#include "framework/records/QvUserCancelException.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "framework/records/QvRecordList.h"
#include "statics/beam/run/BeamRunInput.h"
#include "statics/beam/run/RunResultRecords.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/working/KnuteKopiKBElem.h"
#include "statics/beam/working/KombKopiKBRec.h"
#include "statics/beam/working/LastKopiKBRec.h"
#include "statics/beam/working/StavKopiKBElem.h"
#include "statics/engine/BeamEngine.h"
#include "statics/engine/BeamEngineInput.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"

#include <string>
#include <vector>

// Answers 1 when the results have been written and 0 when the engine failed. The hooks keep the
// working lists in step with the engine while it runs, and the final results are written only
// after it has succeeded.
int CBeamEngineRun::Run(const CBeamRunInput& input, CPendingResultResets& /*pending*/)
{
    // Cleared first, so a failed run does not keep the answer of an earlier one.
    m_bHorizontalLeftOut = false;
    const SBeamEngineInput model = input.MakeEngineInput();
    // The engine reports combinations by index. The same index is used for this vector and for
    // model.combinations, so both must keep the same order.
    const std::vector<CKombQvRec*> combinations = input.Combinations();
    CBeamEngine engine;
    // The run hears of the mesh only when all working copies could be made, because the second
    // call is skipped after a failure.
    engine.SetMeshHook(
        [&](const CBeamMesh& mesh) { return FillWorkingCopies(input, mesh) && m_run.OnMeshBuilt(mesh); });
    engine.SetAlternativeHook([&](int nCombination, const CBeamPointForces& forces) {
        return m_run.MergeKombResults(combinations[std::size_t(nCombination)], forces) != FALSE;
    });
    engine.SetCombinationHook([&](int nCombination, bool bBefore) {
        CKombQvRec* pCombination = combinations[std::size_t(nCombination)];
        if (bBefore) {
            // The working copy is put into its list before the run is told, so it is already there
            // when BeforeCombination starts.
            AddWorkingCombination(input, pCombination);
            m_run.BeforeCombination(pCombination);
        } else {
            m_run.AfterCombination(pCombination);
        }
    });
    const bool bOk = engine.Run(model, [&](int nCombination, long long nSolved) {
        CString text = AfxLoadString(IDS_CALCULATING) + AfxLoadString(IDS_CALC_COMBINATION);
        text.Replace("%i", std::to_string(nSolved).c_str());
        text.Replace("%s", model.combinations[std::size_t(nCombination)].name.c_str());
        CQvRecord::ShowCalcProgressText(text);
        if (CQvCalcProgressWindow* pWindow = CQvRecord::GetCalcProgressWindow()) {
            // Messages are pumped before the request is read, so a cancel click still waiting in
            // the queue can count at once. Without a progress window neither is done.
            pWindow->PumpMessage();
            if (CQvRecord::IsCalcCancelRequested())
                throw CQvUserCancelException();
        }
    });
    ShowProgress(IDS_CALC_EXTREMES);
    // Done before the result is tested, so the working lists are emptied after a failed run as
    // well.
    m_run.ClearWorkingLists();
    if (!bOk) {
        ShowRunError(engine);
        return 0;
    }
    // The results through the records found once: each combination's at
    // the points, members and nodes of the run.
    const CRunResultRecords layout(input.List(QVL_MEMBERS), input.List(QVL_NODES), nullptr);
    std::vector<CRunResultRecords> records;
    // One entry per combination, in the order of the combinations, so that a position in records
    // names the same combination as the engine's index.
    records.reserve(combinations.size());
    for (CKombQvRec* pCombination : combinations)
        records.push_back(CRunResultRecords::Envelopes(layout, pCombination));
    CRunResultRecords::WriteEngineResults(layout, records, engine.GetResults());
    m_bHorizontalLeftOut = engine.GetResults().horizontalLoadsLeftOut;
    return 1;
}

bool CBeamEngineRun::FillWorkingCopies(const CBeamRunInput& input, const CBeamMesh& mesh)
{
    CQvRecordList* pNodes = input.List(QVL_WORKNODES);
    CQvRecordList* pElements = input.List(QVL_WORKMEMBERS);
    CQvRecordList* pLoadCases = input.List(QVL_WORKLOADCASES);
    const auto modelNodes = RecordsOfClass<CKnuteOpplKBElem>(input.List(QVL_NODES));
    const auto spans = RecordsOfClass<CStavQvElem>(input.List(QVL_MEMBERS));
    // The first model node serves below as the pattern for mesh nodes without one of their own, so
    // an empty list cannot be accepted.
    if (!pNodes || !pElements || !pLoadCases || modelNodes.empty())
        return false;
    bool bOk = true;
    std::vector<CKnuteKopiKBElem*> nodes;
    for (const CBeamMesh::SNode& node : mesh.Nodes()) {
        auto* pNode = new CKnuteKopiKBElem;
        pNodes->AddTail(pNode);
        // A negative modelNode turns into a huge number here, but it is used only after the test
        // for >= 0.
        const std::size_t nModel = std::size_t(node.modelNode);
        // After the first failure the remaining nodes are still appended but no longer
        // initialised; the answer false tells the caller that the copies are unusable.
        bOk = bOk
            && (node.modelNode >= 0 ? nModel < modelNodes.size() && pNode->InitFromNode(modelNodes[nModel])
                                    : pNode->InitAtPosition(modelNodes.front(), float(node.x),
                                                            CKnuteOpplKBElem::kindCantilever));
        // This vector runs parallel to the mesh nodes, so element e can find its ends at e and e +
        // 1.
        nodes.push_back(pNode);
    }
    const auto& elements = mesh.Elements();
    for (std::size_t e = 0; bOk && e < elements.size(); ++e) {
        const CBeamMesh::SElement& element = elements[e];
        auto* pElement = new CStavKopiKBElem;
        pElements->AddTail(pElement);
        // Both indices are checked before they are used. Four elements need five nodes: the last
        // has e = 3 and reads nodes[4].
        bOk = std::size_t(element.span) < spans.size() && e + 1 < nodes.size()
            && pElement->InitFromSpan(spans[std::size_t(element.span)], nodes[e], nodes[e + 1], float(element.start));
        pElement->SetHinges(element.hingeV, element.hingeH);
    }
    // AddWorkingCombination takes this record from position 0 for every combination, so the mesh
    // hook must have run before the first combination.
    pLoadCases->AddTail(new CLastKopiKBRec);
    return bOk;
}

void CBeamEngineRun::AddWorkingCombination(const CBeamRunInput& input, CKombQvRec* pCombination)
{
    CQvRecordList* pCopies = input.List(QVL_WORKCOMBINATIONS);
    CQvRecordList* pLoadCases = input.List(QVL_WORKLOADCASES);
    if (!pCopies || !pLoadCases)
        return;
    auto* pCopy = new CKombKopiKBRec;
    // Appended before it is filled, so the copy can be reached through the list from the start.
    pCopies->AddTail(pCopy);
    pCopy->InitFrom(pCombination, pLoadCases->GetAt(0));
}

void CBeamEngineRun::ShowRunError(const CBeamEngine& engine)
{
    // A model the mesh refuses has no message of its own: the input checks
    // before a run report it.
    // An alternative refused by the run itself was reported where it was
    // refused.
    const int nError = engine.GetSolverError();
    // Failed convergence is recognised by its message id, not by the solver code, and is tested
    // first so that at most one message appears.
    if (engine.GetMessageId() == IDS_DEFLECTION_NOT_CONVERGING)
        m_run.MessageBox(IDS_DEFLECTION_NOT_CONVERGING, MB_OK | MB_ICONERROR);
    else if (nError != 0 && nError != CBeamEngine::errBadModel && nError != CBeamEngine::errAlternativeRefused)
        m_run.ShowSolverError(nError);
}

UINT CBeamEngineRun::ErrorMessage(int nCode) const
{
    return CBeamEngine::SolverErrorMessage(nCode);
}
