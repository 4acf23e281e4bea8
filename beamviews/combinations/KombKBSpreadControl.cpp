/*
 * Lets the load-case column show and accept names while each entry holds a reference to the load
 * case record; other columns are left to CSpreadControl. PutCellValue looks up the typed or chosen
 * name, stores the record and then shows what the entry really holds. Cell positions count from 1
 * in PutCellValue and HasCellRecord but from 0 in FormatCellValue and EntryAt, so each crossing
 * shifts by one.
 */
#include "beamviews/combinations/KombKBSpreadControl.h"

#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvRecord.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/LastQvRec.h"

IMPLEMENT_DYNAMIC(CKombKBSpreadControl, CSpreadControl)

CQvRecord* CKombKBSpreadControl::EntryAt(int nRow) const
{
    CQvDataSource* pEntries = m_pInfo ? m_pInfo->GetMainSource() : nullptr;
    return pEntries && nRow >= 0 && nRow < pEntries->GetCount() ? pEntries->GetAt(nRow) : nullptr;
}

// The comparison is exact and case-sensitive, and the first match wins when two load cases share a
// name. The list comes from the column's binding, so an unbound column finds nothing.
CQvRecord* CKombKBSpreadControl::LoadCaseNamed(const CString& name) const
{
    const CSpreadControlColData* pColumn = GetColumnData(int(colLoadCase) - 1);
    CQvDataSource* pLoadCases = pColumn && m_pInfo ? m_pInfo->GetColumnList(pColumn->m_nBindColumn) : nullptr;
    for (int i = 0; pLoadCases && i < pLoadCases->GetCount(); ++i) {
        CQvRecord* pLoadCase = pLoadCases->GetAt(i);
        if (pLoadCase && pLoadCase->GetFieldString(CLastQvRec::fldName) == name)
            return pLoadCase;
    }
    return nullptr;
}

BOOL CKombKBSpreadControl::HasCellRecord(long nCol, long nRow)
{
    // Grid row 1 is entry 0. A row beyond the last entry is left to the base.
    if (nCol == colLoadCase && EntryAt(int(nRow) - 1))
        return TRUE;
    return CSpreadControl::HasCellRecord(nCol, nRow);
}

BOOL CKombKBSpreadControl::PutCellValue(CQvDataCell& cell, long nCol, long nRow, DWORD dwPutFlags, CObject* pSender)
{
    if (nCol != colLoadCase)
        return CSpreadControl::PutCellValue(cell, nCol, nRow, dwPutFlags, pSender);
    const CString text = GetCellText(nCol, nRow);
    CQvRecord* pEntry = EntryAt(int(nRow) - 1);
    CQvRecord* pLoadCase = text.IsEmpty() ? nullptr : LoadCaseNamed(text);
    // Empty or unknown text does not clear the entry; the stored name is shown again and the cell
    // counts as handled.
    if (!pEntry || !pLoadCase) {
        ShowStored(cell, nCol, nRow);
        return TRUE;
    }
    pEntry->PutFieldRecord(pLoadCase, dwPutFlags, pSender, CEnkKombQvRec::fldLoadCase);
    // A setter that refused keeps the load case it had.
    ShowStored(cell, nCol, nRow);
    return TRUE;
}

void CKombKBSpreadControl::ShowStored(CQvDataCell& cell, long nCol, long nRow)
{
    CString shown;
    const BOOL bCount = FormatCellValue(shown, int(nCol) - 1, int(nRow) - 1, cell);
    ShowCellText(shown, nCol, nRow, bCount);
}

BOOL CKombKBSpreadControl::FormatCellValue(CString& rText, int nCol, int nRow, CQvDataCell& cell)
{
    if (nCol + 1 != colLoadCase)
        return CSpreadControl::FormatCellValue(rText, nCol, nRow, cell);
    rText.Empty();
    CQvRecord* pEntry = EntryAt(nRow);
    CQvRecord* pLoadCase = pEntry ? pEntry->GetFieldRecord(CEnkKombQvRec::fldLoadCase) : nullptr;
    if (pLoadCase)
        rText = pLoadCase->GetFieldString(CLastQvRec::fldName);
    // The drop-down shows the item of that name chosen.
    SetCol(nCol + 1);
    SetRow(nRow + 1);
    // The selection is cleared first, so an entry without a load case, or with a name missing from
    // the items, shows no item chosen.
    SetItemIndex(-1);
    for (short i = 0; pLoadCase && i < GetItemCount(); ++i) {
        SetItemReadIndex(i);
        if (GetItemText() == rText) {
            SetItemIndex(i);
            break;
        }
    }
    return FALSE;
}
