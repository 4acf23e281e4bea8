#pragma once
// CQvDataSource: the observable base of every persistent object (records
// and record lists). It knows its document through the document's sink
// (CQvRecordSink). It keeps the grid bindings that show its fields and one
// change view per view kind in an attachment that the binding side makes
// and tells (framework/binding/QvDataSourceBindings.cpp), sends the change
// notices, and declares with neutral defaults everything that views, grids,
// the object tree and the clipboard ask of a record or a list.
//
// It also holds the two process-wide switches of the record model: the
// document mode (QV_MODE_*) and the change-notice switch. Change them
// through the scope guards below, which put the old value back on every
// path.

#include "framework/records/QvFieldFlags.h"
#include "platform/core/Object.h"

#include <map>
#include <memory>
#include <vector>

class CArchive;
class COleDataObject;
class COleDataSource;
class CQmtDocument;
class CQmtTreeNode;
class CQvChangeView;
class CQvRecord;
class CQvRecordSink;
class CQvSpreadInfo;
class CQvSpreadInfoCol;
class CQvUndoItem;
class CQvUndoList;

// The column entries of one field id, oldest first.
using CQvSpreadInfoColList = std::vector<std::unique_ptr<CQvSpreadInfoCol>>;

class CQvDataSource : public CObject {
    DECLARE_SERIAL(CQvDataSource)
public:
    // State flags.
    enum : BYTE {
        stateDestroying = 0x01, // no undo item is recorded for changes
        stateDetached = 0x02,
        stateReplaced = 0x04,   // a record replaces another in its list
    };
    // The field id under which columns show every field.
    static constexpr WORD kAllFields = 0xFFFF;

    CQvDataSource();
    ~CQvDataSource() override;
    CQvDataSource(const CQvDataSource&) = delete;
    CQvDataSource& operator=(const CQvDataSource&) = delete;

    // Process-wide state.
    static int GetDocumentMode() { return s_nDocumentMode; }
    // Asked at every field change: a read, no call.
    static bool AreChangeNoticesOn() { return s_bChangeNotices; }
    // Sets the document mode for its lifetime.
    class CModeScope {
    public:
        explicit CModeScope(int nMode);
        ~CModeScope();
        CModeScope(const CModeScope&) = delete;
        CModeScope& operator=(const CModeScope&) = delete;

    private:
        int m_nPrevious;
    };
    // Sets the change-notice switch for its lifetime.
    class CNoticeScope {
    public:
        explicit CNoticeScope(bool bOn);
        ~CNoticeScope();
        CNoticeScope(const CNoticeScope&) = delete;
        CNoticeScope& operator=(const CNoticeScope&) = delete;

    private:
        bool m_bPrevious;
    };

    BYTE GetStateFlags() const { return m_nState; }
    bool IsBeingDestroyed() const { return (m_nState & stateDestroying) != 0; }
    bool IsBeingReplaced() const { return (m_nState & stateReplaced) != 0; }
    bool IsDetached() const { return (m_nState & stateDetached) != 0; }
    void SetStateFlag(BYTE flag, bool bOn);
    // The schema the object was read under; all bits set when not read.
    DWORD GetStoredSchema() const { return m_dwStoredSchema; }
    void SetStoredSchema(DWORD dwSchema) { m_dwStoredSchema = dwSchema; }
    void SetDocument(CQvRecordSink* pSink) { m_pSink = pSink; }
    // The sink of the document the source belongs to; none while it belongs to none.
    CQvRecordSink* GetSink() const { return m_pSink; }

