/*
 * Keeps the texts, item indexes and attributes of a grid in sparse form: a row is allocated on its
 * first write and holds cells only up to the highest column written. Readers treat whatever is
 * absent as unset and fall back to defaults. Attributes live on four levels, and a lookup takes
 * the first one set in the order cell, row, column, grid. Setting an attribute for a wider area
 * therefore also has to clear it in cells that would hide it.
 */
#include "platform/grid/GridCells.h"

#include <algorithm>

namespace {

constexpr COLORREF kWindowColor = 0xFFFFFF;
constexpr COLORREF kTextColor = 0x000000;

const std::vector<CString>& NoItems()
{
    // Static because GetItems returns a reference, which must outlive the call.
    static const std::vector<CString> none;
    return none;
}

// Copies one attribute from value into target.
void CopyAttr(CGridAttrs& target, const CGridAttrs& value, GridAttr attr)
{
    switch (attr) {
    case GridAttr::Type: target.type = value.type; break;
    case GridAttr::BackColor: target.backColor = value.backColor; break;
    case GridAttr::ForeColor: target.foreColor = value.foreColor; break;
    case GridAttr::Locked: target.locked = value.locked; break;
    case GridAttr::ComboEditable: target.comboEditable = value.comboEditable; break;
    case GridAttr::Items: target.items = value.items; break;
    }
}

void ClearAttr(CGridAttrs& target, GridAttr attr)
{
    // Copying from default-constructed attributes resets just this one and leaves the others
    // alone.
    CopyAttr(target, CGridAttrs(), attr);
}

} // namespace

CGridCells::CGridCells()
{
    // Index 0 exists from the start, so both vectors are one longer than the counts: three columns
    // need entries 0 to 3.
    m_rows.resize(1);
    m_colAttrs.resize(1);
}

void CGridCells::SetColCount(long nCols)
{
    m_nCols = std::clamp(nCols, 0L, kGridMaxCols);
    m_colAttrs.resize(std::size_t(m_nCols + 1));
    // Rows are cut but not lengthened, since FindCell takes a missing tail as unset. What the cut
    // cells held is lost, even if the columns come back.
    for (auto& row : m_rows)
        if (row && long(row->cells.size()) > m_nCols + 1)
            row->cells.resize(std::size_t(m_nCols + 1));
}

void CGridCells::SetRowCount(long nRows)
{
    m_nRows = std::clamp(nRows, 0L, kGridMaxRows);
    // New rows are null pointers until written to; dropped rows are destroyed with their cells.
    m_rows.resize(std::size_t(m_nRows + 1));
}

const CGridCells::Row* CGridCells::FindRow(long nRow) const
{
    // Null means either outside the grid or not written to yet.
    return nRow >= 0 && nRow <= m_nRows ? m_rows[std::size_t(nRow)].get() : nullptr;
}

const CGridCells::Cell* CGridCells::FindCell(long nCol, long nRow) const
{
    const Row* pRow = IsInside(nCol, nRow) ? FindRow(nRow) : nullptr;
    return pRow && nCol < long(pRow->cells.size()) ? &pRow->cells[std::size_t(nCol)] : nullptr;
}

CGridCells::Row* CGridCells::MakeRow(long nRow)
{
    // Does no range check; callers must make sure that nRow is from 0 to m_nRows.
    auto& row = m_rows[std::size_t(nRow)];
    if (!row)
        row = std::make_unique<Row>();
    return row.get();
}

CGridCells::Cell* CGridCells::MakeCell(long nCol, long nRow)
{
    if (!IsInside(nCol, nRow))
        return nullptr;
    Row* pRow = MakeRow(nRow);
    // Writing column 5 of a new row creates cells 0 to 5. Growing may move the cells, so earlier
    // Cell pointers into this row become invalid.
    if (long(pRow->cells.size()) <= nCol)
        pRow->cells.resize(std::size_t(nCol + 1));
    return &pRow->cells[std::size_t(nCol)];
}

CString CGridCells::GetText(long nCol, long nRow) const
{
    const Cell* pCell = FindCell(nCol, nRow);
    return pCell ? pCell->text : CString();
}

void CGridCells::SetText(long nCol, long nRow, const CString& text)
{
    // Clearing a text looks the cell up without creating it, so emptying an untouched cell
    // allocates nothing.
    if (Cell* pCell = text.IsEmpty() ? const_cast<Cell*>(FindCell(nCol, nRow)) : MakeCell(nCol, nRow))
        pCell->text = text;
}

