/*
 * Extends a node with its support forces, kept in three lists: per load case, per combination and
 * as extremes. The hooks that add, remove, clear, copy and combine run the node's own version
 * first and then treat the support lists alike, so both sets of results stay in step. While
 * combining, the forces of load cases and nested combinations are added to the combination's
 * record, and MergeExtreme takes that record into an extreme one. A 0 from the node's version or a
 * missing target record ends such a step with 0.
 */
#include "statics/model/KnuteOpplElem.h"

#include "framework/records/QvRecordList.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/results/OpplExtKreftRec.h"
#include "statics/model/results/OpplKKreftRec.h"
#include "statics/model/results/OpplLKreftRec.h"
#include "statics/model/results/ResultLists.h"

IMPLEMENT_SERIAL(CKnuteOpplElem, CKnuteQvElem, VERSIONABLE_SCHEMA | 510)

void CKnuteOpplElem::OnInitNew()
{
    CKnuteQvElem::OnInitNew();
    // A further support list has to be named here, in CreateDefaultChild and in CopyFrom.
    AddOwnedList(QVL_SUPPORTLOADFORCES);
    AddOwnedList(QVL_SUPPORTCOMBFORCES);
    AddOwnedList(QVL_SUPPORTEXTREMES);
}

CQvRecord* CKnuteOpplElem::CreateDefaultChild(int nListId, int nKindValue)
{
    switch (nListId) {
    case QVL_SUPPORTLOADFORCES:
        return new COpplLKreftRec;
    case QVL_SUPPORTCOMBFORCES:
        return new COpplKKreftRec;
    case QVL_SUPPORTEXTREMES:
        return new COpplExtKreftRec;
    // Other list ids belong to the node, which creates their records itself.
    default:
        return CKnuteQvElem::CreateDefaultChild(nListId, nKindValue);
    }
}

void CKnuteOpplElem::OnAttach(BOOL bLoadingOrReplaying)
{
    CKnuteQvElem::OnAttach(bLoadingOrReplaying);
    // Only a fresh attach asks for the two extreme records; on loading or replaying the list is
    // left as it stands.
    if (!bLoadingOrReplaying)
        FillResultList(GetChildListById(QVL_SUPPORTEXTREMES), 2);
}

void CKnuteOpplElem::CopyFrom(CQvRecord* pRecord)
{
    CKnuteQvElem::CopyFrom(pRecord);
    CopyChildListsFrom(pRecord, {QVL_SUPPORTLOADFORCES, QVL_SUPPORTCOMBFORCES, QVL_SUPPORTEXTREMES});
}

void CKnuteOpplElem::AddLoadCase(CLastQvRec* pLoadCase, int nIndex)
{
    CKnuteQvElem::AddLoadCase(pLoadCase, nIndex);
    AddResultFor(GetChildListById(QVL_SUPPORTLOADFORCES), pLoadCase);
}

void CKnuteOpplElem::RemoveLoadCase(CLastQvRec* pLoadCase, int nIndex)
{
    CKnuteQvElem::RemoveLoadCase(pLoadCase, nIndex);
    RemoveResultFor(GetChildListById(QVL_SUPPORTLOADFORCES), pLoadCase, nIndex);
}

void CKnuteOpplElem::ClearLoadCases()
{
    CKnuteQvElem::ClearLoadCases();
    // The list itself stays, only its records go, so load cases can be added again afterwards.
    if (CQvRecordList* pList = GetChildListById(QVL_SUPPORTLOADFORCES))
        pList->RemoveAll();
}

void CKnuteOpplElem::AddCombination(CKombQvRec* pCombination, int nIndex)
{
    CKnuteQvElem::AddCombination(pCombination, nIndex);
    AddResultFor(GetChildListById(QVL_SUPPORTCOMBFORCES), pCombination);
}

void CKnuteOpplElem::RemoveCombination(CKombQvRec* pCombination, int nIndex)
{
    CKnuteQvElem::RemoveCombination(pCombination, nIndex);
    RemoveResultFor(GetChildListById(QVL_SUPPORTCOMBFORCES), pCombination, nIndex);
}

void CKnuteOpplElem::ClearCombinations()
{
    CKnuteQvElem::ClearCombinations();
    if (CQvRecordList* pList = GetChildListById(QVL_SUPPORTCOMBFORCES))
        pList->RemoveAll();
}

