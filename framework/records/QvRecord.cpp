/*
 * Gives access to a record's members by field id: a record info, built once per class through
 * DoFieldExchange, maps each id to a column that yields the member's address. A plain setter
 * stores the value, adds an undo item if an undo list is keeping them, then goes through
 * NoteChange, which marks the document modified and masks its calculation status. The Put
 * functions wrap these setters with negation, validation by the record and its owners, and change
 * notices. Records form a tree through child lists and owner lists, while back references let a
 * dying record clear the links that point to it. The progress window, the cancel request and the
 * records waiting for deletion are process-wide and used without locks.
 */
#include "framework/records/QvRecord.h"
#include "framework/records/QvNegated.h"

#include "framework/records/QvCalcProgressWindow.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldTypeVisit.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/records/QvRecordInfoMap.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordSink.h"
#include "framework/undo/QvUndoChangeData.h"
#include "framework/undo/QvUndoList.h"
#include "framework/undo/QvUndoReplaceRecordList.h"
#include "framework/records/QvUserCancelException.h"
#include "platform/core/Debug.h"
#include "platform/core/ValueScope.h"
#include "platform/core/StringTable.h"

#include <algorithm>
#include <optional>
#include <type_traits>

IMPLEMENT_SERIAL(CQvRecord, CQvDataSource, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_DYNAMIC(CQvUserCancelException, CUserException)

namespace {

// The field types of each typed access, as bits (1 << type).
constexpr unsigned FieldTypes(std::initializer_list<int> types)
{
    unsigned bits = 0;
    for (const int nType : types)
        bits |= 1U << nType;
    return bits;
}
constexpr unsigned kByteField = FieldTypes({QVT_BYTE});
// Booleans, ints and longs share int storage, so one access serves all three: types 1, 2 and 3
// give the mask 0x0E.
constexpr unsigned kIntField = FieldTypes({QVT_BOOL, QVT_INT, QVT_LONG});
constexpr unsigned kFloatField = FieldTypes({QVT_FLOAT});
constexpr unsigned kDoubleField = FieldTypes({QVT_DOUBLE});
constexpr unsigned kStringField = FieldTypes({QVT_STRING});
constexpr unsigned kTimeField = FieldTypes({QVT_TIME});
constexpr unsigned kRecordField = FieldTypes({QVT_RECORD});

// While this is set, each change notice pumps messages, and a pending cancel can throw from there.
CQvCalcProgressWindow* s_pProgressWindow = nullptr;
// Set by RequestCalcCancel, acted on in NoteChange and cleared by SetCalcProgressWindow.
bool s_bCancelRequested = false;
// Records being destroyed, nested: a cancel waits until none is, as no
// exception may leave a destructor.
int s_nDestroying = 0;
// Takes the progress text when no progress window is set; may be null.
void (*s_pfnStatusText)(const char*) = nullptr;

// Records waiting for the idle purge; purged at the end at the latest.
struct CDeletedRecords {
    std::vector<CQvRecord*> records;
    // The vector is still alive while the destructor body runs, so the purge can swap its content
    // out.
    ~CDeletedRecords() { CQvRecord::PurgeDeletedRecords(); }
};

CDeletedRecords& DeletedRecords()
{
    // Created at the first call, so a program that asks for it during static initialisation finds
    // it ready.
    static CDeletedRecords s_deleted;
    return s_deleted;
}

} // namespace

CQvRecord::CQvRecord() = default;

// The destroying state is set before anything is released, because ReleaseOwned chooses its steps
// by it. Clearing the replaced state makes ReleaseOwned let go of the child lists even for a
// record that was replaced earlier.
CQvRecord::~CQvRecord()
{
    m_nState = BYTE((m_nState | stateDestroying) & ~stateReplaced);
    // ReleaseOwned clears the links of other records through SetFieldRecord, which ends in
    // NoteChange. The raised count keeps a pending cancel from throwing there, out of a
    // destructor.
    const CValueScope<int> destroying(s_nDestroying, s_nDestroying + 1);
    DisconnectSpreadInfos();
    ClearFieldColumns();
    ReleaseOwned();
    m_pOwnerList = nullptr;
}

// Structure and identity.

CQvRecord* CQvRecord::GetOwnerRecord() const
{
    return m_pOwnerList ? m_pOwnerList->GetOwnerRecord() : nullptr;
}

// A record outside a list answers 0, not -1, so a text made from the index shows it as number 1.
int CQvRecord::GetListIndex() const
{
    return m_pOwnerList ? m_pOwnerList->IndexOf(this) : 0;
}

// Adding a list that is already there renews its owner but makes no second entry; a duplicate
// would be visited and deleted twice.
void CQvRecord::AddSubList(CQvRecordList* pList)
{
    if (!pList)
        return;
    if (pList->GetOwnerRecord())
        pList->SetOwner(this);
    else
        pList->SetOwnerRecord(this);
    std::vector<CQvRecordList*>& lists = ChildLists();
    if (std::find(lists.begin(), lists.end(), pList) == lists.end())
        lists.push_back(pList);
}

// The list may be deleted here, so the caller must not use pList afterwards unless the list is not
// deleted by its owner. A list that is no child of this record is left alone.
void CQvRecord::RemoveSubList(CQvRecordList* pList)
{
    if (!m_pChildLists)
        return;
    const auto it = std::find(m_pChildLists->begin(), m_pChildLists->end(), pList);
    if (it == m_pChildLists->end())
        return;
    // The entry goes before the list does, so the child lists hold no pointer to a deleted list.
    m_pChildLists->erase(it);
    pList->SetOwner(nullptr);
    if (pList->IsDeletedByOwner()) {
        pList->Detach();
        delete pList;
    }
}

// Drops the entry alone; the list's owner and lifetime stay as they are.
void CQvRecord::ForgetSubList(CQvRecordList* pList)
{
    if (m_pChildLists)
        std::erase(*m_pChildLists, pList);
}

// Puts pNew in the place of pOld. With pOther, pNew comes from that record's child lists. The
// result is TRUE when the undo list took the item: pOld then lives on. When it is FALSE, pOld may
// have been deleted, and the caller must not use it.
BOOL CQvRecord::ReplaceSubList(CQvRecordList* pOld, CQvRecordList* pNew, CQvRecordList** ppHolder, CQvRecord* pOther,
                               CQvRecordList** ppOtherHolder)
{
    BOOL bKept = FALSE;
    if (CQvUndoList* pUndo = GetRecordingUndoList())
        bKept = pUndo->AddItem(new CQvUndoReplaceRecordList(this, pOld, pNew, ppHolder, pOther, ppOtherHolder));

    // The new list takes the old one's position, so the order of the child lists, which tree walks
    // follow, does not change.
    std::vector<CQvRecordList*>& lists = ChildLists();
    const auto it = std::find(lists.begin(), lists.end(), pOld);
    if (it != lists.end())
        *it = pNew;
    else
        lists.push_back(pNew);

    // Without an undo item nothing would bring the old list back, so it is released now. Setting
    // pOld to null makes the steps below treat the exchange as a one-way move.
    if (!bKept && pOld) {
        pOld->SetOwner(nullptr);
        if (pOld->IsDeletedByOwner()) {
            pOld->Detach();
            delete pOld;
        }
        pOld = nullptr;
    }
    if (pOther) {
        auto& otherLists = pOther->ChildLists();
        const auto itOther = std::find(otherLists.begin(), otherLists.end(), pNew);
        if (pOld) {
            // The two lists change places.
            if (itOther != otherLists.end())
                *itOther = pOld;
            else
                otherLists.push_back(pOld);
            pOld->SetOwner(pOther);
            if (ppOtherHolder)
                *ppOtherHolder = pOld;
        } else if (itOther != otherLists.end()) {
            // There is no old list to give in return, so the other record just loses its entry for
            // pNew. Left there, the list would have two owners.
            otherLists.erase(itOther);
        }
        pNew->SetOwner(this);
    } else {
        pNew->SetOwnerRecord(this);
        if (pOld)
            pOld->SetOwner(nullptr);
    }
    if (ppHolder)
        *ppHolder = pNew;
    return bKept;
}

void CQvRecord::AddBackReference(CQvRecord* pReferrer, int nFieldId)
{
    m_backRefs.Add(pReferrer, nFieldId);
}

void CQvRecord::RemoveBackReference(CQvRecord* pReferrer, int nFieldId)
{
    m_backRefs.Remove(pReferrer, nFieldId);
}

// Accepts a record or a list: the result is the first live referrer that is that record itself or
// stands directly in that list. Deeper descendants of the list do not count.
CQvRecord* CQvRecord::FindReferrer(const CQvDataSource* pRecordOrList) const
{
    for (const CQvBackReferences::SReferrer& ref : m_backRefs.Live()) {
        CQvRecord* pReferrer = ref.pReferrer;
        if (pReferrer && (pReferrer == pRecordOrList || pReferrer->m_pOwnerList == pRecordOrList))
            return pReferrer;
    }
    return nullptr;
}

// The sink comes first, so that changes made in OnInitNew already reach the document. The owner
// list is set after OnInitNew, so those changes do not reach the list.
void CQvRecord::AttachToList(CQvRecordList* pList)
{
    m_pSink = pList->GetSink();
    if (m_bNeedsDefaults)
        OnInitNew();
    m_pOwnerList = pList;
    GetRecordInfo();
    const int nMode = GetDocumentMode();
    // While undo or redo replays, the record comes back with its earlier values, and defaults
    // would overwrite them.
    if (nMode != QV_MODE_REPLAYING)
        ApplyFieldDefaults();
    OnAttach(nMode == QV_MODE_READING || nMode == QV_MODE_REPLAYING);
}

// Walks down the tree by recursion, so that the record, its child lists and their records all end
// up with the same sink.
void CQvRecord::SetDocumentTree(CQvRecordSink* pSink)
{
    m_pSink = pSink;
    GetRecordInfo();
    for (CQvRecordList* pList : GetChildLists()) {
        pList->SetDocument(pSink);
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            pList->GetNextRecord(pos)->SetDocumentTree(pSink);
    }
}

void CQvRecord::ResolveAllPointers()
{
    // Called for its side effect: a link still held as an index is resolved, and unless it is lazy
    // it is stored as a pointer with its back reference.
    for (const WORD wId : GetRecordInfo()->GetPointerFields())
        GetFieldRecord(wId);
    for (CQvRecordList* pList : GetChildLists())
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            pList->GetNextRecord(pos)->ResolveAllPointers();
}

// Returns the first record, in tree order, with an unreadable input field and puts the field's id
// in rFieldId. A null result comes with -1. Lists named in skippedListIds are passed over with
// everything below them.
CQvRecord* CQvRecord::FindUnreadableInput(int& rFieldId, const std::vector<int>& skippedListIds)
{
    // A stack instead of recursion: a tree read from a file nests deep.
    std::vector<CQvRecord*> pending{this};
    std::vector<CQvRecordList*> skipped;
    while (!pending.empty()) {
        CQvRecord* pRecord = pending.back();
        pending.pop_back();
        rFieldId = pRecord->GetRecordInfo()->FindUnreadableField(pRecord, TRUE);
        if (rFieldId >= 0)
            return pRecord;
        const std::vector<CQvRecordList*>& lists = pRecord->GetChildLists();
        if (lists.empty())
            continue;
        // The record's lists of those ids, asked once for all its lists.
        skipped.clear();
        for (const int nListId : skippedListIds)
            if (CQvRecordList* pList = pRecord->GetChildListById(nListId))
                skipped.push_back(pList);
        // The stack gives back the last entry first, so lists and records go on in reverse. With
        // lists A (a1, a2) and B (b1) the stack becomes b1, a2, a1, and the records are visited as
        // a1, a2, b1. Without the reversal another record could be reported first.
        for (auto it = lists.rbegin(); it != lists.rend(); ++it) {
            if (std::find(skipped.begin(), skipped.end(), *it) != skipped.end())
                continue;
            const std::size_t nFirst = pending.size();
            for (POSITION pos = (*it)->GetHeadPosition(); pos;)
                pending.push_back((*it)->GetNextRecord(pos));
            std::reverse(pending.begin() + std::ptrdiff_t(nFirst), pending.end());
        }
    }
    rFieldId = -1;
    return nullptr;
}

void CQvRecord::AttachTree()
{
    OnAttach(GetDocumentMode() == QV_MODE_READING);
    // A copy, because the calls in the loop may add child lists, and that could invalidate an
    // iteration over the record's own vector.
    const std::vector<CQvRecordList*> lists = GetChildLists();
    for (CQvRecordList* pList : lists) {
        pList->AttachTree();
        DWORD dwFlags = 0;
        // The format flags count only when GetFormatFlags succeeds; otherwise no list notice is
        // sent.
        if (GetFormatFlags(dwFlags) && (dwFlags & QVFF_LISTNOTICES))
            OnChildListLoaded(pList);
    }
}

// The vector is made at the first use, so a record without child lists carries just a null
// pointer.
std::vector<CQvRecordList*>& CQvRecord::ChildLists()
{
    if (!m_pChildLists)
        m_pChildLists = std::make_unique<std::vector<CQvRecordList*>>();
    return *m_pChildLists;
}

// One shared empty vector stands in for a missing one, so loops need no null test.
const std::vector<CQvRecordList*>& CQvRecord::NoChildLists()
{
    static const std::vector<CQvRecordList*> s_none;
    return s_none;
}

// The field table.

CQvRecordInfo* CQvRecord::GetClassRecordInfo()
{
    return CQvRecordInfoMap::Lookup(GetRuntimeClass());
}

// The first record of a class builds the info for all of them: DoFieldExchange registers the
// fields, then LoadLimits runs on the registered fields. Later records find the finished info and
// keep a pointer to it.
CQvRecordInfo* CQvRecord::LookUpRecordInfo()
{
    CQvRecordInfo* pInfo = GetClassRecordInfo();
    if (!pInfo) {
        auto pNew = std::make_unique<CQvRecordInfo>(GetRuntimeClass());
        CQvDataExchange dx(pNew.get());
        DoFieldExchange(&dx);
        pNew->LoadLimits();
        // The map takes ownership, and the info is registered before OnRecordInfoBuilt runs. A
        // lookup made from that call finds the info instead of building a second one.
        pInfo = CQvRecordInfoMap::Add(std::move(pNew));
        SetClassRecordInfo(pInfo);
        OnRecordInfoBuilt(pInfo);
    }
    m_pRecordInfo = pInfo;
    return pInfo;
}

int CQvRecord::GetFieldCount()
{
    return GetRecordInfo()->GetFieldCount();
}

int CQvRecord::GetInputFieldCount()
{
    const CQvRecordInfo* pInfo = GetRecordInfo();
    return pInfo->GetFieldCount() - pInfo->GetResultFieldCount();
}

WORD CQvRecord::GetInfoFlags()
{
    return GetRecordInfo()->GetInfoFlags();
}

CQvColInfo* CQvRecord::GetColInfo(int nFieldId)
{
    // Every typed access asks: once the record knows its info, no call.
    return GetRecordInfo()->LookupColInfo(nFieldId);
}

// An unknown id gives -1, which matches no field type, so tests such as IsPointerField simply fail
// for it.
int CQvRecord::GetFieldType(int nFieldId)
{
    const CQvColInfo* pCol = GetColInfo(nFieldId);
    return pCol ? pCol->GetType() : -1;
}

BOOL CQvRecord::IsPointerField(int nFieldId)
{
    return GetFieldType(nFieldId) == QVT_RECORD;
}

BOOL CQvRecord::IsLazyPointer(int nFieldId)
{
    return IsPointerField(nFieldId) && (GetFieldFlags(nFieldId) & QVF_LAZY);
}

BOOL CQvRecord::IsCountField(int nFieldId)
{
    return (GetFieldFlags(nFieldId) & QVF_COUNT) != 0;
}

WORD CQvRecord::GetFieldFlags(int nFieldId)
{
    const CQvColInfo* pCol = GetColInfo(nFieldId);
    return pCol ? pCol->GetFlags() : 0;
}

short CQvRecord::GetFieldTag(int nFieldId)
{
    const CQvColInfo* pCol = GetColInfo(nFieldId);
    return pCol ? pCol->GetCalcTag() : 0;
}

CString CQvRecord::GetFieldFormat(int nFieldId)
{
    return GetRecordInfo()->GetFormatOf(nFieldId);
}

float CQvRecord::GetDefaultFloat(int nFieldId)
{
    const CQvColInfo* pCol = GetColInfo(nFieldId);
    return pCol ? pCol->GetDefaultFloat() : 0.0f;
}

CString CQvRecord::GetDefaultString(int nFieldId)
{
    const CQvColInfo* pCol = GetColInfo(nFieldId);
    return pCol ? pCol->GetDefaultString() : CString();
}

// Tag 0 means the field does not depend on a calculation and is active at all times. Other fields
// need their tag to pass against the document's calculation status; without a sink that status
// counts as 0.
BOOL CQvRecord::IsFieldActive(int nFieldId)
{
    const short nTag = GetFieldTag(nFieldId);
    if (nTag == 0)
        return TRUE;
    return TestFlags(nFieldId, WORD(nTag), m_pSink ? m_pSink->GetSinkCalcStatus() : 0);
}

// The largest value of a type means undefined, not a large count: 5 gives TRUE, while 1 and
// 2147483647 give FALSE. Other field types, bytes included, give FALSE.
BOOL CQvRecord::IsCountAboveOne(int nFieldId)
{
    if (!IsFieldActive(nFieldId) || !IsCountField(nFieldId))
        return FALSE;
    switch (GetFieldType(nFieldId)) {
    case QVT_INT:
    case QVT_LONG: {
        const int v = GetFieldInt(nFieldId);
        return v > 1 && v != 2147483647;
    }
    case QVT_FLOAT: {
        const float v = GetFieldFloat(nFieldId);
        return v > 1.0f && v != 3.4028235e38f;
    }
    case QVT_DOUBLE: {
        const double v = GetFieldDouble(nFieldId);
        return v > 1.0 && v != 1.7976931348623157e308;
    }
    default:
        return FALSE;
    }
}

// Typed access.

template <class T>
T* CQvRecord::FieldStorage(int nFieldId, TypeBits types)
{
    // Turns a field id into the member's address, or null when the id is unknown or its type is
    // not in the mask. The mask checks the type code, not T, so each caller must pass the mask
    // that belongs to its T; a wrong pair would read the member as another type.
    const CQvColInfo* pCol = GetColInfo(nFieldId);
    if (!pCol)
        return nullptr;
    const int nType = pCol->GetType();
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. In a build without ASSERT a wrong type still ends in null: getters then
    // give a zero value and setters do nothing.
    if (nType < 0 || nType >= 32 || !(types >> nType & 1U)) {
        ASSERT(!"typed access to a field of another type");
        return nullptr;
    }
    return pCol->GetValuePtr<T>(this);
}

// The 0 for an unknown or mistyped field looks the same as a stored 0; a caller that must tell
// them apart asks GetFieldType first. The other number getters work the same way.
BYTE CQvRecord::GetFieldByte(int nFieldId)
{
    const BYTE* p = FieldStorage<BYTE>(nFieldId, kByteField);
    return p ? *p : BYTE(0);
}

int CQvRecord::GetFieldInt(int nFieldId)
{
    const int* p = FieldStorage<int>(nFieldId, kIntField);
    return p ? *p : 0;
}

float CQvRecord::GetFieldFloat(int nFieldId)
{
    const float* p = FieldStorage<float>(nFieldId, kFloatField);
    return p ? *p : 0.0f;
}

double CQvRecord::GetFieldDouble(int nFieldId)
{
    const double* p = FieldStorage<double>(nFieldId, kDoubleField);
    return p ? *p : 0.0;
}

CTime CQvRecord::GetFieldTime(int nFieldId)
{
    const CTime* p = FieldStorage<CTime>(nFieldId, kTimeField);
    return p ? *p : CTime();
}

// Reading can write: the first read of a link that is still an index resolves it and, unless it is
// lazy, stores it through SetFieldRecord. That adds the back reference and also marks the field
// changed.
CQvRecord* CQvRecord::GetFieldRecord(int nFieldId)
{
    CQvRecordPtr* p = FieldStorage<CQvRecordPtr>(nFieldId, kRecordField);
    if (!p)
        return nullptr;
    if (!p->m_pRecord) {
        CQvRecord* pResolved = ResolvePointer(nFieldId, p->m_nIndex);
        if (pResolved && !(GetFieldFlags(nFieldId) & QVF_LAZY))
            SetFieldRecord(pResolved, nFieldId);
    }
    return p->m_pRecord;
}

// Byte and int fields are read as string-table ids, whether or not they carry QVF_STRINGID, and an
// id missing from the table gives an empty string. Booleans, longs and the remaining types give an
// empty string too.
CString CQvRecord::GetFieldString(int nFieldId)
{
    const CQvColInfo* pCol = GetColInfo(nFieldId);
    if (!pCol)
        return CString();
    switch (pCol->GetType()) {
    case QVT_STRING:
        return *pCol->GetValuePtr<CString>(this);
    case QVT_BYTE:
    case QVT_INT: {
        const UINT nId = pCol->GetType() == QVT_BYTE ? *pCol->GetValuePtr<BYTE>(this)
                                                     : UINT(*pCol->GetValuePtr<int>(this));
        const char* psz = CStringTable::Lookup(nId);
        return psz ? CString(psz) : CString();
    }
    default:
        return CString();
    }
}

template <class Item, class T>
void CQvRecord::SetFieldValue(int nFieldId, const T& value, TypeBits types)
{
    T* p = FieldStorage<T>(nFieldId, types);
    if (!p)
        return;
    // The old value is read only for the undo item: on a cold record that
    // read waits for memory, a plain store does not.
    if (CQvUndoList* pUndo = GetKeepingUndoList()) {
        const T old = *p;
        *p = value;
        // Written with == so that NaN counts as a change: it equals nothing, itself included, and
        // an undo item is added. An equal value adds none.
        if (!(old == value))
            pUndo->AddItem(new Item(this, nFieldId, old));
    } else {
        *p = value;
    }
    // Called even when the value is the same. It comes last because it may throw on a cancel; the
    // value and its undo item are complete by then.
    MarkFieldChanged(nFieldId);
}

void CQvRecord::SetFieldByte(BYTE value, int nFieldId)
{
    SetFieldValue<CQvUndoChangeByte>(nFieldId, value, kByteField);
}

// Shares the int storage but records its own kind of undo item.
void CQvRecord::SetFieldBool(BOOL value, int nFieldId)
{
    SetFieldValue<CQvUndoChangeBool>(nFieldId, int(value), kIntField);
}

void CQvRecord::SetFieldInt(int value, int nFieldId)
{
    SetFieldValue<CQvUndoChangeInt>(nFieldId, value, kIntField);
}

void CQvRecord::SetFieldLong(LONG value, int nFieldId)
{
    SetFieldValue<CQvUndoChangeLong>(nFieldId, int(value), kIntField);
}

void CQvRecord::SetFieldFloat(float value, int nFieldId)
{
    SetFieldValue<CQvUndoChangeFloat>(nFieldId, value, kFloatField);
}

void CQvRecord::SetFieldDouble(double value, int nFieldId)
{
    SetFieldValue<CQvUndoChangeDouble>(nFieldId, value, kDoubleField);
}

// The text is copied into a CString first, so passing the field's own characters works.
void CQvRecord::SetFieldString(const char* pszValue, int nFieldId)
{
    SetFieldValue<CQvUndoChangeString>(nFieldId, CString(pszValue), kStringField);
}

void CQvRecord::SetFieldTime(CTime value, int nFieldId)
{
    SetFieldValue<CQvUndoChangeTime>(nFieldId, value, kTimeField);
}

template <class T>
T CQvRecord::GetFieldOfType(int nFieldId)
{
    // CTime takes the last branch. Links have no branch here; they go through GetFieldRecord and
    // SetFieldRecord, which look after the back references.
    if constexpr (std::is_same_v<T, BYTE>)
        return GetFieldByte(nFieldId);
    else if constexpr (std::is_same_v<T, int>)
        return GetFieldInt(nFieldId);
    else if constexpr (std::is_same_v<T, float>)
        return GetFieldFloat(nFieldId);
    else if constexpr (std::is_same_v<T, double>)
        return GetFieldDouble(nFieldId);
    else if constexpr (std::is_same_v<T, CString>)
        return GetFieldString(nFieldId);
    else
        return GetFieldTime(nFieldId);
}

template <class T>
void CQvRecord::SetFieldOfType(const T& value, int nFieldId)
{
    if constexpr (std::is_same_v<T, BYTE>)
        SetFieldByte(value, nFieldId);
    else if constexpr (std::is_same_v<T, int>)
        SetFieldInt(value, nFieldId);
    else if constexpr (std::is_same_v<T, float>)
        SetFieldFloat(value, nFieldId);
    else if constexpr (std::is_same_v<T, double>)
        SetFieldDouble(value, nFieldId);
    else if constexpr (std::is_same_v<T, CString>)
        SetFieldString(value.c_str(), nFieldId);
    else
        SetFieldTime(value, nFieldId);
}

// The templates are defined in this source file, so other files can link only to the types
// instantiated here. A further type needs a line in both groups.
template BYTE CQvRecord::GetFieldOfType<BYTE>(int);
template int CQvRecord::GetFieldOfType<int>(int);
template float CQvRecord::GetFieldOfType<float>(int);
template double CQvRecord::GetFieldOfType<double>(int);
template CString CQvRecord::GetFieldOfType<CString>(int);
template CTime CQvRecord::GetFieldOfType<CTime>(int);
template void CQvRecord::SetFieldOfType<BYTE>(const BYTE&, int);
template void CQvRecord::SetFieldOfType<int>(const int&, int);
template void CQvRecord::SetFieldOfType<float>(const float&, int);
template void CQvRecord::SetFieldOfType<double>(const double&, int);
template void CQvRecord::SetFieldOfType<CString>(const CString&, int);
template void CQvRecord::SetFieldOfType<CTime>(const CTime&, int);

void CQvRecord::SetFieldRecord(CQvRecord* pRecord, int nFieldId)
{
    CQvRecordPtr* p = FieldStorage<CQvRecordPtr>(nFieldId, kRecordField);
    if (!p)
        return;
    // The old back reference is removed before the new one is added. When the same record is set
    // again, the reverse order could remove the entry just added.
    CQvRecord* pOld = p->m_pRecord;
    if (pOld)
        pOld->RemoveBackReference(this, nFieldId);
    if (pRecord)
        pRecord->AddBackReference(this, nFieldId);
    p->m_pOwner = this;
    p->m_nFieldId = nFieldId;
    p->m_pRecord = pRecord;
    // The pointer replaces any index still waiting to be resolved. Setting null therefore also
    // drops an unresolved link, and a later read has no old index to resolve.
    p->m_nIndex = -1;
    // The owner list is told about field 0 alone, and after the new pointer is in place.
    if (nFieldId == 0 && m_pOwnerList)
        m_pOwnerList->OnStoredReferenceChanged(this, pOld, pRecord);
    // Setting the same record again adds no undo item but still marks the field changed below.
    if (pOld != pRecord)
        if (CQvUndoList* pUndo = GetKeepingUndoList())
            pUndo->AddItem(new CQvUndoChangePtr(this, nFieldId, pOld));
    MarkFieldChanged(nFieldId);
}

void CQvRecord::SetFieldFloats(int nFirstFieldId, std::span<const float> values)
{
    // The run's members and tags are the record info's, looked up once for
    // every block written to the same run of fields.
    const CQvRecordInfo::SFloatRun& run =
        GetRecordInfo()->FloatRun(nFirstFieldId, int(values.size()));
    CQvUndoList* const pUndo = GetKeepingUndoList();
    bool bWritten = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // An id in the run without a float member has a null entry; its value is skipped and the
        // following values keep their positions.
        const auto member = run.members[i];
        if (!member)
            continue;
        float& rValue = this->*member;
        // Without an undo item the old value is not read (see SetFieldValue).
        if (pUndo) {
            const float old = rValue;
            rValue = values[i];
            if (!(old == values[i]))
                pUndo->AddItem(new CQvUndoChangeFloat(this, nFirstFieldId + int(i), old));
        } else {
            rValue = values[i];
        }
        bWritten = true;
    }
    // If no value found a member, the document is not marked modified.
    if (!bWritten)
        return;
    // The status is masked as each untagged field would mask it, in one
    // step; a mask that holds no bit any more stays as it is.
    NoteChange([&]() -> std::optional<DWORD> {
        if (!run.bWritesUntagged)
            return std::nullopt;
        std::optional<DWORD> mask;
        // The first answer starts from all bits, and each further one can only clear some: 0x7 and
        // then 0x5 leave 0x5. At 0 the loop stops, as no later answer could bring a bit back. With
        // no field to ask, the mask stays absent and the status is kept.
        for (std::size_t i = 0; i < run.maskFields.size() && mask.value_or(1) != 0; ++i)
            mask = mask.value_or(~DWORD(0)) & QueryOwnerList(run.maskFields[i]);
        return mask;
    });
}

