#include "statics/model/QvOwnedLists.h"

#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The order of the lists' addresses.
bool AddedBefore(const std::pair<const CQvRecordList*, int>& entry, const CQvRecordList* pList)
{
    return std::less<const CQvRecordList*>()(entry.first, pList);
}

} // namespace

CQvRecordList* CQvOwnedLists::Add(CQvRecord* pOwner, int nListId, CQvRecordList* pList)
{
    std::unique_ptr<CQvRecordList> pTaken(pList);
    if (!pOwner || !pList || Contains(nListId))
        return nullptr;
    pList->SetDeletedByOwner(TRUE);
    m_lists[nListId] = pTaken.release();
    m_idsByList.insert(std::lower_bound(m_idsByList.begin(), m_idsByList.end(), pList, AddedBefore),
                       {pList, nListId});
    pOwner->AddSubList(pList);
    return pList;
}

CQvRecordList* CQvOwnedLists::Find(int nListId) const
{
    const auto it = m_lists.find(nListId);
    return it == m_lists.end() ? nullptr : it->second;
}

CQvRecordList** CQvOwnedLists::Slot(int nListId)
{
    const auto it = m_lists.find(nListId);
    return it == m_lists.end() ? nullptr : &it->second;
}

int CQvOwnedLists::IdOf(const CQvRecordList* pList) const
{
    if (!pList)
        return 0;
    const auto added = std::lower_bound(m_idsByList.begin(), m_idsByList.end(), pList, AddedBefore);
    if (added != m_idsByList.end() && added->first == pList && Find(added->second) == pList)
        return added->second;
    for (const auto& [nId, pOwned] : m_lists)
        if (pOwned == pList)
            return nId;
    return 0;
}
