#pragma once
// CQvRecord: the base of every record. A record class declares its fields
// once (DoFieldExchange); every record then reads, writes, validates,
// copies, compares and undoes them field by field through these operations.
// A record may own record lists (its child lists), belongs to at most one
// list (its owner list), and knows which records point at it (its back
// references).
//
// Typed access to a registered field of another type does nothing (getters
// answer 0 or none, setters store nothing and send no notice) and asserts in
// debug builds; a field id the class did not register is ignored the same
// way, without the assertion.

#include "framework/records/QvBackReferences.h"
#include "framework/records/QvDataSource.h"
#include "framework/records/QvRecordRef.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class CQvCalcProgressWindow;
class CQvColInfo;
class CQvDataExchange;
class CQvRecordInfo;
class CQvRecordList;
class CQvUndoList;

class CQvRecord : public CQvDataSource {
    DECLARE_SERIAL(CQvRecord)
public:
    CQvRecord();
    ~CQvRecord() override;

    // Structure and identity.
    CQvRecordList* GetList() const { return m_pOwnerList; }
    void SetOwnerList(CQvRecordList* pList) { m_pOwnerList = pList; }
    CQvRecord* GetOwnerRecord() const;
    // The index in the owner list (-1 when the list does not hold it); 0
    // without an owner list.
    int GetListIndex() const;
    void AddSubList(CQvRecordList* pList);
    void RemoveSubList(CQvRecordList* pList);
    // The new list takes the old one's place; true when an undo item keeps
    // the old list. pOther/ppOtherHolder: the record the new list came from.
    BOOL ReplaceSubList(CQvRecordList* pOld, CQvRecordList* pNew, CQvRecordList** ppHolder, CQvRecord* pOther,
                        CQvRecordList** ppOtherHolder);
    const std::vector<CQvRecordList*>& GetChildLists() const { return m_pChildLists ? *m_pChildLists : NoChildLists(); }
    // The entry leaves the child lists; nothing else happens to the list.
    void ForgetSubList(CQvRecordList* pList);
    void AddBackReference(CQvRecord* pReferrer, int nFieldId);
    void RemoveBackReference(CQvRecord* pReferrer, int nFieldId);
    // The first referrer that is the record or lies in the list.
    CQvRecord* FindReferrer(const CQvDataSource* pRecordOrList) const;
    int GetRefCount() const { return m_backRefs.Count(); }
    // The back references as reference objects (made when asked for).
    const std::vector<std::unique_ptr<CQvRecordRef>>& GetBackReferences() const { return m_backRefs.All(); }
    // Those a file keeps: the referrers in this record's own tree, not one
    // that an undo step keeps out of it.
    std::vector<const CQvRecordRef*> GetBackReferencesInFile() const;
    // The same as plain values, without objects.
    const CQvBackReferences::Referrers& GetReferrers() const { return m_backRefs.Live(); }
    void AttachToList(CQvRecordList* pList);
    // Gives the record and everything below it the document (a root record).
    void SetDocumentTree(CQvRecordSink* pSink);
    void ResolveAllPointers();
    void AttachTree();
    BOOL NeedsDefaults() const { return m_bNeedsDefaults; }
    // The first record of the tree below this one (this record, then its
    // child lists in order, depth first) with an input field that holds a
    // number no file could bring in (CQvColInfo::IsReadableNumber), and
    // that field; none (and -1) when every field holds. The lists that
    // their owners know by one of skippedListIds (results a calculation
    // writes) are passed over with all below them.
    CQvRecord* FindUnreadableInput(int& rFieldId, const std::vector<int>& skippedListIds = {});

    // The record in a file: its fields (CQvRecordInfo::WriteFields), its
    // back references as an object list (none when it has none), then each
    // child list by the list's own Serialize. Reading checks the stored back
    // references but leaves them to the reader of the whole tree, which
    // rebuilds them from the pointer fields (CQvRecordLoad).
    void Serialize(CArchive& ar) override;

    // The field table.
    // Asked at every field access: the record's own, once it has looked.
    CQvRecordInfo* GetRecordInfo() { return m_pRecordInfo ? m_pRecordInfo : LookUpRecordInfo(); }
    int GetFieldCount();
    int GetInputFieldCount();
    WORD GetInfoFlags();
    CQvColInfo* GetColInfo(int nFieldId);
    // -1 for an unregistered id.
    int GetFieldType(int nFieldId);
    BOOL IsPointerField(int nFieldId);
    BOOL IsLazyPointer(int nFieldId);
    BOOL IsCountField(int nFieldId);
    WORD GetFieldFlags(int nFieldId);
    short GetFieldTag(int nFieldId);
    CString GetFieldFormat(int nFieldId);
    float GetDefaultFloat(int nFieldId);
    CString GetDefaultString(int nFieldId);
    BOOL IsFieldActive(int nFieldId);
    BOOL IsCountAboveOne(int nFieldId);