// A field with a tag is a calculated value, and writing it leaves the calculation status alone.
// For an untagged field the owner list says which status bits survive; without an owner list the
// answer is 0, and the whole status is cleared.
void CQvRecord::MarkFieldChanged(int nFieldId)
{
    NoteChange([&]() -> std::optional<DWORD> {
        if (GetFieldTag(nFieldId) != 0)
            return std::nullopt;
        return QueryOwnerList(nFieldId);
    });
}

template <class StatusMask>
void CQvRecord::NoteChange(StatusMask statusMask)
{
    if (s_pProgressWindow) {
        // Pumping lets the user's click reach RequestCalcCancel during a long calculation. The
        // exception can leave any setter that ends here, so code that writes fields while a
        // progress window is set must be ready for it.
        s_pProgressWindow->PumpMessage();
        if (s_bCancelRequested && s_nDestroying == 0)
            throw CQvUserCancelException();
    }
    // With notices off, neither the modified flag nor the calculation status is touched, but the
    // cancel test above has still taken place.
    if (!AreChangeNoticesOn())
        return;
    if (!m_pSink)
        return;
    if (!m_pSink->IsSinkModified())
        m_pSink->SetSinkModified(TRUE);
    // A status that holds no bit any more stays as it is whatever the mask:
    // neither the field nor the owners are asked (a calculation writes its
    // results so, and the owner list of a cold record stays untouched).
    const DWORD dwStatus = m_pSink->GetSinkCalcStatus();
    if (dwStatus == 0 || (GetInfoFlags() & QVI_KEEPSTATUS))
        return;
    // The status is read again because asking the owners may have changed it. The mask can clear
    // bits but not set any.
    if (const std::optional<DWORD> mask = statusMask())
        m_pSink->SetSinkCalcStatus(m_pSink->GetSinkCalcStatus() & *mask);
}

