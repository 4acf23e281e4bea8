#pragma once
// CSpreadControl: the grid logic of the programs. It takes over a grid
// window of a dialog or form view, binds it to a grid binding, fills the
// cells from the bound records on the grid's demand (with one empty new
// line after them when rows may be inserted), checks and stores what the
// user types (one undo action per stored cell), keeps the grid in step with
// record changes, colours locked and read-only cells, shows column tips and
// carries out the grid's edit commands (insert and delete rows, cut, copy,
// paste, change limits).
//
// Cells are addressed from 1 at the grid (column 0 the row headers, row 0
// the column headers) and from 0 in the binding.

#include "framework/forms/QvEditData.h"
#include "framework/grid/SpreadSheet.h"
#include "framework/records/QvFieldFlags.h"

#include <memory>
#include <vector>

class CQvControlSource;
class CQvDataCell;
class CQvDataSource;
class CQvSpreadInfo;
class CQvStringMap;

// What the control knows of one grid column.
class CSpreadControlColData : public CObject {
public:
    enum : WORD {
        flagKeyed = 1,    // the stored value is the item's key
        flagCombo = 2,    // the value is an item of the column's items
        flagFreeInput = 4, // typed characters are not filtered
    };
    CSpreadControlColData();
    ~CSpreadControlColData() override;
    CSpreadControlColData(const CSpreadControlColData&) = delete;
    CSpreadControlColData& operator=(const CSpreadControlColData&) = delete;

    // The item map, made on first use.
    CQvStringMap& Items();
    CQvStringMap* GetItems() const { return m_pItems.get(); }

    int m_nPromptId = -1;
    int m_nBindColumn = -1;
    WORD m_wFlags = 0;
    CQvEditData m_editData;

private:
    std::unique_ptr<CQvStringMap> m_pItems;
};

class CSpreadControl : public CSpreadSheet {
    DECLARE_DYNAMIC(CSpreadControl)
public:
    enum : DWORD {
        optionFitToParent = 1,
        optionInsertDelete = 4,
        optionReadOnly = 8,
        optionForm = 16,
        optionSyncSelection = 32,
    };

    CSpreadControl();
    ~CSpreadControl() override;

    // Set-up, in this order.
    BOOL SubclassControl(UINT nID, CWnd* pParent);
    void InitColumns(BOOL bOption);
    virtual void InitGrid();
    void BindColumn(int nGridCol, int nPromptId, int nBindColumn);
    void SetComboColumn(int nGridCol, BOOL bOn);
    void SetColumnFreeInput(int nGridCol, BOOL bOn);
    void AddColumnItem(int nGridCol, int nKey, const char* pszText);
    void AddColumnItemResource(int nGridCol, int nKey, UINT nStringId);
    void ApplyColumnItems(int nGridCol);
    void ClearColumnItems(int nGridCol);
    void SetColumnCellType(long nType, long nGridCol, BOOL bKeep);
    void SetSpreadInfo(CQvSpreadInfo* pInfo);
    void SetGridFont(const char* pszFace, float fSize, COLORREF crText, BOOL bBold, BOOL bItalic, BOOL bStrike,
                     BOOL bUnderline);
    void SetColWidth(long nGridCol, double dWidth);
    void EnableInsertDelete(BOOL bOn) { SetOption(optionInsertDelete, bOn); }
    void SetReadOnly(BOOL bOn) { SetOption(optionReadOnly, bOn); }
    void SetFitToParent(BOOL bOn) { SetOption(optionFitToParent, bOn); }
    void SetSyncRecordSelection(BOOL bOn) { SetOption(optionSyncSelection, bOn); }
    DWORD HasOption(DWORD dwMask) const { return m_dwOptions & dwMask; }
    BOOL IsReadOnly() const { return HasOption(optionReadOnly) != 0; }

    // Queries and cell access.
    BOOL IsBound() const;
    CQvSpreadInfo* GetSpreadInfo() const { return m_pInfo; }
    CSpreadControlColData* GetColumnData(int nCol) const;
    int GetColumnPromptId(int nGridCol) const;
    int GetActiveColIndex() const { return int(GetActiveCol()) - 1; }
    int GetActiveRowIndex() const { return int(GetActiveRow()) - 1; }
    CString GetActiveCellText();
    CString GetCellText(long nCol, long nRow);
    void SetCellText(const char* pszText, long nCol, long nRow);
    void SetCellTextResource(UINT nStringId, long nCol, long nRow);
    BOOL IsCellModified() const { return m_bModified; }
    void SetCellModified(BOOL bOn) { m_bModified = bOn; }
    int GetDataRowCount();
    // Whether the results the columns show are valid: the document's
    // calculation status holds every calculation tag of the columns. A grid
    // without results is always valid.
    BOOL AreResultsValid() const;
    void RefreshRowCount();
    void RefreshAll();
    void RefreshGrid() { SetAction(GRIDACT_REDRAW); }
    // Each bound column at least as wide as the widest of its values with
    // dRoom beside it (a table of results whose numbers may outgrow the
    // tabled widths).
    void FitColumnsToValues(double dRoom);
    void StoreCellValue(long nCol, long nRow);
    BOOL CanInsertRecord(int nRow);
    BOOL CanRemoveRecord(int nRow);
    BOOL CanDeleteRows();
    BOOL IsNewLine(long nRow);

    // The edit commands.
    void OnInsertRow();
    void OnDeleteRows();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnChangeLimits();

