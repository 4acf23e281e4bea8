// CKombinasjonerKBList: the generation of load combinations after NS 3490
// (annex E). Each generator first removes what an earlier run of itself
// made, then appends its combinations at the end of the list, each with
// one entry per load case that takes part, in the order of the load cases.
// A combination made anew under the name of one it replaces keeps the
// criterion "Variabel feltvis" the user gave a load case there.
#include "statics/beam/combinations/KombinasjonerKBList.h"

#include "framework/binding/QvMessages.h"
#include "framework/document/QmtDocument.h"
#include "framework/document/QvChangeBracket.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoActionScope.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/combinations/KombKBRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/results/ResultLists.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The type goes through the validated setter, as a user's choice would:
// the results of the members follow the new limit state.
constexpr DWORD kTypePutFlags = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;

// The load cases taken span by span in each generated combination of a
// limit state that a run replaces, by the combination's name in list order.
class CSpanwiseCriteria {
public:
    CSpanwiseCriteria(CQvRecordList& rCombinations, int nType)
    {
        for (int i = 0; i < rCombinations.GetCount(); ++i) {
            auto* pCombination = dynamic_cast<CKombKBRec*>(rCombinations.GetAt(i));
            if (!pCombination || !pCombination->IsGenerated() || pCombination->GetType() != nType)
                continue;
            SReplaced& rReplaced = m_replaced.emplace_back();
            rReplaced.name = pCombination->GetFieldString(CKombQvRec::fldName);
            CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
            for (int e = 0; pEntries && e < pEntries->GetCount(); ++e)
                if (CQvRecord* pEntry = pEntries->GetAt(e);
                    pEntry && pEntry->GetFieldInt(CEnkKombQvRec::fldKind) == CEnkKombQvRec::kindVariableSpanwise)
                    rReplaced.loadCases.push_back(pEntry->GetFieldRecord(CEnkKombQvRec::fldLoadCase));
        }
    }
    // Those of the first replaced combination not yet taken whose name the
    // new combination bears (as stored, so also where the field cut it).
    std::vector<const CQvRecord*> Take(CQvRecord* pCombination)
    {
        const CString name = pCombination ? pCombination->GetFieldString(CKombQvRec::fldName) : CString();
        for (SReplaced& rReplaced : m_replaced)
            if (!rReplaced.bTaken && rReplaced.name == name) {
                rReplaced.bTaken = true;
                return std::move(rReplaced.loadCases);
            }
        return {};
    }

private:
    struct SReplaced {
        CString name;
        std::vector<const CQvRecord*> loadCases;
        bool bTaken = false;
    };
    std::vector<SReplaced> m_replaced;
};

// An entry of the load case; the criterion "Variabel feltvis" where the
// replaced combination had it, the factors by the category in any case.
void AppendEntry(CKombQvRec* pCombination, CLastKBRec* pLoadCase, const SLoadFactors& factors,
                 const std::vector<const CQvRecord*>& spanwise)
{
    CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
    CQvRecord* pEntry = pEntries ? pEntries->GetRecordAt(pEntries->AddTail()) : nullptr;
    if (!pEntry)
        return;
    pEntry->SetFieldRecord(pLoadCase, CEnkKombQvRec::fldLoadCase);
    pEntry->SetFieldFloat(factors.largest, CEnkKombQvRec::fldMaxFactor);
    pEntry->SetFieldFloat(factors.smallest, CEnkKombQvRec::fldMinFactor);
    pEntry->SetFieldFloat(factors.psi, CEnkKombQvRec::fldPsi);
    const bool bSpanwise = std::find(spanwise.begin(), spanwise.end(), pLoadCase) != spanwise.end();
    pEntry->SetFieldInt(bSpanwise ? int(CEnkKombQvRec::kindVariableSpanwise) : factors.nKind,
                        CEnkKombQvRec::fldKind);
}

} // namespace

std::vector<CLastKBRec*> CKombinasjonerKBList::LoadCases()
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    return RecordsOfClass<CLastKBRec>(pRun ? pRun->List(QVL_LOADCASES) : nullptr);
}

void CKombinasjonerKBList::RemoveGenerated(int nType)
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        auto* pCombination = dynamic_cast<CKombKBRec*>(GetAt(i));
        if (pCombination && pCombination->IsGenerated() && pCombination->GetType() == nType)
            RemoveAtIndex(i);
    }
}

CKombKBRec* CKombinasjonerKBList::AppendGenerated(const CString& name, int nType)
{
    auto* pCombination = dynamic_cast<CKombKBRec*>(GetRecordAt(AddTail()));
    if (!pCombination)
        return nullptr;
    // Put with a notice: the combination's node in the tree exists already
    // and shows the name.
    pCombination->PutFieldString(name, 0, nullptr, CKombQvRec::fldName);
    pCombination->PutFieldInt(nType, kTypePutFlags, nullptr, CKombQvRec::fldType);
    pCombination->SetFieldInt(TRUE, CKombKBRec::fldGenerated);
    return pCombination;
}

