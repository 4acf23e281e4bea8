// CSpreadControl: the edit commands (insert and delete rows, cut, copy,
// paste as text, change limits), their enable queries, the context menu
// and the block selection notice.
#include "framework/grid/SpreadControl.h"

#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadDestination.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/document/QvChangeBracket.h"
#include "framework/records/QvColInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/StringTable.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/forms/ClipboardText.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace {

// The most clipboard text a paste reads.
constexpr int kMaxPasteChars = 4 * 1024 * 1024;

// Combo cells are left out on purpose: each caller decides for itself whether a combo that refuses
// typing still counts.
bool IsEditType(long nType)
{
    return nType == GRIDCELL_EDIT || nType == GRIDCELL_NUMBER || nType == GRIDCELL_CHECK;
}

// The grid's current cell takes typed text: an edit cell, or a combo cell
// that accepts typing.
bool TakesText(const CSpreadSheet& grid)
{
    // The answer is for the cell last set with SetCol and SetRow, not for the active cell, so
    // callers set the position first.
    const long nType = grid.GetCellType();
    return IsEditType(nType) || (nType == GRIDCELL_COMBO && grid.GetComboEditable());
}

// The rows of a clipboard text, one at a time: a row ends at CR LF, LF or
// CR (as a spreadsheet on either system gives them); its cells are
// separated by tabs, one tab one boundary, empty cells kept. Only the cells
// that can reach the grid are taken.
class CClipboardRows {
public:
    // Only a view of the text is kept, so the CString passed in must outlive the reader and stay
    // unchanged while rows are read.
    explicit CClipboardRows(const CString& text) : m_text(text.c_str(), std::size_t(text.GetLength())) {}

    // The next row's first nMaxCells cells; false after the last row.
    bool Next(std::vector<CString>& rCells, std::size_t nMaxCells)
    {
        rCells.clear();
        // A line break at the very end adds no row: "a\r\n" gives one row. An empty line in the
        // middle still gives a row, with one empty cell, so the rows after it keep their distance.
        if (m_nPos >= m_text.size())
            return false;
        std::size_t nEnd = m_text.find_first_of("\r\n", m_nPos);
        if (nEnd == std::string_view::npos)
            nEnd = m_text.size();
        const std::string_view line = m_text.substr(m_nPos, nEnd - m_nPos);
        m_nPos = nEnd;
        // Comparing two characters lets CR LF count as one row end. Taken singly, "a\r\nb" would
        // give an empty row between a and b.
        if (m_nPos < m_text.size())
            m_nPos += m_text.compare(m_nPos, 2, "\r\n") == 0 ? 2 : 1;
        std::size_t q = 0;
        // The loop ends at the limit or after the last cell, so "a\t\tb" gives "a", "" and "b",
        // and with a limit of 2 just "a" and "". With a limit of 0 the row is still used up but
        // gives no cells.
        while (rCells.size() < nMaxCells) {
            const std::size_t nTab = line.find('\t', q);
            rCells.emplace_back(std::string(line.substr(q, nTab == std::string_view::npos ? line.npos : nTab - q)));
            if (nTab == std::string_view::npos)
                break;
            q = nTab + 1;
        }
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_nPos = 0;
};

// A paste onto a selection begins at the top-left cell of its block (the
// one selected last); without one, at the active cell.
void PasteOrigin(CSpreadSheet& grid, long& rnCol, long& rnRow)
{
    rnCol = grid.GetActiveCol();
    rnRow = grid.GetActiveRow();
    // The block count and the block positions are read only after this action, here as in the
    // other methods that look at the selection.
    grid.SetAction(GRIDACT_GETBLOCKS);
    const long nBlocks = grid.GetBlockCount();
    if (nBlocks <= 0)
        return;
    grid.SetBlockIndex(nBlocks - 1);
    // A block picked by its headers can begin at 0 or below; the paste then begins at the first
    // data cell.
    rnCol = std::max(grid.GetCol(), 1L);
    rnRow = std::max(grid.GetRow(), 1L);
}

} // namespace

