/*
 * Lets the user choose what the calculation includes and stores the choices together on OK.
 * OnInitDialog binds the controls to the fields of CStanalBerRec and then fills them. The deferred
 * flag set in the constructor holds the edits back until OnOK stores them.
 */
#include "programs/pelsto/views/StanalBerDial.h"

#include "framework/document/QvDocument.h"
#include "programs/pelsto/model/StanalBerRec.h"
#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNAMIC(CStanalBerDial, CQvDialog)

CStanalBerDial::CStanalBerDial(CQvDocument* pDocument, CWnd* pParent) : CQvDialog(IDD_STANAL_BEREGNING, FALSE, pParent)
{
    m_pDocument = pDocument;
    m_formData.SetFlag(CQvFormData::flagStoreDeferred, TRUE);
}

void CStanalBerDial::InitControls()
{
    m_info.SetRootSource(GetRootRecord());
    m_formData.AttachSpreadInfo(IDC_STANAL_ELASTIC, &m_info, CStanalBerRec::fldKind);
    m_formData.AttachSpreadInfo(IDC_STANAL_KONSLAST, &m_info, CStanalBerRec::fldKonsLast);
    m_formData.AttachSpreadInfo(IDC_STANAL_INCREASE, &m_info, CStanalBerRec::fldIncrease);
    // Asked once as the dialog opens, and after SetRootSource, since the answer comes from m_info.
    if (CWnd* pKonsLast = GetDlgItem(IDC_STANAL_KONSLAST))
        pKonsLast->EnableWindow(m_info.IsKonsLastPossible());
}

BOOL CStanalBerDial::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    InitControls();
    // Follows InitControls because the controls are filled through the bindings made there.
    m_formData.UpdateControls();
    return TRUE;
}

void CStanalBerDial::OnOK()
{
    // When storing fails, the dialog stays open with what the user entered.
    if (StoreControlsOnOK())
        EndDialog(IDOK);
}