// Validated setters.

template <class T, class Store>
BOOL CQvRecord::PutFieldValue(T value, DWORD dwPutFlags, CObject* pOrigin, int nFieldId, DWORD dwTypeBit, Store store)
{
    // Turns what the user typed back into what is stored: 5 in a negated int field is stored as
    // -5, and in a byte field as 251. FormatField negates again, so the user sees 5. Values set by
    // code without QVP_USERENTRY are taken as stored values.
    if constexpr (std::is_arithmetic_v<T>) {
        if ((dwPutFlags & QVP_USERENTRY) && (GetFieldFlags(nFieldId) & QVF_NEGATED))
            value = QvNegated(value);
    }
    // Validators get the address of this local copy, and the type bit tells them what it points
    // to. A validator that writes through it before the store changes the value that is stored.
    void* const pValue = const_cast<void*>(static_cast<const void*>(&value));
    if (dwPutFlags & QVP_VALIDATEBEFORE) {
        // The flag of the other stage is removed, so a validator can tell from the flags whether
        // the value is already stored.
        const DWORD dwFlags = (dwPutFlags & ~DWORD(QVP_VALIDATEAFTER)) | dwTypeBit;
        if (!ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId)
            || ((GetInfoFlags() & QVI_OWNERSVALIDATE)
                && !ValidateInOwners(GetOwnerRecord(), pValue, dwFlags, pOrigin, nFieldId))) {
            // Nothing has been stored. The notice carries TRUE for rejected, so listeners can tell
            // it from a real change.
            NotifyChange(this, dwPutFlags, pOrigin, nFieldId, -1, TRUE);
            return FALSE;
        }
    }
    // The store may return another record, as ChangeKind replaces this one. From here on the
    // validation and the notice must use the returned record.
    CQvRecord* pRecord = store(value);
    if (dwPutFlags & QVP_VALIDATEAFTER) {
        // The value is stored by now: a refusal returns FALSE without restoring the old value and
        // without a notice.
        const DWORD dwFlags = (dwPutFlags & ~DWORD(QVP_VALIDATEBEFORE)) | dwTypeBit;
        if (!pRecord->ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId)
            || ((pRecord->GetInfoFlags() & QVI_OWNERSVALIDATE)
                && !ValidateInOwners(pRecord->GetOwnerRecord(), pValue, dwFlags, pOrigin, nFieldId)))
            return FALSE;
    }
    pRecord->NotifyChange(pRecord, dwPutFlags, pOrigin, nFieldId, -1, FALSE);
    return TRUE;
}

