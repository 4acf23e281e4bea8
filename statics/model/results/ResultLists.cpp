#include "statics/model/results/ResultLists.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordPtr.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvReferenceIndex.h"

#include <unordered_map>

CQvRecord* ResolveInRunList(CQvRecord* pRecord, int nListId, int nIndex, BOOL bMinusOneIsFirst)
{
    if (nIndex == -1 && bMinusOneIsFirst)
        nIndex = 0;
    CQvRecord* pRoot = pRecord ? pRecord->GetRootRecord() : nullptr;
    CQvRecordList* pList = pRoot ? pRoot->GetChildListById(nListId) : nullptr;
    return pList && nIndex >= 0 ? pList->GetAt(nIndex) : nullptr;
}

namespace {

// The record that field 0 of a result refers to, as stored (no resolving,
// so that a search never changes a record).
CQvRecord* StoredReference(CQvRecord* pResult)
{
    return CQvReferenceIndex::StoredReference(pResult);
}

} // namespace

CQvRecord* FindResultFor(CQvRecordList* pList, const CQvRecord* pRef)
{
    return pList && pRef ? pList->FindFirstReferring(pRef) : nullptr;
}

std::vector<CQvRecord*> FirstResultsFor(CQvRecordList* pList, const std::unordered_set<const CQvRecord*>& refs)
{
    std::vector<CQvRecord*> results;
    if (!pList)
        return results;
    std::unordered_set<const CQvRecord*> found;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CQvRecord* pResult = pList->GetNextRecord(pos);
        const CQvRecord* pRef = StoredReference(pResult);
        if (pRef && refs.count(pRef) && found.insert(pRef).second)
            results.push_back(pResult);
    }
    return results;
}

namespace {

// Whether both records lie in the list, pEarlier before pLater: one walk
// from the head, which ends at pLater. When results are made in the order
// of their list the two are neighbours, so that this walk is about half
// as long as counting the index of each.
bool LiesBefore(const CQvRecordList& rList, const CQvRecord* pEarlier, const CQvRecord* pLater)
{
    POSITION pos = rList.GetHeadPosition();
    while (pos) {
        const CQvRecord* pRecord = rList.GetNextRecord(pos);
        if (pRecord == pLater)
            return false;
        if (pRecord == pEarlier)
            break;
    }
    while (pos)
        if (rList.GetNextRecord(pos) == pLater)
            return true;
    return false;
}

// Where a new result for pRef goes: before the first result that refers
// to a later record of pRef's list; none for the tail.
POSITION FindInsertPosition(CQvRecordList* pList, CQvRecord* pRef)
{
    CQvRecordList* pRefList = pRef->GetList();
    if (!pRefList || pList->GetCount() == 0)
        return nullptr;
    // The usual case, results made in the order of their load sets: the
    // last result refers to an earlier one.
    CQvRecord* pTailRef = StoredReference(pList->GetRecordAt(pList->GetTailPosition()));
    if (pTailRef && pTailRef->GetList() == pRefList && LiesBefore(*pRefList, pTailRef, pRef))
        return nullptr;
    // Otherwise by the indexes (a record that is not found counts as -1).
    const int nRefIndex = pRefList->IndexOf(pRef);
    if (nRefIndex == pRefList->GetCount() - 1)
        return nullptr;
    if (pTailRef && pTailRef->GetList() == pRefList && pRefList->IndexOf(pTailRef) < nRefIndex)
        return nullptr;
    std::unordered_map<const CQvRecord*, int> indexes;
    int nIndex = 0;
    for (POSITION pos = pRefList->GetHeadPosition(); pos; ++nIndex)
        indexes[pRefList->GetNextRecord(pos)] = nIndex;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        const POSITION current = pos;
        CQvRecord* pOther = StoredReference(pList->GetNextRecord(pos));
        const auto it = pOther ? indexes.find(pOther) : indexes.end();
        if (it != indexes.end() && it->second > nRefIndex)
            return current;
    }
    return nullptr;
}

} // namespace

CQvRecord* AddResultFor(CQvRecordList* pList, CQvRecord* pRef)
{
    if (!pList || !pRef)
        return nullptr;
    const POSITION before = FindInsertPosition(pList, pRef);
    const POSITION pos = before ? pList->InsertBefore(before) : pList->AddTail();
    if (!pos)
        return nullptr;
    CQvRecord* pResult = pList->GetRecordAt(pos);
    if (pResult->IsPointerField(0))
        pResult->SetFieldRecord(pRef, 0);
    return pResult;
}

BOOL RemoveResultFor(CQvRecordList* pList, const CQvRecord* pRef, int nIndex)
{
    if (!pList)
        return FALSE;
    if (!pRef) {
        const int nBefore = pList->GetCount();
        pList->RemoveAtIndex(nIndex);
        return pList->GetCount() < nBefore;
    }
    // No record before the first that refers to pRef needs to be read; that
    // one is found from the tail, where the results of a new record lie.
    const CQvRecord* pFirst = pList->FindFirstReferring(pRef);
    if (!pFirst)
        return FALSE;
    POSITION pos = pList->GetTailPosition();
    while (pos && pList->GetRecordAt(pos) != pFirst)
        pList->GetPrevRecord(pos);
    while (pos) {
        const POSITION current = pos;
        if (StoredReference(pList->GetNextRecord(pos)) == pRef)
            pList->RemoveAtPos(current);
    }
    return TRUE;
}

void FillResultList(CQvRecordList* pList, int nCount)
{
    while (pList && pList->GetCount() < nCount)
        if (!pList->AddTail())
            break;
}

std::vector<CQvRecord*> RecordsOf(CQvRecordList* pList)
{
    std::vector<CQvRecord*> records;
    if (pList)
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            records.push_back(pList->GetNextRecord(pos));
    return records;
}
