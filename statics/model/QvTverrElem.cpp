/*
 * Keeps the results of one cross-section point of a member in step with the load cases and
 * combinations of the run record. A fresh attach creates the records, and later additions,
 * removals and type changes maintain two lists per combination, one for results and one for
 * displacements, as some combination types have no displacements. The combining methods find the
 * point's record for the target combination and hand it the source's record, which does the
 * arithmetic. The stretch a point covers is derived from its neighbour in the owning list.
 */
#include "statics/model/QvTverrElem.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordCast.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/results/GenForskyRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/TExtrBDSnittRec.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/results/TKapSnittRec.h"
#include "statics/model/results/TLastSnittRec.h"
#include "statics/model/results/TRisSnittRec.h"
#include "statics/model/TekKjoringRec.h"

IMPLEMENT_SERIAL(CQvTverrElem, CQvElemData, VERSIONABLE_SCHEMA | 510)

void CQvTverrElem::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeFloat(pDX, &CQvTverrElem::m_fPosition, fldPosition, 0, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeBool(pDX, &CQvTverrElem::m_bGenerated, fldGenerated, 0, 0, FALSE);
    // The default is the kind of the class itself, the same value that OnAttach writes into a
    // newly attached point.
    ExchangeInt(pDX, &CQvTverrElem::m_nKind, fldKind, QVF_KIND | QVF_DEFAULT, 0, nullptr, GetClassKind(), 0, 0, 0, 0);
    // The geometry is a reference to a record in the run's geometry list; ResolvePointer turns its
    // stored index back into that record.
    ExchangeRecord(pDX, &CQvTverrElem::m_geometry, fldGeometry, 0);
    ExchangeAdministratorFields(pDX);
}

void CQvTverrElem::OnInitNew()
{
    CQvElemData::OnInitNew();
    // TRUE takes the capacity and crack lists from the run record even when an administrator
    // exists; the lists below ask the administrator first.
    AddOwnedList(QVL_CAPACITYRESULTS, TRUE);
    AddOwnedList(QVL_CRACKRESULTS, TRUE);
    AddOwnedList(QVL_SECTIONLOADRESULTS);
    AddOwnedList(QVL_SECTIONCOMBRESULTS);
    AddOwnedList(QVL_SECTIONEXTREMES);
    AddOwnedList(QVL_SECTIONDISPLACEMENTS);
    AddOwnedList(QVL_SECTIONEXTREMEDISPL);
    AddOwnedList(QVL_STATICS);
}

// Used when the administrator supplies no record. One class serves both the displacements per
// combination and the extreme displacements, and QVL_STATICS has no default record.
CQvRecord* CQvTverrElem::CreateDefaultChild(int nListId, int nKindValue)
{
    switch (nListId) {
    case QVL_CAPACITYRESULTS:
        return new CTKapSnittRec;
    case QVL_CRACKRESULTS:
        return new CTRisSnittRec;
    case QVL_SECTIONLOADRESULTS:
        return new CTLastSnittRec;
    case QVL_SECTIONCOMBRESULTS:
        return new CTKombSnittRec;
    case QVL_SECTIONEXTREMES:
        return new CTExtrBDSnittRec;
    case QVL_SECTIONDISPLACEMENTS:
    case QVL_SECTIONEXTREMEDISPL:
        return new CGenForskyRec;
    default:
        return nullptr;
    }
}

void CQvTverrElem::OnAttach(BOOL bLoadingOrReplaying)
{
    CQvElemData::OnAttach(bLoadingOrReplaying);
    if (bLoadingOrReplaying)
        return;
    // This comes after the early return, so a loaded or replayed point does not have its kind
    // written here.
    SetFieldInt(GetClassKind(), fldKind);
    if (CTekKjoringRec* pRun = GetRunRecord()) {
        pRun->ForEachLoadCase([this](CLastQvRec* pLoadCase) { AddLoadCase(pLoadCase, -1); });
        pRun->ForEachCombination([this](CKombQvRec* pCombination) { AddCombination(pCombination, -1); });
    }
    // There are two extreme result records, from which MergeExtreme picks by index, but a single
    // record for the extreme displacements.
    FillResultList(GetChildListById(QVL_SECTIONEXTREMES), 2);
    FillResultList(GetChildListById(QVL_SECTIONEXTREMEDISPL), 1);
}

void CQvTverrElem::CopyFrom(CQvRecord* pRecord)
{
    CopyFieldsFrom(pRecord);
    // The capacity and crack lists are left out, so the point keeps its own records there when it
    // is copied onto.
    CopyChildListsFrom(pRecord, {QVL_SECTIONLOADRESULTS, QVL_SECTIONCOMBRESULTS, QVL_SECTIONEXTREMES,
                                 QVL_SECTIONDISPLACEMENTS, QVL_SECTIONEXTREMEDISPL, QVL_STATICS});
}

