/*
 * Keeps an extra owned list of displacement records for a temporary cross-section point, in step
 * with the load cases the base class is told about. Adding, removing and clearing change this list
 * first and then pass the same arguments to the base class. OnInitNew makes the list, and the
 * other methods look it up by its id on each call.
 */
#include "statics/beam/working/TverrsnittKopiKBElem.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/working/TverrKopiForskyLastRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/results/ResultLists.h"

IMPLEMENT_SERIAL(CTverrsnittKopiKBElem, CQvTverrElem, VERSIONABLE_SCHEMA | 510)

void CTverrsnittKopiKBElem::OnAttach(BOOL bLoadingOrReplaying)
{
    // Not the point's own attachment: a working point keeps no results of
    // the model's load cases and combinations.
    CQvElemData::OnAttach(bLoadingOrReplaying);
    SetFieldInt(GetClassKind(), fldKind);
}

void CTverrsnittKopiKBElem::OnInitNew()
{
    CQvTverrElem::OnInitNew();
    AddOwnedList(QVL_WORKSECTIONDEFLECTIONS);
}

CQvRecord* CTverrsnittKopiKBElem::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // Without the null test, a null pList would match a list that does not exist yet and be given
    // a displacement record.
    if (pList && pList == GetChildListById(QVL_WORKSECTIONDEFLECTIONS))
        return new CTverrKopiForskyLastRec;
    return CQvTverrElem::CreateChildRecord(pList, nKindValue, nFieldId);
}

CTverrKopiForskyLastRec* CTverrsnittKopiKBElem::FindLoadDisplacement(CQvRecord* pLoadCase)
{
    for (auto* pRecord : RecordsOfClass<CTverrKopiForskyLastRec>(GetChildListById(QVL_WORKSECTIONDEFLECTIONS)))
        if (pRecord->GetLoadCase() == pLoadCase)
            return pRecord;
    return nullptr;
}

void CTverrsnittKopiKBElem::AddLoadCase(CLastQvRec* pLoadCase, int nIndex)
{
    if (CQvRecordList* pList = GetChildListById(QVL_WORKSECTIONDEFLECTIONS)) {
        auto* pRecord = new CTverrKopiForskyLastRec;
        // An index outside the list appends: with 3 records, both -1 and 3 go to the tail, while 1
        // inserts before the second record.
        if (nIndex < 0 || nIndex >= pList->GetCount())
            pList->AddTail(pRecord);
        else
            pList->InsertBeforeIndex(nIndex, pRecord);
        pRecord->SetFieldRecord(pLoadCase, CTverrKopiForskyLastRec::fldLoadCase);
    }
    CQvTverrElem::AddLoadCase(pLoadCase, nIndex);
}

void CTverrsnittKopiKBElem::RemoveLoadCase(CLastQvRec* pLoadCase, int nIndex)
{
    if (CQvRecordList* pList = GetChildListById(QVL_WORKSECTIONDEFLECTIONS)) {
        // A negative index means that the record is looked up by its load case. Otherwise the
        // index is used as given, so it must be the position of pLoadCase.
        const int nAt = nIndex < 0 ? pList->IndexOf(FindLoadDisplacement(pLoadCase)) : nIndex;
        if (nAt >= 0 && nAt < pList->GetCount())
            pList->RemoveAtIndex(nAt);
    }
    CQvTverrElem::RemoveLoadCase(pLoadCase, nIndex);
}

void CTverrsnittKopiKBElem::ClearLoadCases()
{
    if (CQvRecordList* pList = GetChildListById(QVL_WORKSECTIONDEFLECTIONS))
        pList->RemoveAll();
    CQvTverrElem::ClearLoadCases();
}