BOOL CQvRecord::PutFieldByte(BYTE value, DWORD dwPutFlags, CObject* pOrigin, int nFieldId)
{
    return PutFieldValue(value, dwPutFlags, pOrigin, nFieldId, QVV_BYTE, [&](BYTE v) {
        SetFieldByte(v, nFieldId);
        return this;
    });
}

BOOL CQvRecord::PutFieldInt(int value, DWORD dwPutFlags, CObject* pOrigin, int nFieldId)
{
    // The type is looked up before the store and selects both the type bit for the validators and
    // the setter.
    const bool bBool = GetFieldType(nFieldId) == QVT_BOOL;
    return PutFieldValue(value, dwPutFlags, pOrigin, nFieldId, bBool ? QVV_BOOL : QVV_INT, [&](int v) {
        if (bBool) {
            SetFieldBool(v, nFieldId);
            return this;
        }
        // A change of a kind field can put a record of another class in this one's place, so the
        // result may be a different record.
        if (GetFieldFlags(nFieldId) & QVF_KIND)
            return ChangeKind(v, nFieldId);
        SetFieldInt(v, nFieldId);
        return this;
    });
}

BOOL CQvRecord::PutFieldLong(LONG value, DWORD dwPutFlags, CObject* pOrigin, int nFieldId)
{
    return PutFieldValue(int(value), dwPutFlags, pOrigin, nFieldId, QVV_LONG, [&](int v) {
        SetFieldLong(v, nFieldId);
        return this;
    });
}

