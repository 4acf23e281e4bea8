/*
 * Moves text between the support grid and its records, handling the two name columns and the
 * releases here and leaving the other columns to the base grid. The grid counts rows and columns
 * from 1, while the records and FormatCellValue count from 0, so a hand-over between them shifts
 * by one. The program is asked on each use whether there is a releases column, because its absence
 * moves the name columns. Activation and vertical scrolling are reported to the parent view, which
 * links this grid to the one beside it.
 */
#include "beamviews/tables/KnuteOpplKBSpreadControl.h"

#include "beamviews/properties/FriheterDlg.h"
#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvMessages.h"
#include "framework/binding/QvUpdateData.h"
#include "framework/records/QvRecordList.h"
#include "platform/ui/View.h"
#include "statics/app/ViewProgram.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/spans/KnuteOpplVKBInfo.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/SectionChangedHint.h"

IMPLEMENT_DYNAMIC(CKnuteOpplKBSpreadControl, CSpreadControl)

BEGIN_MESSAGE_MAP(CKnuteOpplKBSpreadControl, CSpreadControl)
    ON_MESSAGE(QVM_CELLCHANGED, OnFieldChanged)
END_MESSAGE_MAP()

namespace {

using V = CKnuteOpplVKBInfo;

} // namespace

long CKnuteOpplKBSpreadControl::ReleasesColumn(const CBeamProgram& program)
{
    // Grid columns start at 1, so 0 cannot be taken for a real one; callers test for a result
    // above 0 before using it.
    return program.HasSpatialSupports() ? long(colReleases) : 0L;
}

long CKnuteOpplKBSpreadControl::BelowColumn(const CBeamProgram& program)
{
    // The columns right of the missing one move left by one: colBelow is 4 in the enum, so 3 is
    // returned.
    return program.HasSpatialSupports() ? long(colBelow) : long(colBelow) - 1;
}

long CKnuteOpplKBSpreadControl::AboveColumn(const CBeamProgram& program)
{
    return program.HasSpatialSupports() ? long(colAbove) : long(colAbove) - 1;
}

const CBeamProgram& CKnuteOpplKBSpreadControl::Program() const
{
    return ProgramOfView(dynamic_cast<const CView*>(GetParent()));
}

CKnuteOpplVKBInfo* CKnuteOpplKBSpreadControl::GetSupportInfo() const
{
    return dynamic_cast<CKnuteOpplVKBInfo*>(m_pInfo);
}

CKnuteOpplKBElem* CKnuteOpplKBSpreadControl::NodeAt(int nRow) const
{
    // An unbound grid, a row outside 0 to count - 1 and a record of another type all give null, so
    // callers may pass a row unchecked and test only the result.
    CQvDataSource* pNodes = m_pInfo ? m_pInfo->GetMainSource() : nullptr;
    return pNodes && nRow >= 0 && nRow < pNodes->GetCount() ? dynamic_cast<CKnuteOpplKBElem*>(pNodes->GetAt(nRow))
                                                            : nullptr;
}

BOOL CKnuteOpplKBSpreadControl::PutCellValue(CQvDataCell& cell, long nCol, long nRow, DWORD dwPutFlags,
                                            CObject* pSender)
{
    CKnuteOpplVKBInfo* pInfo = GetSupportInfo();
    const long nBelow = pInfo ? BelowColumn(Program()) : 0;
    if (pInfo && (nCol == nBelow || nCol == AboveColumn(Program()))) {
        // The grid is read at its own row, the record is written one lower: text in grid row 3
        // goes to record row 2.
        pInfo->PutColumnByName(nCol == nBelow ? V::colColumnBelow : V::colColumnAbove, GetCellText(nCol, nRow),
                               int(nRow) - 1, pSender);
        return TRUE;
    }
    CKnuteOpplKBElem* pNode = nCol == colType ? NodeAt(int(nRow) - 1) : nullptr;
    // The kind is read before the base stores the new one, so that a change to user-defined can be
    // told from typing the same type again. -1 stands for no node.
    const int nOldType = pNode ? pNode->GetSupportKind() : -1;
    const BOOL bDone = CSpreadControl::PutCellValue(cell, nCol, nRow, dwPutFlags, pSender);
    // The user's own releases are chosen once the type typed is taken (not
    // on a paste), in the edit's undo step.
    if (m_bLeaving && pNode && nOldType != CKnuteOpplKBElem::kindUser
        && pNode->GetSupportKind() == CKnuteOpplKBElem::kindUser)
        EditReleases(int(nRow) - 1, FALSE);
    return bDone;
}

