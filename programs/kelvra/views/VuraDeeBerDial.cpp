/*
 * Extends the beam's calculation dialog with the steel design choices. The controls are bound to
 * m_steelInfo, and the enabling follows the tick of the steel box, at the start and on each click.
 */
#include "programs/kelvra/views/VuraDeeBerDial.h"

#include "framework/document/QmtDocument.h"
#include "resources/kelvraviews_resourcesIds.h"

IMPLEMENT_DYNCREATE(CVuraDeeBerDial, CStaBjeBerDial)

BEGIN_MESSAGE_MAP(CVuraDeeBerDial, CStaBjeBerDial)
    ON_BN_CLICKED(IDC_VURABER_STEEL, UpdateSteelEnabling)
END_MESSAGE_MAP()

CVuraDeeBerDial::CVuraDeeBerDial() : CStaBjeBerDial(IDD_VURA_BEREGNINGER) {}

void CVuraDeeBerDial::InitControls()
{
    AttachStaticsControls(m_steelInfo);
    m_formData.AttachSpreadInfo(IDC_VURABER_STEEL, &m_steelInfo, CVuraDeeBerInfo::colSteel);
    m_formData.AttachSpreadInfo(IDC_VURABER_ELASTIC, &m_steelInfo, CVuraDeeBerInfo::colMethod);
    m_formData.AttachSpreadInfo(IDC_VURABER_INCREASE, &m_steelInfo, CVuraDeeBerInfo::colIncrease);
}

// The base goes first, as the enabling reads the tick from the button itself. The mark needs a
// document whose status has the design results bit.
BOOL CVuraDeeBerDial::OnInitDialog()
{
    const BOOL bResult = CStaBjeBerDial::OnInitDialog();
    UpdateSteelEnabling();
    const auto* pDocument = dynamic_cast<const CQmtDocument*>(m_pDocument);
    DrawCheckMark(IDC_VURABER_STEEL_MARK,
                  pDocument && (pDocument->GetCalcStatus() & CQmtDocument::kDesignResults) != 0);
    return bResult;
}

void CVuraDeeBerDial::UpdateSteelEnabling()
{
    const BOOL bSteel = IsDlgButtonChecked(IDC_VURABER_STEEL) == BST_CHECKED;
    // The plastic button has no binding of its own above, but must be enabled together with the
    // elastic one.
    for (const int nID : {IDC_VURABER_ELASTIC, IDC_VURABER_PLASTIC, IDC_VURABER_INCREASE})
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->EnableWindow(bSteel);
}
