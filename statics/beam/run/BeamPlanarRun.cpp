#include "statics/beam/run/BeamPlanarRun.h"

#include "framework/records/QvCalcProgressWindow.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvUserCancelException.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/combinations/KombKBRec.h"
#include "statics/beam/loads/EnkLastKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/run/BeamRunInput.h"
#include "statics/beam/run/PendingResultResets.h"
#include "statics/beam/run/RunResultRecords.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/planar/PlanarModelCheck.h"
#include "statics/planar/PlanarSolution.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// The type of a working combination of a span-wise entry.
constexpr int kSpanwiseType = 2;

SPlanarMember MakePlanarMember(CStavQvElem* pMember)
{
    SPlanarMember member;
    member.length = pMember->GetLength();
    if (CTGeomQvRec* pGeometry = pMember->GetAvsnittGeometri(0.0f, FALSE))
        member.inertia = pGeometry->GetFieldFloat(CTGeomQvRec::fldInertia);
    if (CGenMatQvRec* pMaterial = pMember->GetMaterial())
        member.modulus = pMaterial->GetStiffnessModulus();
    for (CQvTverrElem* pPoint : RecordsOfClass<CQvTverrElem>(pMember->GetChildListById(QVL_SECTIONS)))
        member.sections.push_back(pPoint->GetPosition());
    return member;
}

SPlanarNode MakePlanarNode(CKnuteOpplKBElem* pNode)
{
    SPlanarNode node;
    node.kind = pNode->GetSupportKind();
    node.face = {pNode->GetFieldFloat(CKnuteQvElem::fldX), pNode->GetFieldFloat(CKnuteOpplKBElem::fldOffset),
                 pNode->GetFieldFloat(CKnuteOpplKBElem::fldWidth)};
    node.stiffness = pNode->GetStiffnessShares(node.shares[0], node.shares[1], node.shares[2]);
    return node;
}

// Lets the progress window take its pending message; a requested cancel
// throws the framework's cancel.
void HonourCancel()
{
    if (CQvCalcProgressWindow* pWindow = CQvRecord::GetCalcProgressWindow()) {
        pWindow->PumpMessage();
        if (CQvRecord::IsCalcCancelRequested())
            throw CQvUserCancelException();
    }
}

} // namespace

struct CBeamPlanarRun::SPass {
    // A load case of the run with its loads, and their solution member by
    // member once a span-wise entry has asked for it.
    struct SCase {
        CLastQvRec* pLoadCase;
        SPlanarLoadCase loads;
        std::vector<SPlanarCaseResult> spans;
        bool bSpansSolved;
    };

    explicit SPass(const CBeamRunInput& runInput) : input(runInput) {}

    const CBeamRunInput& input;
    SPlanarModel model;
    CPlanarSolution solution;
    std::vector<SCase> loadCases;
    std::vector<SPlanarRecords> loadCaseRecords;
    // The points and nodes of the run, found once: the records of each
    // load case and combination are looked up at them.
    std::optional<const CRunResultRecords> layout;
    std::vector<CKombQvRec*> combinations;
    PlanarRecordsKept working;
    // Each combination's records, for its entries and then its extremes.
    std::vector<std::unique_ptr<CRunResultRecords>> combinationRecords;
};

CBeamRun::SInputMessage CBeamPlanarRun::CheckModel(const CBeamRunInput& input) const
{
    const SPlanarRefusal refusal = CheckPlanarModel(MakeModel(input));
    const bool bMember = refusal.reason == SPlanarRefusal::noSupportedEnd || refusal.reason == SPlanarRefusal::notStiff;
    return {PlanarRefusalMessage(refusal), bMember ? refusal.index + 1 : 0};
}

UINT CBeamPlanarRun::ErrorMessage(int nCode) const
{
    return PlanarSolverMessage(nCode);
}

SPlanarModel CBeamPlanarRun::MakeModel(const CBeamRunInput& input)
{
    SPlanarModel model;
    for (CStavQvElem* pMember : RecordsOfClass<CStavQvElem>(input.List(QVL_MEMBERS)))
        model.members.push_back(MakePlanarMember(pMember));
    for (CKnuteOpplKBElem* pNode : RecordsOfClass<CKnuteOpplKBElem>(input.List(QVL_NODES)))
        model.nodes.push_back(MakePlanarNode(pNode));
    return model;
}