BOOL CKnuteOpplKBSpreadControl::FormatCellValue(CString& rText, int nCol, int nRow, CQvDataCell& cell)
{
    CKnuteOpplVKBInfo* pInfo = GetSupportInfo();
    const long nBelow = pInfo ? BelowColumn(Program()) : 0;
    // nCol counts from 0 here, unlike in PutCellValue: with the below column at 4 it arrives as 3.
    if (!pInfo || (nCol + 1 != nBelow && nCol + 1 != AboveColumn(Program())))
        return CSpreadControl::FormatCellValue(rText, nCol, nRow, cell);
    pInfo->GetColumnName(nCol + 1 == nBelow ? CKnuteOpplKBElem::fldColumnBelow : CKnuteOpplKBElem::fldColumnAbove,
                         nRow, rText);
    return FALSE;
}

BOOL CKnuteOpplKBSpreadControl::EditReleases(int nRow, BOOL bOwnAction)
{
    CKnuteOpplKBElem* pNode = NodeAt(nRow);
    CKBYtreFriRec* pReleases = pNode ? pNode->GetReleases() : nullptr;
    // A missing node also gives null releases, so the first test keeps the second from using a
    // null node.
    if (!pReleases || pNode->GetSupportKind() != CKnuteOpplKBElem::kindUser)
        return FALSE;
    CFriheterDlg dialog(pReleases, bOwnAction, this);
    // The dialog's answer is not looked at. The row and the views are refreshed after a cancel
    // too, and TRUE says only that the dialog was shown.
    dialog.DoModal();
    ShowReleases(nRow);
    UpdateViews(kSectionChangedHint);
    return TRUE;
}

void CKnuteOpplKBSpreadControl::OnCellActivated(long nCol, long nRow)
{
    if (auto* pView = dynamic_cast<CKnuteOpplKBAlfaView*>(GetParent()))
        pView->SetCurrentGrid(this);
    CSpreadControl::OnCellActivated(nCol, nRow);
}

BOOL CKnuteOpplKBSpreadControl::OnGridDblClick(long nCol, long nRow)
{
    // The test for nCol > 0 is needed because ReleasesColumn gives 0 without a releases column,
    // and a double click in column 0 would then match.
    if (nCol == ReleasesColumn(Program()) && nCol > 0 && nRow >= 1 && nRow <= GetDataRowCount())
        EditReleases(int(nRow) - 1, TRUE);
    return TRUE;
}

BOOL CKnuteOpplKBSpreadControl::OnGridTopLeftChange(long, long nOldRow, long, long nNewRow)
{
    // Only a change of the top row is passed on; a purely sideways scroll leaves the span grid as
    // it is.
    if (nNewRow != nOldRow)
        if (auto* pView = dynamic_cast<CKnuteOpplKBAlfaView*>(GetParent()))
            pView->SetSpanGridRow(nNewRow);
    return TRUE;
}

void CKnuteOpplKBSpreadControl::ShowReleases(int nRow)
{
    CString text;
    // Without a releases column, grid column 3 holds the names below, and writing the picture
    // there would overwrite them.
    if (m_pInfo && NodeAt(nRow) && ReleasesColumn(Program()) > 0) {
        CQvDataCell cell = m_pInfo->GetDataCell(V::colReleases, nRow);
        // Formatting counts the column from 0, showing counts both from 1: for node row 0 the text
        // is formatted as column 2, row 0 and shown in column 3, row 1.
        const BOOL bCount = FormatCellValue(text, int(colReleases) - 1, nRow, cell);
        ShowCellText(text, colReleases, nRow + 1, bCount);
    }
}

LRESULT CKnuteOpplKBSpreadControl::OnFieldChanged(WPARAM wParam, LPARAM lParam)
{
    const auto* pData = reinterpret_cast<CQvUpdateData*>(lParam);
    CQvRecord* pRecord = pData && pData->m_pCell ? pData->m_pCell->GetRecord() : nullptr;
    // A release flag is a Boolean field of a releases record, whose owner is the node. Comparing
    // the node's list with the grid's source leaves out nodes this grid does not show.
    if (auto* pReleases = dynamic_cast<CKBYtreFriRec*>(pRecord); pReleases && pData->m_pCell->GetFieldType() == QVT_BOOL)
        if (CQvRecord* pNode = pReleases->GetOwnerRecord(); pNode && m_pInfo && pNode->GetList() == m_pInfo->GetMainSource())
            ShowReleases(pNode->GetListIndex());
    // Passed on whether or not a flag matched, because the entry in the message map would
    // otherwise end the message here.
    return OnCellChanged(wParam, lParam);
}
