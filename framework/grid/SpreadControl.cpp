/*
 * Fills a spreadsheet grid on demand from the records behind a spread info and keeps its locks and
 * colours in step with them. Setting the info leaves the binding pending; a data request or a full
 * refresh then binds the columns, after which values are formatted and shown cell by cell. The
 * grid has one current column and row on which the cell calls act, so methods move it first and
 * some put it back. Grid columns and rows count from 1, column data and record indexes from 0.
 */
#include "framework/grid/SpreadControl.h"

#include "framework/app/QvWinApp.h"
#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadDestination.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/binding/QvUpdateData.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvControlSource.h"
#include "framework/forms/QvFormView.h"
#include "framework/forms/QvStringMap.h"
#include "framework/frame/3WaySplitterFrame.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "framework/settings/QvCountrySettings.h"
#include "framework/undo/QvUndoList.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/StringTable.h"
#include "platform/core/ValueScope.h"
#include "platform/gfx/GdiDefs.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <optional>

IMPLEMENT_DYNAMIC(CSpreadControl, CSpreadSheet)

BEGIN_MESSAGE_MAP(CSpreadControl, CSpreadSheet)
    ON_MESSAGE(QVM_ATTACHSOURCE, OnAttachSource)
    ON_MESSAGE(QVM_REFRESH, OnRefreshMsg)
    ON_MESSAGE(QVM_CELLCHANGED, OnCellChanged)
    ON_MESSAGE(QVM_STORE, OnStore)
    ON_MESSAGE(QVM_ROWINSERTED, OnRowInserted)
    ON_MESSAGE(QVM_ROWSREMOVED, OnRowsRemoved)
    ON_MESSAGE(QVM_SELECTION, OnSelectionMsg)
    ON_MESSAGE(QVM_FORMSIZE, OnFormSize)
    ON_MESSAGE(QVM_VALIDATE, OnValidate)
    ON_MESSAGE(QVM_CALCSTATUS, OnCalcStatus)
    ON_MESSAGE(QVM_CANCUT, OnCanCut)
    ON_MESSAGE(QVM_CANCOPY, OnCanCopy)
    ON_MESSAGE(QVM_CANPASTE, OnCanPaste)
    ON_MESSAGE(QVM_CANINSERTROW, OnCanInsertRow)
    ON_MESSAGE(QVM_CANDELETEROWS, OnCanDeleteRows)
    ON_MESSAGE(QVM_CANCHANGELIMITS, OnCanChangeLimits)
    ON_MESSAGE(QVM_CALCBEGIN, OnBeginLock)
    ON_MESSAGE(QVM_CALCEND, OnEndLock)
    ON_MESSAGE(QVM_BEGINCHANGE, OnBeginChange)
    ON_MESSAGE(QVM_ENDCHANGE, OnEndChange)
    ON_MESSAGE(QVM_LINKEDINFO, OnLinkedInfo)
    ON_MESSAGE(QVM_UNDO, OnUndo)
    ON_MESSAGE(QVM_REDO, OnRedo)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_QV_DELETE_ROWS, OnDeleteRows)
    ON_COMMAND(ID_QV_INSERT_ROW, OnInsertRow)
    ON_COMMAND(ID_QV_CHANGE_LIMITS, OnChangeLimits)
END_MESSAGE_MAP()

namespace {

// The cast back to T is needed because the bit operators widen a WORD to int.
template <class T>
void SetBit(T& rFlags, T nBit, BOOL bOn)
{
    rFlags = bOn ? T(rFlags | nBit) : T(rFlags & ~nBit);
}

} // namespace

CSpreadControlColData::CSpreadControlColData() = default;
CSpreadControlColData::~CSpreadControlColData() = default;

// Makes the map on first use. Code that merely reads the items tests GetItems for null instead, so
// that a column without items gets no map.
CQvStringMap& CSpreadControlColData::Items()
{
    if (!m_pItems)
        m_pItems = std::make_unique<CQvStringMap>();
    return *m_pItems;
}

// The window colour is the start value, so UnmarkCell has a colour to put back even if the first
// marked cell was already grey and MarkCell saved nothing.
CSpreadControl::CSpreadControl() : m_crSaved(GetSysColor(COLOR_WINDOW)) {}

