/*
 * Lets form code make and use the spreadsheet grid through plain CWnd pointers, which are cast
 * back here; another kind of window is ignored.
 */
#include "framework/forms/QvSpreadControlSeam.h"

#include "framework/grid/SpreadControl.h"

#include <memory>

CWnd* QvCreateSpreadControl(CWnd* pForm, UINT nID, BOOL bGridOption)
{
    auto pControl = std::make_unique<CSpreadControl>();
    // On failure the unique_ptr frees the wrapper; on success release hands it to the caller.
    if (!pControl->SubclassControl(nID, pForm))
        return nullptr;
    pControl->InitColumns(bGridOption);
    return pControl.release();
}

void QvFitSpreadControl(CWnd* pGrid)
{
    if (auto* pControl = dynamic_cast<CSpreadControl*>(pGrid))
        pControl->SetFitToParent(TRUE);
}

int QvGetSpreadActiveRow(CWnd* pGrid)
{
    auto* pControl = dynamic_cast<CSpreadControl*>(pGrid);
    return pControl ? pControl->GetActiveRowIndex() : -1;
}