// Enable queries.

BOOL CSpreadControl::CanDeleteRows()
{
    // The active row must be removable even when the selection lies on other rows, because
    // OnDeleteRows makes the same test before it looks at the blocks.
    if (!CanRemoveRecord(GetActiveRowIndex()))
        return FALSE;
    bool bAnyBlock = false, bAllWhole = false;
    const std::vector<int> rows = SelectedWholeRows(bAnyBlock, bAllWhole);
    // With no block selected and GetProperty62 off, the active row is what would go. In the other
    // cases at least one data row must be covered by a whole-row block.
    return (!GetProperty62() && !bAnyBlock) || !rows.empty();
}

LRESULT CSpreadControl::OnCanCut(WPARAM, LPARAM)
{
    if (IsReadOnly())
        return 0;
    SetCol(GetActiveCol());
    SetRow(GetActiveRow());
    if (GetLocked())
        return 0;
    bool bAnyBlock = false, bAllWhole = false;
    const std::vector<int> rows = SelectedWholeRows(bAnyBlock, bAllWhole);
    // The count still stands from the GRIDACT_GETBLOCKS that SelectedWholeRows carried out.
    if (GetBlockCount() > 1)
        return 0;
    if (bAnyBlock && bAllWhole)
        return CanDeleteRows();
    // Walking the blocks changes what GetCol and GetRow return, so the position goes back to the
    // active cell before its type is read.
    SetCol(GetActiveCol());
    SetRow(GetActiveRow());
    return TakesText(*this);
}

LRESULT CSpreadControl::OnCanCopy(WPARAM, LPARAM)
{
    SetAction(GRIDACT_GETBLOCKS);
    return GetBlockCount() <= 1;
}

LRESULT CSpreadControl::OnCanPaste(WPARAM, LPARAM)
{
    CString text;
    if (IsReadOnly() || !QvGetClipboardText(text) || text.IsEmpty())
        return 0;
    SetCol(GetActiveCol());
    SetRow(GetActiveRow());
    if (GetLocked())
        return 0;
    const long nType = GetCellType();
    // A combo counts even when it refuses typing, since PasteCell can pick the item whose text
    // matches.
    return IsEditType(nType) || nType == GRIDCELL_COMBO;
}

LRESULT CSpreadControl::OnCanInsertRow(WPARAM, LPARAM)
{
    return CanInsertRecord(GetActiveRowIndex());
}

LRESULT CSpreadControl::OnCanDeleteRows(WPARAM, LPARAM)
{
    return CanDeleteRows();
}

LRESULT CSpreadControl::OnCanChangeLimits(WPARAM, LPARAM)
{
    const CSpreadControlColData* pColumn = GetColumnData(GetActiveColIndex());
    // Limits belong to a plain number column with a record behind the cell. The new line has no
    // record yet, and only one limits dialog may be open at a time.
    if (!IsBound() || !pColumn || (pColumn->m_wFlags & CSpreadControlColData::flagCombo) ||
        IsNewLine(GetActiveRow()) || CQvEditData::IsChangeLimitsOpen())
        return 0;
    const int nType = pColumn->m_editData.m_nType;
    // The range test relies on the number types standing together in the enum, from typeInt to
    // typeDouble.
    return nType >= CQvEditData::typeInt && nType <= CQvEditData::typeDouble &&
           HasCellRecord(GetActiveCol(), GetActiveRow());
}

// Rows.