CSpreadControl::~CSpreadControl()
{
    // The info can be gone before the grid, so the pointer is checked against the live infos
    // before it is used.
    if (m_pInfo && CQvSpreadInfo::IsAlive(m_pInfo))
        for (const auto& pColumn : m_columns)
            if (pColumn->m_nBindColumn >= 0)
                m_pInfo->RemoveColumn(pColumn->m_nBindColumn);
    m_pCellSource.reset();
    // These two calls go by the window and not through m_pInfo, so they also run when the grid has
    // no live info.
    CQvWndDestination::RemoveWindow(this);
    CQvSpreadInfo::ForgetWindowInAll(this);
}

void CSpreadControl::PostNcDestroy()
{
    // A control that its owner holds (a form's grid) is deleted there; one
    // that only its window holds goes with it.
}

// Set-up.

BOOL CSpreadControl::SubclassControl(UINT nID, CWnd* pParent)
{
    return SubclassDlgItem(nID, pParent);
}

// Throws away the old column data with its bindings and items and makes a blank entry for each
// column the grid has now. BindColumn and the item calls therefore have to come after it. InitGrid
// runs last and may change the column count again, which is why loops elsewhere take the smaller
// of the two counts.
void CSpreadControl::InitColumns(BOOL bOption)
{
    SetOption(optionForm, bOption);
    const long nCols = std::max(0L, GetColCount());
    m_columns.clear();
    for (long i = 0; i < nCols; ++i)
        m_columns.push_back(std::make_unique<CSpreadControlColData>());
    SetDecimalSign(short(QvCountrySettings().m_cDecimal));
    InitGrid();
}

// A derived grid calls this first and then changes single settings, as CListSpreadControl does
// with properties 116 and 6.
void CSpreadControl::InitGrid()
{
    SetProperty199(1);
    SetRowCount(-1);
    SetProperty201(1);
    SetProperty200(1);
    SetProperty202(0);
    SetProperty205(0);
    SetProperty111(1);
    SetProperty108(1);
    SetProperty109(1);
    SetProperty277(2);
    SetProperty49(1);
    SetProperty46(5);
    SetProperty96(1);
    SetProperty116(14);
    SetProperty6(1);
    SetProperty55(GetSysColor(COLOR_BTNFACE));
    SetProperty215(1);
}

// Just records the ids, with grid column 3 stored at index 2; a column out of range is passed
// over. BindColumns acts on them later, so they have to be in place before the pending binding is
// carried out.
void CSpreadControl::BindColumn(int nGridCol, int nPromptId, int nBindColumn)
{
    if (CSpreadControlColData* pColumn = GetColumnData(nGridCol - 1)) {
        pColumn->m_nPromptId = nPromptId;
        pColumn->m_nBindColumn = nBindColumn;
    }
}

void CSpreadControl::SetComboColumn(int nGridCol, BOOL bOn)
{
    if (CSpreadControlColData* pColumn = GetColumnData(nGridCol - 1))
        SetBit(pColumn->m_wFlags, WORD(CSpreadControlColData::flagCombo), bOn);
}

void CSpreadControl::SetColumnFreeInput(int nGridCol, BOOL bOn)
{
    if (CSpreadControlColData* pColumn = GetColumnData(nGridCol - 1))
        SetBit(pColumn->m_wFlags, WORD(CSpreadControlColData::flagFreeInput), bOn);
}

void CSpreadControl::AddColumnItem(int nGridCol, int nKey, const char* pszText)
{
    if (CSpreadControlColData* pColumn = GetColumnData(nGridCol - 1)) {
        // The key is cut to 16 bits, and FormatCellValue cuts the cell's value the same way before
        // its look-up. From here on the column is keyed: its values are looked up as keys and no
        // longer taken as list positions. The grid's own list does not change until
        // ApplyColumnItems.
        pColumn->Items().SetAt(WORD(nKey), pszText);
        pColumn->m_wFlags |= CSpreadControlColData::flagKeyed;
    }
}

void CSpreadControl::AddColumnItemResource(int nGridCol, int nKey, UINT nStringId)
{
    AddColumnItem(nGridCol, nKey, AfxLoadString(nStringId));
}

void CSpreadControl::ApplyColumnItems(int nGridCol)
{
    CSpreadControlColData* pColumn = GetColumnData(nGridCol - 1);
    if (!pColumn || !pColumn->GetItems())
        return;
    // The grid takes its list as one string with tabs between the items, so three items give two
    // tabs and an item text must not hold a tab itself.
    CString list;
    for (int i = 0; i < pColumn->GetItems()->GetCount(); ++i) {
        if (i > 0)
            list += '\t';
        list += pColumn->GetItems()->GetTextAt(i);
    }
    SetCol(nGridCol);
    SetRow(-1);
    SetItemList(list);
}