SPlanarLoadCase CBeamPlanarRun::MakeLoadCase(const CBeamRunInput& input, CLastQvRec* pLoadCase,
                                             const SPlanarModel& model)
{
    SPlanarLoadCase loadCase;
    CQvRecordList* pMembers = input.List(QVL_MEMBERS);
    for (CEnkLastKBRec* pLoad : RecordsOfClass<CEnkLastKBRec>(pLoadCase->GetChildListById(QVL_SINGLELOADS))) {
        const int nMember = pMembers ? pMembers->IndexOf(pLoad->GetMember()) : -1;
        if (nMember < 0)
            continue;
        const SBeamLoad load = pLoad->GetBeamLoad();
        AppendAlongMembers(model, {nMember, {load.kind, load.position, load.extent, load.value, load.value2}},
                           loadCase);
    }
    return loadCase;
}

std::shared_ptr<const CRunResultRecords>
CBeamPlanarRun::SolveSpanwise(const CBeamRunInput& input, CLastQvRec* pLoadCase, CEnkKombQvRec* pEntry,
                              const std::vector<SPlanarCaseResult>& spans, int nWorking,
                              const CRunResultRecords& layout, PlanarRecordsKept& rKept)
{
    CQvRecordList* pCombinations = input.List(QVL_WORKCOMBINATIONS);
    CQvRecordList* pLoadCases = input.List(QVL_WORKLOADCASES);
    if (!pCombinations || !pLoadCases)
        return nullptr;
    // One working load case holds each span's solution in turn.
    const bool bSpanMade = pLoadCases->GetCount() == 0;
    if (bSpanMade)
        pLoadCases->AddTail(new CLastKBRec);
    auto* pSpan = dynamic_cast<CLastQvRec*>(pLoadCases->GetAt(0));
    // The working combination of the nWorking-th span-wise entry stays
    // from the combination before, when there was one: every value it
    // holds is set again here.
    auto* pWorking = dynamic_cast<CKombQvRec*>(pCombinations->GetAt(nWorking));
    const bool bMade = !pWorking;
    if (bMade) {
        pWorking = new CKombKBRec;
        pCombinations->AddTail(pWorking);
    }
    CQvRecordList* pEntries = pWorking->GetChildListById(QVL_ENTRIES);
    CQvRecord* pSpanEntry = !pEntries ? nullptr
                            : bMade   ? pEntries->GetRecordAt(pEntries->AddTail())
                                      : pEntries->GetAt(0);
    if (!pSpan || !pSpanEntry)
        return nullptr;
    pSpan->SetFieldRecord(pLoadCase, CLastQvRec::fldSource);
    pWorking->SetFieldInt(kSpanwiseType, CKombQvRec::fldType);
    pSpanEntry->SetFieldRecord(pSpan, CEnkKombQvRec::fldLoadCase);
    pSpanEntry->SetFieldInt(CEnkKombQvRec::kindVariableTotal, CEnkKombQvRec::fldKind);
    SPlanarWorking::SHeld held{pLoadCase, {}};
    std::size_t i = 0;
    for (const int nFieldId : {CEnkKombQvRec::fldMaxFactor, CEnkKombQvRec::fldMinFactor, CEnkKombQvRec::fldPsi,
                               CEnkKombQvRec::fldLongTermShare, CEnkKombQvRec::fldCrackCoefficient}) {
        const float factor = pEntry->GetFieldFloat(nFieldId);
        pSpanEntry->SetFieldFloat(factor, nFieldId);
        held.factors[i++] = std::bit_cast<std::uint32_t>(factor);
    }
    // Their result records stay as long as the working load case and
    // combination do.
    const auto nKept = std::size_t(nWorking);
    if (rKept.size() <= nKept)
        rKept.resize(nKept + 1);
    SPlanarWorking& rWorking = rKept[nKept];
    if (bSpanMade || bMade || !rWorking.pRecords)
        rWorking = {std::make_shared<const CRunResultRecords>(layout, pSpan, pWorking), {}};
    // The fill below depends on nothing but the load case and the
    // factors: records that hold them from a combination before keep
    // their values. (The working load case's own records are scratch: no
    // step after the fill reads them.)
    if (rWorking.held == held)
        return rWorking.pRecords;
    rWorking.held = {};
    // Each span's results go into the working combination's groups with
    // the entry's factors, chosen by sign.
    if (!rWorking.pRecords->ResetAndAddEach(spans, static_cast<CEnkKombQvRec*>(pSpanEntry)))
        return nullptr;
    rWorking.held = held;
    return rWorking.pRecords;
}

