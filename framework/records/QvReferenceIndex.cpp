#include "framework/records/QvReferenceIndex.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordPtr.h"

#include <algorithm>

namespace {

// Shorter lists are walked.
constexpr int kMinIndexedCount = 8;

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
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CQvRecord* pRecord = list.GetNextRecord(pos);
        if (const CQvRecord* pRef = StoredReference(pRecord))
            m_entries.emplace_back(pRef, pRecord);
    }
    // The first of each record referred to stays: a stable sort keeps the
    // list's order among equal ones.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const SEntry& a, const SEntry& b) { return std::less<const CQvRecord*>()(a.first, b.first); });
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                [](const SEntry& a, const SEntry& b) { return a.first == b.first; }),
                    m_entries.end());
    m_bValid = true;
}

std::vector<CQvReferenceIndex::SEntry>::iterator CQvReferenceIndex::Lower(const CQvRecord* pRef)
{
    return std::lower_bound(m_entries.begin(), m_entries.end(), pRef, [](const SEntry& entry, const CQvRecord* p) {
        return std::less<const CQvRecord*>()(entry.first, p);
    });
}

void CQvReferenceIndex::AddIfAbsent(const CQvRecord* pRef, CQvRecord* pRecord)
{
    const auto it = Lower(pRef);
    if (it == m_entries.end() || it->first != pRef)
        m_entries.insert(it, {pRef, pRecord});
}

void CQvReferenceIndex::OnAppended(const CQvRecordList& list, CQvRecord* pRecord)
{
    if (!m_bValid)
        return;
    // Behind every other record it is the first of its reference only when
    // no other refers to the same.
    if (const CQvRecord* pRef = StoredReference(pRecord))
        AddIfAbsent(pRef, pRecord);
}

void CQvReferenceIndex::OnRemoving(CQvRecord* pRecord, bool bTail)
{
    const CQvRecord* pRef = m_bValid ? StoredReference(pRecord) : nullptr;
    if (!pRef)
        return;
    const auto it = Lower(pRef);
    if (it == m_entries.end() || it->first != pRef || it->second != pRecord)
        return; // not the first of its reference: no first changes
    // The first at the tail was the only one of its reference; any other may
    // have a later one that becomes the first.
    if (bTail)
        m_entries.erase(it);
    else
        Invalidate();
}

void CQvReferenceIndex::OnReferenceChanged(const CQvRecordList& list, CQvRecord* pRecord, const CQvRecord* pOld,
                                           const CQvRecord* pNew)
{
    if (!m_bValid || pOld == pNew)
        return;
    if (pOld) {
        const auto it = Lower(pOld);
        // Another record of the list may be the first of pOld now.
        if (it != m_entries.end() && it->first == pOld && it->second == pRecord) {
            Invalidate();
            return;
        }
    }
    if (!pNew)
        return;
    const auto it = Lower(pNew);
    if (it == m_entries.end() || it->first != pNew) {
        // The only record of the list that refers to pNew.
        m_entries.insert(it, {pNew, pRecord});
        return;
    }
    // Another refers to pNew already: it stays the first when the record is
    // the tail; otherwise the order decides, which the index does not know.
    const POSITION tail = list.GetTailPosition();
    if (!tail || list.GetRecordAt(tail) != pRecord)
        Invalidate();
}

void CQvReferenceIndex::Invalidate()
{
    m_bValid = false;
    m_nSearches = 0;
    m_entries.clear();
}