// Empties the map but keeps it, and the column stays keyed, so new items can follow through
// AddColumnItem and ApplyColumnItems.
void CSpreadControl::ClearColumnItems(int nGridCol)
{
    CSpreadControlColData* pColumn = GetColumnData(nGridCol - 1);
    if (!pColumn)
        return;
    if (pColumn->GetItems())
        pColumn->GetItems()->RemoveAll();
    SetCol(nGridCol);
    SetRow(-1);
    SetItemList("");
}

void CSpreadControl::SetColumnCellType(long nType, long nGridCol, BOOL bKeep)
{
    const long nCol = GetCol(), nRow = GetRow();
    SetCol(nGridCol);
    SetRow(-1);
    // Property 168 is read before the type changes and written back after it, so that the caller
    // can carry it over to the new type.
    const long nKept = bKeep ? GetProperty168() : 0;
    SetCellType(nType);
    if (bKeep)
        SetProperty168(nKept);
    SetCol(nCol);
    SetRow(nRow);
}

// Stores the info and marks the binding as pending; no column is connected yet. A null info leaves
// the grid unbound. The grid does not own the info, which is why the destructor asks whether it is
// still alive.
void CSpreadControl::SetSpreadInfo(CQvSpreadInfo* pInfo)
{
    m_pInfo = pInfo;
    m_bBindPending = TRUE;
    if (!pInfo)
        return;
    pInfo->SetDestination(new CQvWndDestination(this, -1));
    // An info that already has a window keeps it, so a further grid on the same info does not take
    // its place.
    if (!pInfo->GetWindow())
        pInfo->SetWindow(this);
}

void CSpreadControl::SetGridFont(const char* pszFace, float fSize, COLORREF crText, BOOL bBold, BOOL bItalic,
                                 BOOL bStrike, BOOL bUnderline)
{
    // The two corners 0,0 and -1,-1 span the whole grid with its headers. Property 12 is on just
    // while the font is set for that block and has to be off again before single cells are
    // addressed. The current cell stays at 0,0 afterwards.
    SetCol(0);
    SetRow(0);
    SetCol2(-1);
    SetRow2(-1);
    SetProperty12(1);
    SetFontName(pszFace && *pszFace ? pszFace : "MS Sans Serif");
    SetFontSize(fSize);
    SetForeColor(crText);
    SetProperty207(bBold);
    SetProperty208(bItalic);
    SetProperty211(bStrike);
    SetProperty212(bUnderline);
    SetProperty12(0);
}

void CSpreadControl::SetColWidth(long nGridCol, double dWidth)
{
    // A negative width asks for a fifth more than the present one: a column of 10 becomes 12.
    PutColWidth(nGridCol, dWidth < 0 ? 1.2 * GetColWidth(nGridCol) : dWidth);
}

void CSpreadControl::SetOption(DWORD dwOption, BOOL bOn)
{
    SetBit(m_dwOptions, dwOption, bOn);
}

// Queries and cells.

BOOL CSpreadControl::IsBound() const
{
    return m_pInfo && m_pInfo->GetMainSource();
}

CSpreadControlColData* CSpreadControl::GetColumnData(int nCol) const
{
    return nCol >= 0 && nCol < int(m_columns.size()) ? m_columns[std::size_t(nCol)].get() : nullptr;
}

int CSpreadControl::GetColumnPromptId(int nGridCol) const
{
    // A negative column stands for the active one. With active column 3 the entry at index 2 is
    // read; without such an entry the answer is -1.
    const CSpreadControlColData* pColumn = GetColumnData((nGridCol < 0 ? int(GetActiveCol()) : nGridCol) - 1);
    return pColumn ? pColumn->m_nPromptId : -1;
}

CString CSpreadControl::GetActiveCellText()
{
    return GetCellText(GetActiveCol(), GetActiveRow());
}

CString CSpreadControl::GetCellText(long nCol, long nRow)
{
    // Reading a cell leaves the current cell where it was: a spread info
    // that reads the grid while a cell is being shown must not move it.
    const long nOldCol = GetCol(), nOldRow = GetRow();
    SetCol(nCol);
    SetRow(nRow);
    CString text = GetText();
    SetCol(nOldCol);
    SetRow(nOldRow);
    return text;
}

