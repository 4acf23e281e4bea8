/*
 * Runs the span grid, where the cross-section column is read and written by name through the span
 * info and the other columns by the base grid. Activating a cell tells the parent view which grid
 * is in use and, when the option is on, sends the row's record to the frame's other panes. Key
 * presses and leaving a cell share m_bKeyTyped, which limits the look-up of a typed letter to the
 * first key of a visit.
 */
#include "beamviews/tables/StavKBSpreadControl.h"

#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvRecord.h"
#include "framework/forms/QvFormView.h"
#include "framework/forms/QvStringMap.h"
#include "framework/frame/3WaySplitterFrame.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/String.h"
#include "platform/core/ValueScope.h"
#include "resources/beamtables_resourcesIds.h"
#include "statics/beam/spans/StavKBInfo.h"
#include "statics/model/SectionChangedHint.h"

IMPLEMENT_DYNAMIC(CStavKBSpreadControl, CNodeListControlDynic)

namespace {

// The character the grid reports (a UTF-16 unit) as the program's text.
CString Utf8Of(unsigned short nChar)
{
    // Room for the longest result, three bytes, and the terminating zero that the zeroed array
    // supplies.
    char sz[4] = {};
    if (nChar < 0x80) {
        sz[0] = char(nChar);
    } else if (nChar < 0x800) {
        // The upper bits go in the lead byte and the lower six in the next: 0xD8 gives 0xC3 0x98.
        sz[0] = char(0xC0 | (nChar >> 6));
        sz[1] = char(0x80 | (nChar & 0x3F));
    } else {
        // From 0x800 on, three bytes carry 4, 6 and 6 bits: 0x20AC gives 0xE2 0x82 0xAC.
        sz[0] = char(0xE0 | (nChar >> 12));
        sz[1] = char(0x80 | ((nChar >> 6) & 0x3F));
        sz[2] = char(0x80 | (nChar & 0x3F));
    }
    return CString(sz);
}

} // namespace

CStavKBInfo* CStavKBSpreadControl::GetSpanInfo() const
{
    return dynamic_cast<CStavKBInfo*>(m_pInfo);
}

void CStavKBSpreadControl::InitGrid()
{
    CListSpreadControl::InitGrid();
    if (GetProperty68() > 0)
        SendRowEnter(1);
}

BOOL CStavKBSpreadControl::PutCellValue(CQvDataCell& cell, long nCol, long nRow, DWORD dwPutFlags, CObject* pSender)
{
    CStavKBInfo* pInfo = GetSpanInfo();
    if (nCol != kNameColumn || !pInfo)
        return CNodeListControlDynic::PutCellValue(cell, nCol, nRow, dwPutFlags, pSender);
    // The name is read from the grid itself, not from the cell passed in, and grid row 1 is span
    // 0.
    pInfo->PutGeometryByName(GetCellText(nCol, nRow), int(nRow) - 1);
    return TRUE;
}

BOOL CStavKBSpreadControl::FormatCellValue(CString& rText, int nCol, int nRow, CQvDataCell& cell)
{
    CStavKBInfo* pInfo = GetSpanInfo();
    // The column counts from 0 here, so name column 3 arrives as 2.
    if (nCol + 1 != kNameColumn || !pInfo)
        return CNodeListControlDynic::FormatCellValue(rText, nCol, nRow, cell);
    pInfo->GetGeometryName(nRow, rText);
    return FALSE;
}

BOOL CStavKBSpreadControl::OnGridClick(long nCol, long nRow)
{
    if (auto* pView = dynamic_cast<CKnuteOpplKBAlfaView*>(GetParent()))
        pView->SetCurrentGrid(this);
    return CNodeListControlDynic::OnGridClick(nCol, nRow);
}

void CStavKBSpreadControl::OnCellActivated(long, long nRow)
{
    if (auto* pView = dynamic_cast<CKnuteOpplKBAlfaView*>(GetParent()))
        pView->SetCurrentGrid(this);
    // A pane that answers the message by selecting a row could activate a cell here again; the
    // flag ends that call before it sends a second message.
    if (!HasOption(optionSyncSelection) || m_bSendingRecord)
        return;
    auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrameOfKind(this, kFrameThreeWay));
    if (!pFrame)
        return;
    CQvDataSource* pSpans = IsBound() ? m_pInfo->GetMainSource() : nullptr;
    // A row outside 1 to the span count, or an unbound grid, gives a null record, and the message
    // is sent with it all the same.
    CQvRecord* pSpan = pSpans && nRow >= 1 && nRow <= pSpans->GetCount() ? pSpans->GetAt(int(nRow) - 1) : nullptr;
    const CFlagScope sending(m_bSendingRecord);
    pFrame->SendMessageToPanes(QVM_SELECTRECORD, reinterpret_cast<WPARAM>(pSpan), LPARAM(GetDlgCtrlID()), GetParent());
}

BOOL CStavKBSpreadControl::OnGridLeaveCell(long nCol, long nRow, long nNewCol, long nNewRow, BOOL* pbCancel)
{
    // Asked before the base handles the leaving, which may end the edit and with it the modified
    // state.
    const BOOL bEdited = IsCellModified();
    // The next key counts as a first key again.
    m_bKeyTyped = FALSE;
    CNodeListControlDynic::OnGridLeaveCell(nCol, nRow, nNewCol, nNewRow, pbCancel);
    // Tested after the base has run, since it can set the cancel flag; a refused edit repaints
    // nothing. The pointer itself may be null.
    if (bEdited && !(pbCancel && *pbCancel) && nCol == kNameColumn)
        UpdateViews(kSectionChangedHint);
    return TRUE;
}

BOOL CStavKBSpreadControl::OnGridKeyPress(short* pnChar)
{
    const BOOL bResult = CNodeListControlDynic::OnGridKeyPress(pnChar);
    // Read after the base call, which gets the pointer and may change the character.
    const auto nChar = static_cast<unsigned short>(*pnChar);
    const BOOL bFirstKey = !m_bKeyTyped;
    // Set before the tests below, so later keys of the visit return there without a look-up or a
    // message.
    m_bKeyTyped = TRUE;
    // The first letter typed in the name column chooses the first name that
    // begins with it; when none does, the user is told once per visit of
    // the cell, not at each letter of a name typed on.
    if (!bFirstKey || GetActiveCol() != kNameColumn || nChar <= ' ' || IsReadOnly())
        return bResult;
    const CString typed = Utf8Of(nChar);
    const CSpreadControlColData* pColumn = GetColumnData(GetActiveColIndex());
    // Without a list of names the loop does not run, and the message appears as for a letter that
    // matches none.
    const CQvStringMap* pItems = pColumn ? pColumn->GetItems() : nullptr;
    for (int i = 0; pItems && i < pItems->GetCount(); ++i)
        if (pItems->GetTextAt(i).Left(typed.GetLength()).CompareNoCase(typed) == 0)
            return bResult;
    CString message;
    AfxFormatString1(message, IDS_HOVEDGEOMETRI_NO_SECTION, typed);
    AfxMessageBox(message, MB_OK | MB_ICONINFORMATION, IDS_HOVEDGEOMETRI_NO_SECTION);
    return bResult;
}

BOOL CStavKBSpreadControl::OnGridTopLeftChange(long, long nOldRow, long, long nNewRow)
{
    if (nNewRow != nOldRow)
        if (auto* pView = dynamic_cast<CKnuteOpplKBAlfaView*>(GetParent()))
            pView->SetSupportGridRow(nNewRow);
    return TRUE;
}
