#pragma once
// The bookkeeping of result lists: a result record refers through its
// field 0 to the load set or combination it belongs to, and a result list
// holds its records in the order of the records they refer to. Extreme
// records refer to nothing and keep their places at the head.

#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"

#include <unordered_set>
#include <vector>

class CQvRecord;
class CQvRecordList;

// The record at a stored index of one of the run record's lists, resolved
// for a record of the document: none for an index past the end and for -1,
// unless bMinusOneIsFirst (then the list's first record).
CQvRecord* ResolveInRunList(CQvRecord* pRecord, int nListId, int nIndex, BOOL bMinusOneIsFirst = FALSE);

// The first record of the list whose field 0 refers to pRef (none for a
// null pRef or list).
CQvRecord* FindResultFor(CQvRecordList* pList, const CQvRecord* pRef);

// In one walk of the list, the record FindResultFor finds for each record
// of refs that a record of the list refers to, in the order of the list.
std::vector<CQvRecord*> FirstResultsFor(CQvRecordList* pList, const std::unordered_set<const CQvRecord*>& refs);

// A new record of the list (made by the list's owner) that refers to pRef,
// placed before the first record that refers to a later record of pRef's
// list; at the tail when pRef is the last of its list or the list's last
// record refers to an earlier one. None when the owner makes no record.
CQvRecord* AddResultFor(CQvRecordList* pList, CQvRecord* pRef);

// Removes the records that refer to pRef; with a null pRef the record at
// nIndex. Answers whether one was removed.
BOOL RemoveResultFor(CQvRecordList* pList, const CQvRecord* pRef, int nIndex);

// The records of the list as they are now, for a walk that calls out.
std::vector<CQvRecord*> RecordsOf(CQvRecordList* pList);

// Those of them that are of class T, in order.
template <class T>
std::vector<T*> RecordsOfClass(CQvRecordList* pList)
{
    std::vector<T*> records;
    for (CQvRecord* pRecord : RecordsOf(pList))
        if (auto* p = dynamic_cast<T*>(pRecord))
            records.push_back(p);
    return records;
}

// Appends new records until the list holds nCount.
void FillResultList(CQvRecordList* pList, int nCount);

// A new object of the run-time class of pModel when that class makes a T;
// none otherwise.
template <class T>
T* CreateOfSameClass(const CObject* pModel)
{
    CObject* pObject = pModel ? pModel->GetRuntimeClass()->CreateObject() : nullptr;
    T* pMade = dynamic_cast<T*>(pObject);
    if (!pMade)
        delete pObject;
    return pMade;
}