CQvRecord* CQvTverrElem::ResolvePointer(int nFieldId, int nStoredIndex)
{
    // The stored index refers to the geometries of the run, not to a list of this point, and
    // therefore needs its own lookup; other fields are resolved by the base.
    if (nFieldId == fldGeometry)
        return ResolveInRunList(this, QVL_GEOMETRIES, nStoredIndex, TRUE);
    return CQvElemData::ResolvePointer(nFieldId, nStoredIndex);
}

CStavQvElem* CQvTverrElem::GetOwnerMember()
{
    // The answer is null when the point has no owner or when its owner is not a member.
    return dynamic_cast<CStavQvElem*>(GetOwnerRecord());
}

CTGeomQvRec* CQvTverrElem::GetGeometri()
{
    return dynamic_cast<CTGeomQvRec*>(GetFieldRecord(fldGeometry));
}

// Result records.

void CQvTverrElem::AddLoadCase(CLastQvRec* pLoadCase, int nIndex)
{
    AddResultFor(GetChildListById(QVL_SECTIONLOADRESULTS), pLoadCase);
}

void CQvTverrElem::RemoveLoadCase(CLastQvRec* pLoadCase, int nIndex)
{
    RemoveResultFor(GetChildListById(QVL_SECTIONLOADRESULTS), pLoadCase, nIndex);
}

void CQvTverrElem::ClearLoadCases()
{
    if (CQvRecordList* pList = GetChildListById(QVL_SECTIONLOADRESULTS))
        pList->RemoveAll();
}

void CQvTverrElem::AddCombination(CKombQvRec* pCombination, int nIndex)
{
    // A skipped combination gets no record in either list, so later lookups for it find none and
    // the combining methods return 0.
    if (!pCombination || pCombination->GetType() == QV_COMB_SKIPPED)
        return;
    AddResultFor(GetChildListById(QVL_SECTIONCOMBRESULTS), pCombination);
    // The displacement list holds only some of the combinations, so a place in the result list is
    // not a place in this one.
    if (QvHasDisplacements(pCombination->GetType()))
        AddResultFor(GetChildListById(QVL_SECTIONDISPLACEMENTS), pCombination);
}

// Brings both lists in line with the new type. The type is taken from the argument, not from the
// combination, so the outcome does not depend on whether the combination already carries it.
// Existing records are looked up before any is added, so a second call with the same type creates
// no duplicates.
void CQvTverrElem::ChangeCombinationType(CKombQvRec* pCombination, int nNewType, int nIndex)
{
    if (!pCombination)
        return;
    CQvRecordList* pResults = GetChildListById(QVL_SECTIONCOMBRESULTS);
    CQvRecordList* pDisplacements = GetChildListById(QVL_SECTIONDISPLACEMENTS);
    if (nNewType == QV_COMB_SKIPPED)
        RemoveResultFor(pResults, pCombination, -1);
    else if (!FindResultFor(pResults, pCombination))
        AddResultFor(pResults, pCombination);
    // The displacements are decided apart from the results: a change between two types that are
    // not skipped keeps the result record and may still add or remove the displacement record.
    if (!QvHasDisplacements(nNewType))
        RemoveResultFor(pDisplacements, pCombination, -1);
    else if (!FindResultFor(pDisplacements, pCombination))
        AddResultFor(pDisplacements, pCombination);
}

int CQvTverrElem::RemoveCombination(CKombQvRec* pCombination, int nIndex)
{
    // With a combination given, the index is replaced by -1 and the record is found by the
    // combination; the index counts only when there is none.
    RemoveResultFor(GetChildListById(QVL_SECTIONCOMBRESULTS), pCombination, pCombination ? -1 : nIndex);
    // Without a combination the displacement list stays untouched, because the index belongs to
    // the result list. If the second of three combinations has no displacements, the third stands
    // at index 2 there but at index 1 here, given that both lists follow the combinations' order.
    if (pCombination)
        RemoveResultFor(GetChildListById(QVL_SECTIONDISPLACEMENTS), pCombination, -1);
    // The type tells the caller what kind of combination was removed; a null combination is
    // reported as skipped.
    return pCombination ? pCombination->GetType() : QV_COMB_SKIPPED;
}

void CQvTverrElem::ClearCombinations()
{
    // Only the lists per combination are emptied; the extreme records stay, as they are addressed
    // by index and not by combination.
    for (const int nListId : {QVL_SECTIONCOMBRESULTS, QVL_SECTIONDISPLACEMENTS})
        if (CQvRecordList* pList = GetChildListById(nListId))
            pList->RemoveAll();
}

// Combining.

int CQvTverrElem::AddCombinationToCombination(CKombQvRec* pCombination, CKombQvRec* pNested, float factor,
                                              int nPass)
{
    // The index -1 selects the lookup by combination for both target and source. Only the target
    // is tested, and 0 is returned when the point has no record for it, as with a skipped
    // combination.
    CTKombSnittRec* pResult = FindKombSnittRec(pCombination, -1);
    return pResult ? pResult->AddCombination(FindKombSnittRec(pNested, -1), factor, nPass) : 0;
}