    // Typed getters (bool, int and long share GetFieldInt).
    BYTE GetFieldByte(int nFieldId);
    int GetFieldInt(int nFieldId);
    float GetFieldFloat(int nFieldId);
    double GetFieldDouble(int nFieldId);
    CTime GetFieldTime(int nFieldId);
    // Resolves an empty pointer through ResolvePointer first.
    CQvRecord* GetFieldRecord(int nFieldId);
    // A string field as stored; a byte or int field as the string-table
    // entry whose id it holds; empty otherwise.
    CString GetFieldString(int nFieldId);

    // Typed setters: store, record the old value for undo when it changed,
    // then MarkFieldChanged (also when it did not change).
    void SetFieldByte(BYTE value, int nFieldId);
    void SetFieldBool(BOOL value, int nFieldId);
    void SetFieldInt(int value, int nFieldId);
    void SetFieldLong(LONG value, int nFieldId);
    void SetFieldFloat(float value, int nFieldId);
    void SetFieldDouble(double value, int nFieldId);
    void SetFieldString(const char* pszValue, int nFieldId);
    void SetFieldTime(CTime value, int nFieldId);
    void SetFieldRecord(CQvRecord* pRecord, int nFieldId);
    // The typed getter and setter of a field's storage type T (BYTE, int,
    // float, double, CString or CTime, as VisitFieldType names them).
    template <class T>
    T GetFieldOfType(int nFieldId);
    template <class T>
    void SetFieldOfType(const T& value, int nFieldId);
    // Float fields nFirstFieldId, nFirstFieldId + 1, ... take the values as
    // SetFieldFloat takes them one by one, with one MarkFieldChanged for all
    // of them: one pump and one notice for a whole result record.
    void SetFieldFloats(int nFirstFieldId, std::span<const float> values);
    // Pumps the calculation progress window and marks the document modified
    // and its results outdated as the field's tag and the owners say.
    // Throws CQvUserCancelException when the user cancelled the calculation.
    void MarkFieldChanged(int nFieldId);

    // Validated setters (QVP_* put flags). FALSE when a validator refused.
    BOOL PutFieldByte(BYTE value, DWORD dwPutFlags, CObject* pOrigin, int nFieldId);
    BOOL PutFieldInt(int value, DWORD dwPutFlags, CObject* pOrigin, int nFieldId);
    BOOL PutFieldLong(LONG value, DWORD dwPutFlags, CObject* pOrigin, int nFieldId);
    BOOL PutFieldFloat(float value, DWORD dwPutFlags, CObject* pOrigin, int nFieldId);
    BOOL PutFieldDouble(double value, DWORD dwPutFlags, CObject* pOrigin, int nFieldId);
    BOOL PutFieldString(const char* pszValue, DWORD dwPutFlags, CObject* pOrigin, int nFieldId);
    BOOL PutFieldTime(CTime value, DWORD dwPutFlags, CObject* pOrigin, int nFieldId);
    BOOL PutFieldRecord(CQvRecord* pRecord, DWORD dwPutFlags, CObject* pOrigin, int nFieldId);
    // Asks pRecord and, while they validate for their records, its owners.
    static BOOL ValidateInOwners(CQvRecord* pRecord, void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId);
    // Replaces the record by one of the kind the value selects; answers the
    // record that now holds the value.
    CQvRecord* ChangeKind(int nNewValue, int nFieldId);

    // Copy and compare, field by field in registration order; n < 0: all.
    void CopyFieldsFrom(CQvRecord* pOther, int n = -1, BOOL bNotify = FALSE);
    // After CopyFrom (pOriginal): the links that this record and the records
    // below it copied to the original or to a record below it go to the
    // copy of that record, or to none where there is no copy. The original
    // leaves the tree, so a link left to it would reach out of the tree.
    void RelinkCopyOf(CQvRecord* pOriginal);
    BOOL IsEqualTo(CQvRecord* pOther, int n = -1);
    void ApplyFieldDefaults();
    void ReleaseOwned();
    void RebindReferrers(CQvRecord* pOld);

    // The calculation progress window (not owned) and the cancel request.
    static void SetCalcProgressWindow(CQvCalcProgressWindow* pWindow);
    static CQvCalcProgressWindow* GetCalcProgressWindow();
    static void RequestCalcCancel();
    static bool IsCalcCancelRequested();
    // The text goes to the progress window, else to the status text handler
    // (the main frame's status bar, set by the application).
    static void ShowCalcProgressText(const char* pszText);
    static void SetStatusTextHandler(void (*pfnHandler)(const char*));

