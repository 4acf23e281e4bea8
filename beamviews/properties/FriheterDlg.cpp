/*
 * Binds six check boxes to the release fields of one support and stores them on OK through the
 * base class's undo handling. A refused store leaves the dialog open.
 */
#include "beamviews/properties/FriheterDlg.h"

#include "resources/beamproperties_resourcesIds.h"
#include "statics/beam/spans/KBYtreFriRec.h"

IMPLEMENT_DYNAMIC(CFriheterDlg, CBjelkePropDialog)

namespace {

// The check boxes in the order of the binding's columns 0 to 5.
constexpr CQvFormData::SBinding kBindings[] = {
    {IDC_FRIHET_ALONG, 0},   {IDC_FRIHET_VERTICAL, 1},     {IDC_FRIHET_HORIZONTAL, 2},
    {IDC_FRIHET_TORSION, 3}, {IDC_FRIHET_ROT_VERTICAL, 4}, {IDC_FRIHET_ROT_HORIZONTAL, 5},
};
// The index is the binding column, so the order must match kBindings: column 2 is the horizontal
// box there and fldHorizontal here. A swap in one table alone would store a box in the wrong
// field.
constexpr int kFields[] = {CYtreFriRec::fldAlong,   CYtreFriRec::fldVertical,    CYtreFriRec::fldHorizontal,
                           CYtreFriRec::fldTorsion, CYtreFriRec::fldRotVertical, CYtreFriRec::fldRotHorizontal};

} // namespace

CFriheterDlg::CFriheterDlg(CKBYtreFriRec* pReleases, BOOL bOwnAction, CWnd* pParentWnd)
    : CBjelkePropDialog(IDD_FRIHETER, pReleases, nullptr, bOwnAction, pParentWnd), m_pReleases(pReleases)
{
}

void CFriheterDlg::InitControls()
{
    m_info.SetRootSource(m_pReleases ? m_pReleases->GetRootRecord() : nullptr);
    m_info.SetMainSource(m_pReleases);
    for (int nColumn = 0; nColumn < int(std::size(kFields)); ++nColumn)
        m_info.SetColumn(nColumn, kFields[nColumn]);
    m_formData.AttachSpreadInfo(&m_info, kBindings);
}

void CFriheterDlg::OnOK()
{
    if (StoreInAction())
        EndWithOK();
}