    // The cell (1-based) shows a record.
    virtual BOOL HasCellRecord(long nCol, long nRow);
    // The binding locks the cell (1-based) of a grid that takes input.
    BOOL IsCellLocked(long nCol, long nRow) const;
    virtual BOOL SelectRecord(CQvRecord* pRecord);

protected:
    virtual BOOL PutCellValue(CQvDataCell& cell, long nCol, long nRow, DWORD dwPutFlags, CObject* pSender);
    // Whether the cell's field holds the value that the text (typed or
    // pasted into the cell) stands for: storing it would change nothing.
    BOOL CellHoldsText(CQvDataCell& cell, long nCol, long nRow, const CString& text);
    virtual void OnCellShown(long nCol, long nRow, CQvDataCell& cell) {}
    virtual void OnCellActivated(long nCol, long nRow);
    virtual void UnmarkCell(long nCol, long nRow);
    virtual void MarkCell(long nCol, long nRow);
    virtual void OnRowLeft(long nRow) {}
    virtual void OnRowEntered(long nRow) {}
    virtual BOOL FormatCellValue(CString& rText, int nCol, int nRow, CQvDataCell& cell);
    void PostNcDestroy() override;

    // Grid events.
    BOOL OnGridAdvance(BOOL bNext) override;
    BOOL OnGridBlockSelected(long nCol, long nRow, long nCol2, long nRow2) override;
    BOOL OnGridChange(long nCol, long nRow) override;
    BOOL OnGridClick(long nCol, long nRow) override;
    BOOL OnGridEditMode(long nCol, long nRow, short nMode, BOOL bChanged) override;
    BOOL OnGridEnterRow(long nRow, long nOldRow) override;
    BOOL OnGridLeaveCell(long nCol, long nRow, long nNewCol, long nNewRow, BOOL* pbCancel) override;
    BOOL OnGridQueryData(long nFirstRow, long nRowCount, long* pnRowsFilled, short nDirection, BOOL* pbAtTop,
                         BOOL* pbAtBottom) override;
    BOOL OnGridRightClick(short nClickType, long nCol, long nRow, long x, long y) override;
    BOOL OnGridTipFetch(long nCol, long nRow, short* pnMultiLine, long* pnTipWidth, CString* pText,
                        BOOL* pbShowTip) override;
    BOOL OnGridKeyDown(short* pnKey, short nShift) override;
    BOOL OnGridKeyPress(short* pnChar) override;

    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;

    void LeaveCell(long nCol, long nRow, long nNewCol, long nNewRow, BOOL* pbCancel);
    BOOL ValidateActiveCell(BOOL bWriteBack);
    // Escape: the text typed into the active cell, refused or not yet
    // stored, is dropped and the cell shows the stored value again.
    void AbandonEntry();
    BOOL InsertRecordAt(long nCol, long nRow);
    void ShowCellText(const char* pszText, long nCol, long nRow, BOOL bCountAboveOne);
    void BindColumns();
    CWnd* GetOwnerWnd() const;
    void UpdateViews(LPARAM lHint);

    // Messages.
    LRESULT OnAttachSource(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefreshMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnCellChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);
    LRESULT OnRowInserted(WPARAM wParam, LPARAM lParam);
    LRESULT OnRowsRemoved(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectionMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnFormSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnValidate(WPARAM wParam, LPARAM lParam);
    LRESULT OnCalcStatus(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanCut(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanCopy(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanPaste(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanInsertRow(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanDeleteRows(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanChangeLimits(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeginLock(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndLock(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeginChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnLinkedInfo(WPARAM wParam, LPARAM lParam);
    LRESULT OnUndo(WPARAM wParam, LPARAM lParam);
    LRESULT OnRedo(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    DWORD m_dwOptions = optionInsertDelete;
    std::vector<std::unique_ptr<CSpreadControlColData>> m_columns;
    int m_nRefreshLock = 0;
    long m_nEditCol = -1, m_nEditRow = -1;
    long m_nMarkCol = -1, m_nMarkRow = -1;
    COLORREF m_crSaved;
    DWORD m_dwCalcTags = 0;
    BOOL m_bModified = FALSE;
    bool m_bSendingRecord = false; // the activated record goes to the other panes
    BOOL m_bBindPending = TRUE;
    bool m_bInserting = false;
    bool m_bLeaving = false;
    bool m_bForcedRefill = false;
    CQvSpreadInfo* m_pInfo = nullptr;
    std::unique_ptr<CQvControlSource> m_pCellSource;

private:
    // How a cell the user typed is stored (checked before and after), and
    // how the rows the user inserts, deletes or clears are.
    static constexpr DWORD kCellPutFlags = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY | QVP_GRID;
    static constexpr DWORD kRowPutFlags = QVP_USERENTRY | QVP_GRID;

    void SetOption(DWORD dwOption, BOOL bOn);
    // The active cell's value type, 0 without column data.
    int ActiveValueType() const;
    void RefillAfterUndo();
    // The empty new line is begun in its first open cell: an active cell
    // there that the binding locks moves to it.
    void OpenNewLineCell();
    // The cells of the row whose lock is no longer what the binding says
    // are shown anew.
    void ShowRowLocks(long nRow);
    void ColourColumns();
    // Results that are not valid show no value and say so across the rows.
    void ShowResultsNotice();
    // The selected whole-row blocks as data rows (0-based, ascending,
    // each once); empty when a block is not whole rows.
    std::vector<int> SelectedWholeRows(bool& rbAnyBlock, bool& rbAllWholeRows);
    void RemoveDataRows(const std::vector<int>& rows);
    void ClearCellForCut(long nCol, long nRow);
    BOOL PasteCell(const CString& text, long nCol, long nRow, bool& rbStored);
    BOOL IsPastedTextValid(const CString& text, long nCol, long nRow);
};
