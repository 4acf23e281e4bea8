/*
 * Binds the division choice of a run to the dialog's controls and defers storing until OK, where a
 * refused value keeps the dialog open.
 */
#include "beamviews/dialogs/KSnittDelKBDial.h"

#include "framework/records/QvRecord.h"
#include "resources/beamdialogs_resourcesIds.h"

IMPLEMENT_DYNAMIC(CKSnittDelKBDial, CBjelkeDialog)

CKSnittDelKBDial::CKSnittDelKBDial(CQvRecord* pRunRecord, CWnd* pParentWnd)
    : CBjelkeDialog(IDD_KSNITT_DEL, FALSE, pRunRecord, pParentWnd)
{
    m_formData.SetFlag(CQvFormData::flagStoreDeferred, TRUE);
}

void CKSnittDelKBDial::InitControls()
{
    // The root gives the info its main source and its column, so it is set before the control is
    // attached to that column.
    m_info.SetRootSource(GetRootRecord());
    m_formData.AttachSpreadInfo(IDC_KSNITTDEL_ALL, &m_info, CKSnittDelKBInfo::colDivision);
}

void CKSnittDelKBDial::OnOK()
{
    if (StoreControlsOnOK())
        EndDialog(IDOK);
}