int CBeamPlanarRun::CalculateEntries(const CBeamRunInput& input, CKombQvRec* pCombination,
                                     CRunResultRecords& records, const std::vector<SPlanarRecords>& loadCases,
                                     const std::vector<SPlanarRecords>& spanwise)
{
    CQvRecordList* pMembers = input.List(QVL_MEMBERS);
    CQvRecordList* pNodes = input.List(QVL_NODES);
    const auto find = [](const std::vector<SPlanarRecords>& list, const CQvRecord* pLoadSet) {
        const auto it = std::find_if(list.begin(), list.end(),
                                     [pLoadSet](const SPlanarRecords& r) { return r.pLoadSet == pLoadSet; });
        return it == list.end() ? nullptr : it->pRecords.get();
    };
    std::vector<CRunResultRecords::SEntryRecords> entries;
    // The records of a load case outside the run's list, for its entries.
    std::vector<std::unique_ptr<const CRunResultRecords>> others;
    for (CEnkKombQvRec* pEntry : RecordsOfClass<CEnkKombQvRec>(pCombination->GetChildListById(QVL_ENTRIES))) {
        float factor = 0;
        int nKind = 0;
        CLastQvRec* pLoadCase = pEntry->GetEntry(factor, nKind);
        if (!pLoadCase)
            continue;
        if (const CRunResultRecords* pWorking = find(spanwise, pEntry)) {
            entries.push_back({pWorking, pEntry, true});
            continue;
        }
        const CRunResultRecords* pCase = find(loadCases, pLoadCase);
        if (!pCase) {
            others.push_back(std::make_unique<const CRunResultRecords>(pMembers, pNodes, pLoadCase));
            pCase = others.back().get();
        }
        entries.push_back({pCase, pEntry, false});
    }
    return records.ResetAndAddEntries(entries);
}

void CBeamPlanarRun::ShowCombinationProgress(CKombQvRec* pCombination, int nNumber)
{
    CString text = AfxLoadString(IDS_CALCULATING) + AfxLoadString(IDS_CALC_COMBINATION);
    text.Replace("%i", std::to_string(nNumber).c_str());
    text.Replace("%s", pCombination->GetFieldString(CKombQvRec::fldName));
    CQvRecord::ShowCalcProgressText(text);
    HonourCancel();
}

int CBeamPlanarRun::Run(const CBeamRunInput& input, CPendingResultResets& pending)
{
    SPass pass(input);
    pass.model = MakeModel(input);
    // The input check has told the user of a model the solution cannot
    // carry.
    if (CheckPlanarModel(pass.model).reason != SPlanarRefusal::none)
        return 0;
    if (const int nError = pass.solution.RunCalculation(pass.model)) {
        m_run.ShowSolverError(nError);
        return 0;
    }
    pass.layout.emplace(input.List(QVL_MEMBERS), input.List(QVL_NODES), nullptr);
    if (!SolveLoadCases(pass))
        return 0;
    pass.combinations = input.Combinations();
    pass.combinationRecords.resize(pass.combinations.size());
    if (!CalculateCombinations(pass, pending))
        return 0;
    m_run.ClearWorkingLists();

    ShowProgress(IDS_CALC_EXTREMES);
    pending.ResetExtremes();
    if (!MergeExtremes(pass))
        return 0;
    return UpdateSpanForces(pass) ? 1 : 0;
}

bool CBeamPlanarRun::SolveLoadCases(SPass& pass)
{
    SPlanarCaseResult result;
    for (CLastQvRec* pLoadCase : RecordsOfClass<CLastQvRec>(pass.input.List(QVL_LOADCASES))) {
        pLoadCase->SetFieldRecord(nullptr, CLastQvRec::fldCombination);
        pLoadCase->SetFieldRecord(nullptr, CLastQvRec::fldSource);
        pass.loadCases.push_back({pLoadCase, MakeLoadCase(pass.input, pLoadCase, pass.model), {}, false});
        pass.solution.SolveLoadCase(pass.loadCases.back().loads, result);
        auto pRecords = std::make_shared<CRunResultRecords>(*pass.layout, pLoadCase, nullptr);
        if (!pRecords->Write(result))
            return false;
        pRecords->HoldLoadCaseValues();
        pass.loadCaseRecords.push_back({pLoadCase, std::move(pRecords)});
    }
    return true;
}

