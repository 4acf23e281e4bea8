/*
 * Walks everything below the roots once, in the constructor, and keeps the result in two forms: a
 * set of the objects met, for Contains, and a vector of the records in walking order.
 * HasLinkOutside and FindUnreadableField go through that vector and do not walk the lists again,
 * so a record added to a list later is not seen.
 */
#include "framework/records/QvRecordTree.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordPtr.h"

CQvRecordTree::CQvRecordTree(const std::vector<CQvRecord*>& roots)
{
    // An object met again is not walked again: a record that owns its own
    // ancestor ends the walk instead of looping.
    for (CQvRecord* pRoot : roots) {
        if (!m_objects.insert(pRoot).second) {
            m_bWellFormed = false;
            continue;
        }
        m_records.push_back(pRoot);
    }
    // The vector is also the queue of the walk: the body appends to it, so the loop goes by index
    // and reads the size anew each round, where an iterator could be invalidated.
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        for (CQvRecordList* pList : m_records[i]->GetChildLists()) {
            if (!m_objects.insert(pList).second) {
                m_bWellFormed = false;
                continue;
            }
            for (POSITION pos = pList->GetHeadPosition(); pos;) {
                CQvRecord* pRecord = pList->GetNextRecord(pos);
                // A record that names another list spoils the form but is still walked.
                if (pRecord->GetList() != pList)
                    m_bWellFormed = false;
                if (!m_objects.insert(pRecord).second) {
                    m_bWellFormed = false;
                    continue;
                }
                m_records.push_back(pRecord);
            }
        }
    }
}

bool CQvRecordTree::HasLinkOutside() const
{
    const auto outside = [this](const CQvRecord* pRecord) { return pRecord && !Contains(pRecord); };
    for (CQvRecord* pRecord : m_records) {
        CQvRecordInfo* pInfo = pRecord->GetRecordInfo();
        for (const WORD wId : pInfo->GetPointerFields())
            if (outside(pInfo->LookupColInfo(wId)->GetValuePtr<CQvRecordPtr>(pRecord)->m_pRecord))
                return true;
        for (const CQvRecordRef* pRef : pRecord->GetBackReferencesInFile())
            if (outside(pRef->m_pRecord))
                return true;
    }
    return false;
}

CQvRecord* CQvRecordTree::FindUnreadableField(int& rFieldId) const
{
    for (CQvRecord* pRecord : m_records) {
        rFieldId = pRecord->GetRecordInfo()->FindUnreadableField(pRecord, FALSE);
        if (rFieldId >= 0)
            return pRecord;
    }
    rFieldId = -1;
    return nullptr;
}
