#pragma once
// CQvRecordList: the ordered, owning collection of records. It creates new
// records through its owner record, inserts and removes them with undo
// items, keeps a cursor so that row access by index is cheap, finds records
// by field value, sorts them, and tells the grids and views of inserted and
// removed rows.

#include "framework/records/QvDataSource.h"
#include "platform/core/List.h"
#include "platform/core/String.h"

#include <functional>
#include <memory>
#include <vector>

class CQvRecord;
class CQvReferenceIndex;

class CQvRecordList : public CQvDataSource {
    DECLARE_SERIAL(CQvRecordList)
public:
    CQvRecordList();
    // Removes and deletes every record (no record is asked).
    ~CQvRecordList() override;

    // The owner record.
    CQvRecord* GetOwnerRecord() const { return m_pOwnerRecord; }
    void SetOwner(CQvRecord* pRecord) { m_pOwnerRecord = pRecord; }
    // Sets the owner and takes its document, then OnOwnerSet.
    void SetOwnerRecord(CQvRecord* pRecord);
    BOOL IsDeletedByOwner() const { return m_bDeletedByOwner != 0; }
    void SetDeletedByOwner(BOOL bDeleted) { m_bDeletedByOwner = bDeleted ? 1 : 0; }
    void SetMaxCount(int nMax) { m_nMaxCount = nMax; }
    void AttachTree();

    // The list in a file: the maximum count and the deleted-by-owner flag as
    // signed 32-bit values (16-bit in 16-bit files), then the records as an
    // object list. Reading appends the records and makes this list their
    // owner list; a negative maximum count reads as 2147483647, and the
    // deleted-by-owner flag stays as the owner set it (how a list is deleted
    // is never taken from a file).
    void Serialize(CArchive& ar) override;

    // Walking the records.
    POSITION GetHeadPosition() const { return m_records.GetHeadPosition(); }
    POSITION GetTailPosition() const { return m_records.GetTailPosition(); }
    CQvRecord* GetNextRecord(POSITION& rPosition) const { return m_records.GetNext(rPosition); }
    CQvRecord* GetPrevRecord(POSITION& rPosition) const { return m_records.GetPrev(rPosition); }
    CQvRecord* GetRecordAt(POSITION position) const { return m_records.GetAt(position); }

    // Insertion; none as record asks CreateRecord(-1, -1) for a new one.
    POSITION AddHead(CQvRecord* pRecord = nullptr, DWORD dwFlags = 0, CObject* pOrigin = nullptr);
    POSITION AddTail(CQvRecord* pRecord = nullptr, DWORD dwFlags = 0, CObject* pOrigin = nullptr);
    POSITION InsertBefore(POSITION position, CQvRecord* pRecord = nullptr, DWORD dwFlags = 0, CObject* pOrigin = nullptr);
    POSITION InsertAfter(POSITION position, CQvRecord* pRecord = nullptr, DWORD dwFlags = 0, CObject* pOrigin = nullptr);
    POSITION InsertBeforeIndex(int nIndex, CQvRecord* pRecord = nullptr, DWORD dwFlags = 0, CObject* pOrigin = nullptr);
    POSITION InsertAfterIndex(int nIndex, CQvRecord* pRecord = nullptr, DWORD dwFlags = 0, CObject* pOrigin = nullptr);
    // Puts back a record that was in the list, with its values.
    POSITION InsertExistingAt(int nIndex, CQvRecord* pRecord, DWORD dwFlags, CObject* pOrigin);
    // The new record takes the old one's place; true when an undo item
    // keeps the old record.
    BOOL ReplaceRecord(CQvRecord* pOld, CQvRecord* pNew, int nKindValue, int nOldKindValue, int nFieldId);

    // Removal. A record that refuses (CanRemoveFromList) stays; the rows
    // notice names only the rows really removed.
    void RemoveAtPos(POSITION position, DWORD dwFlags = 0, CObject* pOrigin = nullptr);
    void RemoveAtIndex(int nIndex, DWORD dwFlags = 0, CObject* pOrigin = nullptr);
    void RemoveRangeAtPos(POSITION position, int nCount, DWORD dwFlags = 0, CObject* pOrigin = nullptr);
    void RemoveRangeAtIndex(int nIndex, int nCount, DWORD dwFlags = 0, CObject* pOrigin = nullptr);
    void RemoveAll(DWORD dwFlags = 0, CObject* pOrigin = nullptr);
    // Removes a record that a caller added for a moment (a grid learning
    // its field types) without asking the record or its owners.
    void RemoveTemporary(int nIndex);

    int IndexOf(const CQvRecord* pRecord) const;
    int IndexOfPos(POSITION position) const;
    // Steps walked by FindIndex so far (a measure of the cursor's help).
    long long GetFindSteps() const { return m_nFindSteps; }
    int GetCursorIndex() const { return m_nCursorIndex; }

    // Finding by field value, after a position (from the head for none).
    POSITION FindByIntField(int nFieldId, int nValue, POSITION after = nullptr) const;
    POSITION FindByStringField(int nFieldId, const char* pszText, POSITION after = nullptr, BOOL bExact = TRUE) const;
    POSITION FindByRecordField(int nFieldId, const CQvRecord* pRecord, POSITION after = nullptr) const;
    CQvRecord* FindRecordByIntField(int nFieldId, int nValue, POSITION& rPosition) const;
    CQvRecord* FindRecordByStringField(int nFieldId, const char* pszText, POSITION& rPosition) const;
    CQvRecord* FindRecordByRecordField(int nFieldId, const CQvRecord* pRecord, POSITION& rPosition) const;