bool CBeamPlanarRun::CalculateCombinations(SPass& pass, CPendingResultResets& pending)
{
    int nNumber = 0;
    for (std::size_t c = 0; c < pass.combinations.size(); ++c) {
        CKombQvRec* pCombination = pass.combinations[c];
        if (pCombination->GetType() == QV_COMB_SKIPPED) {
            pending.ResetSkipped(c);
            continue;
        }
        ShowCombinationProgress(pCombination, ++nNumber);
        // The combination's records are found before a span-wise entry's
        // working combination is made: a result list searched for the
        // first time since it changed is walked from its head, where the
        // combination's record lies, and the working one's at its tail.
        pass.combinationRecords[c] = std::make_unique<CRunResultRecords>(*pass.layout, nullptr, pCombination);
        std::vector<SPlanarRecords> spanwise;
        if (!SolveSpanwiseEntries(pass, pCombination, spanwise))
            return false;
        pending.Take(c);
        if (!CalculateEntries(pass.input, pCombination, *pass.combinationRecords[c], pass.loadCaseRecords, spanwise))
            return false;
    }
    return true;
}

bool CBeamPlanarRun::SolveSpanwiseEntries(SPass& pass, CKombQvRec* pCombination,
                                          std::vector<SPlanarRecords>& rSpanwise)
{
    for (CEnkKombQvRec* pEntry : RecordsOfClass<CEnkKombQvRec>(pCombination->GetChildListById(QVL_ENTRIES))) {
        if (pEntry->GetFieldInt(CEnkKombQvRec::fldKind) != CEnkKombQvRec::kindVariableSpanwise)
            continue;
        auto* pLoadCase = dynamic_cast<CLastQvRec*>(pEntry->GetFieldRecord(CEnkKombQvRec::fldLoadCase));
        for (SPass::SCase& rCase : pass.loadCases)
            if (rCase.pLoadCase == pLoadCase) {
                if (!rCase.bSpansSolved) {
                    pass.solution.SolveSpanwise(rCase.loads, rCase.spans);
                    rCase.bSpansSolved = true;
                }
                auto pWorking = SolveSpanwise(pass.input, pLoadCase, pEntry, rCase.spans, int(rSpanwise.size()),
                                              *pass.layout, pass.working);
                if (!pWorking)
                    return false;
                rSpanwise.push_back({pEntry, std::move(pWorking)});
            }
    }
    return true;
}

bool CBeamPlanarRun::MergeExtremes(SPass& pass)
{
    const std::vector<CRunResultRecords::SPointExtreme> pointExtremes[] = {
        pass.layout->FindPointExtremes(QV_EXTREME_ULTIMATE), pass.layout->FindPointExtremes(QV_EXTREME_SERVICEABILITY)};
    for (std::size_t c = 0; c < pass.combinations.size(); ++c) {
        CKombQvRec* pCombination = pass.combinations[c];
        const int nType = pCombination->GetType();
        const int nIndex = nType == QV_COMB_ULTIMATE ? QV_EXTREME_ULTIMATE
                           : QvHasDisplacements(nType) ? QV_EXTREME_SERVICEABILITY
                                                       : -1;
        if (nIndex < 0)
            continue;
        // A combination of either limit state was calculated into its
        // records (only a skipped one has none).
        const CRunResultRecords* pRecords = pass.combinationRecords[c].get();
        if (!pRecords || !pRecords->MergeExtreme(nIndex, pointExtremes[std::size_t(nIndex)]))
            return false;
    }
    return true;
}

bool CBeamPlanarRun::UpdateSpanForces(SPass& pass)
{
    // Each member's span forces, of the extremes and of every combination
    // (one not calculated is reset), through the records found where
    // there are.
    const std::vector<CStavQvElem*> members = RecordsOfClass<CStavQvElem>(pass.input.List(QVL_MEMBERS));
    bool bSpans = true;
    for (CStavQvElem* pMember : members) {
        bSpans = pMember->UpdateFeltKreft(nullptr, 0) && bSpans;
        bSpans = pMember->UpdateFeltKreft(nullptr, 1) && bSpans;
    }
    for (std::size_t c = 0; c < pass.combinations.size(); ++c) {
        if (pass.combinationRecords[c]) {
            bSpans = pass.combinationRecords[c]->UpdateSpanForces() && bSpans;
            continue;
        }
        for (CStavQvElem* pMember : members)
            bSpans = pMember->UpdateFeltKreft(pass.combinations[c], -1) && bSpans;
    }
    return bSpans;
}
