/*
 * Lets the user edit the segments of a span in a grid. Values go through PutCellValue, which
 * handles the geometry by name and leaves the other columns to the base class, joining segments
 * after a changed start or end. FormatCellValue does the reverse for the geometry and turns the
 * stored record into its name. Both depend on the grid's info being a CStavAvsVariabInfo and
 * otherwise fall back on the base class.
 */
#include "beamviews/segments/StavAvsSpreadControl.h"

#include "beamviews/segments/StavAvsVariabInfo.h"
#include "framework/binding/QvDataCell.h"
#include "platform/grid/GridDefs.h"
#include "statics/beam/spans/StavAvsVariabRec.h"

IMPLEMENT_DYNAMIC(CStavAvsSpreadControl, CSpreadControl)

namespace {

constexpr float kFontSize = 8.0f;
constexpr long kHeaderRow = 0;
constexpr double kHeaderHeight = 12.5;

} // namespace

CStavAvsVariabInfo* CStavAvsSpreadControl::GetSegmentInfo() const
{
    return dynamic_cast<CStavAvsVariabInfo*>(m_pInfo);
}

void CStavAvsSpreadControl::InitGrid()
{
    CSpreadControl::InitGrid();
    SetGridFont("MS Sans Serif", kFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    SetRowHeight(kHeaderRow, kHeaderHeight);
    // SetComboEditable names no column and works on the current one, so the loop has to move it;
    // the old column is put back afterwards.
    const long nCol = GetCol();
    for (const long nChoice : {colGeometry, colHinge, colHingeH}) {
        SetColumnCellType(GRIDCELL_COMBO, nChoice, FALSE);
        SetCol(nChoice);
        SetComboEditable(FALSE);
    }
    SetCol(nCol);
}

BOOL CStavAvsSpreadControl::PutCellValue(CQvDataCell& cell, long nCol, long nRow, DWORD dwPutFlags, CObject* pSender)
{
    CStavAvsVariabInfo* pInfo = GetSegmentInfo();
    if (!pInfo)
        return CSpreadControl::PutCellValue(cell, nCol, nRow, dwPutFlags, pSender);
    // Row 0 is the header, so grid row 1 is segment 0.
    const int nSegment = int(nRow) - 1;
    if (nCol == colGeometry) {
        if (!pInfo->PutGeometryByName(GetCellText(nCol, nRow), dwPutFlags, pSender, CStavAvsVariabInfo::colGeometry,
                                      nSegment))
            return FALSE;
        // A name that changed nothing shows the stored one again.
        CString name;
        // The name is read back from the segment, because the put also succeeds for a name that is
        // not found.
        pInfo->GetGeometryName(nSegment, CStavAvsVariabRec::fldGeometry, name);
        ShowCellText(name, nCol, nRow, FALSE);
        return TRUE;
    }
    const BOOL bResult = CSpreadControl::PutCellValue(cell, nCol, nRow, dwPutFlags, pSender);
    if (!bResult || (nCol != colStart && nCol != colEnd))
        return bResult;
    // Done after the base class has stored the new position, since the joining works on the stored
    // segments.
    pInfo->NormalizeSegments(nSegment);
    // The neighbours moved with the edit, which the grid is not told of
    // as their sender.
    RefreshAll();
    return bResult;
}

BOOL CStavAvsSpreadControl::FormatCellValue(CString& rText, int nCol, int nRow, CQvDataCell& cell)
{
    CStavAvsVariabInfo* pInfo = GetSegmentInfo();
    // Columns and rows count from 0 here, unlike in PutCellValue: column 2 is the geometry column
    // 3, and the row is already the segment's index.
    if (nCol + 1 != colGeometry || !pInfo)
        return CSpreadControl::FormatCellValue(rText, nCol, nRow, cell);
    pInfo->GetGeometryName(nRow, CStavAvsVariabRec::fldGeometry, rText);
    return FALSE;
}