BOOL CQvRecord::PutFieldFloat(float value, DWORD dwPutFlags, CObject* pOrigin, int nFieldId)
{
    return PutFieldValue(value, dwPutFlags, pOrigin, nFieldId, QVV_FLOAT, [&](float v) {
        SetFieldFloat(v, nFieldId);
        return this;
    });
}

BOOL CQvRecord::PutFieldDouble(double value, DWORD dwPutFlags, CObject* pOrigin, int nFieldId)
{
    return PutFieldValue(value, dwPutFlags, pOrigin, nFieldId, QVV_DOUBLE, [&](double v) {
        SetFieldDouble(v, nFieldId);
        return this;
    });
}

BOOL CQvRecord::PutFieldString(const char* pszValue, DWORD dwPutFlags, CObject* pOrigin, int nFieldId)
{
    // Validators see a CString, not a plain character pointer.
    return PutFieldValue(CString(pszValue), dwPutFlags, pOrigin, nFieldId, QVV_STRING, [&](const CString& v) {
        SetFieldString(v, nFieldId);
        return this;
    });
}

BOOL CQvRecord::PutFieldTime(CTime value, DWORD dwPutFlags, CObject* pOrigin, int nFieldId)
{
    return PutFieldValue(value, dwPutFlags, pOrigin, nFieldId, QVV_TIME, [&](CTime v) {
        SetFieldTime(v, nFieldId);
        return this;
    });
}

