// CSpreadControl: what the user types, how it is checked and stored, and
// the messages and grid events that keep the grid in step.
#include "framework/grid/SpreadControl.h"

#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadDestination.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/binding/QvUpdateData.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvControlSource.h"
#include "framework/forms/QvFormView.h"
#include "framework/forms/QvHeldValue.h"
#include "framework/forms/QvStringMap.h"
#include "framework/document/QvChangeBracket.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordRange.h"
#include "framework/records/QvRecordRow.h"
#include "framework/settings/QvCountrySettings.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/ValueScope.h"
#include "platform/core/VirtualKeys.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>

namespace {

// Stores the text parsed as a T; a text that does not convert stores
// nothing.
template <class T>
void PutParsed(const char* pszText, int (CQvCountrySettings::*parse)(const char*, T&), const CQvDataCell& cell,
               BOOL (CQvDataCell::*put)(T, DWORD, CObject*) const, DWORD dwPutFlags, CObject* pSender)
{
    T v{};
    if ((QvCountrySettings().*parse)(pszText, v) == CQvCountrySettings::parseOk)
        (cell.*put)(v, dwPutFlags, pSender);
}

} // namespace

// Leaving a cell.

void CSpreadControl::LeaveCell(long nCol, long nRow, long nNewCol, long nNewRow, BOOL* pbCancel)
{
    if (m_bLeaving) {
        // The cell is being left already (its message box took the focus):
        // the first leave decides, so the grid keeps the text as pending.
        if (pbCancel)
            *pbCancel = TRUE;
        return;
    }
    const CFlagScope leaving(m_bLeaving);
    if (!IsReadOnly() && m_bModified && !CQvEditData::IsChangeLimitsOpen()) {
        CWnd* pOwner = GetOwnerWnd();
        const LRESULT refused = pOwner ? pOwner->SendMessage(QVM_VALIDATE, 0, reinterpret_cast<LPARAM>(this)) : 0;
        const LRESULT deferred = pOwner ? pOwner->SendMessage(QVM_ISSTOREDEFERRED) : 0;
        if (refused) {
            if (pbCancel)
                *pbCancel = TRUE;
            // An emptied cell that was refused shows the stored value again.
            if (GetActiveCellText().IsEmpty())
                AbandonEntry();
            return;
        }
        if (!deferred) {
            const CQvChangeBracket bracket(m_pInfo ? m_pInfo->GetDocument() : nullptr, 0, QV_VIEWMASK_TREE);
            {
                CQvUndoActionScope action(m_pInfo ? m_pInfo->GetDocument() : nullptr, IDS_ACTION_WRITE_DATA);
                BOOL bHasRecord = HasCellRecord(nCol, nRow);
                if (!bHasRecord && IsBound()) {
                    const CString text = GetCellText(nCol, nRow);
                    bHasRecord = InsertRecordAt(nCol, nRow);
                    SetCellText(text, nCol, nRow);
                }
                if (bHasRecord) {
                    StoreCellValue(nCol, nRow);
                    if (m_pInfo->GetRowSourceFlag()) {
                        UpdateViews(QVM_REFRESH);
                        m_pInfo->ClearRowSourceFlag();
                    }
                    UpdateViews(QVM_VALUECHANGED);
                }
                m_bModified = FALSE;
                action.Commit();
            }
        }
    }
    const bool bRowMoves = nNewRow != nRow && nNewRow != -1;
    const bool bColMoves = nNewCol != nCol && nNewCol != -1;
    if (!bRowMoves && !bColMoves)
        return;
    const long nToCol = nNewCol == -1 ? nCol : nNewCol;
    const long nToRow = nNewRow == -1 ? nRow : nNewRow;
    UnmarkCell(nCol, nRow);
    if (bRowMoves) {
        OnRowLeft(nRow);
        OnRowEntered(nToRow);
    }
    if (CWnd* pOwner = GetOwnerWnd())
        pOwner->SendMessage(QVM_CONTROLFOCUS, WPARAM(GetColumnPromptId(int(nToCol))), 1);
    MarkCell(nToCol, nToRow);
    OnCellActivated(nToCol, nToRow);
}

// Storing.