BOOL CKombinasjonerKBList::RefusesDominance(CLastKBRec* pLoadCase, BOOL bTell)
{
    if (pLoadCase->GetCategory() == CLastKBRec::categoryNone)
        return TRUE;
    if (pLoadCase->GetCategory() != CLastKBRec::categorySelfWeight)
        return FALSE;
    if (CBeamRunLink* pRun = bTell ? CBeamRunLink::Of(GetOwnerRecord()) : nullptr)
        pRun->Record().MessageBox(IDS_COMB_SELF_WEIGHT_DOMINANT, MB_OK | MB_ICONINFORMATION);
    return TRUE;
}

int CKombinasjonerKBList::GenerateBruddKombinasjoner(BOOL bTellSelfWeight)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    if (!pRun)
        return 0;
    // The views catch up once, when all is done: each combination removed
    // or added takes results on every section with it, each a change of
    // the tree. One undo step, unless the caller (the generation dialog)
    // holds one.
    const CQvChangeBracket bracket(GetDocument(), 0, QV_VIEWMASK_ALL);
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_PROPERTIES);
    CSpanwiseCriteria spanwise(*this, QV_COMB_ULTIMATE);
    RemoveGenerated(QV_COMB_ULTIMATE);
    // Reliability class 1 takes the reduced factor of the variable loads.
    const int nMode = pRun->GetReliabilityClass() == 1 ? 1 : 0;
    const std::vector<CLastKBRec*> loadCases = LoadCases();
    const auto append = [&](const CString& name, CLastKBRec* pDominant) {
        CKombKBRec* pCombination = AppendGenerated(name, QV_COMB_ULTIMATE);
        const std::vector<const CQvRecord*> kept = spanwise.Take(pCombination);
        for (CLastKBRec* pLoadCase : loadCases)
            if (SLoadFactors factors; pCombination && pLoadCase->GetUltimateFactors(nMode, pDominant, factors))
                AppendEntry(pCombination, pLoadCase, factors, kept);
    };
    append(AfxLoadString(IDS_COMB_NO_DOMINANT), nullptr);
    int nCount = 1;
    for (CLastKBRec* pDominant : loadCases) {
        if (!pDominant->GetFieldInt(CLastKBRec::fldDominant) || RefusesDominance(pDominant, bTellSelfWeight))
            continue;
        append(pDominant->GetFieldString(CLastQvRec::fldName) + AfxLoadString(IDS_COMB_DOMINANT), pDominant);
        ++nCount;
    }
    action.Commit();
    return nCount;
}

int CKombinasjonerKBList::GenerateBrukKombinasjoner(BOOL bTellSelfWeight)
{
    if (!CBeamRunLink::Of(GetOwnerRecord()))
        return 0;
    const CQvChangeBracket bracket(GetDocument(), 0, QV_VIEWMASK_ALL);
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_PROPERTIES);
    CSpanwiseCriteria spanwise(*this, QV_COMB_SERVICEABILITY);
    RemoveGenerated(QV_COMB_SERVICEABILITY);
    const std::vector<CLastKBRec*> loadCases = LoadCases();
    CKombKBRec* pQuasiPermanent = AppendGenerated(AfxLoadString(IDS_COMB_QUASI_PERMANENT), QV_COMB_SERVICEABILITY);
    const std::vector<const CQvRecord*> keptQuasiPermanent = spanwise.Take(pQuasiPermanent);
    for (CLastKBRec* pLoadCase : loadCases)
        if (SLoadFactors factors; pQuasiPermanent && pLoadCase->GetServiceabilityFactors(nullptr, FALSE, factors))
            AppendEntry(pQuasiPermanent, pLoadCase, factors, keptQuasiPermanent);
    int nCount = 1;
    for (CLastKBRec* pDominant : loadCases) {
        if (!pDominant->GetFieldInt(CLastKBRec::fldDominant) || RefusesDominance(pDominant, bTellSelfWeight))
            continue;
        const CString name = pDominant->GetFieldString(CLastQvRec::fldName);
        CKombKBRec* pCharacteristic = AppendGenerated(name + AfxLoadString(IDS_COMB_CHARACTERISTIC), QV_COMB_SERVICEABILITY);
        CKombKBRec* pFrequent = AppendGenerated(name + AfxLoadString(IDS_COMB_FREQUENT), QV_COMB_SERVICEABILITY);
        const std::vector<const CQvRecord*> keptCharacteristic = spanwise.Take(pCharacteristic);
        const std::vector<const CQvRecord*> keptFrequent = spanwise.Take(pFrequent);
        for (CLastKBRec* pLoadCase : loadCases) {
            if (SLoadFactors factors; pCharacteristic && pLoadCase->GetServiceabilityFactors(pDominant, TRUE, factors))
                AppendEntry(pCharacteristic, pLoadCase, factors, keptCharacteristic);
            if (SLoadFactors factors; pFrequent && pLoadCase->GetServiceabilityFactors(pDominant, FALSE, factors))
                AppendEntry(pFrequent, pLoadCase, factors, keptFrequent);
        }
        nCount += 2;
    }
    action.Commit();
    return nCount;
}