BOOL CQvRecord::PutFieldRecord(CQvRecord* pRecord, DWORD dwPutFlags, CObject* pOrigin, int nFieldId)
{
    // The value is itself a pointer, so validators receive the address of a CQvRecord pointer.
    return PutFieldValue(pRecord, dwPutFlags, pOrigin, nFieldId, QVV_RECORD, [&](CQvRecord* v) {
        SetFieldRecord(v, nFieldId);
        return this;
    });
}

// Climbs from owner to owner. The first owner is asked in any case; the climb goes on only past
// owners that carry QVI_OWNERSVALIDATE. If the parent lacks the flag, the parent is asked but the
// grandparent is not. Without an owner the change is accepted.
BOOL CQvRecord::ValidateInOwners(CQvRecord* pRecord, void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    for (; pRecord; pRecord = pRecord->GetOwnerRecord()) {
        if (!pRecord->ValidateFieldChange(pValue, dwFlags | QVP_OWNER, pOrigin, nFieldId))
            return FALSE;
        if (!(pRecord->GetInfoFlags() & QVI_OWNERSVALIDATE))
            break;
    }
    return TRUE;
}

// The class of a record follows from this field, so a new value needs a new object: the list
// creates one and puts it in this record's place. A record outside a list keeps its class and just
// stores the value.
CQvRecord* CQvRecord::ChangeKind(int nNewValue, int nFieldId)
{
    CQvRecordSink::CTreeChangeScope change(m_pSink, 0);
    const int nOldValue = GetFieldInt(nFieldId);
    if (nNewValue == nOldValue)
        return this;
    CQvRecordList* pList = m_pOwnerList;
    if (!pList) {
        SetFieldInt(nNewValue, nFieldId);
        return this;
    }
    CQvRecord* pNew = pList->CreateRecord(nNewValue, nFieldId);
    // The list offers no other record, so this one stays and its field keeps the old value.
    if (!pNew || pNew == this)
        return this;
    // FALSE means that nothing else keeps this record. It is queued instead of deleted because its
    // own member functions, such as PutFieldInt, are still running. With TRUE it lives on
    // elsewhere and just loses its link to the list.
    if (!pList->ReplaceRecord(this, pNew, nNewValue, nOldValue, nFieldId))
        AddDeletedRecord(this);
    else
        m_pOwnerList = nullptr;
    pNew->SetFieldInt(nNewValue, nFieldId);
    return pNew;
}

