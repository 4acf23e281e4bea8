#pragma once
// Test record classes with every field type, a document with recording
// views, a recording grid binding and destination, and a limits store.

#include "framework/document/QmtDocument.h"
#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvDataDestination.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordRange.h"
#include "framework/records/QvRecordRow.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/View.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

// Field ids of CTestItem.
enum : int {
    // Ids are per class: CTestRoot and CMismatch use 0 again for fields of their own. A new id
    // must be free in CTestItem and its derived classes, where CTestItemB already takes 20.
    F_BYTE = 0,
    F_BOOL = 1,
    F_INT = 2,
    F_LONG = 3,
    F_FLOAT = 4,
    F_DOUBLE = 5,
    F_NAME = 6,
    F_TIME = 7,
    F_REF = 8,
    F_NEG = 9,     // int shown negated
    F_RESULT = 10, // int result, calculation tag 2
    F_KIND = 11,   // int kind selector
    F_LAZY = 12,   // lazy pointer
    F_COUNT = 13,  // int count field
};

class CTestItem : public CQvRecord {
    DECLARE_DYNCREATE(CTestItem)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        // The default 7 differs from the member's initial 0, so a test can tell whether defaults
        // were applied.
        ExchangeByte(pDX, &CTestItem::m_byte, F_BYTE, QVF_DEFAULT, 0, nullptr, 7, 0, 0, 0, 0);
        ExchangeBool(pDX, &CTestItem::m_bool, F_BOOL, QVF_DEFAULT, 0, TRUE);
        // The limits are 5 to 10 but the member starts at 0, so a fresh item lies below its own
        // minimum.
        ExchangeInt(pDX, &CTestItem::m_int, F_INT, QVF_FIXEDMIN | QVF_FIXEDMAX, 0, nullptr, 0, 5, 10, 0, 0);
        ExchangeLong(pDX, &CTestItem::m_long, F_LONG, QVF_DEFAULT, 0, nullptr, -3, 0, 0, 0, 0);
        // Only the minimum, 2.0, is flagged as fixed; the 0.0 after it is no upper limit.
        ExchangeFloat(pDX, &CTestItem::m_float, F_FLOAT, QVF_FIXEDMIN, 0, nullptr, 0.0f, 2.0f, 0.0f, 0.0f, 0.0f);
        ExchangeDouble(pDX, &CTestItem::m_double, F_DOUBLE, 0, 0);
        ExchangeString(pDX, &CTestItem::m_name, F_NAME, QVF_DEFAULT, 0, "navn");
        ExchangeTime(pDX, &CTestItem::m_time, F_TIME, 0, 0);
        ExchangeRecord(pDX, &CTestItem::m_ref, F_REF, 0);
        ExchangeInt(pDX, &CTestItem::m_neg, F_NEG, QVF_NEGATED, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeInt(pDX, &CTestItem::m_result, F_RESULT, 0, 2, nullptr, 0, 0, 0, 0, 0);
        ExchangeInt(pDX, &CTestItem::m_kind, F_KIND, QVF_KIND, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeRecord(pDX, &CTestItem::m_lazy, F_LAZY, QVF_LAZY);
        ExchangeInt(pDX, &CTestItem::m_count, F_COUNT, QVF_COUNT, 0, nullptr, 0, 0, 0, 0, 0);
    }

    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override
    {
        // Logged before the validator runs, so refused changes are listed too. Without a validator
        // every change is accepted. pValue is untyped, so a validator has to pick the type from
        // the field id.
        validations.emplace_back(dwFlags, nFieldId);
        return validator ? validator(pValue, dwFlags, nFieldId) : TRUE;
    }
    // Gives the same record for every field and stored index, and null until a test sets
    // pResolveTo.
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override { return pResolveTo; }
    BOOL CanRemoveFromList(int nIndex, DWORD dwFlags, CObject* pOrigin) override
    {
        // The flags are kept even when the removal is then refused.
        removalFlags.push_back(dwFlags);
        return !bRefuseRemoval;
    }
    void OnFieldChanged(CQvDataSource* pSource, DWORD dwFlags, CObject* pOrigin, int nFieldId, int nIndex) override
    {
        // Only the id is kept, so two changes of one field show up as the same id twice.
        changedFields.push_back(nFieldId);
    }
    void OnSourceNotify(CQvUndoItem* pItem, int nKind) override { sourceNotices.push_back(nKind); }

    BYTE m_byte = 0;
    BOOL m_bool = FALSE;
    int m_int = 0;
    LONG m_long = 0;
    float m_float = 0;
    double m_double = 0;
    CString m_name;
    CTime m_time;
    CQvRecordPtr m_ref;
    int m_neg = 0;
    int m_result = 0;
    int m_kind = 0;
    CQvRecordPtr m_lazy;
    int m_count = 0;

    std::function<BOOL(void*, DWORD, int)> validator;
    std::vector<std::pair<DWORD, int>> validations;
    CQvRecord* pResolveTo = nullptr;
    bool bRefuseRemoval = false;
    std::vector<DWORD> removalFlags;
    std::vector<int> changedFields;
    std::vector<int> sourceNotices;
};

// The record of kind 1: the same fields and one more.
class CTestItemB : public CTestItem {
    DECLARE_DYNCREATE(CTestItemB)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        // The base goes first, so the shared fields keep their order and the extra one follows
        // them.
        CTestItem::DoFieldExchange(pDX);
        ExchangeDouble(pDX, &CTestItemB::m_extra, 20, 0, 0);
    }
    void CopyFrom(CQvRecord* pRecord) override { CopyFieldsFrom(pRecord); }
    double m_extra = 0;
};

