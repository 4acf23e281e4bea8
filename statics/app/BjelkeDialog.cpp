/*
 * Base dialog that keeps the document of a run for its bound controls. A derived class adds
 * bindings in InitControls, which must precede UpdateControls for their values to show.
 */
#include "statics/app/BjelkeDialog.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecord.h"

IMPLEMENT_DYNAMIC(CBjelkeDialog, CQvDialog)

CBjelkeDialog::CBjelkeDialog(UINT nIDTemplate, BOOL bFlag, CQvRecord* pRunRecord, CWnd* pParentWnd)
    : CQvDialog(nIDTemplate, bFlag, pParentWnd)
{
    SetRunRecord(pRunRecord);
}

void CBjelkeDialog::SetRunRecord(CQvRecord* pRunRecord)
{
    m_pDocument = pRunRecord ? pRunRecord->GetDocument() : nullptr;
}

BOOL CBjelkeDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    InitControls();
    m_formData.UpdateControls();
    return TRUE;
}
