#pragma once
// CQvSpreadInfo: a grid binding. It tells a grid which data source gives its
// rows and which field each column shows, and relays the change notices of
// the records to the column's data destination.
//
// This is the part the record model calls: main and root source, columns
// with their destinations, the notice and hint forwarders, the process-wide
// list of bindings and its two walks. Cell access, clipboard rows and the
// window come with the grids.

#include "platform/core/Object.h"

#include <map>
#include <memory>
#include <vector>

class CQmtDocument;
class CQvDataCell;
class CQvDataDestination;
class CQvDataSource;
class CQvRecord;
class CQvRecordList;
class CQvRecordRange;
class CQvRecordRow;
class CQvSelectRange;

class CQvSpreadInfo : public CObject {
public:
    // Enters the process-wide list of bindings.
    CQvSpreadInfo();
    // Leaves the list, then Reset.
    ~CQvSpreadInfo() override;
    CQvSpreadInfo(const CQvSpreadInfo&) = delete;
    CQvSpreadInfo& operator=(const CQvSpreadInfo&) = delete;

    // The bindings alive, in the order they were created.
    static const std::vector<CQvSpreadInfo*>& GetAll();
    static bool IsAlive(const CQvSpreadInfo* pInfo);

    virtual CQvDataSource* SetRootSource(CQvDataSource* pSource);
    virtual CQvDataSource* GetRootSource() const { return m_pRootSource; }
    // The document of the root source.
    virtual CQmtDocument* GetDocument() const;
    virtual void ReplaceMainSource(CQvRecord* pNewSource, int nKindValue);
    virtual LRESULT DisconnectSource(CQvDataSource* pSource) { return 0; }
    // After records were inserted into (1) or removed from (0) any list of
    // the binding's document.
    virtual void OnColumnsChanged(CQvRecordList* pList, BOOL bInserted) {}
    virtual void NotifyLinkedInfo(LPARAM value);

    CQvDataSource* GetMainSource() const { return m_pMainSource; }
    // Moves the binding's registrations from the old main source to the new.
    void SetMainSource(CQvDataSource* pSource);

    // Columns. A column shows its row field of the row record (linked field
    // negative) or the linked field of its fixed source.
    void SetColumn(int nColumn, int nRowField, int nLinkedField = -1, CQvDataSource* pFixedSource = nullptr);
    // The column's destination (owned) and its registration with the source
    // of its field.
    void SetColumnDestination(int nColumn, CQvDataDestination* pDestination);
    void RemoveColumn(int nColumn);
    int GetColumnCount() const { return int(m_columns.size()); }
    int GetColumnFieldId(int nColumn) const;
    // The column's fixed source: the list a list column chooses from.
    CQvDataSource* GetColumnList(int nColumn) const
    {
        const auto it = m_columns.find(nColumn);
        return it == m_columns.end() ? nullptr : it->second.pFixedSource;
    }
    // The column's row field is a pointer chosen from its list.
    BOOL IsListColumn(int nColumn) const
    {
        const auto it = m_columns.find(nColumn);
        return it != m_columns.end() && it->second.nLinkedField == -2;
    }
    // The destination of the binding as a whole (owned).
    void SetDestination(CQvDataDestination* pDestination);
    CQvDataDestination* GetDestination() const { return m_pDestination.get(); }
    // Deletes the destination, leaves the main source and removes every column.
    void Reset();

    // A change notice for one column: the column's destination (the
    // binding's own without columns) gets the cell unless its target is the
    // sending destination's target.
    void NotifyColumn(int nColumn, CQvDataCell& cell, CObject* pOrigin);
    void ForwardRowInserted(CQvRecordRow* pRow);
    void ForwardRowsRemoved(CQvRecordRange* pRange);
    void ForwardSelection(CQvSelectRange* pRange);
    // A data source that is destroyed calls this on every binding it has.
    void OnSourceDestroyed(CQvDataSource* pSource);

    // Every binding of the document whose main source is the old record
    // moves to the new one: silently when the classes are equal, else the
    // window is asked first (QVM_MAINSOURCEREPLACED).
    static void ReplaceMainSourceInAll(CQmtDocument* pDocument, CQvRecord* pOld, CQvRecord* pNew, int nKindValue);
    // OnColumnsChanged of every binding of the document that has a main
    // source and a column.
    static void ColumnsChangedInAll(CQmtDocument* pDocument, CQvRecordList* pList, BOOL bInserted);

protected:
    // A message to the binding's window; 0 without a window.
    virtual LRESULT SendToWindow(UINT message, WPARAM wParam, LPARAM lParam) { return 0; }

private:
    struct Column {
        int nRowField = -1;
        int nLinkedField = -1;
        CQvDataSource* pFixedSource = nullptr;
        std::unique_ptr<CQvDataDestination> pDestination;
    };
    void Unregister(int nColumn, const Column& column);

    CQvDataSource* m_pMainSource = nullptr;
    CQvDataSource* m_pRootSource = nullptr;
    std::unique_ptr<CQvDataDestination> m_pDestination;
    std::map<int, Column> m_columns;
};