void CSpreadControl::StoreCellValue(long nCol, long nRow)
{
    const CSpreadControlColData* pColumn = GetColumnData(int(nCol) - 1);
    if (!pColumn || !m_pInfo)
        return;
    CQvDataCell cell = m_pInfo->GetDataCell(pColumn->m_nBindColumn, int(nRow) - 1);
    // A value typed over the one the field holds (a number as the number
    // it parses to) changes nothing: the results stay and no step is made
    // to undo. The cell shows the held value as the field formats it. A
    // list's choice is its item, not the text the cell shows meanwhile.
    const bool bTyped = !(pColumn->m_wFlags & CSpreadControlColData::flagCombo);
    if (bTyped && CellHoldsText(cell, nCol, nRow, GetCellText(nCol, nRow))) {
        CString shown;
        const BOOL bCount = FormatCellValue(shown, int(nCol) - 1, int(nRow) - 1, cell);
        ShowCellText(shown, nCol, nRow, bCount);
        return;
    }
    CQvSpreadDestination sender(this, int(nCol) - 1, int(nRow) - 1);
    if (!PutCellValue(cell, nCol, nRow, kCellPutFlags, &sender))
        SetCellText("", nCol, nRow);
}

// Whether the cell's field holds the value that a typed or pasted text
// stands for: a number as the number it parses to, or as the number the
// cell shows for the value held (rounded to the field's format: a length
// kept from a split span, a share of a span); anything else (a text, an
// item, a name the cell shows for a record) as the text the cell shows for
// what the field holds (a combo cell shows that item afterwards).
BOOL CSpreadControl::CellHoldsText(CQvDataCell& cell, long nCol, long nRow, const CString& text)
{
    const CSpreadControlColData* pColumn = GetColumnData(int(nCol) - 1);
    if (!pColumn || !cell.GetRecord())
        return FALSE;
    QvShownAs as = QvShownAs::Value;
    if (pColumn->m_wFlags & CSpreadControlColData::flagCombo)
        as = QvShownAs::Item;
    else if (m_pInfo->IsListColumn(pColumn->m_nBindColumn))
        as = QvShownAs::Name;
    CString shown;
    FormatCellValue(shown, int(nCol) - 1, int(nRow) - 1, cell);
    return QvFieldHoldsTypedText(pColumn->m_editData, cell, text, shown, as);
}

BOOL CSpreadControl::PutCellValue(CQvDataCell& cell, long nCol, long nRow, DWORD dwPutFlags, CObject* pSender)
{
    if (!cell.GetRecord())
        return FALSE;
    const CSpreadControlColData* pColumn = GetColumnData(int(nCol) - 1);
    if (!pColumn)
        return TRUE;
    const CString text = GetCellText(nCol, nRow);
    if (pColumn->m_wFlags & CSpreadControlColData::flagCombo) {
        // A text that names no item, or no item selected, stores nothing:
        // the cell shows the stored value again.
        int nValue = CQvStringMap::kNotFound;
        if ((pColumn->m_wFlags & CSpreadControlColData::flagKeyed) && pColumn->GetItems()) {
            nValue = pColumn->GetItems()->KeyOfText(text);
        } else {
            SetCol(nCol);
            SetRow(nRow);
            const short nIndex = GetItemIndex();
            nValue = nIndex >= 0 ? nIndex : CQvStringMap::kNotFound;
        }
        if (nValue == CQvStringMap::kNotFound) {
            CString shown;
            const BOOL bCount = FormatCellValue(shown, int(nCol) - 1, int(nRow) - 1, cell);
            ShowCellText(shown, nCol, nRow, bCount);
            return TRUE;
        }
        cell.PutInt(nValue, dwPutFlags, pSender);
        return TRUE;
    }
    switch (pColumn->m_editData.m_nType) {
    case CQvEditData::typeText:
        cell.PutString(text, dwPutFlags, pSender);
        break;
    case CQvEditData::typeInt: {
        int v = 0;
        if (QvCountrySettings().ParseInt(text, v) != CQvCountrySettings::parseOk)
            break;
        if (m_pInfo->IsListColumn(pColumn->m_nBindColumn)) {
            CQvDataSource* pList = m_pInfo->GetColumnList(pColumn->m_nBindColumn);
            if (pList && v - 1 >= 0 && v - 1 < pList->GetCount()) {
                cell.PutRecord(pList->GetAt(v - 1), dwPutFlags, pSender);
            } else {
                // A number past the list keeps the record: the cell shows it again.
                CString shown;
                const BOOL bCount = FormatCellValue(shown, int(nCol) - 1, int(nRow) - 1, cell);
                ShowCellText(shown, nCol, nRow, bCount);
            }
        } else {
            cell.PutInt(v, dwPutFlags, pSender);
        }
        break;
    }
    case CQvEditData::typeLong:
        PutParsed<LONG>(text, &CQvCountrySettings::ParseLong, cell, &CQvDataCell::PutLong, dwPutFlags, pSender);
        break;
    case CQvEditData::typeFloat:
        PutParsed<float>(text, &CQvCountrySettings::ParseFloat, cell, &CQvDataCell::PutFloat, dwPutFlags, pSender);
        break;
    case CQvEditData::typeDouble:
        PutParsed<double>(text, &CQvCountrySettings::ParseNumber, cell, &CQvDataCell::PutDouble, dwPutFlags, pSender);
        break;
    case CQvEditData::typeTime: {
        CTime v;
        if (pColumn->m_editData.ParseTime(text, v))
            cell.PutTime(v, dwPutFlags, pSender);
        break;
    }
    case CQvEditData::typeDate: {
        CTime v;
        if (pColumn->m_editData.ParseDate(text, v))
            cell.PutTime(v, dwPutFlags, pSender);
        break;
    }
    default:
        break;
    }
    return TRUE;
}