    // Stable sorts; no undo item, the document is not marked modified.
    void Sort(int nFieldId, BOOL bAscending = TRUE);
    void SortMultiKey(const std::vector<int>& fieldIds, const std::vector<BOOL>& ascending);
    void NotifySorted();
    // FALSE and message IDS_NAME_IN_USE when another record has the text in the field.
    BOOL CheckUniqueName(const CQvRecord* pRecord, int nFieldId, const char* pszText) const;

    // Data-source operations as a list answers them.
    bool IsRecordList() const override { return true; }
    CQvRecord* GetAt(int nIndex) override;
    int GetCount() const override { return m_records.GetCount(); }
    int GetMaxCount() const override { return m_nMaxCount; }
    BOOL CanInsertAt(int nIndex) override;
    BOOL CanRemoveAt(int nIndex) override { return !m_records.IsEmpty(); }
    BOOL CanRemoveRecord(CQvRecord* pRecord) override { return CanRemoveAt(IndexOf(pRecord)); }
    BOOL CanRemoveRow(int nIndex) override { return CanRemoveRecord(GetAt(nIndex)); }
    // None for an index below 0 or not below the count; moves the cursor.
    POSITION FindIndex(int nIndex) override;
    CQvRecord* GetNext(POSITION& rPosition) override { return rPosition ? m_records.GetNext(rPosition) : nullptr; }
    POSITION InsertAt(int nIndex, BOOL bBefore, DWORD dwPutFlags, CObject* pOrigin) override;
    POSITION AddRecord(BOOL bAtTail, DWORD dwPutFlags, CObject* pOrigin) override;
    void RemoveAt(int nIndex, DWORD dwFlags, CObject* pOrigin) override;
    void RemoveRange(int nIndex, int nCount, DWORD dwFlags, CObject* pOrigin) override;
    void NotifySelection(int nFirstRow, int nRowCount, BOOL bOption1, BOOL bOption2, BOOL bOption4,
                         CQvSpreadInfo* pExcept) override;
    void DetachChildren() override;
    void RemoveChild(CQvDataSource* pChild) override;
    CQvDataSource* GetOwner() const override;

    // The list's own operations.
    virtual BOOL OnRecordsInserted(CQvRecord* pRecord, POSITION position, int nHow, DWORD dwFlags, CObject* pOrigin);
    virtual void NotifyRecordFields(CQvRecord* pRecord, POSITION position, DWORD dwFlags, CObject* pOrigin);
    virtual void OnRowsRemoved(int nFirstIndex, int nCount);
    virtual void OnRowsRemovedEx(int nFirstIndex, int nCount, DWORD dwFlags, CObject* pOrigin)
    {
        OnRowsRemoved(nFirstIndex, nCount);
    }
    virtual void OnListChanged(CQvRecord* pRecord, BOOL bInserted, DWORD dwFlags, CObject* pOrigin);
    virtual void OnOwnerSet(BOOL bReading) {}
    virtual CQvRecord* CreateRecord(int nKindValue, int nFieldId);
    // The bits of the calculation status that a change of the field of one
    // of the records keeps.
    virtual DWORD QueryList(int nFieldId) { return 0; }

    // The first record whose field 0 refers to pRef as stored (unresolved);
    // none for a null pRef. Kept in an index between changes of the list.
    CQvRecord* FindFirstReferring(const CQvRecord* pRef);
    // The first record whose field 0 holds no record as stored (none
    // resolved, or no record pointer).
    CQvRecord* FindFirstReferringToNone();
    // Field 0 of a record of the list changed from pOld to pNew (CQvRecord
    // tells it), or the list changed otherwise (none given).
    void OnStoredReferenceChanged(CQvRecord* pRecord, const CQvRecord* pOld, const CQvRecord* pNew);
    void OnContentChanged();

private:
    // The first record after a position (from the head without one) that matches.
    POSITION FindAfter(POSITION after, const std::function<bool(CQvRecord*)>& matches) const;
    // The record at a found position, which also becomes rPosition; none when not found.
    CQvRecord* RecordAt(POSITION found, POSITION& rPosition) const;
    friend class CQvRecordLoad;

    POSITION Insert(CQvRecord* pRecord, POSITION where, int nHow, DWORD dwFlags, CObject* pOrigin);
    CQvRecord* FindFirstByReference(const CQvRecord* pRef);
    // Removes one record; FALSE when it refused. bAsk: ask the record.
    BOOL RemoveOne(POSITION position, int nIndex, DWORD dwFlags, CObject* pOrigin, bool bAsk);
    // Removes up to nCount records from a position on; notices for the runs
    // really removed when bNotify.
    void RemoveWalk(POSITION position, int nFirstIndex, int nCount, DWORD dwFlags, CObject* pOrigin, bool bNotify);

    int m_nMaxCount = 2147483647;
    int m_nInsertIndex = -1;
    int m_nCursorIndex = 0;
    POSITION m_posCursor = nullptr;
    CQvRecord* m_pOwnerRecord = nullptr;
    CList<CQvRecord*, CQvRecord*> m_records;
    int m_bDeletedByOwner = 0;
    long long m_nFindSteps = 0;
    std::unique_ptr<CQvReferenceIndex> m_pReferenceIndex;
};