    // Grid bindings and their columns.
    void AddSpreadInfo(CQvSpreadInfo* pInfo);
    void RemoveSpreadInfo(CQvSpreadInfo* pInfo);
    bool HasSpreadInfo(const CQvSpreadInfo* pInfo) const;
    const std::vector<CQvSpreadInfo*>& GetSpreadInfos() const;
    bool HasFieldColumnsOf(const CQvSpreadInfo* pInfo) const;
    bool HasFieldColumnMap() const;
    CQvSpreadInfoColList* FindFieldColumns(WORD wFieldId);
    CQvSpreadInfoColList& GetFieldColumns(WORD wFieldId);
    void AddFieldColumn(WORD wFieldId, CQvSpreadInfo* pInfo, int nColumn);
    void AddFieldColumnOnce(WORD wFieldId, CQvSpreadInfo* pInfo, int nColumn);
    void RemoveFieldColumns(WORD wFieldId, CQvSpreadInfo* pInfo);
    void MoveSpreadInfo(CQvSpreadInfo* pInfo, CQvDataSource* pNewSource);
    void DetachSpreadInfo(CQvSpreadInfo* pInfo) { MoveSpreadInfo(pInfo, nullptr); }
    void DisconnectSpreadInfos();
    void ClearFieldColumns();

    // Change views, indexed by view kind.
    void SetChangeView(CQvChangeView* pView, int nKind = -1);
    int GetChangeViewIndex(const CQvChangeView* pView) const;
    bool RemoveChangeView(CQvChangeView* pView, bool bDelete);
    bool RemoveAllChangeViews(bool bDelete);
    void MoveChangeViewsTo(CQvDataSource* pOther);
    void RefreshChangeViewNodes(int nFlag);
    int GetChangeViewCount() const;
    // The entry of a kind without creating it; none when empty or absent.
    CQvChangeView* GetChangeViewAt(int nKind) const;

    int GetFileVersion() const;
    // The document is a compatible sibling program's file, read under this
    // program's classes (its records convert what they read).
    BOOL IsSiblingDocument() const;

    // Reading keeps the schema the object was stored under; nothing is written.
    void Serialize(CArchive& ar) override;
    // The format flags for reading from the archive. When GetFormatFlags
    // refuses: message IDS_FILE_OF_NEWER_VERSION if the file is newer than the program, then
    // the archive exception bad schema.
    DWORD GetReadFormatFlags(CArchive& ar);
    // The framework document the archive reads or writes for, or none.
    static CQmtDocument* DocumentOf(const CArchive& ar);
    // That document's sink, or none.
    static CQvRecordSink* SinkOf(const CArchive& ar);

