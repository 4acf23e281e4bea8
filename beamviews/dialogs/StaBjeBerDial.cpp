/*
 * Binds the calculation options to the run's settings and keeps the controls in step with the
 * statics and second-order boxes. InitControls attaches the fields, and after the base
 * initialisation OnInitDialog hides what the layout lacks, sets the enabling and paints the marks.
 * A click on either box runs UpdateEnabling again.
 */
#include "beamviews/dialogs/StaBjeBerDial.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecord.h"
#include "resources/beamdialogs_resourcesIds.h"
#include "statics/beam/settings/StaBjeBerRec.h"
#include "statics/model/ProgramLayout.h"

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

namespace {

// The planes, the second order and the initial curvature: Dunmar's
// vertical-plane statics have none of them.
constexpr int kPlaneControls[] = {IDC_BJEBER_VERTICAL, IDC_BJEBER_BOTH, IDC_BJEBER_SECOND_ORDER, IDC_BJEBER_CURVATURE};

} // namespace

void CStaBjeBerDial::AttachStaticsControls(CStaBjeBerInfo& info)
{
    info.SetRootSource(GetRootRecord());
    m_formData.AttachSpreadInfo(IDC_BJEBER_STATICS, &info, CStaBjeBerRec::fldStatics);
    if (!IsDunmarLayout()) {
        // The planes' field is attached to IDC_BJEBER_VERTICAL alone; IDC_BJEBER_BOTH gets no
        // attachment of its own.
        m_formData.AttachSpreadInfo(IDC_BJEBER_VERTICAL, &info, CStaBjeBerRec::fldPlanes);
        m_formData.AttachSpreadInfo(IDC_BJEBER_SECOND_ORDER, &info, CStaBjeBerRec::fldSecondOrder);
        m_formData.AttachSpreadInfo(IDC_BJEBER_CURVATURE, &info, CStaBjeBerRec::fldImperfection);
    }
    m_formData.AttachSpreadInfo(IDC_BJEBER_DISPLACEMENTS, &info, CStaBjeBerRec::fldDisplacements);
}

BOOL CStaBjeBerDial::OnInitDialog()
{
    const BOOL bResult = CBjeBerDial::OnInitDialog();
    if (IsDunmarLayout())
        for (const int nID : kPlaneControls)
            if (CWnd* pControl = GetDlgItem(nID))
                pControl->ShowWindow(SW_HIDE);
    // Reads the state of the boxes, so it has to follow the base initialisation.
    UpdateEnabling();
    UpdateCheckMarks();
    return bResult;
}

void CStaBjeBerDial::UpdateEnabling()
{
    // The buttons are asked, not the record: storing is deferred to OK, so the record can still
    // hold the earlier choice.
    const BOOL bStatics = IsDlgButtonChecked(IDC_BJEBER_STATICS) == BST_CHECKED;
    const BOOL bSecondOrder = IsDlgButtonChecked(IDC_BJEBER_SECOND_ORDER) == BST_CHECKED;
    for (const int nID : {IDC_BJEBER_VERTICAL, IDC_BJEBER_BOTH, IDC_BJEBER_SECOND_ORDER})
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->EnableWindow(bStatics);
    // Both conditions count: with statics unchecked, the curvature is disabled even while the
    // second-order box stays checked.
    if (CWnd* pCurvature = GetDlgItem(IDC_BJEBER_CURVATURE))
        pCurvature->EnableWindow(bStatics && bSecondOrder);
}

void CStaBjeBerDial::UpdateCheckMarks()
{
    const auto* pDocument = dynamic_cast<const CQmtDocument*>(m_pDocument);
    // Without a document of this class the status is 0, and both marks are painted as absent.
    const DWORD dwStatus = pDocument ? pDocument->GetCalcStatus() : 0;
    DrawCheckMark(IDC_BJEBER_STATICS_MARK, (dwStatus & CQmtDocument::kStaticsResults) != 0);
    DrawCheckMark(IDC_BJEBER_DISPLACEMENT_MARK, (dwStatus & CQmtDocument::kDisplacementResults) != 0);
}
