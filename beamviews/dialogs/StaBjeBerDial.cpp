#include "beamviews/dialogs/StaBjeBerDial.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecord.h"
#include "resources/beamdialogs_resourcesIds.h"
#include "statics/beam/settings/StaBjeBerRec.h"

#include <utility>

IMPLEMENT_DYNCREATE(CStaBjeBerDial, CBjeBerDial)

BEGIN_MESSAGE_MAP(CStaBjeBerDial, CBjeBerDial)
    ON_BN_CLICKED(IDC_BJEBER_STATICS, UpdateEnabling)
    ON_BN_CLICKED(IDC_BJEBER_SECOND_ORDER, UpdateEnabling)
END_MESSAGE_MAP()

CStaBjeBerDial::CStaBjeBerDial() : CStaBjeBerDial(IDD_BJE_BEREGNINGER) {}

CStaBjeBerDial::CStaBjeBerDial(UINT nIDTemplate, CWnd* pParentWnd) : CBjeBerDial(nIDTemplate, pParentWnd) {}

void CStaBjeBerDial::InitControls()
{
    AttachStaticsControls(m_info);
}

void CStaBjeBerDial::AttachStaticsControls(CStaBjeBerInfo& info)
{
    info.SetRootSource(GetRootRecord());
    const std::pair<int, int> controls[] = {
        {IDC_BJEBER_STATICS, CStaBjeBerRec::fldStatics},
        {IDC_BJEBER_VERTICAL, CStaBjeBerRec::fldPlanes},
        {IDC_BJEBER_SECOND_ORDER, CStaBjeBerRec::fldSecondOrder},
        {IDC_BJEBER_CURVATURE, CStaBjeBerRec::fldImperfection},
        {IDC_BJEBER_DISPLACEMENTS, CStaBjeBerRec::fldDisplacements},
    };
    // The steel beam program's template has no plane, second order or
    // initial curvature.
    for (const auto& [nID, nColumn] : controls)
        if (GetDlgItem(nID))
            m_formData.AttachSpreadInfo(nID, &info, nColumn);
}

BOOL CStaBjeBerDial::OnInitDialog()
{
    const BOOL bResult = CBjeBerDial::OnInitDialog();
    UpdateEnabling();
    UpdateCheckMarks();
    return bResult;
}

void CStaBjeBerDial::UpdateEnabling()
{
    const BOOL bStatics = IsDlgButtonChecked(IDC_BJEBER_STATICS) == BST_CHECKED;
    const BOOL bSecondOrder = IsDlgButtonChecked(IDC_BJEBER_SECOND_ORDER) == BST_CHECKED;
    for (const int nID : {IDC_BJEBER_VERTICAL, IDC_BJEBER_BOTH, IDC_BJEBER_SECOND_ORDER})
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->EnableWindow(bStatics);
    if (CWnd* pCurvature = GetDlgItem(IDC_BJEBER_CURVATURE))
        pCurvature->EnableWindow(bStatics && bSecondOrder);
}

void CStaBjeBerDial::UpdateCheckMarks()
{
    const auto* pDocument = dynamic_cast<const CQmtDocument*>(m_pDocument);
    const DWORD dwStatus = pDocument ? pDocument->GetCalcStatus() : 0;
    DrawCheckMark(IDC_BJEBER_STATICS_MARK, (dwStatus & CQmtDocument::kStaticsResults) != 0);
    DrawCheckMark(IDC_BJEBER_DISPLACEMENT_MARK, (dwStatus & CQmtDocument::kDisplacementResults) != 0);
}
