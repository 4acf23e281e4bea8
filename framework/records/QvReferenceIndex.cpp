/*
 * Finds records by their stored reference, at first by walking the list, later by binary search in
 * a vector sorted by address with one entry per reference. Find builds that vector on demand; the
 * calls that report a change patch it where the first record of a reference is still known and
 * otherwise drop it. While it is dropped they do nothing, as the next build reads the list afresh.
 * A change that is not reported leaves a stale entry, which Find would return unchecked.
 */
#include "framework/records/QvReferenceIndex.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordPtr.h"

#include <algorithm>
#include <functional>

namespace {

// Shorter lists are walked.
constexpr int kMinIndexedCount = 8;

// The built-in comparison gives no dependable order for pointers to unrelated objects; std::less
// does, and sorting and searching must use the same one.
bool RefLess(const CQvRecord* a, const CQvRecord* b)
{
    return std::less<const CQvRecord*>()(a, b);
}

} // namespace

CQvRecord* CQvReferenceIndex::StoredReference(CQvRecord* pRecord)
{
    const CQvColInfo* pCol = pRecord->GetColInfo(0);
    const CQvRecordPtr* pPtr = pCol && pCol->GetType() == QVT_RECORD ? pCol->GetValuePtr<CQvRecordPtr>(pRecord) : nullptr;
    return pPtr ? pPtr->m_pRecord : nullptr;
}

CQvRecord* CQvReferenceIndex::Find(const CQvRecordList& list, const CQvRecord* pRef)
{
    if (!m_bValid) {
        // While there is no index, a list of 8 or more is walked on the first search (the count
        // becomes 1) and indexed on the second. A list of 7 is walked each time and not counted,
        // as the test stops before the increment.
        if (list.GetCount() < kMinIndexedCount || ++m_nSearches < 2) {
            for (POSITION pos = list.GetHeadPosition(); pos;) {
                CQvRecord* pRecord = list.GetNextRecord(pos);
                if (StoredReference(pRecord) == pRef)
                    return pRecord;
            }
            return nullptr;
        }
        Build(list);
    }
    const auto it = Lower(pRef);
    return it != m_entries.end() && it->first == pRef ? it->second : nullptr;
}

void CQvReferenceIndex::Build(const CQvRecordList& list)
{
    m_entries.clear();
    m_entries.reserve(std::size_t(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CQvRecord* pRecord = list.GetNextRecord(pos);
        m_entries.emplace_back(StoredReference(pRecord), pRecord);
    }
    // The first of each record referred to stays: a stable sort keeps the
    // list's order among equal ones.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const SEntry& a, const SEntry& b) { return RefLess(a.first, b.first); });
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                [](const SEntry& a, const SEntry& b) { return a.first == b.first; }),
                    m_entries.end());
    m_bValid = true;
}

std::vector<CQvReferenceIndex::SEntry>::iterator CQvReferenceIndex::Lower(const CQvRecord* pRef)
{
    return std::lower_bound(m_entries.begin(), m_entries.end(), pRef,
                            [](const SEntry& entry, const CQvRecord* p) { return RefLess(entry.first, p); });
}

void CQvReferenceIndex::AddIfAbsent(const CQvRecord* pRef, CQvRecord* pRecord)
{
    const auto it = Lower(pRef);
    if (it == m_entries.end() || it->first != pRef)
        m_entries.insert(it, {pRef, pRecord});
}

void CQvReferenceIndex::Leave(const CQvRecord* pRef, CQvRecord* pRecord, bool bTail)
{
    const auto it = Lower(pRef);
    if (it == m_entries.end() || it->first != pRef || it->second != pRecord)
        return; // not the first of its reference: no first changes
    if (bTail)
        m_entries.erase(it);
    else
        Invalidate();
}

void CQvReferenceIndex::OnAppended(CQvRecord* pRecord)
{
    // Behind every other record it is the first of its reference only when
    // no other refers to the same.
    if (m_bValid)
        AddIfAbsent(StoredReference(pRecord), pRecord);
}

void CQvReferenceIndex::OnRemoving(CQvRecord* pRecord, bool bTail)
{
    // Field 0 is read here, so the call must come while the record still holds the reference it
    // was entered under.
    if (m_bValid)
        Leave(StoredReference(pRecord), pRecord, bTail);
}

void CQvReferenceIndex::OnReferenceChanged(const CQvRecordList& list, CQvRecord* pRecord, const CQvRecord* pOld,
                                           const CQvRecord* pNew)
{
    if (!m_bValid || pOld == pNew)
        return;
    const POSITION tail = list.GetTailPosition();
    const bool bTail = tail && list.GetRecordAt(tail) == pRecord;
    Leave(pOld, pRecord, bTail);
    // Leave may have dropped the index. It may also have erased an entry, so the place for pNew is
    // looked up only now.
    if (!m_bValid)
        return;
    const auto it = Lower(pNew);
    // A tail record stands behind the one already entered for pNew, which stays the first, so that
    // case needs no change.
    if (it == m_entries.end() || it->first != pNew)
        m_entries.insert(it, {pNew, pRecord}); // the only one that refers to pNew
    else if (!bTail)
        Invalidate(); // which of the two comes first, the index does not know
}

void CQvReferenceIndex::Invalidate()
{
    m_bValid = false;
    m_nSearches = 0;
    m_entries.clear();
}