void CSpreadControl::SetCellText(const char* pszText, long nCol, long nRow)
{
    const long nOldCol = GetCol(), nOldRow = GetRow();
    SetCol(nCol);
    SetRow(nRow);
    SetText(pszText);
    SetCol(nOldCol);
    SetRow(nOldRow);
}

void CSpreadControl::SetCellTextResource(UINT nStringId, long nCol, long nRow)
{
    SetCellText(AfxLoadString(nStringId), nCol, nRow);
}

int CSpreadControl::ActiveValueType() const
{
    const CSpreadControlColData* pColumn = GetColumnData(GetActiveColIndex());
    return pColumn ? pColumn->m_editData.m_nType : 0;
}

CWnd* CSpreadControl::GetOwnerWnd() const
{
    return GetOwner();
}

void CSpreadControl::UpdateViews(LPARAM lHint)
{
    // The null sender leaves no view out of the update, and the grid itself goes along as the hint
    // object.
    if (CQmtDocument* pDocument = m_pInfo ? m_pInfo->GetDocument() : nullptr)
        pDocument->UpdateAllViews(nullptr, lHint, this);
}

// Rows and the new line.

BOOL CSpreadControl::CanInsertRecord(int nRow)
{
    if (!HasOption(optionInsertDelete) || IsReadOnly())
        return FALSE;
    // An unbound grid has no info to ask, so the option and the read-only state decide alone.
    return !IsBound() || m_pInfo->CanInsertRow(nRow);
}

BOOL CSpreadControl::CanRemoveRecord(int nRow)
{
    if (!HasOption(optionInsertDelete) || IsReadOnly())
        return FALSE;
    return !IsBound() || m_pInfo->CanRemoveRow(nRow);
}

int CSpreadControl::GetDataRowCount()
{
    if (!IsBound())
        return -1;
    CQvDataSource* pMain = m_pInfo->GetMainSource();
    int nCount = pMain->GetCount();
    // Room for the new line is added as long as the source may grow. With 5 records and a maximum
    // of 10 the answer is 6, with a maximum of 5 it stays 5, and a maximum below the present count
    // does not hide records.
    if (CanInsertRecord(-1))
        nCount = std::min(nCount + 1, std::max(nCount, pMain->GetMaxCount()));
    return nCount;
}

BOOL CSpreadControl::IsNewLine(long nRow)
{
    // With 5 records, row 6 gives 5 >= 5 and is the new line, while row 5 gives 4 and is a record.
    return IsBound() && nRow - 1 >= m_pInfo->GetMainSource()->GetCount();
}

void CSpreadControl::RefreshRowCount()
{
    // OnGridQueryData normally refuses a grid marked as changed, so the mark has to go before the
    // refresh or the rows would not be filled.
    SetChanged(FALSE);
    if (!IsBound()) {
        SetRowCount(1);
        RefreshGrid();
        return;
    }
    const int nRows = GetDataRowCount();
    SetRowCount(nRows);
    if (nRows > m_pInfo->GetMainSource()->GetCount() && GetRowCount() > 0) {
        // The new line is empty, locked where its record would lock it.
        const long nOldCol = GetCol(), nOldRow = GetRow();
        for (long c = 1; c <= GetColCount(); ++c)
            ShowCellText("", c, GetRowCount(), FALSE);
        SetCol(nOldCol);
        SetRow(nOldRow);
    }
    RefreshGrid();
    OpenNewLineCell();
}

// When the active cell lies on the new line and is locked, moves to the first bound column that is
// open there, so that typing can start a record. With no open column the active cell stays where
// it is.
void CSpreadControl::OpenNewLineCell()
{
    const long nRow = GetActiveRow();
    if (!IsNewLine(nRow) || nRow > GetRowCount() || !IsCellLocked(GetActiveCol(), nRow))
        return;
    const long nCols = std::min(GetColCount(), long(m_columns.size()));
    for (long nCol = 1; nCol <= nCols; ++nCol)
        if (m_columns[std::size_t(nCol - 1)]->m_nBindColumn >= 0 && !IsCellLocked(nCol, nRow)) {
            GetGrid()->MoveActiveCell(nCol, nRow);
            return;
        }
}

void CSpreadControl::RefreshAll()
{
    if (!IsBound()) {
        SetRowCount(1);
        return;
    }
    BindColumns();
    SetRowCount(GetDataRowCount());
    // The changed mark is taken off for the refresh, because OnGridQueryData would refuse to fill
    // otherwise, and put back so that the grid still counts as changed.
    const BOOL bChanged = GetChanged();
    SetChanged(FALSE);
    RefreshGrid();
    SetChanged(bChanged);
}