long CGridCells::GetItemIndex(long nCol, long nRow) const
{
    const Cell* pCell = FindCell(nCol, nRow);
    return pCell ? pCell->itemIndex : -1;
}

void CGridCells::SetItemIndex(long nCol, long nRow, long nIndex)
{
    if (Cell* pCell = MakeCell(nCol, nRow))
        pCell->itemIndex = nIndex;
}

template <class Get>
auto CGridCells::Resolve(long nCol, long nRow, Get get) const -> decltype(get(CGridAttrs()))
{
    // The test is whether a value is set, not what it is: a cell with locked set to false
    // overrides a locked row.
    if (const Cell* pCell = FindCell(nCol, nRow))
        if (auto v = get(pCell->attrs))
            return v;
    if (const Row* pRow = IsInside(nCol, nRow) ? FindRow(nRow) : nullptr)
        if (auto v = get(pRow->attrs))
            return v;
    // Needs only a valid column, so a row outside the grid still gets the column's or the grid's
    // value.
    if (nCol >= 0 && nCol <= m_nCols)
        if (auto v = get(m_colAttrs[std::size_t(nCol)]))
            return v;
    return get(m_gridAttrs);
}

long CGridCells::GetType(long nCol, long nRow) const
{
    // Header cells are static whatever type has been set for them.
    if (nCol == 0 || nRow == 0)
        return GRIDCELL_STATIC;
    return Resolve(nCol, nRow, [](const CGridAttrs& a) { return a.type; }).value_or(GRIDCELL_EDIT);
}

COLORREF CGridCells::GetBackColor(long nCol, long nRow) const
{
    return Resolve(nCol, nRow, [](const CGridAttrs& a) { return a.backColor; }).value_or(kWindowColor);
}

COLORREF CGridCells::GetForeColor(long nCol, long nRow) const
{
    return Resolve(nCol, nRow, [](const CGridAttrs& a) { return a.foreColor; }).value_or(kTextColor);
}

bool CGridCells::IsLocked(long nCol, long nRow) const
{
    return Resolve(nCol, nRow, [](const CGridAttrs& a) { return a.locked; }).value_or(false);
}

bool CGridCells::IsComboEditable(long nCol, long nRow) const
{
    return Resolve(nCol, nRow, [](const CGridAttrs& a) { return a.comboEditable; }).value_or(false);
}

const std::vector<CString>& CGridCells::GetItems(long nCol, long nRow) const
{
    // The raw pointer lets null mean unset, so a list that is set but empty still hides those of
    // the wider levels. The returned reference points into the stored attributes and should not be
    // kept across changes.
    const auto items = Resolve(nCol, nRow, [](const CGridAttrs& a) { return a.items.get(); });
    return items ? *items : NoItems();
}

void CGridCells::SetAttr(long nCol, long nRow, const CGridAttrs& value, GridAttr attr)
{
    // A negative index stands for all columns or all rows.
    const bool allCols = nCol < 0, allRows = nRow < 0;
    if (!allCols && !allRows) {
        if (Cell* pCell = MakeCell(nCol, nRow))
            CopyAttr(pCell->attrs, value, attr);
        return;
    }
    if (allCols && allRows) {
        CopyAttr(m_gridAttrs, value, attr);
        for (CGridAttrs& col : m_colAttrs)
            ClearAttr(col, attr);
    } else if (allRows) {
        if (nCol > m_nCols)
            return;
        CopyAttr(m_colAttrs[std::size_t(nCol)], value, attr);
    } else {
        // MakeRow would index past the end without this check.
        if (nRow > m_nRows)
            return;
        CopyAttr(MakeRow(nRow)->attrs, value, attr);
    }
    // The finer settings below give way.
    for (long r = allRows ? 0 : nRow; r <= (allRows ? m_nRows : nRow); ++r) {
        // A row that was not allocated has nothing to clear.
        Row* pRow = m_rows[std::size_t(r)].get();
        if (!pRow)
            continue;
        if (allCols && allRows)
            ClearAttr(pRow->attrs, attr);
        // Only stored cells are visited. For column 2 in all rows, a row holding just cells 0 and
        // 1 is left as it is, and elsewhere only cell 2 loses this attribute.
        for (long c = 0; c < long(pRow->cells.size()); ++c)
            if (allCols || c == nCol)
                ClearAttr(pRow->cells[std::size_t(c)].attrs, attr);
    }
}