std::vector<int> CSpreadControl::SelectedWholeRows(bool& rbAnyBlock, bool& rbAllWholeRows)
{
    SetAction(GRIDACT_GETBLOCKS);
    const long nBlocks = GetBlockCount();
    rbAnyBlock = nBlocks > 0;
    rbAllWholeRows = nBlocks > 0;
    // An unbound grid counts as having no data rows, so its blocks set the flags but give no rows.
    const int nCount = IsBound() ? m_pInfo->GetMainSource()->GetCount() : 0;
    // The set puts the rows in ascending order and drops those that overlapping blocks name twice;
    // RemoveDataRows needs both.
    std::set<int> rows;
    for (long i = 0; i < nBlocks; ++i) {
        SetBlockIndex(i);
        const long nCol = GetCol(), nCol2 = GetCol2(), nRow = GetRow(), nRow2 = GetRow2();
        // Whole rows come in two forms: picked by the row header, where the last column is -1, or
        // dragged from column 1 to the last column.
        const bool bWhole = (nCol <= 0 && nCol2 == -1) || (nCol == 1 && nCol2 == GetColCount());
        if (!bWhole) {
            rbAllWholeRows = false;
            continue;
        }
        const long nFirst = std::max(nRow, 1L);
        // Cutting off at the record count keeps the empty new line out. With 5 records, a block
        // over grid rows 4 to 6 gives the data rows 3 and 4.
        const long nLast = nRow2 == -1 ? nCount : std::min(nRow2, long(nCount));
        for (long r = nFirst; r <= nLast; ++r)
            rows.insert(int(r) - 1);
    }
    return {rows.begin(), rows.end()};
}

// The rows must be ascending and without duplicates, and the grid must be bound. The caller opens
// the change bracket and the undo action, so that all the removals are undone in one step.
void CSpreadControl::RemoveDataRows(const std::vector<int>& rows)
{
    CQvDataSource* pMain = m_pInfo->GetMainSource();
    // Bottom-up, a run of adjacent rows at a time, so that each row still
    // names the record it showed.
    auto it = rows.rbegin();
    // The rows 2, 3, 4 and 7 are removed in two calls: first row 7 alone, then three rows from row
    // 2. The other way round, row 7 would have become row 4 by the second call.
    while (it != rows.rend()) {
        const int nLast = *it;
        int nFirst = nLast;
        while (++it != rows.rend() && *it == nFirst - 1)
            nFirst = *it;
        if (pMain->CanRemoveRow(nFirst))
            pMain->RemoveRange(nFirst, nLast - nFirst + 1, kRowPutFlags, this);
    }
}

void CSpreadControl::OnInsertRow()
{
    if (!IsBound() || !CanInsertRecord(GetActiveRowIndex()))
        return;
    // The bracket is declared before the undo action and so outlives it: the action is closed
    // while the bracket is still open. The other commands keep this order too.
    const CQvChangeBracket bracket(m_pInfo->GetDocument(), 0, 12);
    CQvUndoActionScope action(m_pInfo->GetDocument(), IDS_ACTION_INSERT);
    // On the new line there is no record to insert before, so -1 is passed for the row; the column
    // is -1 because no cell is being filled.
    InsertRecordAt(-1, IsNewLine(GetActiveRow()) ? -1 : GetActiveRow());
    action.Commit();
}

void CSpreadControl::OnDeleteRows()
{
    if (!IsBound() || !CanRemoveRecord(GetActiveRowIndex()))
        return;
    bool bAnyBlock = false, bAllWhole = false;
    std::vector<int> rows = SelectedWholeRows(bAnyBlock, bAllWhole);
    const CQvChangeBracket bracket(m_pInfo->GetDocument(), 0, 12);
    CQvUndoActionScope action(m_pInfo->GetDocument(), IDS_ACTION_DELETE);
    // Only here does the active row stand in for a selection, under the same condition that
    // CanDeleteRows uses to allow it.
    if (!GetProperty62() && !bAnyBlock) {
        const int nRow = GetActiveRowIndex();
        rows.clear();
        // The active row can be the new line, which has no record; the list then stays empty and
        // nothing is removed.
        if (nRow >= 0 && nRow < m_pInfo->GetMainSource()->GetCount())
            rows.push_back(nRow);
    }
    RemoveDataRows(rows);
    action.Commit();
}

// The clipboard.

