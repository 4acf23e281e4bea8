/*
 * Accepts a record tree read from an archive, or takes it apart again. Both ways work from the
 * archive's list of created objects: Commit compares it with the tree found below the roots, and
 * Discard uses it to tell new objects from those that were there before. All roots have to be
 * known before Commit runs. The destructor calls Discard unless Commit got as far as setting
 * m_bCommitted.
 */
#include "framework/records/QvRecordLoad.h"

#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordTree.h"
#include "platform/core/Archive.h"

#include <algorithm>
#include <unordered_set>

namespace {

using ObjectSet = std::unordered_set<const CObject*>;

} // namespace

CQvRecordLoad::CQvRecordLoad(CArchive& ar, CQvRecord* pRoot) : m_ar(ar)
{
    if (pRoot)
        m_roots.push_back(pRoot);
}

CQvRecordLoad::~CQvRecordLoad()
{
    if (!m_bCommitted)
        Discard();
}

void CQvRecordLoad::AddRoot(CQvRecord* pRoot)
{
    if (pRoot)
        m_roots.push_back(pRoot);
}

void CQvRecordLoad::Commit()
{
    const auto badIndex = [this] {
        AfxThrowArchiveException(CArchiveException::badIndex,
                                 m_ar.GetFile() ? m_ar.GetFile()->GetFilePath() : CString());
    };

    const CQvRecordTree tree(m_roots);
    if (!tree.IsWellFormed())
        badIndex();
    // A record or list that was read but hangs nowhere in the tree would
    // belong to nobody.
    for (const CObject* pObject : m_ar.GetCreatedObjects())
        if (pObject->IsKindOf(RUNTIME_CLASS(CQvDataSource)) && !tree.Contains(pObject))
            badIndex();

    // The back references follow from the pointer fields alone.
    for (CQvRecord* pRecord : tree.Records())
        pRecord->m_backRefs.Clear();
    // Needs its own loop after the clearing. If A points to B and B were cleared after A was
    // handled, the reference just added to B would be lost.
    for (CQvRecord* pRecord : tree.Records()) {
        CQvRecordInfo* pInfo = pRecord->GetRecordInfo();
        for (const WORD wId : pInfo->GetPointerFields()) {
            CQvRecordPtr* pPtr = pInfo->LookupColInfo(wId)->GetValuePtr<CQvRecordPtr>(pRecord);
            // Reading leaves the owner null. From here on the pointer's destructor can take the
            // back reference along, which needs the owner and the field id.
            pPtr->m_pOwner = pRecord;
            pPtr->m_nFieldId = wId;
            if (pPtr->m_pRecord)
                pPtr->m_pRecord->AddBackReference(pRecord, wId);
        }
    }

    // Data sources outside the tree were refused above, so only objects of other classes are left
    // to delete.
    m_bCommitted = true;
    const std::vector<CObject*>& created = m_ar.GetCreatedObjects();
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        if (!tree.Contains(*it))
            delete *it;
}

void CQvRecordLoad::Discard() noexcept
{
    const std::vector<CObject*>& created = m_ar.GetCreatedObjects();
    const ObjectSet createdSet(created.begin(), created.end());
    const auto isCreated = [&](const CObject* pObject) { return createdSet.contains(pObject); };

    // First every link between the objects goes, so that no destructor
    // reaches another created object; then each is deleted once.
    const auto unlinkRecord = [&](CQvRecord* pRecord) {
        const std::vector<CQvRecordList*> lists = pRecord->GetChildLists();
        for (CQvRecordList* pList : lists) {
            // A created list is cut off whole; a list that was there before stays and loses only
            // its created records.
            if (isCreated(pList)) {
                pRecord->ForgetSubList(pList);
                pList->SetOwner(nullptr);
                continue;
            }
            for (POSITION pos = pList->m_records.GetHeadPosition(); pos;) {
                const POSITION posThis = pos;
                if (isCreated(pList->m_records.GetNext(pos)))
                    pList->m_records.RemoveAt(posThis);
            }
            // The cursor may stand on a node just removed, so it returns to the state of a new
            // list.
            pList->m_posCursor = nullptr;
            pList->m_nCursorIndex = 0;
            pList->OnContentChanged();
        }
        pRecord->m_backRefs.EraseIf([&](const CQvRecord* pReferrer) { return isCreated(pReferrer); });
        CQvRecordInfo* pInfo = pRecord->GetRecordInfo();
        for (const WORD wId : pInfo->GetPointerFields()) {
            CQvRecordPtr* pPtr = pInfo->LookupColInfo(wId)->GetValuePtr<CQvRecordPtr>(pRecord);
            if (pPtr->m_pRecord && isCreated(pPtr->m_pRecord)) {
                pPtr->m_pRecord = nullptr;
                pPtr->m_pOwner = nullptr;
                // The list indexes its records by stored reference, so a cleared pointer would
                // leave that index stale.
                if (CQvRecordList* pOwnerList = pRecord->GetList())
                    pOwnerList->OnContentChanged();
            }
        }
    };
    for (CQvRecord* pRoot : m_roots)
        if (!isCreated(pRoot))
            unlinkRecord(pRoot);
    for (CObject* pObject : created) {
        if (pObject->IsKindOf(RUNTIME_CLASS(CQvRecordList))) {
            auto* pList = static_cast<CQvRecordList*>(pObject);
            // Only empties the list: its destructor would delete the records it still holds, and
            // the last loop deletes them too.
            pList->m_records.RemoveAll();
            pList->OnContentChanged();
            pList->m_posCursor = nullptr;
            pList->m_nCursorIndex = 0;
            pList->SetOwner(nullptr);
        } else if (pObject->IsKindOf(RUNTIME_CLASS(CQvRecord))) {
            unlinkRecord(static_cast<CQvRecord*>(pObject));
        }
    }
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        delete *it;
}
