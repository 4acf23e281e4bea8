#include "statics/model/QvOwnedLists.h"

#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"

#include <memory>

CQvRecordList* CQvOwnedLists::Add(CQvRecord* pOwner, int nListId, CQvRecordList* pList)
{
    std::unique_ptr<CQvRecordList> pTaken(pList);
    if (!pOwner || !pList || Contains(nListId))
        return nullptr;
    pList->SetDeletedByOwner(TRUE);
    m_lists[nListId] = pTaken.release();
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
    for (const auto& [nId, pOwned] : m_lists)
        if (pOwned == pList)
            return nId;
    return 0;
}
