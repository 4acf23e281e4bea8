/*
 * Turns a double-click on a data row into a selection in the surrounding splitter frame, and does
 * nothing without a binding or such a frame.
 */
#include "beamviews/results/NodeListControlFeltKreft.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/frame/3WaySplitterFrame.h"
#include "framework/records/QvRecord.h"

IMPLEMENT_DYNAMIC(CNodeListControlFeltKreft, CNodeListControlStatic)

BOOL CNodeListControlFeltKreft::OnGridDblClick(long, long nRow)
{
    if (nRow <= 0 || !IsBound())
        return TRUE;
    auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame());
    if (!pFrame)
        return TRUE;
    CQvRecord* pRecord = m_pInfo->GetRecordAt(1, int(nRow) - 1);
    // Column 0 is the fallback both when column 1 has no record and when the frame declines it.
    // Grid row 3 is record 2, since row 0 is the header.
    if (!pRecord || !pFrame->SelectSource(pRecord, kViewKind))
        if (CQvRecord* pFirst = m_pInfo->GetRecordAt(0, int(nRow) - 1))
            pFrame->SelectSource(pFirst, kViewKind);
    return TRUE;
}
