#pragma once
// CGridCells: the storage of a grid's cells. A cell's text, its item index
// and each attribute (type, colours, lock, combo items, whether a combo
// takes typed text) may be set on the cell, its row, its column or the
// whole grid; the nearest setting wins, and a setting on a column, row or
// the grid clears the finer ones below it. Rows are made on first use, so
// a grid of many rows costs only the rows that hold something.

#include "platform/core/String.h"
#include "platform/grid/GridDefs.h"

#include <memory>
#include <optional>
#include <vector>

// The attributes a cell takes from its row, column or the grid.
struct CGridAttrs {
    std::optional<long> type;
    std::optional<COLORREF> backColor;
    std::optional<COLORREF> foreColor;
    std::optional<bool> locked;
    std::optional<bool> comboEditable;
    std::shared_ptr<const std::vector<CString>> items; // combo items, null: not set
};

enum class GridAttr { Type, BackColor, ForeColor, Locked, ComboEditable, Items };

class CGridCells {
public:
    CGridCells();

    long GetColCount() const { return m_nCols; }
    long GetRowCount() const { return m_nRows; }
    // Counts are cut to 0..kGridMaxCols and 0..kGridMaxRows; what lies past
    // a smaller count is dropped.
    void SetColCount(long nCols);
    void SetRowCount(long nRows);

    // Text and item index of one cell (headers included); empty and -1 for
    // a cell outside the grid.
    CString GetText(long nCol, long nRow) const;
    void SetText(long nCol, long nRow, const CString& text);
    long GetItemIndex(long nCol, long nRow) const;
    void SetItemIndex(long nCol, long nRow, long nIndex);

    // The attributes in force at a cell.
    long GetType(long nCol, long nRow) const;
    COLORREF GetBackColor(long nCol, long nRow) const;
    COLORREF GetForeColor(long nCol, long nRow) const;
    bool IsLocked(long nCol, long nRow) const;
    bool IsComboEditable(long nCol, long nRow) const;
    const std::vector<CString>& GetItems(long nCol, long nRow) const;

    // Sets an attribute on a cell, or with -1 for the column or row on a
    // whole row, column or the grid.
    void SetAttr(long nCol, long nRow, const CGridAttrs& value, GridAttr attr);

private:
    struct Cell {
        CString text;
        long itemIndex = -1;
        CGridAttrs attrs;
    };
    struct Row {
        std::vector<Cell> cells; // made on first use, up to the column count + 1
        CGridAttrs attrs;
    };

    const Row* FindRow(long nRow) const;
    const Cell* FindCell(long nCol, long nRow) const;
    Cell* MakeCell(long nCol, long nRow);
    Row* MakeRow(long nRow);
    bool IsInside(long nCol, long nRow) const { return nCol >= 0 && nCol <= m_nCols && nRow >= 0 && nRow <= m_nRows; }
    // The nearest setting of the attribute at a cell.
    template <class Get>
    auto Resolve(long nCol, long nRow, Get get) const -> decltype(get(CGridAttrs()));

    long m_nCols = 0;
    long m_nRows = 0;
    std::vector<std::unique_ptr<Row>> m_rows;    // index = row, 0 the header row
    std::vector<CGridAttrs> m_colAttrs;          // index = column
    CGridAttrs m_gridAttrs;
};
