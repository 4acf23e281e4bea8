// The calculation run of the steel beam program: the vertical plane alone,
// by the slope-deflection solution. Every load case is solved once; a
// combination is then built from its entries by superposition into the
// result records, a "Variabel feltvis" entry through a working combination
// of its own that holds its load case span by span.

#include "statics/beam/run/StatBjelkQvRec.h"

#include "framework/records/QvCalcProgressWindow.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvUserCancelException.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/combinations/KombKBRec.h"
#include "statics/beam/loads/EnkLastKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/run/PendingResultResets.h"
#include "statics/beam/run/PlanarResultRecords.h"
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
#include <string>
#include <utility>

namespace {

// The type of a working combination of a span-wise entry.
constexpr int kSpanwiseType = 2;

SPlanarMember MakeMember(CStavQvElem* pMember)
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

SPlanarNode MakeNode(CKnuteOpplKBElem* pNode)
{
    SPlanarNode node;
    node.kind = pNode->GetSupportKind();
    node.face = {pNode->GetFieldFloat(CKnuteQvElem::fldX), pNode->GetFieldFloat(CKnuteOpplKBElem::fldOffset),
                 pNode->GetFieldFloat(CKnuteOpplKBElem::fldWidth)};
    node.stiffness = pNode->GetStiffnessShares(node.shares[0], node.shares[1], node.shares[2]);
    return node;
}

// A load case of the run with its loads, and their solution member by
// member once a span-wise entry has asked for it.
struct SPlanarCase {
    CLastQvRec* pLoadCase;
    SPlanarLoadCase loads;
    std::vector<SPlanarCaseResult> spans;
    bool bSpansSolved;
};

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

SPlanarModel CStatBjelkQvRec::MakePlanarModel()
{
    SPlanarModel model;
    for (CStavQvElem* pMember : RecordsOfClass<CStavQvElem>(m_lists.Find(QVL_MEMBERS)))
        model.members.push_back(MakeMember(pMember));
    for (CKnuteOpplKBElem* pNode : RecordsOfClass<CKnuteOpplKBElem>(m_lists.Find(QVL_NODES)))
        model.nodes.push_back(MakeNode(pNode));
    return model;
}

SPlanarLoadCase CStatBjelkQvRec::MakePlanarLoadCase(CLastQvRec* pLoadCase, const SPlanarModel& model)
{
    SPlanarLoadCase loadCase;
    CQvRecordList* pMembers = m_lists.Find(QVL_MEMBERS);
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

std::shared_ptr<const CPlanarResultRecords>
CStatBjelkQvRec::SolvePlanarSpanwise(CLastQvRec* pLoadCase, CEnkKombQvRec* pEntry,
                                     const std::vector<SPlanarCaseResult>& spans, int nWorking,
                                     const CPlanarResultRecords& layout, PlanarRecordsKept& rKept)
{
    CQvRecordList* pCombinations = m_lists.Find(QVL_WORKCOMBINATIONS);
    CQvRecordList* pLoadCases = m_lists.Find(QVL_WORKLOADCASES);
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
        rWorking = {std::make_shared<const CPlanarResultRecords>(layout, pSpan, pWorking), {}};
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

int CStatBjelkQvRec::CalculatePlanarEntries(CKombQvRec* pCombination, CPlanarResultRecords& records,
                                            const std::vector<SPlanarRecords>& loadCases,
                                            const std::vector<SPlanarRecords>& spanwise)
{
    CQvRecordList* pMembers = m_lists.Find(QVL_MEMBERS);
    CQvRecordList* pNodes = m_lists.Find(QVL_NODES);
    const auto find = [](const std::vector<SPlanarRecords>& list, const CQvRecord* pLoadSet) {
        const auto it = std::find_if(list.begin(), list.end(),
                                     [pLoadSet](const SPlanarRecords& r) { return r.pLoadSet == pLoadSet; });
        return it == list.end() ? nullptr : it->pRecords.get();
    };
    std::vector<CPlanarResultRecords::SEntryRecords> entries;
    // The records of a load case outside the run's list, for its entries.
    std::vector<std::unique_ptr<const CPlanarResultRecords>> others;
    for (CEnkKombQvRec* pEntry : RecordsOfClass<CEnkKombQvRec>(pCombination->GetChildListById(QVL_ENTRIES))) {
        float factor = 0;
        int nKind = 0;
        CLastQvRec* pLoadCase = pEntry->GetEntry(factor, nKind);
        if (!pLoadCase)
            continue;
        if (const CPlanarResultRecords* pWorking = find(spanwise, pEntry)) {
            entries.push_back({pWorking, pEntry, true});
            continue;
        }
        const CPlanarResultRecords* pCase = find(loadCases, pLoadCase);
        if (!pCase) {
            others.push_back(std::make_unique<const CPlanarResultRecords>(pMembers, pNodes, pLoadCase));
            pCase = others.back().get();
        }
        entries.push_back({pCase, pEntry, false});
    }
    return records.ResetAndAddEntries(entries);
}

void CStatBjelkQvRec::ShowCombinationProgress(CKombQvRec* pCombination, int nNumber)
{
    CString text = AfxLoadString(IDS_CALCULATING) + AfxLoadString(IDS_CALC_COMBINATION);
    text.Replace("%i", std::to_string(nNumber).c_str());
    text.Replace("%s", pCombination->GetFieldString(CKombQvRec::fldName));
    CQvRecord::ShowCalcProgressText(text);
    HonourCancel();
}

int CStatBjelkQvRec::RunPlanarCalculation(CPendingResultResets& pending)
{
    const SPlanarModel model = MakePlanarModel();
    // The input check has told the user of a model the solution cannot
    // carry.
    if (CheckPlanarModel(model).reason != SPlanarRefusal::none)
        return 0;
    CPlanarSolution solution;
    if (const int nError = solution.RunCalculation(model)) {
        ShowSolverError(nError);
        return 0;
    }
    std::vector<SPlanarCase> loadCases;
    std::vector<SPlanarRecords> loadCaseRecords;
    // The points and nodes of the run, found once: the records of each
    // load case and combination are looked up at them.
    const CPlanarResultRecords layout(m_lists.Find(QVL_MEMBERS), m_lists.Find(QVL_NODES), nullptr);
    SPlanarCaseResult result;
    for (CLastQvRec* pLoadCase : RecordsOfClass<CLastQvRec>(m_lists.Find(QVL_LOADCASES))) {
        pLoadCase->SetFieldRecord(nullptr, CLastQvRec::fldCombination);
        pLoadCase->SetFieldRecord(nullptr, CLastQvRec::fldSource);
        loadCases.push_back({pLoadCase, MakePlanarLoadCase(pLoadCase, model), {}, false});
        solution.SolveLoadCase(loadCases.back().loads, result);
        auto pRecords = std::make_shared<CPlanarResultRecords>(layout, pLoadCase, nullptr);
        if (!pRecords->Write(result))
            return 0;
        pRecords->HoldLoadCaseValues();
        loadCaseRecords.push_back({pLoadCase, std::move(pRecords)});
    }

    const auto combinations = RecordsOfClass<CKombQvRec>(m_lists.Find(QVL_COMBINATIONS));
    PlanarRecordsKept working;
    // Each combination's records, for its entries and then its extremes.
    std::vector<std::unique_ptr<CPlanarResultRecords>> combinationRecords(combinations.size());
    int nNumber = 0;
    for (std::size_t c = 0; c < combinations.size(); ++c) {
        CKombQvRec* pCombination = combinations[c];
        if (pCombination->GetType() == QV_COMB_SKIPPED) {
            pending.ResetSkipped(c);
            continue;
        }
        ShowCombinationProgress(pCombination, ++nNumber);
        // The combination's records are found before a span-wise entry's
        // working combination is made: a result list searched for the
        // first time since it changed is walked from its head, where the
        // combination's record lies, and the working one's at its tail.
        combinationRecords[c] = std::make_unique<CPlanarResultRecords>(layout, nullptr, pCombination);
        std::vector<SPlanarRecords> spanwise;
        for (CEnkKombQvRec* pEntry : RecordsOfClass<CEnkKombQvRec>(pCombination->GetChildListById(QVL_ENTRIES))) {
            if (pEntry->GetFieldInt(CEnkKombQvRec::fldKind) != CEnkKombQvRec::kindVariableSpanwise)
                continue;
            auto* pLoadCase = dynamic_cast<CLastQvRec*>(pEntry->GetFieldRecord(CEnkKombQvRec::fldLoadCase));
            for (SPlanarCase& rCase : loadCases)
                if (rCase.pLoadCase == pLoadCase) {
                    if (!rCase.bSpansSolved) {
                        solution.SolveSpanwise(rCase.loads, rCase.spans);
                        rCase.bSpansSolved = true;
                    }
                    auto pWorking =
                        SolvePlanarSpanwise(pLoadCase, pEntry, rCase.spans, int(spanwise.size()), layout, working);
                    if (!pWorking)
                        return 0;
                    spanwise.push_back({pEntry, std::move(pWorking)});
                }
        }
        pending.Take(c);
        if (!CalculatePlanarEntries(pCombination, *combinationRecords[c], loadCaseRecords, spanwise))
            return 0;
    }
    ClearWorkingLists();

    ShowCalculationProgress(IDS_CALC_EXTREMES);
    pending.ResetExtremes();
    const std::vector<CPlanarResultRecords::SPointExtreme> pointExtremes[] = {layout.FindPointExtremes(QV_EXTREME_ULTIMATE),
                                                            layout.FindPointExtremes(QV_EXTREME_SERVICEABILITY)};
    for (std::size_t c = 0; c < combinations.size(); ++c) {
        CKombQvRec* pCombination = combinations[c];
        const int nType = pCombination->GetType();
        const int nIndex = nType == QV_COMB_ULTIMATE ? QV_EXTREME_ULTIMATE
                           : QvHasDisplacements(nType) ? QV_EXTREME_SERVICEABILITY
                                                       : -1;
        if (nIndex < 0)
            continue;
        const int nMerged =
            combinationRecords[c]
                ? combinationRecords[c]->MergeExtreme(nIndex, pointExtremes[std::size_t(nIndex)])
                : AllAccept(FALSE, [&](CStavQvElem* pMember) { return pMember->MergeExtreme(nIndex, pCombination); },
                            [&](CKnuteQvElem* pNode) { return pNode->MergeExtreme(nIndex, pCombination); });
        if (!nMerged)
            return 0;
    }
    // Each member's span forces, of the extremes and of every combination
    // (one not calculated is reset), through the records found where
    // there are.
    const std::vector<CStavQvElem*> members = RecordsOfClass<CStavQvElem>(m_lists.Find(QVL_MEMBERS));
    bool bSpans = true;
    for (CStavQvElem* pMember : members) {
        bSpans = pMember->UpdateFeltKreft(nullptr, 0) && bSpans;
        bSpans = pMember->UpdateFeltKreft(nullptr, 1) && bSpans;
    }
    for (std::size_t c = 0; c < combinations.size(); ++c) {
        if (combinationRecords[c]) {
            bSpans = combinationRecords[c]->UpdateSpanForces() && bSpans;
            continue;
        }
        for (CStavQvElem* pMember : members)
            bSpans = pMember->UpdateFeltKreft(combinations[c], -1) && bSpans;
    }
    return bSpans ? 1 : 0;
}