void CSpreadControl::OnEditCopy()
{
    SetAction(GRIDACT_COPYBLOCK);
    SetAction(GRIDACT_CLIPBOARDCOPY);
    SetAction(GRIDACT_COPYDONE);
    SetCol2(-1);
    SetRow2(-1);
}

void CSpreadControl::OnEditCut()
{
    if (IsReadOnly())
        return;
    SetCol(GetActiveCol());
    SetRow(GetActiveRow());
    if (GetLocked())
        return;
    bool bAnyBlock = false, bAllWhole = false;
    const std::vector<int> rows = SelectedWholeRows(bAnyBlock, bAllWhole);
    if (bAnyBlock && bAllWhole) {
        // Whole rows: the copy, then their records go.
        SetAction(GRIDACT_COPYBLOCK);
        // The text must reach the clipboard before the records go. If the rows may not be deleted,
        // the cut ends as a plain copy.
        SetAction(GRIDACT_CLIPBOARDCOPY);
        SetAction(GRIDACT_COPYDONE);
        if (IsBound() && CanDeleteRows()) {
            const CQvChangeBracket bracket(m_pInfo->GetDocument(), 0, 12);
            CQvUndoActionScope action(m_pInfo->GetDocument(), IDS_ACTION_DELETE);
            RemoveDataRows(rows);
            action.Commit();
        }
        return;
    }
    SetCol(GetActiveCol());
    SetRow(GetActiveRow());
    const long nType = GetCellType();
    if (!IsEditType(nType) && !(nType == GRIDCELL_COMBO && GetComboEditable()))
        return;
    // Any other block or the active cell: the copy, then each editable
    // cell of the selection is cleared; no record goes.
    std::vector<CGridBlock> blocks;
    // The blocks are noted before anything is cleared, because ClearCellForCut moves the current
    // position with SetCol and SetRow.
    SetAction(GRIDACT_GETBLOCKS);
    for (long i = 0; i < GetBlockCount(); ++i) {
        SetBlockIndex(i);
        blocks.push_back({GetCol(), GetRow(), GetCol2(), GetRow2()});
    }
    if (blocks.empty())
        blocks.push_back({GetActiveCol(), GetActiveRow(), GetActiveCol(), GetActiveRow()});
    SetAction(GRIDACT_COPYBLOCK);
    SetAction(GRIDACT_CLIPBOARDCOPY);
    SetAction(GRIDACT_COPYDONE);
    // An unbound grid has no fields to clear, so its cut stops at the copy.
    if (!IsBound())
        return;
    const CQvChangeBracket bracket(m_pInfo->GetDocument(), 0, 0);
    CQvUndoActionScope action(m_pInfo->GetDocument(), IDS_ACTION_CUT);
    for (const CGridBlock& block : blocks) {
        // Headers are skipped and a negative end means up to the last one: a block of columns
        // picked by header, with rows -1 to -1, runs from row 1 to GetRowCount().
        const long c1 = std::max(1L, block.nCol), c2 = block.nCol2 < 0 ? GetColCount() : block.nCol2;
        const long r1 = std::max(1L, block.nRow), r2 = block.nRow2 < 0 ? GetRowCount() : block.nRow2;
        for (long r = r1; r <= r2; ++r)
            for (long c = c1; c <= c2; ++c)
                ClearCellForCut(c, r);
    }
    action.Commit();
}