    // Records that a kind change took out of their list while no undo item
    // kept them; purged (detached and deleted) at idle and at the end.
    static void AddDeletedRecord(CQvRecord* pRecord);
    static void PurgeDeletedRecords();
    // Those of one document: a document purges its own before it goes,
    // since detaching a record reads its document and run record.
    static void PurgeDeletedRecords(const CQmtDocument* pDocument);
    static int GetDeletedRecordCount();

    // Data-source operations as a record answers them.
    bool IsRecord() const override { return true; }
    CQvRecord* GetAt(int nIndex) override { return this; }
    int GetCount() const override { return 1; }
    int GetMaxCount() const override { return 1; }
    POSITION FindIndex(int nIndex) override { return reinterpret_cast<POSITION>(this); }
    CQvRecord* GetNext(POSITION& rPosition) override;
    void NotifyChange(CQvDataSource* pSource, DWORD dwFlags, CObject* pOrigin, int nFieldId, int nIndex,
                      BOOL bRejected) override;
    void DetachChildren() override;
    void RemoveChild(CQvDataSource* pChild) override;
    CQvDataSource* GetOwner() const override;

    // The record's own operations.
    virtual void SetClassRecordInfo(CQvRecordInfo* pInfo) {}
    // The class's record info, none before it is built.
    virtual CQvRecordInfo* GetClassRecordInfo();
    virtual void DoFieldExchange(CQvDataExchange* pDX) {}
    virtual void OnRecordInfoBuilt(CQvRecordInfo* pInfo) {}
    virtual void OnInitNew() { m_bNeedsDefaults = 0; }
    virtual BOOL CanRemoveFromList(int nIndex, DWORD dwFlags, CObject* pOrigin) { return TRUE; }
    virtual CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) { return nullptr; }
    virtual CQvRecordList* GetChildListById(int nListId) { return nullptr; }
    virtual int GetChildListId(CQvRecordList* pList) { return 0; }
    virtual BOOL TestFlags(int nFieldId, DWORD dwMask, DWORD dwStatus) { return (dwStatus & dwMask) == dwMask; }
    virtual DWORD QueryOwnerList(int nFieldId);
    virtual CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) { return nullptr; }
    virtual BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) { return TRUE; }
    virtual void CopyFrom(CQvRecord* pRecord) {}
    // The text a field shows (format flags QVFMT_*; nStringBase offsets
    // string-table ids with QVFMT_STRINGBASE).
    virtual void FormatField(CString& rText, int nFieldId, DWORD dwFormatFlags, UINT nStringBase);

    // A number as the field shows it: "****" for the undefined values of its
    // type, else after the field's printf format and the country settings.
    // Also used to show a field's limits.
    void FormatByteValue(BYTE value, CString& rText, int nFieldId, BOOL bThousands);
    void FormatIntValue(int value, CString& rText, int nFieldId, BOOL bThousands);
    void FormatLongValue(LONG value, CString& rText, int nFieldId, BOOL bThousands);
    void FormatFloatValue(float value, CString& rText, int nFieldId, BOOL bThousands);
    void FormatDoubleValue(double value, CString& rText, int nFieldId, BOOL bThousands);
    void FormatTimeValue(const CTime& value, CString& rText, int nFieldId, DWORD dwFormatFlags);
    // The referred record's row number (from 1); empty without one.
    void FormatPointerValue(CQvRecord* pRecord, CString& rText, int nFieldId, DWORD dwFormatFlags);

private:
    friend class CQvRecordLoad;

    void WriteBackReferences(CArchive& ar);
    void ReadBackReferences(CArchive& ar);
    // The two rules that keep the root record written once (debug builds).
    void AssertNoRootReference();

    // The field types a typed access takes, as bits (1 << type): every
    // access tests its field's type against them at once.
    using TypeBits = unsigned;
    template <class T>
    T* FieldStorage(int nFieldId, TypeBits types);
    template <class Item, class T>
    void SetFieldValue(int nFieldId, const T& value, TypeBits types);
    // What MarkFieldChanged does once a change is made: the pump, the
    // modified flag, and the results' status masked by what statusMask()
    // answers (nothing when it answers none).
    template <class StatusMask>
    void NoteChange(StatusMask statusMask);
    template <class T, class Store>
    BOOL PutFieldValue(T value, DWORD dwPutFlags, CObject* pOrigin, int nFieldId, DWORD dwTypeBit, Store store);

    // The class's field table, made with the first record of the class.
    CQvRecordInfo* LookUpRecordInfo();

    // The child lists, made with the first: most records (every
    // calculation result) own none and carry one pointer.
    std::vector<CQvRecordList*>& ChildLists();
    static const std::vector<CQvRecordList*>& NoChildLists();

    CQvRecordList* m_pOwnerList = nullptr;
    CQvRecordInfo* m_pRecordInfo = nullptr;
    std::unique_ptr<std::vector<CQvRecordList*>> m_pChildLists;
    CQvBackReferences m_backRefs;
};
