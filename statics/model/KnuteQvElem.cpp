/*
 * Keeps a node's coordinates together with its displacement results, which follow the load cases
 * and combinations of the run record. OnInitNew obtains the child lists, a fresh OnAttach fills
 * them, and the add, remove and clear methods carry later changes into them. The combining methods
 * look up the node's own records for target and source and leave the arithmetic to the target
 * record. The lists have to be obtained before the node is attached, because every lookup goes
 * through a list found by its id.
 */
#include "statics/model/KnuteQvElem.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/results/KnutExtForskyRec.h"
#include "statics/model/results/KnutLForskyRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TekKjoringRec.h"

#include <vector>

IMPLEMENT_SERIAL(CKnuteQvElem, CQvElemData, VERSIONABLE_SCHEMA | 510)

void CKnuteQvElem::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeFloat(pDX, &CKnuteQvElem::m_fX, fldX, QVF_DEFAULT, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeFloat(pDX, &CKnuteQvElem::m_fY, fldY, QVF_DEFAULT, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeFloat(pDX, &CKnuteQvElem::m_fZ, fldZ, QVF_DEFAULT, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeAdministratorFields(pDX);
}

void CKnuteQvElem::OnInitNew()
{
    // The base call must come first: it creates the administrator, which AddOwnedList asks for a
    // list before it turns to the run record.
    CQvElemData::OnInitNew();
    AddOwnedList(QVL_NODELOADDISPL);
    AddOwnedList(QVL_NODECOMBDISPL);
    AddOwnedList(QVL_NODEEXTREMES);
    AddOwnedList(QVL_STATICS);
}

// CreateChildRecord comes here when the administrator supplies no record of its own. QVL_STATICS
// has no case, so records for that list can come only from the administrator.
CQvRecord* CKnuteQvElem::CreateDefaultChild(int nListId, int nKindValue)
{
    switch (nListId) {
    case QVL_NODELOADDISPL:
        return new CKnutLForskyRec;
    case QVL_NODECOMBDISPL:
        return new CKnutKForskyRec;
    case QVL_NODEEXTREMES:
        return new CKnutExtForskyRec;
    default:
        return nullptr;
    }
}

void CKnuteQvElem::OnAttach(BOOL bLoadingOrReplaying)
{
    CQvElemData::OnAttach(bLoadingOrReplaying);
    // Only a fresh attach builds result records; when loading or replaying, the lists are left as
    // they are.
    if (bLoadingOrReplaying)
        return;
    if (CTekKjoringRec* pRun = GetRunRecord()) {
        // The call is virtual, so a node with a support runs its own override here for each load
        // case, and likewise for each combination below. The index -1 names no place in the list.
        pRun->ForEachLoadCase([this](CLastQvRec* pLoadCase) { AddLoadCase(pLoadCase, -1); });
        pRun->ForEachCombination([this](CKombQvRec* pCombination) { AddCombination(pCombination, -1); });
    }
    // This stands outside the run record test because the number of extremes does not depend on
    // the load cases or combinations.
    FillResultList(GetChildListById(QVL_NODEEXTREMES), 2);
}

BOOL CKnuteQvElem::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // A nonzero decision is final, positive for accepted and negative for refused, and the member
    // lengths below are then not touched. Only on 0 does the node go on itself.
    const int nDecision = AskAdministratorToValidate(pValue, dwFlags, pOrigin, nFieldId);
    if (nDecision != 0)
        return nDecision > 0;
    // The range test relies on fldX, fldY and fldZ being consecutive (0, 1, 2); a field numbered 3
    // or higher, such as one the administrator might add, does not count as a coordinate.
    const bool bCoordinate = nFieldId >= fldX && nFieldId <= fldZ;
    // Both conditions on the flags must hold: the validate-after bit, and at least one of pasted
    // rows or user entry. A coordinate set without them leaves the lengths alone.
    if (bCoordinate && (dwFlags & QVP_VALIDATEAFTER) && (dwFlags & (QVP_PASTEROWS | QVP_USERENTRY))) {
        // The members on both sides of the node get their lengths anew.
        std::vector<CStavQvElem*> members;
        // The members are gathered before any length is computed, so the walk over the back
        // references has ended when ComputeLength runs. Records that point to the node through
        // other fields, or that are not members, are passed over.
        for (const auto& pRef : GetBackReferences())
            if (pRef->m_nFieldId == CStavQvElem::fldStartNode || pRef->m_nFieldId == CStavQvElem::fldEndNode)
                if (auto* pMember = dynamic_cast<CStavQvElem*>(pRef->m_pRecord))
                    members.push_back(pMember);
        for (CStavQvElem* pMember : members)
            pMember->ComputeLength();
    }
    return TRUE;
}

void CKnuteQvElem::CopyFrom(CQvRecord* pRecord)
{
    // The fields are copied separately from the lists; each list is then replaced as a whole by a
    // copy, so the node's former result records do not mix with the copied ones.
    CopyFieldsFrom(pRecord);
    CopyChildListsFrom(pRecord, {QVL_NODELOADDISPL, QVL_NODECOMBDISPL, QVL_NODEEXTREMES, QVL_STATICS});
}

void CKnuteQvElem::GetCoordinates(float& x, float& y, float& z)
{
    x = GetFieldFloat(fldX);
    y = GetFieldFloat(fldY);
    z = GetFieldFloat(fldZ);
}

// Result records.

void CKnuteQvElem::AddLoadCase(CLastQvRec* pLoadCase, int nIndex)
{
    // The index is not used when adding, whereas RemoveLoadCase passes it on to the removal.
    // Combinations are handled the same way.
    AddResultFor(GetChildListById(QVL_NODELOADDISPL), pLoadCase);
}

void CKnuteQvElem::RemoveLoadCase(CLastQvRec* pLoadCase, int nIndex)
{
    RemoveResultFor(GetChildListById(QVL_NODELOADDISPL), pLoadCase, nIndex);
}

void CKnuteQvElem::ClearLoadCases()
{
    if (CQvRecordList* pList = GetChildListById(QVL_NODELOADDISPL))
        pList->RemoveAll();
}

void CKnuteQvElem::AddCombination(CKombQvRec* pCombination, int nIndex)
{
    AddResultFor(GetChildListById(QVL_NODECOMBDISPL), pCombination);
}

void CKnuteQvElem::RemoveCombination(CKombQvRec* pCombination, int nIndex)
{
    RemoveResultFor(GetChildListById(QVL_NODECOMBDISPL), pCombination, nIndex);
}

void CKnuteQvElem::ClearCombinations()
{
    if (CQvRecordList* pList = GetChildListById(QVL_NODECOMBDISPL))
        pList->RemoveAll();
}

void CKnuteQvElem::CalcLoadCase(CLastQvRec* pLoadSet)
{
    if (CKnutLForskyRec* pResult = FindLastForskyRec(pLoadSet))
        pResult->ResetResult();
}

void CKnuteQvElem::CalcCombination(CKombQvRec* pCombination, int nIndex)
{
    if (CKnutKForskyRec* pResult = FindKombForskyRec(pCombination, nIndex))
        pResult->ResetResult();
}

// Combining.

int CKnuteQvElem::AddCombinationToCombination(CKombQvRec* pCombination, CKombQvRec* pNested, float factor,
                                              int nPass)
{
    // A result of 0 can mean that the node has no record for the target combination; otherwise the
    // value is what the record returns. The other three combining methods follow the same pattern
    // with other sources.
    CKnutKForskyRec* pResult = FindKombForskyRec(pCombination);
    return pResult ? pResult->AddCombination(FindKombForskyRec(pNested), factor, nPass) : 0;
}

int CKnuteQvElem::AddLoadCaseToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase, int nEntryKind,
                                           float factor, int nPass)
{
    CKnutKForskyRec* pResult = FindKombForskyRec(pCombination);
    return pResult ? pResult->AddLoadCase(FindLastForskyRec(pLoadCase), nEntryKind, factor, nPass) : 0;
}