void CSpreadControl::ClearCellForCut(long nCol, long nRow)
{
    const CSpreadControlColData* pColumn = GetColumnData(int(nCol) - 1);
    // A selection may reach over the new line or over columns that are not bound; such cells are
    // passed over without ending the cut.
    if (!pColumn || !HasCellRecord(nCol, nRow) || m_pInfo->QueryColumnKind(pColumn->m_nBindColumn, int(nRow) - 1))
        return;
    SetCol(nCol);
    SetRow(nRow);
    // Each cell is tested on its own, as one block can mix locked and open cells. A combo that
    // refuses typing is cleared here too, though it cannot start a cut as the active cell.
    const long nType = GetCellType();
    if (GetLocked() || !(IsEditType(nType) || nType == GRIDCELL_COMBO))
        return;
    const CQvDataCell cell = m_pInfo->GetDataCell(pColumn->m_nBindColumn, int(nRow) - 1);
    CQvRecord* pRecord = cell.GetRecord();
    // The column info supplies the default values used below; without a record or its info there
    // is nothing to reset the field to.
    const CQvColInfo* pInfo = pRecord ? pRecord->GetColInfo(cell.GetFieldId()) : nullptr;
    if (!pInfo)
        return;
    CQvSpreadDestination sender(this, int(nCol) - 1, int(nRow) - 1);
    // Text becomes empty and a record reference null, but numbers go back to the field's default
    // and not to zero. kRowPutFlags has no validation flags, so the puts ask for no check.
    switch (cell.GetFieldType()) {
    case QVT_STRING:
        cell.PutString("", kRowPutFlags, &sender);
        break;
    case QVT_RECORD:
        cell.PutRecord(nullptr, kRowPutFlags, &sender);
        break;
    case QVT_BYTE:
    case QVT_BOOL:
        cell.PutInt(pInfo->GetEffectiveDefaultByte(), kRowPutFlags, &sender);
        break;
    case QVT_INT:
        cell.PutInt(pInfo->GetEffectiveDefaultInt(), kRowPutFlags, &sender);
        break;
    case QVT_LONG:
        cell.PutLong(pInfo->GetEffectiveDefaultLong(), kRowPutFlags, &sender);
        break;
    case QVT_FLOAT:
        cell.PutFloat(pInfo->GetEffectiveDefaultFloat(), kRowPutFlags, &sender);
        break;
    case QVT_DOUBLE:
        cell.PutDouble(pInfo->GetEffectiveDefaultDouble(), kRowPutFlags, &sender);
        break;
    default:
        break;
    }
}

void CSpreadControl::OnEditPaste()
{
    CString text;
    if (IsReadOnly() || !QvGetClipboardText(text) || text.IsEmpty())
        return;
    if (text.GetLength() > kMaxPasteChars)
        text = text.Left(kMaxPasteChars);
    CQmtDocument* pDocument = m_pInfo ? m_pInfo->GetDocument() : nullptr;
    bool bStored = false;
    {
        // The inner block ends the undo action first. The views are then told once for the whole
        // paste, still within the bracket, and not cell by cell.
        const CQvChangeBracket bracket(pDocument, 0, 0);
        {
            CQvUndoActionScope action(pDocument, IDS_ACTION_WRITE_DATA);
            long nStartCol = 0, nRow = 0;
            PasteOrigin(*this, nStartCol, nRow);
            // Cells past the last column are never read. With 6 columns and a start in column 4,
            // each row gives at most 3 cells.
            const std::size_t nMaxCells = std::size_t(std::max(0L, GetColCount() - nStartCol + 1));
            CClipboardRows rows(text);
            std::vector<CString> cells;
            bool bStop = false;
            while (!bStop && rows.Next(cells, nMaxCells)) {
                // An empty clipboard cell leaves its target as it is: pasting "5\t\t7" changes the
                // first and third cells only.
                for (std::size_t i = 0; i < cells.size() && !bStop; ++i)
                    if (!cells[i].IsEmpty())
                        bStop = !PasteCell(cells[i], nStartCol + long(i), nRow, bStored);
                // The row moves on even when some of its cells were refused, so the later lines
                // still land where they belong.
                ++nRow;
            }
            action.Commit();
        }
        // Leaving the cell stores it again only after a paste that stored.
        if (bStored)
            m_bModified = TRUE;
        if (m_pInfo && m_pInfo->GetRowSourceFlag()) {
            UpdateViews(QVM_REFRESH);
            m_pInfo->ClearRowSourceFlag();
        }
        UpdateViews(QVM_VALUECHANGED);
        UpdateViews(QVM_MODELCHANGED);
    }
}