void CSpreadControl::FitColumnsToValues(double dRoom)
{
    if (!IsBound())
        return;
    BindColumns();
    const int nRows = m_pInfo->GetMainSource()->GetCount();
    const long nCols = std::min(GetColCount(), long(m_columns.size()));
    // FormatCellValue moves the current cell in combo columns, so the position is kept here and
    // restored at the end.
    const long nOldCol = GetCol(), nOldRow = GetRow();
    for (long j = 0; j < nCols; ++j) {
        double dWidest = 0.0;
        for (int r = 0; r < nRows; ++r) {
            CQvDataCell cell = m_pInfo->GetDataCell(m_columns[std::size_t(j)]->m_nBindColumn, r);
            CString text;
            FormatCellValue(text, int(j), r, cell);
            dWidest = std::max(dWidest, GetTextWidth(text));
        }
        // Columns grow but do not shrink. A widest text of 12 with room 2 turns a width of 10 into
        // 14 and leaves a width of 20 alone; a column whose texts are all empty keeps its width.
        if (dWidest > 0.0 && dWidest + dRoom > GetColWidth(j + 1))
            PutColWidth(j + 1, dWidest + dRoom);
    }
    SetCol(nOldCol);
    SetRow(nOldRow);
}

// Binding the columns.

namespace {

// Records added for a moment so that a column's field can be found in an
// empty list; removed again on every path without asking anyone.
class CTemporaryRecords {
public:
    CTemporaryRecords() = default;
    ~CTemporaryRecords()
    {
        // Goes backwards because a list added to later may hang on a record added earlier, which
        // must then still exist.
        for (auto it = m_lists.rbegin(); it != m_lists.rend(); ++it)
            (*it)->RemoveTemporary(0);
    }
    // A copy would remove the same records a second time.
    CTemporaryRecords(const CTemporaryRecords&) = delete;
    CTemporaryRecords& operator=(const CTemporaryRecords&) = delete;

    // A record at the head of an empty record list.
    void AddTo(CQvDataSource* pSource)
    {
        // A list that already has records needs no help. Since the list was empty, the added
        // record has index 0, which is the one the destructor removes.
        if (!pSource || !pSource->IsRecordList() || pSource->GetCount() != 0)
            return;
        auto* pList = static_cast<CQvRecordList*>(pSource);
        if (pList->AddHead())
            m_lists.push_back(pList);
    }

private:
    std::vector<CQvRecordList*> m_lists;
};

} // namespace

// Connects the columns to their fields once for each info set; later calls return at once because
// the pending mark is gone. An unbound grid keeps the mark, so the binding is made up for when a
// main source is there. Notices are off and the undo list is locked meanwhile, as the temporary
// records are no edit of the user's.
void CSpreadControl::BindColumns()
{
    if (!m_bBindPending || !IsBound())
        return;
    CQvUndoList* pUndo = m_pInfo->GetDocument() ? m_pInfo->GetDocument()->GetUndoList() : nullptr;
    const CQvDataSource::CNoticeScope notices(false);
    std::optional<CQvUndoList::CItemLock> lock;
    if (pUndo)
        lock.emplace(*pUndo);
    // Declared after the notice scope and the undo lock, so it is destroyed before them and the
    // removal of the records also goes unannounced and unrecorded.
    CTemporaryRecords temporary;
    temporary.AddTo(m_pInfo->GetMainSource());

    // The grid counts as read-only until a column of an input type turns up; a single edit,
    // number, check or combo column is enough to open it. Static columns are bound too but leave
    // the option as it is, and other types are skipped.
    SetOption(optionReadOnly, TRUE);
    const long nCols = std::min(GetColCount(), long(m_columns.size()));
    for (long i = 1; i <= nCols; ++i) {
        CSpreadControlColData& column = *m_columns[std::size_t(i - 1)];
        SetCol(i);
        SetRow(1);
        const long nType = GetCellType();
        if (nType == GRIDCELL_COMBO && !GetComboEditable())
            column.m_wFlags |= CSpreadControlColData::flagFreeInput;
        if (nType == GRIDCELL_EDIT || nType == GRIDCELL_NUMBER || nType == GRIDCELL_CHECK || nType == GRIDCELL_COMBO)
            SetOption(optionReadOnly, FALSE);
        else if (nType != GRIDCELL_STATIC)
            continue;
        if (column.m_nBindColumn < 0)
            continue;
        m_pInfo->SetColumnDestination(column.m_nBindColumn, new CQvSpreadDestination(this, int(i - 1), -1));
        // A row source is a record made for this look-up and deleted at the end of the turn.
        // Without one, the column's own list must hold a record for row 0 to give a cell, hence
        // the temporary one.
        std::unique_ptr<CQvRecord> pRowSource(m_pInfo->CreateRowSource(column.m_nBindColumn));
        CQvDataCell cell;
        if (pRowSource) {
            pRowSource->SetDocument(m_pInfo->GetDocument());
            cell = CQvDataCell(pRowSource.get(), m_pInfo->GetColumnFieldId(column.m_nBindColumn));
        } else {
            temporary.AddTo(m_pInfo->GetColumnList(column.m_nBindColumn));
            cell = m_pInfo->GetDataCell(column.m_nBindColumn, 0);
        }
        if (cell.GetRecord()) {
            column.m_editData.BindToCell(cell);
            if (const short nTag = cell.GetFieldTag()) {
                // Collects the tags of the bound fields for AreResultsValid. The step through WORD
                // keeps a tag with its top bit set from filling the upper half of the DWORD with
                // ones.
                m_dwCalcTags |= DWORD(WORD(nTag));
                if (CWnd* pOwner = GetOwnerWnd())
                    pOwner->SendMessage(QVM_ADDCALCMASK, WPARAM(WORD(nTag)), 0);
            }
        }
    }
    m_bBindPending = FALSE;
    // Has to follow the loop, since the colours depend on whether the grid ended up read-only.
    ColourColumns();
}

