#pragma once
// CQvSpreadInfo: a grid binding. It tells a grid or list control which data
// source gives its rows and which field of which record stands in each
// cell; it reads and writes cells through the records' typed getters and
// validated setters, relays the records' change notices to the column's
// data destination, finds the smallest and largest value of a column for
// printed tables, and writes and reads the rows as clipboard rows.
//
// Every binding alive is in one process-wide list, walked when a record is
// replaced by one of another kind. When a list gains or loses records only
// the bindings that asked for it hear (HearColumnChanges): a document's
// tree keeps a binding per item, thousands of them, and a walk over those
// per record added made building a large calculated beam cubic.
// A cell without a record (no main source, no such column, a row past the
// end, no linked record) does nothing and answers 0.

#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CArchive;
class CQmtDocument;
class CQvDataCell;
class CQvDataDestination;
class CQvDataSource;
class CQvRecord;
class CQvRecordList;
class CQvRecordRange;
class CQvRecordRow;
class CQvSelectRange;
class CWnd;

class CQvSpreadInfo : public CObject {
public:
    // Enters the process-wide list of bindings.
    CQvSpreadInfo();
    // Leaves the list, forgets its window, then Reset.
    ~CQvSpreadInfo() override;
    CQvSpreadInfo(const CQvSpreadInfo&) = delete;
    CQvSpreadInfo& operator=(const CQvSpreadInfo&) = delete;

    // The bindings alive, in the order they were created.
    static std::vector<CQvSpreadInfo*> GetAll();
    static bool IsAlive(const CQvSpreadInfo* pInfo);
    // How many bindings hear of the lists' changes (OnColumnsChanged).
    static std::size_t CountColumnListeners();