// Copy and compare.

namespace {

// The number of registration positions that copy and compare walk; -1 when
// the field counts differ and no n is given (compare only).
int FieldsToWalk(int nCount1, int nCount2, int n)
{
    // A given n counts only when both records have that many fields. With counts of 10 and 8, n =
    // 5 walks 5 positions, while n = 9 and n = -1 both walk 8.
    if (n >= 0 && nCount1 >= n && nCount2 >= n)
        return n;
    return std::min(nCount1, nCount2);
}

} // namespace

// Pairs the fields by registration position, not by id, so records of related classes can share
// their leading fields. Values other than links are assigned directly, without undo items and
// without marking the document modified; a caller that needs these must see to them.
void CQvRecord::CopyFieldsFrom(CQvRecord* pOther, int n, BOOL bNotify)
{
    if (!pOther)
        return;
    CQvRecordInfo* pMine = GetRecordInfo();
    CQvRecordInfo* pTheirs = pOther->GetRecordInfo();
    const int nWalk = FieldsToWalk(pMine->GetFieldCount(), pTheirs->GetFieldCount(), n);
    for (int i = 0; i < nWalk; ++i) {
        const int nMyId = pMine->GetFieldIdAt(i);
        const CQvColInfo* pMyCol = pMine->LookupColInfo(nMyId);
        const CQvColInfo* pTheirCol = pTheirs->LookupColInfo(pTheirs->GetFieldIdAt(i));
        // Past the first difference in type the positions no longer correspond, so the copy ends
        // there.
        if (pMyCol->GetType() != pTheirCol->GetType())
            break;
        // The kind belongs to the object's class, which a copy cannot change.
        if ((pMyCol->GetFlags() | pTheirCol->GetFlags()) & QVF_KIND)
            continue;
        VisitFieldType(pMyCol->GetType(), [&]<class T>(std::type_identity<T>) {
            // A link also holds its owner, its field id and a back reference in the target. A
            // plain assignment would bring over the other record's owner, so the pointer goes
            // through SetFieldRecord.
            if constexpr (std::is_same_v<T, CQvRecordPtr>)
                SetFieldRecord(pTheirCol->GetValuePtr<T>(pOther)->m_pRecord, nMyId);
            else
                *pMyCol->GetValuePtr<T>(this) = *pTheirCol->GetValuePtr<T>(pOther);
        });
        if (bNotify)
            NotifyChange(this, 0, nullptr, nMyId, -1, FALSE);
    }
}

// A negative n asks for whole records and needs equal field counts; otherwise the leading fields
// are compared. Kind fields are left out, links are equal when they point to the same record, and
// a NaN makes the records unequal, even when a record is compared with itself.
BOOL CQvRecord::IsEqualTo(CQvRecord* pOther, int n)
{
    if (!pOther)
        return FALSE;
    CQvRecordInfo* pMine = GetRecordInfo();
    CQvRecordInfo* pTheirs = pOther->GetRecordInfo();
    if (n < 0 && pMine->GetFieldCount() != pTheirs->GetFieldCount())
        return FALSE;
    const int nWalk = FieldsToWalk(pMine->GetFieldCount(), pTheirs->GetFieldCount(), n);
    for (int i = 0; i < nWalk; ++i) {
        const CQvColInfo* pMyCol = pMine->LookupColInfo(pMine->GetFieldIdAt(i));
        const CQvColInfo* pTheirCol = pTheirs->LookupColInfo(pTheirs->GetFieldIdAt(i));
        if (pMyCol->GetType() != pTheirCol->GetType())
            return FALSE;
        if ((pMyCol->GetFlags() | pTheirCol->GetFlags()) & QVF_KIND)
            continue;
        const bool bEqual = VisitFieldType(pMyCol->GetType(), [&]<class T>(std::type_identity<T>) {
            const T& mine = *pMyCol->GetValuePtr<T>(this);
            const T& theirs = *pTheirCol->GetValuePtr<T>(pOther);
            if constexpr (std::is_same_v<T, CQvRecordPtr>)
                return mine.m_pRecord == theirs.m_pRecord;
            else
                return mine == theirs;
        });
        if (!bEqual)
            return FALSE;
    }
    return TRUE;
}

void CQvRecord::ApplyFieldDefaults()
{
    GetRecordInfo()->ApplyDefaults(this);
}