void CKnuteOpplElem::CalcCombination(CKombQvRec* pCombination, int nIndex)
{
    CKnuteQvElem::CalcCombination(pCombination, nIndex);
    // With nIndex -1 this resets the combination's own record; any other index resets the extreme
    // record at that place instead.
    if (COpplKKreftRec* pForces = FindKombKreftRec(pCombination, nIndex))
        pForces->ResetResult();
}

// Unlike its neighbours this does not call the node's version; it resets the support forces of one
// load set alone.
void CKnuteOpplElem::CalcSupportLoadCase(CLastQvRec* pLoadSet)
{
    if (COpplLKreftRec* pForces = FindLastKreftRec(pLoadSet))
        pForces->ResetResult();
}

// Combining: the node's own records first, then the support forces.

int CKnuteOpplElem::AddCombinationToCombination(CKombQvRec* pCombination, CKombQvRec* pNested, float factor,
                                                int nPass)
{
    if (!CKnuteQvElem::AddCombinationToCombination(pCombination, pNested, factor, nPass))
        return 0;
    COpplKKreftRec* pForces = FindKombKreftRec(pCombination);
    // A missing target record gives 0 here, while a missing nested one is handed on as null.
    return pForces ? pForces->AddCombination(FindKombKreftRec(pNested), factor, nPass) : 0;
}

int CKnuteOpplElem::AddLoadCaseToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase, int nEntryKind,
                                             float factor, int nPass)
{
    if (!CKnuteQvElem::AddLoadCaseToCombination(pCombination, pLoadCase, nEntryKind, factor, nPass))
        return 0;
    COpplKKreftRec* pForces = FindKombKreftRec(pCombination);
    return pForces ? pForces->AddLoadCase(FindLastKreftRec(pLoadCase), nEntryKind, factor, nPass) : 0;
}

int CKnuteOpplElem::AddCombinationEntryToCombination(CKombQvRec* pCombination, CKombQvRec* pNested,
                                                     CEnkKombQvRec* pEntry, int nPass)
{
    if (!CKnuteQvElem::AddCombinationEntryToCombination(pCombination, pNested, pEntry, nPass))
        return 0;
    // The same steps as with a factor, but the whole entry is passed on and AddCombinationEntry
    // takes what it needs from it.
    COpplKKreftRec* pForces = FindKombKreftRec(pCombination);
    return pForces ? pForces->AddCombinationEntry(FindKombKreftRec(pNested), pEntry, nPass) : 0;
}

int CKnuteOpplElem::AddLoadCaseEntryToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase,
                                                  CEnkKombQvRec* pEntry, int nPass)
{
    if (!CKnuteQvElem::AddLoadCaseEntryToCombination(pCombination, pLoadCase, pEntry, nPass))
        return 0;
    COpplKKreftRec* pForces = FindKombKreftRec(pCombination);
    return pForces ? pForces->AddLoadCaseEntry(FindLastKreftRec(pLoadCase), pEntry, nPass) : 0;
}

int CKnuteOpplElem::MergeExtreme(int nIndex, CKombQvRec* pCombination)
{
    if (!CKnuteQvElem::MergeExtreme(nIndex, pCombination))
        return 0;
    // The lookup by index returns the type shared with the combination records, so a second cast
    // is needed to reach UpdateExtremes; it gives null, and the result 0, when the record is of
    // another class.
    auto* pExtreme = dynamic_cast<COpplExtKreftRec*>(FindKombKreftRec(nullptr, nIndex));
    COpplKKreftRec* pForces = FindKombKreftRec(pCombination);
    return pExtreme && pForces ? pExtreme->UpdateExtremes(pForces, 0) : 0;
}

COpplKKreftRec* CKnuteOpplElem::FindKombKreftRec(CKombQvRec* pCombination, int nIndex)
{
    // An index other than -1 selects from the extremes and ignores pCombination: (nullptr, 1)
    // gives the second extreme record. Only -1 searches the combination forces.
    if (nIndex != -1) {
        CQvRecordList* pExtremes = GetChildListById(QVL_SUPPORTEXTREMES);
        return dynamic_cast<COpplKKreftRec*>(pExtremes ? pExtremes->GetAt(nIndex) : nullptr);
    }
    return dynamic_cast<COpplKKreftRec*>(FindResultFor(GetChildListById(QVL_SUPPORTCOMBFORCES), pCombination));
}

COpplLKreftRec* CKnuteOpplElem::FindLastKreftRec(CLastQvRec* pLoadSet)
{
    return dynamic_cast<COpplLKreftRec*>(FindResultFor(GetChildListById(QVL_SUPPORTLOADFORCES), pLoadSet));
}