    // Overridden by the bindings of the programs: the root source, from
    // which they pick the main source and define the columns.
    virtual CQvDataSource* SetRootSource(CQvDataSource* pSource);
    virtual void ReservedHook() {}
    virtual CQvDataSource* GetRootSource() const { return m_pRootSource; }
    // The document of the root source.
    virtual CQmtDocument* GetDocument() const;
    virtual void ReplaceMainSource(CQvRecord* pNewSource, int nKindValue);
    // Tells the window (QVM_SOURCEDISCONNECTED) and answers its answer; 0
    // without a window.
    virtual LRESULT DisconnectSource(CQvDataSource* pSource);
    // The record that a column without fixed source shows for a row record.
    virtual CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) { return nullptr; }
    // A new, empty record of the class that the column shows (the caller
    // owns it): for learning the column's field type.
    virtual CQvRecord* CreateRowSource(int nColumn) { return nullptr; }
    virtual BOOL CanInsertRow(int nRow);
    virtual BOOL CanRemoveRow(int nRow);
    // The row at which the record stands when the column shows it there;
    // else -1.
    virtual int FindColumn(CQvRecord* pRecord, int nColumn);
    virtual void RefreshAllColumns(int nColumn, int nRow, DWORD dwFlags) {}
    // The shortest and longest text (strings, string-table entries) or the
    // smallest and largest value of a column over all rows, as the field
    // shows it; both empty when no row has a record. Flags: QVFMT_THOUSANDS,
    // QVFMT_STRINGBASE (byte and int values name string nStringBase + value),
    // QVFMT_PRINTED (strings as the printout shows them).
    virtual void GetMinMaxText(int nColumn, CString& rMin, CString& rMax, DWORD dwFlags, UINT nStringBase);
    // After records were inserted into (1) or removed from (0) any list of
    // the binding's document; only for a binding that called
    // HearColumnChanges.
    virtual void OnColumnsChanged(CQvRecordList* pList, BOOL bInserted) {}
    // 1 when the cell does not apply to the row and is shown locked.
    virtual int QueryColumnKind(int nColumn, int nRow) { return 0; }
    // One new record before the row, or at the end for a row at or past the
    // count; 0 without a main source.
    virtual BOOL InsertRow(int nColumn, int nRow, DWORD dwPutFlags, CObject* pSender);
    virtual void NotifyLinkedInfo(LPARAM value);

    // Cells through the record's typed getters: 1, or 0 and nothing written
    // without a record. Bool, int and long read the 32-bit value.
    virtual BOOL GetCellByte(BYTE& rValue, int nColumn, int nRow);
    virtual BOOL GetCellBool(BOOL& rValue, int nColumn, int nRow);
    virtual BOOL GetCellInt(int& rValue, int nColumn, int nRow);
    virtual BOOL GetCellLong(LONG& rValue, int nColumn, int nRow);
    virtual BOOL GetCellFloat(float& rValue, int nColumn, int nRow);
    virtual BOOL GetCellDouble(double& rValue, int nColumn, int nRow);
    virtual BOOL GetCellString(CString& rValue, int nColumn, int nRow);
    virtual BOOL GetCellTime(CTime& rValue, int nColumn, int nRow);
    virtual BOOL GetCellPointer(CQvRecord*& rValue, int nColumn, int nRow);
    // Whether the cell's count field holds more than one.
    virtual BOOL GetCellState(BOOL& rValue, int nColumn, int nRow);
    // Cells through the record's validated setters with the put flags and
    // the sending destination: 1 when the cell has a record, whether or not
    // the record took the value.
    virtual BOOL PutCellByte(BYTE value, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow);
    virtual BOOL PutCellBool(BOOL value, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow);
    // On a list column the value is the 1-based item number of the column's
    // list; a number outside the list is refused (0, the pointer stays).
    virtual BOOL PutCellInt(int value, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow);
    virtual BOOL PutCellLong(LONG value, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow);
    virtual BOOL PutCellFloat(float value, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow);
    virtual BOOL PutCellDouble(double value, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow);
    virtual BOOL PutCellString(const char* pszValue, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow);
    virtual BOOL PutCellTime(CTime value, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow);
    virtual BOOL PutCellPointer(CQvRecord* pValue, DWORD dwPutFlags, CObject* pSender, int nColumn, int nRow);
    // GetRecordAndField; the mode (0 reading rows, 1 writing them) is for
    // overrides.
    virtual CQvRecord* GetCellRecord(int nMode, int nColumn, int nRow, int& rFieldId);

    // Clipboard rows: the row count (int32), then per row one cell per
    // column in walk order, each by its field's type. Reading throws the
    // archive exception on a short or malformed block, after rolling back
    // its undo action; the record clipboard reads a block as a paste.
    virtual void ReadRows(CArchive& ar);
    virtual void ReadRowsInPlace(CArchive& ar);
    virtual void WriteRows(CArchive& ar);
    // How a row is read: put into its record; put into its record where it
    // changes a value (a row pasted in place: a paste that changes nothing
    // changes nothing, and the results stay); or read only for its length.
    enum class ERowRead { put, putChanged, discard };
    // Reads one row in walk order.
    void ReadRow(int nRow, ERowRead read, CArchive& ar);
    // Tells the user that a paste did not read.
    static void ShowPasteFailure();
    // Ends a read as malformed, as a cell does, when the record holds a
    // number that no file could bring in: what a paste works out from the
    // values it read must pass the check those values passed.
    static void CheckDerivedNumbers(CQvRecord* pRecord);
    // A count (int32) that a block gives for what follows: never more than
    // the bytes left; else the archive exception.
    static int ReadCount(CArchive& ar);

    // The window: the control's parent when that is a view, dialog, control
    // bar or frame; else the control itself.
    void SetWindow(CWnd* pControl);
    CWnd* GetWindow() const { return m_pWnd; }
    void SetOwner(CObject* pOwner) { m_pOwner = pOwner; }
    CObject* GetOwner() const { return m_pOwner; }
    // Every binding whose window is the target forgets it (a dying window).
    static void ForgetWindowInAll(const void* pTarget);

    CQvDataSource* GetMainSource() const { return m_pMainSource; }
    // Moves the binding's registrations from the old main source to the new.
    void SetMainSource(CQvDataSource* pSource);

    // Columns. A column shows its row field of the row record (linked field
    // -1; -2: the row field is a pointer chosen from the column's list) or
    // the linked field of a linked record: the fixed source when that is a
    // record, else the record the row field points at, else GetRowSource.
    void SetColumn(int nColumn, int nRowField, int nLinkedField = -1, CQvDataSource* pFixedSource = nullptr);
    // Every row of the column shows the field of that record.
    void SetColumnField(int nColumn, int nFieldId, CQvRecord* pRecord);
    // The column's destination (owned) and one more registration with the
    // source of its field.
    void SetColumnDestination(int nColumn, CQvDataDestination* pDestination);
    // The registration with the source of its field, unless there is one.
    void RegisterColumn(int nColumn);
    void RemoveColumn(int nColumn);
    int GetColumnCount() const { return int(m_columns.size()); }
    BOOL HasColumn(int nColumn) const { return m_columns.count(nColumn) != 0; }
    int GetColumnFieldId(int nColumn) const;
    // The column's fixed source: its record or the list its values come from.
    CQvDataSource* GetColumnList(int nColumn) const;
    BOOL IsListColumn(int nColumn) const;
    BOOL IsLazyColumn(int nColumn, int nRow);
    CQvDataDestination* GetColumnDestination(int nColumn) const;
    // The columns in the order rows are written and read: the 17 buckets of
    // (column / 16) modulo 17 in ascending order, each newest column first.
    std::vector<int> GetColumnWalk() const;
    // The destination of the binding as a whole (owned).
    void SetDestination(CQvDataDestination* pDestination);
    CQvDataDestination* GetDestination() const { return m_pDestination.get(); }
    // Deletes a destination this binding owns (its target is going); a
    // column keeps its field.
    void ReleaseDestination(CQvDataDestination* pDestination);
    // Deletes the destination, leaves the main source and removes every column.
    void Reset();

    // Which record and field a cell shows; none (field -1) without one.
    CQvRecord* GetRecordAndField(int nColumn, int nRow, int& rFieldId);
    CQvRecord* GetRecordAt(int nColumn, int nRow);
    CQvRecord* GetRowRecordAndField(int nColumn, int nRow, int& rFieldId);
    CQvDataCell GetDataCell(int nColumn, int nRow);
    CQvDataCell GetRowDataCell(int nColumn, int nRow);
    // The cell that stands for the column: row 0's, else the first row whose
    // pointer is set; empty without one.
    CQvDataCell GetFixedDataCell(int nColumn);
    // The field's text (FormatField); empty and 0 without a record.
    BOOL FormatCell(CString& rText, int nColumn, int nRow, DWORD dwFormatFlags, UINT nStringBase);
    // Set when GetRowSource supplied the record of a cell; the grid reads
    // and clears it.
    BOOL GetRowSourceFlag() const { return m_bRowSource; }
    void ClearRowSourceFlag() { m_bRowSource = FALSE; }

    // The rows go to the main source's grids but this one's; 0 without a
    // main source.
    BOOL NotifySelection(int nFirstRow, int nRowCount, BOOL bOption1, BOOL bOption2, BOOL bOption4);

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
    virtual LRESULT SendToWindow(UINT message, WPARAM wParam, LPARAM lParam);
    // From now until it is destroyed the binding gets OnColumnsChanged: the
    // constructor of every binding that overrides it calls this.
    void HearColumnChanges();

private:
    struct Column {
        int nRowField = -1;
        int nLinkedField = -1;
        CQvDataSource* pFixedSource = nullptr;
        std::unique_ptr<CQvDataDestination> pDestination;
        unsigned nSequence = 0; // when the column was first set: the newest leads its bucket
    };
    Column* FindColumnData(int nColumn);
    const Column* FindColumnData(int nColumn) const;
    Column& MakeColumn(int nColumn);
    void Register(int nColumn, const Column& column, bool bOnce);
    void Unregister(int nColumn, const Column& column);
    bool ReadCell(int nColumn, int nRow, ERowRead read, DWORD dwPutFlags, CArchive& ar);
    void WriteCell(int nColumn, int nRow, CArchive& ar);

    // The binding's number in the list of the bindings alive.
    std::uint64_t m_nKey = 0;
    CWnd* m_pWnd = nullptr;
    CObject* m_pOwner = nullptr;
    CQvDataSource* m_pMainSource = nullptr;
    CQvDataSource* m_pRootSource = nullptr;
    std::unique_ptr<CQvDataDestination> m_pDestination;
    std::map<int, Column> m_columns;
    unsigned m_nNextSequence = 0;
    BOOL m_bRowSource = FALSE;
};