BOOL CSpreadControl::InsertRecordAt(long nCol, long nRow)
{
    if (!CanInsertRecord(nRow < 0 ? -1 : int(nRow) - 1) || !IsBound())
        return FALSE;
    const CSpreadControlColData* pColumn = nCol < 0 ? nullptr : GetColumnData(int(nCol) - 1);
    const int nBindColumn = pColumn ? pColumn->m_nBindColumn : -1;
    const int nAt = nRow < 0 ? m_pInfo->GetMainSource()->GetCount() : int(nRow) - 1;
    BOOL bDone = FALSE;
    {
        const CFlagScope inserting(m_bInserting);
        bDone = m_pInfo->InsertRow(nBindColumn, nAt, kRowPutFlags, this);
    }
    RefreshRowCount();
    // The row is what must exist: a cell whose record comes with its value
    // (a span's cross-section chosen by its name) has none before it.
    return bDone && nAt < m_pInfo->GetMainSource()->GetCount();
}

// Checking the active cell.

BOOL CSpreadControl::ValidateActiveCell(BOOL bWriteBack)
{
    const CSpreadControlColData* pColumn = GetColumnData(GetActiveColIndex());
    if (!pColumn || (pColumn->m_wFlags & CSpreadControlColData::flagCombo))
        return TRUE;
    const CQvEditData& data = pColumn->m_editData;
    const CString text = GetActiveCellText();
    const CQvDataCell cell = IsBound() ? m_pInfo->GetDataCell(pColumn->m_nBindColumn, GetActiveRowIndex()) : CQvDataCell();
    const bool bFormat = bWriteBack || !IsBound();
    std::optional<CString> formatted;
    if (!data.ParseChecked(text, cell, formatted)) {
        SetFocus();
        return FALSE;
    }
    if (formatted && bFormat)
        SetCellText(*formatted, GetActiveCol(), GetActiveRow());
    return TRUE;
}

void CSpreadControl::AbandonEntry()
{
    const long nCol = GetActiveCol(), nRow = GetActiveRow();
    GetGrid()->EndEdit(false);
    m_bModified = FALSE;
    CString text;
    BOOL bCount = FALSE;
    const CSpreadControlColData* pColumn = GetColumnData(int(nCol) - 1);
    if (pColumn && HasCellRecord(nCol, nRow)) {
        CQvDataCell cell = m_pInfo->GetDataCell(pColumn->m_nBindColumn, int(nRow) - 1);
        bCount = FormatCellValue(text, int(nCol) - 1, int(nRow) - 1, cell);
    }
    ShowCellText(text, nCol, nRow, bCount);
}

// A change of a record reaches the grid.

