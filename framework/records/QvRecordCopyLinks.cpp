// The links of a record copied from another one, with the records below it.
#include "framework/records/QvRecord.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordPtr.h"
#include "framework/records/QvRecordTree.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The copy's list that was made from the original's list: the one of the
// same id, else the one at the same place.
CQvRecordList* CopiedList(CQvRecord* pOriginal, CQvRecord* pCopy, std::size_t nPlace)
{
    CQvRecordList* pFrom = pOriginal->GetChildLists()[nPlace];
    if (CQvRecordList* pById = pCopy->GetChildListById(pOriginal->GetChildListId(pFrom)))
        return pById;
    const std::vector<CQvRecordList*>& lists = pCopy->GetChildLists();
    return lists.size() == pOriginal->GetChildLists().size() ? lists[nPlace] : nullptr;
}

} // namespace

void CQvRecord::RelinkCopyOf(CQvRecord* pOriginal)
{
    if (!pOriginal || pOriginal == this)
        return;
    // Original and copy walked side by side: a list copied whole gives each
    // record its copy at the same index.
    std::unordered_map<const CQvRecord*, CQvRecord*> copies{{pOriginal, this}};
    std::vector<std::pair<CQvRecord*, CQvRecord*>> pairs{{pOriginal, this}};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        auto [pFrom, pTo] = pairs[i];
        for (std::size_t nPlace = 0; nPlace < pFrom->GetChildLists().size(); ++nPlace) {
            CQvRecordList* pFromList = pFrom->GetChildLists()[nPlace];
            CQvRecordList* pToList = CopiedList(pFrom, pTo, nPlace);
            if (!pToList || pToList == pFromList || pToList->GetCount() != pFromList->GetCount())
                continue;
            for (POSITION posFrom = pFromList->GetHeadPosition(), posTo = pToList->GetHeadPosition(); posFrom && posTo;) {
                CQvRecord* pRecordFrom = pFromList->GetNextRecord(posFrom);
                CQvRecord* pRecordTo = pToList->GetNextRecord(posTo);
                if (pRecordFrom->GetRuntimeClass() != pRecordTo->GetRuntimeClass()
                    || !copies.emplace(pRecordFrom, pRecordTo).second)
                    continue;
                pairs.emplace_back(pRecordFrom, pRecordTo);
            }
        }
    }

    const CQvRecordTree original({pOriginal});
    const CQvRecordTree copy({this});
    for (CQvRecord* pRecord : copy.Records()) {
        CQvRecordInfo* pInfo = pRecord->GetRecordInfo();
        for (const WORD wId : pInfo->GetPointerFields()) {
            CQvRecord* pLinked = pInfo->LookupColInfo(wId)->GetValuePtr<CQvRecordPtr>(pRecord)->m_pRecord;
            if (!pLinked || copy.Contains(pLinked) || !original.Contains(pLinked))
                continue;
            const auto it = copies.find(pLinked);
            pRecord->SetFieldRecord(it != copies.end() ? it->second : nullptr, wId);
        }
    }
}