void CSpreadControl::ColourColumns()
{
    auto* pApp = dynamic_cast<CQvWinApp*>(AfxGetApp());
    const COLORREF crResult = pApp ? pApp->GetResultFieldColour() : GetSysColor(COLOR_WINDOW);
    for (long i = 1; i <= GetColCount(); ++i) {
        SetCol(i);
        // The cell type is read from row 1; row -1 then stands for the whole column, so the
        // colours reach all its rows.
        SetRow(1);
        const long nType = GetCellType();
        SetRow(-1);
        const COLORREF cr = IsReadOnly() || nType == GRIDCELL_STATIC ? crResult : GetSysColor(COLOR_WINDOW);
        if (GetBackColor() != cr)
            SetBackColor(cr);
        SetForeColor(GetSysColor(COLOR_WINDOWTEXT));
    }
}

// Filling rows.

BOOL CSpreadControl::OnGridQueryData(long nFirstRow, long nRowCount, long* pnRowsFilled, short, BOOL* pbAtTop,
                                     BOOL* pbAtBottom)
{
    if (!pnRowsFilled)
        return FALSE;
    const BOOL bChanged = GetChanged();
    // Normally a bound, unchanged grid is filled while no refresh lock is held. A changed one is
    // refused, which keeps typed text from being overwritten, unless m_bForcedRefill is set.
    if (!((IsBound() && !bChanged && m_nRefreshLock == 0) || (bChanged && m_bForcedRefill)))
        return FALSE;
    BindColumns();
    ShowResultsNotice();
    *pnRowsFilled = 0;
    *pbAtTop = FALSE;
    *pbAtBottom = FALSE;
    const int nCount = m_pInfo->GetMainSource()->GetCount();
    if (nCount == 0)
        return TRUE;
    const long nCols = std::min(GetColCount(), long(m_columns.size()));
    // The end is cut to the record count. Asked for 20 rows from row 11 with 25 records, r runs
    // from 10 to 24: 15 rows are filled and the last one reports the bottom.
    const long nEnd = std::min(nFirstRow - 1 + nRowCount, long(nCount));
    for (long r = nFirstRow - 1; r < nEnd; ++r) {
        for (long j = 0; j < nCols; ++j) {
            CQvDataCell cell = m_pInfo->GetDataCell(m_columns[std::size_t(j)]->m_nBindColumn, int(r));
            CString text;
            const BOOL bCount = FormatCellValue(text, int(j), int(r), cell);
            ShowCellText(text, j + 1, r + 1, bCount);
        }
        ++*pnRowsFilled;
        if (r == 0)
            *pbAtTop = TRUE;
        if (r == nCount - 1)
            *pbAtBottom = TRUE;
    }
    // Filling the cells is no edit, so the grid must not count as changed because of it.
    SetChanged(FALSE);
    // With no cell marked yet, the active cell gets the treatment of a cell just entered, as its
    // lock is known now that the columns are bound.
    if (m_nMarkCol < 0 && GetActiveCol() > 0 && GetActiveRow() > 0)
        MarkCell(GetActiveCol(), GetActiveRow());
    return TRUE;
}

