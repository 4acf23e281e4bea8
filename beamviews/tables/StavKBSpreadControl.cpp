#include "beamviews/tables/StavKBSpreadControl.h"

#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvRecord.h"
#include "framework/forms/QvFormView.h"
#include "framework/frame/3WaySplitterFrame.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/ValueScope.h"
#include "statics/beam/spans/StavKBInfo.h"
#include "statics/model/SectionChangedHint.h"

IMPLEMENT_DYNAMIC(CStavKBSpreadControl, CNodeListControlDynic)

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
    pInfo->PutGeometryByName(GetCellText(nCol, nRow), int(nRow) - 1);
    return TRUE;
}

BOOL CStavKBSpreadControl::FormatCellValue(CString& rText, int nCol, int nRow, CQvDataCell& cell)
{
    CStavKBInfo* pInfo = GetSpanInfo();
    if (nCol + 1 != kNameColumn || !pInfo)
        return CNodeListControlDynic::FormatCellValue(rText, nCol, nRow, cell);
    pInfo->GetGeometryName(nRow, rText);
    return FALSE;
}

void CStavKBSpreadControl::OnCellActivated(long, long nRow)
{
    if (!HasOption(optionSyncSelection) || m_bSendingRecord)
        return;
    auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrameOfKind(this, kFrameThreeWay));
    if (!pFrame)
        return;
    CQvDataSource* pSpans = IsBound() ? m_pInfo->GetMainSource() : nullptr;
    CQvRecord* pSpan = pSpans && nRow >= 1 && nRow <= pSpans->GetCount() ? pSpans->GetAt(int(nRow) - 1) : nullptr;
    const CFlagScope sending(m_bSendingRecord);
    pFrame->SendMessageToPanes(QVM_SELECTRECORD, reinterpret_cast<WPARAM>(pSpan), LPARAM(GetDlgCtrlID()), GetParent());
}

BOOL CStavKBSpreadControl::OnGridLeaveCell(long nCol, long nRow, long nNewCol, long nNewRow, BOOL* pbCancel)
{
    const BOOL bEdited = IsCellModified();
    CNodeListControlDynic::OnGridLeaveCell(nCol, nRow, nNewCol, nNewRow, pbCancel);
    if (bEdited && !(pbCancel && *pbCancel) && nCol == kNameColumn)
        UpdateViews(kSectionChangedHint);
    return TRUE;
}

BOOL CStavKBSpreadControl::OnGridTopLeftChange(long, long nOldRow, long, long nNewRow)
{
    if (nNewRow != nOldRow)
        if (auto* pView = dynamic_cast<CKnuteOpplKBAlfaView*>(GetParent()))
            pView->SetSupportGridRow(nNewRow);
    return TRUE;
}