    // Questions and operations of views, grids, the tree and the clipboard.
    virtual bool IsRecord() const { return false; }
    virtual bool IsRecordList() const { return false; }
    virtual CQvRecord* GetAt(int nIndex) { return nullptr; }
    virtual int GetCount() const { return 0; }
    virtual int GetMaxCount() const { return 1; }
    virtual BOOL CanInsertAt(int nIndex) { return FALSE; }
    virtual BOOL CanRemoveAt(int nIndex) { return FALSE; }
    virtual BOOL CanRemoveRow(int nIndex) { return TRUE; }
    virtual BOOL CanRemoveRecord(CQvRecord* pRecord) { return TRUE; }
    virtual BOOL CanDeleteAt(int nIndex) { return CanRemoveAt(nIndex); }
    virtual POSITION FindIndex(int nIndex) { return nullptr; }
    virtual CQvRecord* GetNext(POSITION& rPosition) { return nullptr; }
    virtual POSITION InsertAt(int nIndex, BOOL bBefore, DWORD dwPutFlags, CObject* pOrigin) { return nullptr; }
    virtual POSITION AddRecord(BOOL bAtTail, DWORD dwPutFlags, CObject* pOrigin) { return nullptr; }
    virtual void RemoveAt(int nIndex, DWORD dwFlags, CObject* pOrigin) {}
    virtual void RemoveRange(int nIndex, int nCount, DWORD dwFlags, CObject* pOrigin) {}
    virtual void NotifySelection(int nFirstRow, int nRowCount, BOOL bOption1, BOOL bOption2, BOOL bOption4,
                                 CQvSpreadInfo* pExcept) {}
    // The change notice: the origin (a data destination, with a user entry)
    // first, then every column that shows the field, then OnFieldChanged.
    // A rejected notice stops after the origin.
    virtual void NotifyChange(CQvDataSource* pSource, DWORD dwFlags, CObject* pOrigin, int nFieldId, int nIndex,
                              BOOL bRejected);
    virtual void OnFieldChanged(CQvDataSource* pSource, DWORD dwFlags, CObject* pOrigin, int nFieldId, int nIndex) {}
    virtual BOOL IsTreeTextFromFields() const { return FALSE; }
    virtual BOOL IsCellEnabled(int nFieldId, int nIndex) { return TRUE; }
    virtual void Detach();
    virtual void DetachChildren() {}
    virtual void OnAttach(BOOL bLoadingOrReplaying);
    virtual void OnDetach(BOOL bClosingOrReplaying) {}
    virtual CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE);
    virtual BOOL GetFormatFlags(DWORD& rFlags);
    virtual WORD GetFieldIdShift(DWORD dwFormatFlags) { return 0; }
    virtual BOOL IsFieldInFile(int nFieldId) { return TRUE; }
    virtual void OnFieldSerialized(int nFieldId, CArchive& ar) {}
    virtual BOOL IsChildListInFile(CQvDataSource* pList) { return TRUE; }
    virtual void OnChildListLoaded(CQvDataSource* pList) {}
    virtual CQvRecord* GetRootRecord() const;
    virtual CQmtDocument* GetDocument() const;
    virtual BOOL CanCopy(CQvChangeView* pView) { return IsCopyable(); }
    virtual BOOL IsCopyable() { return FALSE; }
    virtual BOOL CanCut(CQvChangeView* pView) { return IsCuttable(); }
    virtual BOOL IsCuttable() { return FALSE; }
    // A new plain tree node; the caller owns it. A change view passes
    // itself as the argument, so that a source makes the node of its kind.
    virtual CQmtTreeNode* CreateTreeNode(void* pArgument);
    virtual BOOL CanPaste(CQvChangeView* pView) { return CanCopy(pView); }
    virtual BOOL QueryCopyable(CQvChangeView* pView) { return IsCopyable(); }
    virtual BOOL HasOwnView(CQvChangeView* pView) { return TRUE; }
    virtual void RemoveChild(CQvDataSource* pChild) {}
    // The record clipboard; the caller owns the data source returned.
    virtual COleDataSource* CopyToClipboard() { return nullptr; }
    virtual void PasteFromClipboard(COleDataObject* pDataObject) {}
    virtual CQvDataSource* GetOwner() const { return nullptr; }
    virtual BOOL IsViewAvailable(CQvChangeView* pView) { return HasViewData(); }
    virtual BOOL HasViewData();
    virtual int ReservedQuery(int nValue) { return 0; }
    // After an undo item reversed a change of this source; the kind is a
    // QvUndoItemKind.
    virtual void OnSourceNotify(CQvUndoItem* pItem, int nItemKind) {}

protected:
    // The change view that a view kind gets when created on demand; the
    // program layers fill it in their GetChangeView overrides.
    CQvChangeView* CreateChangeViewAt(int nKind);
    // The undo list that takes items now: none without a document, while
    // the item lock is raised, or while this source is being destroyed.
    CQvUndoList* GetRecordingUndoList() const;
    // The recording undo list while it has an open action: an item that
    // holds no record of its own is made only when it is kept.
    CQvUndoList* GetKeepingUndoList() const;

    BYTE m_nState = 0;
    // A record's: it still waits for OnInitNew. Kept here, where it fills
    // the gap before the schema, so that a record's header stays small.
    bool m_bNeedsDefaults = true;
    DWORD m_dwStoredSchema = 0xFFFFFFFFu;
    CQvRecordSink* m_pSink = nullptr;

private:
    // The grids, columns and change views bound to the source. Most
    // sources (every calculation result) never have one: they are made
    // when the first binding comes, so that a source stays small and its
    // fields close to its head.
    struct SBindings;
    SBindings& Bindings();

    std::unique_ptr<SBindings> m_pBindings;

    // Process-wide state (CModeScope, CNoticeScope).
    static inline int s_nDocumentMode = QV_MODE_NORMAL;
    static inline bool s_bChangeNotices = true;
};