BOOL CSpreadControl::AreResultsValid() const
{
    const CQmtDocument* pDocument = m_pInfo ? m_pInfo->GetDocument() : nullptr;
    const DWORD dwStatus = pDocument ? pDocument->GetCalcStatus() : 0;
    // All collected tags must be set in the status: tags 6 with status 4 are not valid, with
    // status 7 they are. A grid without tags is valid even without a document, while one with tags
    // and no document is not.
    return (dwStatus & m_dwCalcTags) == m_dwCalcTags;
}

void CSpreadControl::ShowResultsNotice()
{
    SetNotice(AreResultsValid() ? CString() : AfxLoadString(IDS_RESULTS_INVALID));
}

// Returns whether the cell's count lies above one, which ShowCellText turns into the exceedance
// colour. The text is empty for a cell without a record or with an inactive field. In combo
// columns the current cell is moved to the cell asked for and left there, so callers that care
// must restore it.
BOOL CSpreadControl::FormatCellValue(CString& rText, int nCol, int nRow, CQvDataCell& cell)
{
    rText.Empty();
    if (!cell.GetRecord())
        return FALSE;
    const CSpreadControlColData* pColumn = GetColumnData(nCol);
    // A result that is not valid shows nothing, not even a key's text.
    if (!cell.IsFieldActive()) {
        if (pColumn && (pColumn->m_wFlags & CSpreadControlColData::flagCombo)) {
            SetCol(nCol + 1);
            SetRow(nRow + 1);
            SetItemIndex(-1);
        }
        return FALSE;
    }
    if (pColumn && (pColumn->m_wFlags & CSpreadControlColData::flagCombo)) {
        const int v = cell.GetInt();
        SetCol(nCol + 1);
        SetRow(nRow + 1);
        if ((pColumn->m_wFlags & CSpreadControlColData::flagKeyed) && pColumn->GetItems()) {
            rText = pColumn->GetItems()->GetText(WORD(v));
            // The grid's list is searched by text, without regard to case, because a key says
            // nothing about the position. Starting from -1 leaves nothing selected when the text
            // is not in the list.
            SetItemIndex(-1);
            for (short i = 0; i < GetItemCount(); ++i) {
                SetItemReadIndex(i);
                if (GetItemText().CompareNoCase(rText) == 0) {
                    SetItemIndex(i);
                    break;
                }
            }
        } else {
            // Without keys the value is itself the position, counted from 0, so 2 selects the
            // third item.
            SetItemIndex(short(v));
            rText = GetItemText();
        }
    } else {
        rText = cell.FormatValue(0, 0);
    }
    return cell.IsCountAboveOne();
}

// Asks the binding and not the grid's own lock, which may be out of date. An unbound or read-only
// grid, an unbound column and a row below 1 answer FALSE, so this does not tell whether a cell can
// be edited.
BOOL CSpreadControl::IsCellLocked(long nCol, long nRow) const
{
    const CSpreadControlColData* pColumn = GetColumnData(int(nCol) - 1);
    return IsBound() && !IsReadOnly() && pColumn && pColumn->m_nBindColumn >= 0 && nRow >= 1 &&
           m_pInfo->QueryColumnKind(pColumn->m_nBindColumn, int(nRow) - 1);
}

void CSpreadControl::ShowCellText(const char* pszText, long nCol, long nRow, BOOL bCountAboveOne)
{
    auto* pApp = dynamic_cast<CQvWinApp*>(AfxGetApp());
    // Every cell that the binding locks is locked and looks it, so that
    // nothing is typed into it in vain.
    const BOOL bLocked = IsCellLocked(nCol, nRow);
    SetCol(nCol);
    SetRow(nRow);
    if (GetLocked() != bLocked) {
        SetLocked(bLocked);
        SetProperty97(1);
    }
    // The marked cell has just been opened, so the mark is dropped; otherwise UnmarkCell would
    // later paint m_crSaved over the colour chosen below.
    if (!bLocked && nCol == m_nMarkCol && nRow == m_nMarkRow)
        m_nMarkCol = m_nMarkRow = -1;
    COLORREF cr = GetSysColor(COLOR_WINDOW);
    // The order sets the rank: an exceedance shows even in a locked cell, and the grey of a locked
    // cell goes before the result colour.
    if (bCountAboveOne && pApp)
        cr = pApp->GetExceedanceColour();
    else if (bLocked)
        cr = GetSysColor(COLOR_BTNFACE);
    else if ((IsReadOnly() || GetCellType() == GRIDCELL_STATIC) && pApp)
        cr = pApp->GetResultFieldColour();
    if (GetBackColor() != cr)
        SetBackColor(cr);
    SetText(pszText);
}