int CQvTverrElem::AddLoadCaseToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase, int nEntryKind,
                                           float factor, int nPass)
{
    CTKombSnittRec* pResult = FindKombSnittRec(pCombination, -1);
    return pResult ? pResult->AddLoadCase(FindLastSnittRec(pLoadCase), nEntryKind, factor, nPass) : 0;
}

int CQvTverrElem::AddCombinationEntryToCombination(CKombQvRec* pCombination, CKombQvRec* pNested,
                                                   CEnkKombQvRec* pEntry, int nPass)
{
    CTKombSnittRec* pResult = FindKombSnittRec(pCombination, -1);
    return pResult ? pResult->AddCombinationEntry(FindKombSnittRec(pNested, -1), pEntry, nPass) : 0;
}

int CQvTverrElem::AddLoadCaseEntryToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase,
                                                CEnkKombQvRec* pEntry, int nPass)
{
    CTKombSnittRec* pResult = FindKombSnittRec(pCombination, -1);
    return pResult ? pResult->AddLoadCaseEntry(FindLastSnittRec(pLoadCase), pEntry, nPass) : 0;
}

int CQvTverrElem::MergeExtreme(int nIndex, CKombQvRec* pCombination)
{
    // Without its extreme record the point is not part of a complete model.
    auto* pExtreme = QvRecordAs<CTExtrBDSnittRec>(FindKombSnittRec(nullptr, nIndex));
    // The roles differ from the combining methods above: the extreme record is the one updated,
    // and the combination's record is its source.
    CTKombSnittRec* pResult = FindKombSnittRec(pCombination, -1);
    return pExtreme && pResult ? pExtreme->UpdateExtremes(pResult, 0) : 0;
}

// The flag goes to the record unchanged, and the record decides whether it resets itself.
int CQvTverrElem::ResetCombinationIf(CKombQvRec* pCombination, int nFlag)
{
    CTKombSnittRec* pResult = FindKombSnittRec(pCombination, -1);
    return pResult ? pResult->ResetIfAsked(nFlag) : 0;
}

int CQvTverrElem::CombineLoadCase(CKombQvRec* pCombination, CLastQvRec* pLoadCase, int a, int b)
{
    CTKombSnittRec* pResult = FindKombSnittRec(pCombination, -1);
    return pResult ? pResult->CombineLoadCase(FindLastSnittRec(pLoadCase), a, b) : 0;
}

int CQvTverrElem::FinishCombination(CKombQvRec* pCombination)
{
    CTKombSnittRec* pResult = FindKombSnittRec(pCombination, -1);
    return pResult ? pResult->FinishCombination() : 0;
}

// Lookups.

CTLastSnittRec* CQvTverrElem::FindLastSnittRec(CLastQvRec* pLoadSet)
{
    return QvRecordAs<CTLastSnittRec>(FindResultFor(GetChildListById(QVL_SECTIONLOADRESULTS), pLoadSet));
}

CTKombSnittRec* CQvTverrElem::FindKombSnittRec(CKombQvRec* pCombination, int nIndex)
{
    if (nIndex != -1) {
        CQvRecordList* pExtremes = GetChildListById(QVL_SECTIONEXTREMES);
        // The index alone selects the extreme record, so the combination may be null here, as in
        // MergeExtreme.
        return QvRecordAs<CTKombSnittRec>(pExtremes ? pExtremes->GetAt(nIndex) : nullptr);
    }
    return QvRecordAs<CTKombSnittRec>(FindResultFor(GetChildListById(QVL_SECTIONCOMBRESULTS), pCombination));
}

// Null is an ordinary answer, since AddCombination creates these records only for types that have
// displacements.
CGenForskyRec* CQvTverrElem::FindForskyRec(CKombQvRec* pCombination)
{
    return QvRecordAs<CGenForskyRec>(FindResultFor(GetChildListById(QVL_SECTIONDISPLACEMENTS), pCombination));
}

// Gives the stretch from this point to the next one in the list. With points at 0, 1500 and 4000,
// the second answers 1500 to 4000 and the last 4000 to 4000, an empty stretch that still returns
// TRUE. FALSE means that the point is in no list.
BOOL CQvTverrElem::GetSpan(float& rStart, float& rEnd)
{
    // Both ends are set before any test, so the caller has valid values even when FALSE is
    // returned or no next point exists.
    rStart = rEnd = GetPosition();
    CQvRecordList* pList = GetList();
    if (!pList)
        return FALSE;
    if (auto* pNext = dynamic_cast<CQvTverrElem*>(pList->GetAt(pList->IndexOf(this) + 1)))
        rEnd = pNext->GetPosition();
    return TRUE;
}