LRESULT CSpreadControl::OnCellChanged(WPARAM, LPARAM lParam)
{
    auto* pData = reinterpret_cast<CQvUpdateData*>(lParam);
    CWnd* pOwner = GetOwnerWnd();
    if (!pData || !pData->m_pCell || !IsBound() || (pOwner && pOwner->SendMessage(QVM_ISSAVING)))
        return 0;
    CQvDataCell& cell = *pData->m_pCell;
    CQvRecord* pRecord = cell.GetRecord();
    if (!pRecord)
        return 0;
    CQvDataSource* pOwnerList = pRecord->GetOwner();
    if (pOwnerList && pOwnerList->IsRecordList())
        if (auto* pForm = dynamic_cast<CQvFormView*>(GetParent()))
            if (pForm->OnRecordNotify(this, static_cast<CQvRecordList*>(pOwnerList)))
                return 0;
    CQvDataSource* pMain = m_pInfo->GetMainSource();
    int nRow = 0;
    if (pRecord == pMain || pOwnerList == pMain) {
        nRow = cell.GetRecordIndex();
    } else if (pMain->IsRecordList()) {
        nRow = -1;
        for (int r = 0; r < pMain->GetCount() && nRow < 0; ++r)
            for (const auto& pColumn : m_columns)
                if (m_pInfo->GetRecordAt(pColumn->m_nBindColumn, r) == pRecord) {
                    nRow = r;
                    break;
                }
        if (nRow < 0)
            return 0;
    }
    const int nCol = pData->m_pDestination ? pData->m_pDestination->m_nId : -1;
    if (nCol < 0 || nCol >= int(m_columns.size()))
        return 0;
    CString text;
    const BOOL bCount = FormatCellValue(text, nCol, nRow, cell);
    ShowCellText(text, nCol + 1, nRow + 1, bCount);
    OnCellShown(nCol + 1, nRow + 1, cell);
    ShowRowLocks(nRow + 1);
    return 1;
}

void CSpreadControl::ShowRowLocks(long nRow)
{
    // A cell's lock may follow another cell of its row (a load's type
    // waits for its span): the cells whose lock changed are shown anew.
    const long nCols = std::min(GetColCount(), long(m_columns.size()));
    for (long nCol = 1; nCol <= nCols; ++nCol) {
        SetCol(nCol);
        SetRow(nRow);
        if (GetLocked() == IsCellLocked(nCol, nRow))
            continue;
        CQvDataCell cell = m_pInfo->GetDataCell(m_columns[std::size_t(nCol - 1)]->m_nBindColumn, int(nRow) - 1);
        CString text;
        const BOOL bCount = FormatCellValue(text, int(nCol) - 1, int(nRow) - 1, cell);
        ShowCellText(text, nCol, nRow, bCount);
    }
}

// Messages.

LRESULT CSpreadControl::OnAttachSource(WPARAM wParam, LPARAM lParam)
{
    auto* pInfo = reinterpret_cast<CQvSpreadInfo*>(lParam);
    if (!pInfo)
        return 0;
    m_pCellSource = std::make_unique<CQvControlSource>(pInfo, int(wParam), 0, this);
    pInfo->SetDestination(new CQvWndDestination(this, -1));
    return 1;
}

LRESULT CSpreadControl::OnRefreshMsg(WPARAM, LPARAM)
{
    RefreshAll();
    return 1;
}

LRESULT CSpreadControl::OnStore(WPARAM, LPARAM)
{
    if (!ValidateActiveCell(TRUE))
        return 1;
    StoreCellValue(GetActiveCol(), GetActiveRow());
    return 0;
}

LRESULT CSpreadControl::OnRowInserted(WPARAM, LPARAM lParam)
{
    if (m_bInserting)
        return 1;
    auto* pRow = reinterpret_cast<CQvRecordRow*>(lParam);
    CQvDataSource* pList = pRow && pRow->m_pRecord ? pRow->m_pRecord->GetOwner() : nullptr;
    if (pList && pList->IsRecordList())
        if (auto* pForm = dynamic_cast<CQvFormView*>(GetParent()))
            if (pForm->OnRecordNotify(this, static_cast<CQvRecordList*>(pList)))
                return 1;
    RefreshRowCount();
    return 1;
}