// The root: owns one list of items (embedded) and one heap list.
class CTestRoot : public CQvRecord {
    DECLARE_DYNCREATE(CTestRoot)
public:
    // The list is a member, already constructed when this body runs and destroyed with the root,
    // so it must not be handed to anything that would delete it.
    CTestRoot() { AddSubList(&m_items); }
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        ExchangeString(pDX, &CTestRoot::m_title, 0, 0, 0, nullptr);
    }
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override
    {
        // Counts both kinds. Any kind value other than 1, say 0 or 2, yields a plain CTestItem;
        // the root keeps no pointer to the new record itself.
        ++created;
        if (nKindValue == 1)
            return new CTestItemB;
        return new CTestItem;
    }
    CString m_title;
    CQvRecordList m_items;
    int created = 0;
};

// A class whose owners validate its changes.
class CStrictItem : public CTestItem {
    DECLARE_DYNCREATE(CStrictItem)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        CTestItem::DoFieldExchange(pDX);
        ExchangeInfoFlags(pDX, QVI_OWNERSVALIDATE);
    }
};

// An owner that refuses changes of F_INT and records what it was asked.
class CVetoRoot : public CTestRoot {
    DECLARE_DYNCREATE(CVetoRoot)
public:
    BOOL ValidateFieldChange(void*, DWORD dwFlags, CObject*, int nFieldId) override
    {
        // Refused changes are logged as well. Only the id is compared, so field 2 is refused
        // whatever the class of the record, and the root's own title, id 0, passes.
        asked.push_back(dwFlags);
        return nFieldId != F_INT;
    }
    std::vector<DWORD> asked;
};

// Byte, bool, then a float where CTestItem has an int.
class CMismatch : public CQvRecord {
    DECLARE_DYNCREATE(CMismatch)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        ExchangeByte(pDX, &CMismatch::m_b, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
        ExchangeBool(pDX, &CMismatch::m_f, 1, 0, 0, FALSE);
        ExchangeFloat(pDX, &CMismatch::m_x, 2, 0, 0, nullptr, 0, 0, 0, 0, 0);
    }
    BYTE m_b = 0;
    BOOL m_f = FALSE;
    float m_x = 0;
};

// A document with the root and a status word that tests can set.
class CTestDocument : public CQmtDocument {
public:
    CTestDocument()
    {
        SetRootRecord(new CTestRoot);
    }
    // The cast is unchecked: the root record must be a CTestRoot or derived from it, as CVetoRoot
    // is, and Items() also needs it to be non-null.
    CTestRoot* Root() const { return static_cast<CTestRoot*>(GetRootRecord()); }
    CQvRecordList& Items() const { return Root()->m_items; }
};

// A view that records the private messages it gets.
class CRecordingView : public CView {
public:
    using Message = std::tuple<UINT, WPARAM, LPARAM>;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Stored before the callback, which therefore finds its own message last in the list. The
        // parameters are kept as raw values, so a pointer passed in one may be stale once the call
        // is over.
        messages.emplace_back(message, wParam, lParam);
        if (onMessage)
            onMessage(message);
        return 1;
    }
    std::vector<UINT> Numbers() const
    {
        std::vector<UINT> numbers;
        for (const auto& m : messages)
            numbers.push_back(std::get<0>(m));
        return numbers;
    }
    std::vector<Message> messages;
    std::function<void(UINT)> onMessage;
};

// A destination that records what reaches it.
class CRecordingDestination : public CQvDataDestination {
public:
    // Without a target the object's own address serves, which keeps separate destinations
    // distinct; passing one pointer to several makes them report the same target.
    explicit CRecordingDestination(void* pTarget = nullptr) : m_pTarget(pTarget ? pTarget : this) {}
    void* GetTarget() const override { return m_pTarget; }
    LRESULT OnCellChanged(CQvDataCell* pCell) override
    {
        // Copies the record pointer and field id instead of keeping pCell, so the log does not
        // depend on how long the cell lives.
        cells.emplace_back(pCell->GetRecord(), pCell->GetFieldId());
        return 1;
    }
    LRESULT OnRowInserted(CQvRecordRow* pRow) override
    {
        inserted.push_back(pRow->m_nIndex);
        return 1;
    }
    LRESULT OnRowsRemoved(CQvRecordRange* pRange) override
    {
        // Holds the first index and a count, not a last index: rows 2 to 4 are logged as 2 and 3.
        removed.emplace_back(pRange->m_nFirst, pRange->m_nCount);
        return 1;
    }
    // Selections are answered but leave no trace, so a test cannot check them through this class.
    LRESULT OnSelection(CQvSelectRange*) override { return 1; }
    LRESULT OnLinkedInfo(LPARAM) override
    {
        ++linked;
        return 1;
    }
    void* m_pTarget;
    std::vector<std::pair<CQvRecord*, int>> cells;
    std::vector<int> inserted;
    std::vector<std::pair<int, int>> removed;
    int linked = 0;
};