// Whether the text passes the cell's check (reported when not); the cell
// keeps its text.
BOOL CSpreadControl::IsPastedTextValid(const CString& text, long nCol, long nRow)
{
    // The caller must have made this cell both current and active. Cells that take no typed text
    // have nothing to check here and pass.
    if (!TakesText(*this))
        return TRUE;
    const CString oldText = GetCellText(nCol, nRow);
    // The check looks at the active cell, so the text is put in for its duration and taken out
    // again whatever the result.
    SetCellText(text, nCol, nRow);
    const BOOL bValid = ValidateActiveCell(FALSE);
    SetCellText(oldText, nCol, nRow);
    return bValid;
}

// One pasted cell; FALSE stops the paste (no record could be made).
// rbStored is set when the paste made a record or stored a value.
BOOL CSpreadControl::PasteCell(const CString& text, long nCol, long nRow, bool& rbStored)
{
    // A bound grid can grow by a record when the paste runs past its end; an unbound one cannot,
    // so the paste ends there.
    if (nRow > GetRowCount() && !IsBound())
        return FALSE;
    SetCol(nCol);
    SetRow(nRow);
    // Activating is needed besides setting the position, since ValidateActiveCell works on the
    // active cell.
    SetAction(GRIDACT_ACTIVATECELL);
    // Leaving the cell before may have moved the current cell.
    SetCol(nCol);
    SetRow(nRow);
    if (!HasCellRecord(nCol, nRow) && IsBound()) {
        // A text refused in the new line leaves no empty record behind.
        if (!IsPastedTextValid(text, nCol, nRow))
            return TRUE;
        if (!InsertRecordAt(nCol, nRow))
            return FALSE;
        rbStored = true;
    }
    const CSpreadControlColData* pColumn = GetColumnData(int(nCol) - 1);
    if (!pColumn)
        return TRUE;
    if (IsBound() && m_pInfo->QueryColumnKind(pColumn->m_nBindColumn, int(nRow) - 1))
        return TRUE;
    // A cell whose field holds the pasted value already is left alone (it
    // shows that value): a paste that changes nothing changes nothing, and
    // the results stay.
    if (IsBound()) {
        CQvDataCell held = m_pInfo->GetDataCell(pColumn->m_nBindColumn, int(nRow) - 1);
        if (CellHoldsText(held, nCol, nRow, text))
            return TRUE;
    }
    // Kept so that the cell can show its former text again when the check or the store refuses the
    // new one.
    const CString oldText = GetCellText(nCol, nRow);
    SetCol(nCol);
    SetRow(nRow);
    const long nType = GetCellType();
    if (TakesText(*this)) {
        SetCellText(text, nCol, nRow);
        // A refused cell gives TRUE, as the paste goes on with the next one; only a failed insert
        // or the end of an unbound grid stops it.
        if (!ValidateActiveCell(FALSE)) {
            SetCellText(oldText, nCol, nRow);
            return TRUE;
        }
    } else if (nType == GRIDCELL_COMBO) {
        SetCol(nCol);
        SetRow(nRow);
        // A combo that refuses typing takes only its own items. The first one equal to the text,
        // upper and lower case alike, is chosen, and its own spelling is shown.
        for (short i = 0; i < GetItemCount(); ++i) {
            SetItemReadIndex(i);
            if (GetItemText().CompareNoCase(text) == 0) {
                SetItemIndex(i);
                SetText(GetItemText());
                break;
            }
        }
    } else {
        return TRUE;
    }
    // In an unbound grid the cell text is all there is, so the paste into this cell is done.
    if (!IsBound())
        return TRUE;
    CQvDataCell cell = m_pInfo->GetDataCell(pColumn->m_nBindColumn, int(nRow) - 1);
    rbStored = true;
    CQvSpreadDestination sender(this, int(nCol) - 1, int(nRow) - 1);
    // The sender names the cell from 0, as the binding does, while PutCellValue gets the grid's
    // numbers from 1.
    if (!PutCellValue(cell, nCol, nRow, kCellPutFlags, &sender))
        SetCellText(oldText, nCol, nRow);
    return TRUE;
}

