#include "steel/checks/KapResultLinks.h"

#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"

CQvRecord* ResolveInOwnerList(CQvRecord* pRecord, int nListId, int nIndex)
{
    CQvRecord* pOwner = pRecord ? pRecord->GetOwnerRecord() : nullptr;
    CQvRecordList* pList = pOwner ? pOwner->GetChildListById(nListId) : nullptr;
    return pList ? pList->GetAt(nIndex) : nullptr;
}

void LinkFreeResult(CQvRecord* pCapacity, int nResultListId)
{
    CQvRecord* pOwner = pCapacity ? pCapacity->GetOwnerRecord() : nullptr;
    CQvRecordList* pResults = pOwner ? pOwner->GetChildListById(nResultListId) : nullptr;
    if (!pResults || pCapacity->GetFieldRecord(kKapResultField))
        return;
    static_assert(kResultKapField == 0, "the list finds its results by field 0");
    // Every result before the first that refers to nothing as stored refers
    // to its capacity record; that one is found from the tail, where a new
    // result lies as a rule.
    CQvRecord* pFirstFree = pResults->FindFirstReferringToNone();
    if (!pFirstFree)
        return;
    POSITION pos = pResults->GetTailPosition();
    while (pos && pResults->GetRecordAt(pos) != pFirstFree)
        pResults->GetPrevRecord(pos);
    while (pos) {
        CQvRecord* pResult = pResults->GetNextRecord(pos);
        if (pResult->GetFieldRecord(kResultKapField))
            continue;
        pCapacity->SetFieldRecord(pResult, kKapResultField);
        pResult->SetFieldRecord(pCapacity, kResultKapField);
        return;
    }
}

void RemoveLinkedResult(CQvRecord* pCapacity)
{
    CQvRecord* pResult = pCapacity ? pCapacity->GetFieldRecord(kKapResultField) : nullptr;
    CQvRecordList* pList = pResult ? pResult->GetList() : nullptr;
    if (!pList)
        return;
    // A result removed before its capacity record is not removed twice.
    const int nIndex = pList->IndexOf(pResult);
    if (nIndex >= 0)
        pList->RemoveAtIndex(nIndex);
}