int CKnuteQvElem::AddCombinationEntryToCombination(CKombQvRec* pCombination, CKombQvRec* pNested,
                                                   CEnkKombQvRec* pEntry, int nPass)
{
    CKnutKForskyRec* pResult = FindKombForskyRec(pCombination);
    return pResult ? pResult->AddCombinationEntry(FindKombForskyRec(pNested), pEntry, nPass) : 0;
}

int CKnuteQvElem::AddLoadCaseEntryToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase,
                                                CEnkKombQvRec* pEntry, int nPass)
{
    CKnutKForskyRec* pResult = FindKombForskyRec(pCombination);
    return pResult ? pResult->AddLoadCaseEntry(FindLastForskyRec(pLoadCase), pEntry, nPass) : 0;
}

int CKnuteQvElem::MergeExtreme(int nIndex, CKombQvRec* pCombination)
{
    // The index selects the extreme record, so the null combination is not looked at as long as
    // the index is not -1. The cast is needed because the lookup answers with the combination
    // record type, while UpdateExtremes is called on the extreme type.
    auto* pExtreme = dynamic_cast<CKnutExtForskyRec*>(FindKombForskyRec(nullptr, nIndex));
    CKnutKForskyRec* pResult = FindKombForskyRec(pCombination);
    return pExtreme && pResult ? pExtreme->UpdateExtremes(pResult, 0) : 0;
}

// Lookups.

CKnutLForskyRec* CKnuteQvElem::FindLastForskyRec(CLastQvRec* pLoadSet)
{
    // A record of another class in the list counts as not found, since the cast then gives null.
    return dynamic_cast<CKnutLForskyRec*>(FindResultFor(GetChildListById(QVL_NODELOADDISPL), pLoadSet));
}

CKnutKForskyRec* CKnuteQvElem::FindKombForskyRec(CKombQvRec* pCombination, int nIndex)
{
    // With an index the combination is ignored and the place in the extremes list decides, for
    // example 0 or 1 after a fresh attach; -1 searches the combination list instead.
    if (nIndex != -1) {
        CQvRecordList* pExtremes = GetChildListById(QVL_NODEEXTREMES);
        return dynamic_cast<CKnutKForskyRec*>(pExtremes ? pExtremes->GetAt(nIndex) : nullptr);
    }
    return dynamic_cast<CKnutKForskyRec*>(FindResultFor(GetChildListById(QVL_NODECOMBDISPL), pCombination));
}