// Limits.

void CSpreadControl::OnChangeLimits()
{
    if (!IsBound())
        return;
    const CSpreadControlColData* pColumn = GetColumnData(GetActiveColIndex());
    const int nType = pColumn ? pColumn->m_editData.m_nType : 0;
    // A missing column counts as type 0. The user is told so here, as the command can arrive for a
    // column that holds no number.
    if (nType < CQvEditData::typeInt || nType > CQvEditData::typeDouble) {
        AfxMessageBox(IDS_CANNOT_CHANGE_LIMITS, MB_OK);
        return;
    }
    const CQvDataCell cell = m_pInfo->GetDataCell(pColumn->m_nBindColumn, GetActiveRowIndex());
    // The column keeps its own edit data, which is bound to the cell again once the limits were
    // changed. pColumn is const, hence the way through m_columns.
    if (CQvEditData::ChangeLimits(cell))
        m_columns[std::size_t(GetActiveColIndex())]->m_editData.BindToCell(cell);
}

// The context menu and the block selection.

BOOL CSpreadControl::OnGridRightClick(short, long, long, long x, long y)
{
    // No menu opens while another window has the focus.
    if (CWnd::GetFocus() != this)
        return TRUE;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return TRUE;
    const struct {
        UINT nText;
        UINT nCommand;
    } kItems[] = {
        {IDS_ACTION_CUT, ID_EDIT_CUT},      {IDS_ACTION_COPY, ID_EDIT_COPY},       {IDS_ACTION_PASTE, ID_EDIT_PASTE},
        {IDS_ACTION_DELETE, ID_QV_DELETE_ROWS}, {IDS_ACTION_INSERT, ID_QV_INSERT_ROW},
    };
    for (const auto& item : kItems)
        menu.AppendMenu(MF_STRING, item.nCommand, AfxLoadString(item.nText));
    // The click position is added to the window's top-left corner, because the menu is placed in
    // screen coordinates.
    RECT rect{};
    GetWindowRect(&rect);
    CWnd* pTarget = GetParentFrame();
    // The chosen command goes to the parent frame, or to the direct parent when there is no frame.
    // The items are added without asking the enable queries; the command methods make their own
    // tests.
    menu.TrackPopupMenu(TPM_LEFTALIGN, rect.left + int(x), rect.top + int(y), pTarget ? pTarget : GetParent());
    return TRUE;
}

BOOL CSpreadControl::OnGridBlockSelected(long, long, long, long)
{
    if (!IsBound())
        return TRUE;
    SetAction(GRIDACT_GETBLOCKS);
    const long nBlocks = GetBlockCount();
    const int nCount = m_pInfo->GetMainSource()->GetCount();
    for (long i = 0; i < nBlocks; ++i) {
        SetBlockIndex(i);
        const long nCol = GetCol(), nCol2 = GetCol2(), nRow = GetRow(), nRow2 = GetRow2();
        // Only rows picked by their header are passed on. A block dragged from column 1 to the
        // last is not, although SelectedWholeRows takes it as whole rows.
        if (!(nCol <= 0 && nCol2 == -1))
            continue;
        const long nFirst = std::max(nRow, 1L);
        const long nLast = nRow2 == -1 ? nCount : nRow2;
        // Grid rows 3 to 5 are sent as start 2 and count 3. In a grid without records a block down
        // to the end has nLast 0 and nFirst 1, so nothing is sent.
        if (nLast >= nFirst)
            m_pInfo->NotifySelection(int(nFirst) - 1, int(nLast - nFirst + 1), i != 0, i == 0, i == nBlocks - 1);
    }
    return TRUE;
}