void CSpreadControl::MarkCell(long nCol, long nRow)
{
    // The lock of the cell entered is asked again: the row may have
    // changed since the cell was shown.
    const BOOL bLocked = IsCellLocked(nCol, nRow);
    if (!bLocked) {
        const long nOldCol = GetCol(), nOldRow = GetRow();
        SetCol(nCol);
        SetRow(nRow);
        if (GetLocked()) {
            SetLocked(FALSE);
            SetProperty97(1);
            SetBackColor(GetSysColor(COLOR_WINDOW));
        }
        SetCol(nOldCol);
        SetRow(nOldRow);
        return;
    }
    SetCol(nCol);
    SetRow(nRow);
    // A cell that is already grey does not replace the saved colour, or UnmarkCell would give the
    // grey back to an open cell.
    if (GetBackColor() != GetSysColor(COLOR_BTNFACE))
        m_crSaved = GetBackColor();
    SetLocked(TRUE);
    SetProperty97(1);
    m_nMarkCol = nCol;
    m_nMarkRow = nRow;
    SetBackColor(GetSysColor(COLOR_BTNFACE));
}

// Works on the remembered mark and ignores its arguments. The mark is forgotten first, even when
// the binding keeps the cell locked and its look is left alone.
void CSpreadControl::UnmarkCell(long, long)
{
    if (m_nMarkCol < 0)
        return;
    const long nCol = m_nMarkCol, nRow = m_nMarkRow;
    m_nMarkCol = m_nMarkRow = -1;
    // A cell the binding still locks stays locked.
    if (IsCellLocked(nCol, nRow))
        return;
    SetCol(nCol);
    SetRow(nRow);
    SetLocked(FALSE);
    SetProperty97(1);
    SetBackColor(m_crSaved);
}

BOOL CSpreadControl::HasCellRecord(long nCol, long nRow)
{
    const CSpreadControlColData* pColumn = GetColumnData(int(nCol) - 1);
    // The upper bound shuts out the new line, which has no record yet: with 5 records, row 6 gives
    // 5 >= 5 and answers FALSE.
    if (!IsBound() || !pColumn || nRow < 1 || nRow - 1 >= m_pInfo->GetMainSource()->GetCount())
        return FALSE;
    return m_pInfo->GetRecordAt(pColumn->m_nBindColumn, int(nRow) - 1) != nullptr;
}

BOOL CSpreadControl::SelectRecord(CQvRecord* pRecord)
{
    if (!IsBound())
        return FALSE;
    const int nRow = m_pInfo->FindColumn(pRecord, 0);
    if (nRow < 0)
        return FALSE;
    // The index found counts from 0 and the grid from 1, so index 4 goes to row 5; the active
    // column stays.
    GetGrid()->MoveActiveCell(GetActiveCol(), nRow + 1);
    return TRUE;
}

void CSpreadControl::OnCellActivated(long nCol, long nRow)
{
    // The other panes of the three-way frame show the activated row's
    // record too; a pane that selects it in turn does not send it back.
    if (!(m_dwOptions & optionSyncSelection) || m_bSendingRecord)
        return;
    auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrameOfKind(this, kFrameThreeWay));
    if (!pFrame)
        return;
    // Stays null for the new line or an unbound grid and is sent all the same, so the other panes
    // are told that no record belongs to the active cell.
    CQvRecord* pRecord = nullptr;
    if (IsBound() && nRow >= 1 && nRow - 1 < m_pInfo->GetMainSource()->GetCount()) {
        const CSpreadControlColData* pColumn = nCol >= 1 ? GetColumnData(int(nCol) - 1) : nullptr;
        // A column without data falls back to bind column 0.
        pRecord = m_pInfo->GetRecordAt(pColumn ? pColumn->m_nBindColumn : 0, int(nRow) - 1);
    }
    const CFlagScope sending(m_bSendingRecord);
    pFrame->SendMessageToPanes(QVM_SELECTRECORD, reinterpret_cast<WPARAM>(pRecord), LPARAM(GetDlgCtrlID()),
                               GetParent());
}
