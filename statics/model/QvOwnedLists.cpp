/*
 * Stores each owned list in a map slot and indexes the slots twice, in one array sorted by id and
 * one sorted by list address. Add enters a list in all three. Lookups by id read through the slot
 * and so see a list that replaced the first one, while lookups by address must check the slot
 * before they trust their entry.
 */
#include "statics/model/QvOwnedLists.h"

#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The order of the lists' addresses.
template <class Entry>
bool AddedBefore(const Entry& entry, const CQvRecordList* pList)
{
    // std::less orders pointers to unrelated objects consistently, which the plain < operator does
    // not promise.
    return std::less<const CQvRecordList*>()(entry.pList, pList);
}

// The order of the ids.
template <class Entry>
bool IdBefore(const Entry& entry, int nListId)
{
    return entry.first < nListId;
}

} // namespace

CQvRecordList* CQvOwnedLists::Add(CQvRecord* pOwner, int nListId, CQvRecordList* pList)
{
    // Ownership passes at once, so a list that is refused below is deleted and the caller must not
    // use it again.
    std::unique_ptr<CQvRecordList> pTaken(pList);
    if (!pOwner || !pList || Contains(nListId))
        return nullptr;
    pList->SetDeletedByOwner(TRUE);
    CQvRecordList*& rSlot = m_lists[nListId];
    rSlot = pTaken.release();
    // Inserting at the lower bound keeps the array sorted for the binary search: with 139 and 143
    // present, 140 goes between them.
    m_slotsById.insert(std::lower_bound(m_slotsById.begin(), m_slotsById.end(), nListId,
                                        IdBefore<decltype(m_slotsById)::value_type>),
                       {nListId, &rSlot});
    m_idsByList.insert(std::lower_bound(m_idsByList.begin(), m_idsByList.end(), pList, AddedBefore<SAdded>),
                       {pList, nListId, &rSlot});
    pOwner->AddSubList(pList);
    return pList;
}

CQvRecordList** CQvOwnedLists::SlotOf(int nListId) const
{
    const auto it = std::lower_bound(m_slotsById.begin(), m_slotsById.end(), nListId,
                                     IdBefore<decltype(m_slotsById)::value_type>);
    return it != m_slotsById.end() && it->first == nListId ? it->second : nullptr;
}

CQvRecordList* CQvOwnedLists::Find(int nListId) const
{
    CQvRecordList* const* pSlot = SlotOf(nListId);
    return pSlot ? *pSlot : nullptr;
}

CQvRecordList** CQvOwnedLists::Slot(int nListId)
{
    return SlotOf(nListId);
}

int CQvOwnedLists::IdOf(const CQvRecordList* pList) const
{
    if (!pList)
        return 0;
    const auto added = std::lower_bound(m_idsByList.begin(), m_idsByList.end(), pList, AddedBefore<SAdded>);
    // The last test rejects an entry whose slot has since received another list. The replacing
    // list has no entry of its own, so the walk below finds it.
    if (added != m_idsByList.end() && added->pList == pList && *added->pSlot == pList)
        return added->nListId;
    for (const auto& [nId, pOwned] : m_lists)
        if (pOwned == pList)
            return nId;
    return 0;
}