LRESULT CSpreadControl::OnRowsRemoved(WPARAM, LPARAM lParam)
{
    auto* pRange = reinterpret_cast<CQvRecordRange*>(lParam);
    CQvDataSource* pList = pRange ? pRange->m_pList : nullptr;
    if (pList && pList->IsRecordList())
        if (auto* pForm = dynamic_cast<CQvFormView*>(GetParent()))
            if (pForm->OnRecordNotify(this, static_cast<CQvRecordList*>(pList)))
                return 1;
    RefreshRowCount();
    return 1;
}

LRESULT CSpreadControl::OnSelectionMsg(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CSpreadControl::OnFormSize(WPARAM, LPARAM lParam)
{
    const int cx = LOWORD(lParam), cy = HIWORD(lParam);
    if (HasOption(optionFitToParent)) {
        MoveWindow(0, 0, cx, cy);
        return 1;
    }
    CWnd* pParent = GetParent();
    if (!pParent)
        return 0;
    WINDOWPLACEMENT placement{};
    if (!GetWindowPlacement(&placement))
        return 0;
    const RECT rect = placement.rcNormalPosition;
    const int nRight = cx ? cx : rect.right;
    const int nBottom = cy ? cy : rect.bottom;
    if (nRight - rect.left > 0 && nBottom - rect.top > 0)
        MoveWindow(rect.left, rect.top, nRight - rect.left, nBottom - rect.top);
    return 0;
}

LRESULT CSpreadControl::OnValidate(WPARAM wParam, LPARAM)
{
    return ValidateActiveCell(BOOL(wParam)) ? 0 : 1;
}

LRESULT CSpreadControl::OnCalcStatus(WPARAM, LPARAM)
{
    if (m_dwCalcTags) {
        ShowResultsNotice();
        RefreshGrid();
    }
    return 1;
}

LRESULT CSpreadControl::OnBeginLock(WPARAM, LPARAM)
{
    ++m_nRefreshLock;
    return 0;
}

LRESULT CSpreadControl::OnEndLock(WPARAM, LPARAM)
{
    if (m_nRefreshLock > 0 && --m_nRefreshLock == 0)
        RefreshAll();
    return 0;
}

LRESULT CSpreadControl::OnBeginChange(WPARAM wParam, LPARAM lParam)
{
    return lParam == 0 || (lParam & 1) ? OnBeginLock(wParam, lParam) : 0;
}

LRESULT CSpreadControl::OnEndChange(WPARAM wParam, LPARAM lParam)
{
    return lParam == 0 || (lParam & 1) ? OnEndLock(wParam, lParam) : 0;
}

LRESULT CSpreadControl::OnLinkedInfo(WPARAM, LPARAM)
{
    RefreshGrid();
    return 1;
}

void CSpreadControl::RefillAfterUndo()
{
    const CFlagScope refill(m_bForcedRefill);
    m_bModified = FALSE;
    RefreshGrid();
    SetChanged(FALSE);
}

LRESULT CSpreadControl::OnUndo(WPARAM, LPARAM)
{
    // Only a text not yet stored is the grid's to undo; a stored one (the
    // grid keeps its changed flag after Enter) is the document's.
    const CGridModel* pGrid = GetGrid();
    if (!m_bModified && !(pGrid && pGrid->IsEditing())) {
        SetChanged(FALSE);
        return 0;
    }
    RefillAfterUndo();
    return 1;
}

LRESULT CSpreadControl::OnRedo(WPARAM, LPARAM)
{
    if (GetChanged())
        RefillAfterUndo();
    return 0;
}

// Grid events.

BOOL CSpreadControl::OnGridAdvance(BOOL bNext)
{
    if (!bNext || !CanInsertRecord(-1) || GetActiveRow() != GetDataRowCount() || GetColCount() != 1)
        return TRUE;
    BOOL bCancel = FALSE;
    const long nCol = GetActiveCol(), nRow = GetActiveRow();
    LeaveCell(nCol, nRow, nCol, nRow + 1, &bCancel);
    if (!bCancel && GetDataRowCount() >= nRow + 1)
        SetActiveRow(nRow + 1);
    return TRUE;
}

BOOL CSpreadControl::OnGridChange(long, long)
{
    m_bModified = TRUE;
    return TRUE;
}

BOOL CSpreadControl::OnGridClick(long nCol, long nRow)
{
    OnCellActivated(nCol, nRow);
    return TRUE;
}

BOOL CSpreadControl::OnGridEditMode(long nCol, long nRow, short nMode, BOOL bChanged)
{
    if (nMode != 0) {
        m_nEditCol = nCol;
        m_nEditRow = nRow;
    } else {
        m_nEditCol = m_nEditRow = -1;
        // An edit ended without a change (Escape) leaves the cell as it
        // was, unless a text handed over before still waits to be stored:
        // what was typed meanwhile is no change to store when the cell is
        // left (in the new line it would make a record).
        if (bChanged && !IsReadOnly())
            m_bModified = TRUE;
        else if (!bChanged && !GetGrid()->HasPendingText())
            m_bModified = FALSE;
    }
    return TRUE;
}

BOOL CSpreadControl::OnGridEnterRow(long, long)
{
    OpenNewLineCell();
    return TRUE;
}

BOOL CSpreadControl::OnGridLeaveCell(long nCol, long nRow, long nNewCol, long nNewRow, BOOL* pbCancel)
{
    LeaveCell(nCol, nRow, nNewCol, nNewRow, pbCancel);
    return TRUE;
}

BOOL CSpreadControl::OnGridTipFetch(long nCol, long, short*, long*, CString* pText, BOOL* pbShowTip)
{
    const int nPrompt = nCol > 0 ? GetColumnPromptId(int(nCol)) : -1;
    *pbShowTip = nPrompt > 0;
    if (*pbShowTip)
        *pText = AfxLoadString(UINT(nPrompt));
    return TRUE;
}

BOOL CSpreadControl::OnGridKeyDown(short* pnKey, short nShift)
{
    if (*pnKey == short(VK_F1) && nShift == GRIDSHIFT_CONTROL) {
        OnChangeLimits();
        *pnKey = 0;
    } else if (*pnKey == short(VK_ESCAPE) && m_bModified && IsBound() && !IsReadOnly() &&
               GetGrid()->HasPendingText()) {
        // The grid alone would only undo the last edit: a refused text
        // would stay in the cell.
        AbandonEntry();
        *pnKey = 0;
    }
    return TRUE;
}

BOOL CSpreadControl::OnGridKeyPress(short* pnChar)
{
    if (IsReadOnly()) {
        *pnChar = 0;
        return TRUE;
    }
    const char ch = char(*pnChar);
    const CSpreadControlColData* pColumn = GetColumnData(GetActiveColIndex());
    if (static_cast<unsigned char>(ch) < 32 || (pColumn && (pColumn->m_wFlags & CSpreadControlColData::flagFreeInput)))
        return TRUE;
    if (const char cDecimal = pColumn ? pColumn->m_editData.DecimalSignFor(ch) : 0) {
        *pnChar = short(static_cast<unsigned char>(cDecimal));
        return TRUE;
    }
    BOOL bAllowed = FALSE;
    const int nType = ActiveValueType();
    if (pColumn && nType >= CQvEditData::typeText && nType <= CQvEditData::typeDate) {
        const CString text = GetGrid()->GetEditText();
        const long nStart = std::clamp(GetSelStart(), 0L, long(text.GetLength()));
        const long nLength = std::clamp(GetSelLength(), 0L, long(text.GetLength()) - nStart);
        const CString rest = text.Left(int(nStart)) + text.Mid(int(nStart + nLength));
        bAllowed = pColumn->m_editData.IsCharAllowed(ch, int(nStart), rest);
    }
    if (!bAllowed) {
        *pnChar = 0;
        CWnd* pOwner = GetOwnerWnd();
        if (!pOwner || !pOwner->SendMessage(QVM_INPUTREFUSED))
            MessageBeep(MB_OK);
    }
    return TRUE;
}

void CSpreadControl::OnSetFocus(CWnd* pOldWnd)
{
    CSpreadSheet::OnSetFocus(pOldWnd);
    if (CWnd* pOwner = GetOwnerWnd())
        pOwner->SendMessage(QVM_CONTROLFOCUS, WPARAM(GetColumnPromptId(-1)), 1);
}

void CSpreadControl::OnKillFocus(CWnd* pNewWnd)
{
    CSpreadSheet::OnKillFocus(pNewWnd);
    if (pNewWnd && IsChild(pNewWnd) && m_nEditCol >= 0 && !m_bModified) {
        m_bModified = TRUE;
        LeaveCell(GetActiveCol(), GetActiveRow(), -1, -1, nullptr);
    }
}