void CQvRecord::ReleaseOwned()
{
    // While replaying, the undo items put back what a replaced record owns;
    // a record that is really destroyed always lets go of everything.
    if (m_pSink && GetDocumentMode() == QV_MODE_REPLAYING && !IsBeingDestroyed())
        return;
    // A record that is being replaced leaves its child lists in place. The destructor clears that
    // state, so they are released at the latest there.
    if (!IsBeingReplaced()) {
        // The vector is moved out first. A list that calls back into ForgetSubList or
        // RemoveSubList then finds no child lists, and the loop is not disturbed.
        const std::unique_ptr<std::vector<CQvRecordList*>> pLists = std::move(m_pChildLists);
        for (CQvRecordList* pList : pLists ? *pLists : NoChildLists()) {
            pList->SetOwner(nullptr);
            if (pList->IsDeletedByOwner()) {
                pList->Detach();
                delete pList;
            }
        }
    }
    // The references are taken out as a whole because SetFieldRecord removes back references from
    // this record while the loop runs. The pointer is compared as well, so a link that has moved
    // on to another record is not cleared.
    for (const auto& [pReferrer, nFieldId] : m_backRefs.TakeAll()) {
        if (pReferrer && pReferrer->IsPointerField(nFieldId)
            && pReferrer->FieldStorage<CQvRecordPtr>(nFieldId, kRecordField)->m_pRecord == this)
            pReferrer->SetFieldRecord(nullptr, nFieldId);
    }
    // A record being destroyed has lost its members already; its pointers
    // took their back references along.
    if (!m_pRecordInfo || IsBeingDestroyed())
        return;
    // Does by hand what SetFieldRecord does for null, but without NoteChange: letting go of the
    // links neither marks the document modified nor reacts to a cancel.
    for (const WORD wId : m_pRecordInfo->GetPointerFields()) {
        CQvRecordPtr* p = m_pRecordInfo->LookupColInfo(wId)->GetValuePtr<CQvRecordPtr>(this);
        CQvRecord* pOld = p->m_pRecord;
        if (!pOld)
            continue;
        pOld->RemoveBackReference(this, wId);
        p->m_pRecord = nullptr;
        p->m_pOwner = nullptr;
        p->m_nIndex = -1;
        if (wId == 0 && m_pOwnerList)
            m_pOwnerList->OnStoredReferenceChanged(this, pOld, nullptr);
        if (CQvUndoList* pUndo = GetKeepingUndoList())
            pUndo->AddItem(new CQvUndoChangePtr(this, wId, pOld));
    }
}

// Makes the links that pointed to pOld point to this record, with the undo items and change marks
// of any other set. The test for the same record avoids rewriting links that are already right.
void CQvRecord::RebindReferrers(CQvRecord* pOld)
{
    if (!pOld || pOld == this)
        return;
    for (const auto& [pReferrer, nFieldId] : pOld->m_backRefs.TakeAll())
        if (pReferrer && pReferrer->IsPointerField(nFieldId))
            pReferrer->SetFieldRecord(this, nFieldId);
}

// Calculation progress.

void CQvRecord::SetCalcProgressWindow(CQvCalcProgressWindow* pWindow)
{
    // Setting or removing the window also drops an earlier cancel request, so it cannot stop the
    // next calculation.
    s_pProgressWindow = pWindow;
    s_bCancelRequested = false;
}

CQvCalcProgressWindow* CQvRecord::GetCalcProgressWindow()
{
    return s_pProgressWindow;
}

// Sets just the flag; the exception comes from the next field change made while a progress window
// is set.
void CQvRecord::RequestCalcCancel()
{
    s_bCancelRequested = true;
}

bool CQvRecord::IsCalcCancelRequested()
{
    return s_bCancelRequested;
}

// The window comes before the status text handler, and with neither set the text is dropped.
void CQvRecord::ShowCalcProgressText(const char* pszText)
{
    if (s_pProgressWindow)
        s_pProgressWindow->ShowText(pszText);
    else if (s_pfnStatusText)
        s_pfnStatusText(pszText);
}

void CQvRecord::SetStatusTextHandler(void (*pfnHandler)(const char*))
{
    s_pfnStatusText = pfnHandler;
}

// Deleted records.

void CQvRecord::AddDeletedRecord(CQvRecord* pRecord)
{
    if (pRecord)
        DeletedRecords().records.push_back(pRecord);
}

namespace {

void DetachAndDelete(const std::vector<CQvRecord*>& records)
{
    for (CQvRecord* pRecord : records) {
        // Detach runs while the record is still complete; in the base destructor the members of
        // the derived class are gone.
        pRecord->Detach();
        delete pRecord;
    }
}

} // namespace

void CQvRecord::PurgeDeletedRecords()
{
    std::vector<CQvRecord*> records;
    // The list is emptied before the first delete. A record that is queued while another one dies
    // goes into the empty list and waits for the next purge.
    records.swap(DeletedRecords().records);
    DetachAndDelete(records);
}

void CQvRecord::PurgeDeletedRecords(const CQmtDocument* pDocument)
{
    std::vector<CQvRecord*>& kept = DeletedRecords().records;
    std::vector<CQvRecord*> records;
    // The document's records are gathered first and deleted after the walk, because a destructor
    // that queued another record would change the vector during erase_if.
    std::erase_if(kept, [&](CQvRecord* pRecord) {
        if (pRecord->GetDocument() != pDocument)
            return false;
        records.push_back(pRecord);
        return true;
    });
    DetachAndDelete(records);
}

int CQvRecord::GetDeletedRecordCount()
{
    return int(DeletedRecords().records.size());
}

// Data-source operations.

CQvRecord* CQvRecord::GetNext(POSITION& rPosition)
{
    // A single record is a sequence of one: it returns itself, and the null position ends the
    // caller's loop.
    rPosition = nullptr;
    return this;
}

// The notice goes up through the owner list first and then to the base class. The source is passed
// on unchanged, so owners higher up still see which record it came from.
void CQvRecord::NotifyChange(CQvDataSource* pSource, DWORD dwFlags, CObject* pOrigin, int nFieldId, int nIndex,
                             BOOL bRejected)
{
    if (m_pOwnerList)
        m_pOwnerList->NotifyChange(pSource, dwFlags, pOrigin, nFieldId, nIndex, bRejected);
    CQvDataSource::NotifyChange(pSource, dwFlags, pOrigin, nFieldId, nIndex, bRejected);
}

void CQvRecord::DetachChildren()
{
    // A copy, so a Detach that changes the child lists does not disturb the loop.
    const std::vector<CQvRecordList*> lists = GetChildLists();
    for (CQvRecordList* pList : lists)
        pList->Detach();
}

// The test makes the cast valid; a child that is not a record list is ignored.
void CQvRecord::RemoveChild(CQvDataSource* pChild)
{
    if (pChild && pChild->IsRecordList())
        RemoveSubList(static_cast<CQvRecordList*>(pChild));
}

// The direct owner is the list; GetOwnerRecord goes one step further, to the record that holds the
// list.
CQvDataSource* CQvRecord::GetOwner() const
{
    return m_pOwnerList;
}

// Without a list the answer is 0, a mask that keeps no bit: an input change in such a record
// clears the whole calculation status.
DWORD CQvRecord::QueryOwnerList(int nFieldId)
{
    return m_pOwnerList ? m_pOwnerList->QueryList(nFieldId) : 0;
}

