// The file form of a record.
#include "framework/records/QvRecord.h"

#include "framework/records/QvRecordInfo.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/Archive.h"
#include "platform/core/Debug.h"
#include "platform/core/ObList.h"

#include <algorithm>
#include <vector>

void CQvRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        AssertNoRootReference();
        GetRecordInfo()->WriteFields(ar, this);
        WriteBackReferences(ar);
        for (CQvRecordList* pList : GetChildLists())
            pList->Serialize(ar);
        return;
    }

    CQvDataSource::Serialize(ar);
    m_pSink = SinkOf(ar);
    if (m_bNeedsDefaults)
        OnInitNew();
    GetRecordInfo()->ReadFields(ar, this);
    ReadBackReferences(ar);
    const DWORD dwFlags = GetReadFormatFlags(ar);
    const std::vector<CQvRecordList*> lists = GetChildLists();
    for (CQvRecordList* pList : lists)
        if (dwFlags == 0 || IsChildListInFile(pList))
            pList->Serialize(ar);
}

namespace {

// The record at the top of a record's tree: the root record of its
// document, or a record that left its list (one replaced by a record of
// another kind, kept for undo) with everything below it.
const CQvRecord* TopOf(const CQvRecord* pRecord)
{
    for (CQvRecordList* pList = pRecord->GetList(); pList && pList->GetOwnerRecord(); pList = pRecord->GetList())
        pRecord = pList->GetOwnerRecord();
    return pRecord;
}

// Where a record stands in the order in which a reader meets the records of
// its tree: its depth, then the places (the child list of its owner, the
// index in that list) from the top down.
std::vector<int> ReadingPlace(const CQvRecord* pRecord)
{
    std::vector<int> places;
    for (CQvRecordList* pList = pRecord->GetList(); pList && pList->GetOwnerRecord(); pList = pRecord->GetList()) {
        const CQvRecord* pOwner = pList->GetOwnerRecord();
        const std::vector<CQvRecordList*>& lists = pOwner->GetChildLists();
        places.push_back(pList->IndexOf(pRecord));
        places.push_back(int(std::find(lists.begin(), lists.end(), pList) - lists.begin()));
        pRecord = pOwner;
    }
    places.push_back(int(places.size()));
    std::reverse(places.begin(), places.end());
    return places;
}

// The place of a pointer field among the referrer's pointer fields.
int PointerFieldPlace(const CQvRecordRef& ref)
{
    const CWordArray& fields = ref.m_pRecord->GetRecordInfo()->GetPointerFields();
    int nPlace = 0;
    while (nPlace < int(fields.GetSize()) && fields.GetAt(nPlace) != WORD(ref.m_nFieldId))
        ++nPlace;
    return nPlace;
}

void SortAsRead(std::vector<const CQvRecordRef*>& refs)
{
    // A reader rebuilds the back references from the pointer fields, tree
    // level by tree level (CQvRecordLoad): written in that order, a record
    // read and written again gives the same bytes, however its references
    // came about.
    if (refs.size() < 2)
        return;
    struct SKeyed {
        std::vector<int> place;
        const CQvRecordRef* pRef;
    };
    std::vector<SKeyed> keyed;
    keyed.reserve(refs.size());
    for (const CQvRecordRef* pRef : refs) {
        std::vector<int> place = pRef->m_pRecord ? ReadingPlace(pRef->m_pRecord) : std::vector<int>{};
        place.push_back(pRef->m_pRecord ? PointerFieldPlace(*pRef) : 0);
        keyed.push_back({std::move(place), pRef});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const SKeyed& a, const SKeyed& b) { return a.place < b.place; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        refs[i] = keyed[i].pRef;
}

} // namespace

std::vector<const CQvRecordRef*> CQvRecord::GetBackReferencesInFile() const
{
    // Only referrers of this record's own tree: a record out of the tree
    // (kept by an undo step) would otherwise be written with it, as an
    // object the tree does not own. A reader rebuilds the back references
    // from the pointer fields, so none is lost.
    const CQvRecord* pTop = TopOf(this);
    std::vector<const CQvRecordRef*> refs;
    for (const auto& pRef : m_backRefs.All())
        if (!pRef->m_pRecord || TopOf(pRef->m_pRecord) == pTop)
            refs.push_back(pRef.get());
    return refs;
}

void CQvRecord::WriteBackReferences(CArchive& ar)
{
    std::vector<const CQvRecordRef*> refs = GetBackReferencesInFile();
    SortAsRead(refs);
    if (refs.empty()) {
        ar.WriteObject(nullptr);
        return;
    }
    // Written as the class library writes a plain object list: class
    // "CObList", schema 0, a count and the entries. The entries live in a
    // vector; its address stands for the list object in the archive's map,
    // where no other object can have it.
    ar.WriteClass(RUNTIME_CLASS(CObList));
    ar.MapObject(reinterpret_cast<const CObject*>(&m_backRefs));
    ar.WriteCount(DWORD(refs.size()));
    for (const CQvRecordRef* pRef : refs)
        ar.WriteObject(pRef);
}

void CQvRecord::ReadBackReferences(CArchive& ar)
{
    CObList* pList = nullptr;
    ar >> pList;
    if (!pList)
        return;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        const CObject* pEntry = pList->GetNext(pos);
        if (!pEntry || !pEntry->IsKindOf(RUNTIME_CLASS(CQvRecordRef)))
            AfxThrowArchiveException(CArchiveException::badClass,
                                     ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
    }
}

void CQvRecord::AssertNoRootReference()
{
#ifndef NDEBUG
    // The root record is written in place, without an archive index: a
    // pointer to it, or a pointer of it (whose target would write the root
    // again through its back references), would put a second copy in the file.
    const CQvRecord* pRoot = GetRootRecord();
    for (const WORD wId : GetRecordInfo()->GetPointerFields()) {
        const CQvRecord* pTarget = GetRecordInfo()->LookupColInfo(wId)->GetValuePtr<CQvRecordPtr>(this)->m_pRecord;
        ASSERT(!pTarget || (pTarget != pRoot && this != pRoot));
    }
#endif
}
