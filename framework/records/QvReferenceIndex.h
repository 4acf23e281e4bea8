#pragma once
// CQvReferenceIndex: the look-up of a record list by the record that field
// 0 of its records refers to (as stored, unresolved): for each such record
// the first of the list that refers to it, and the first that refers to
// none. Result lists are searched so, one look-up per point, combination
// and step of a calculation. The list tells it of every change of its
// records, their order and their field 0; a change at the tail keeps it,
// any other drops it, and it is built anew (one walk) only when the list is
// searched again.

#include <cstddef>
#include <utility>
#include <vector>

class CQvRecord;
class CQvRecordList;

class CQvReferenceIndex {
public:
    // The record that field 0 of the record refers to, as stored; none when
    // field 0 is no record pointer.
    static CQvRecord* StoredReference(CQvRecord* pRecord);

    // The first record of the list whose field 0 refers to pRef as stored
    // (pRef none: the first that refers to nothing).
    CQvRecord* Find(const CQvRecordList& list, const CQvRecord* pRef);
    // The record was put at the tail of the list.
    void OnAppended(CQvRecord* pRecord);
    // The record leaves the list (bTail: from its tail).
    void OnRemoving(CQvRecord* pRecord, bool bTail);
    // Field 0 of the record of the list changed from pOld to pNew.
    void OnReferenceChanged(const CQvRecordList& list, CQvRecord* pRecord, const CQvRecord* pOld,
                            const CQvRecord* pNew);
    // Any other change of the list.
    void Invalidate();

private:
    using SEntry = std::pair<const CQvRecord*, CQvRecord*>;
    void Build(const CQvRecordList& list);
    std::vector<SEntry>::iterator Lower(const CQvRecord* pRef);
    // pRef now first referred to by pRecord, unless it has an earlier one.
    void AddIfAbsent(const CQvRecord* pRef, CQvRecord* pRecord);
    // The record no longer refers to pRef: when it was the first, the next
    // one is unknown unless the record is the tail (then there is none).
    void Leave(const CQvRecord* pRef, CQvRecord* pRecord, bool bTail);

    bool m_bValid = false;
    // Searches since the index was dropped: a list changed between every
    // two searches is walked, not indexed.
    int m_nSearches = 0;
    // Sorted by the record referred to (none first).
    std::vector<SEntry> m_entries;
};
