/*
 * Binds the modulus and weight controls of the material form to m_info, which reads from the
 * view's root record and not from the selected node's own.
 */
#include "beamviews/material/GenMatKBAlfaView.h"

#include "framework/records/QvRecord.h"
#include "resources/beamviews_resourcesIds.h"

IMPLEMENT_DYNCREATE(CGenMatKBAlfaView, CMatKBAlfaView)

CGenMatKBAlfaView::CGenMatKBAlfaView() : CMatKBAlfaView(IDD_BEAM_MATERIAL) {}

void CGenMatKBAlfaView::InitControls()
{
    m_info.SetRootSource(GetViewRootRecord(this));
    m_formData.AttachSpreadInfo(IDC_BEAM_MODULUS, &m_info, CGenMatKBInfo::colModulus);
    m_formData.AttachSpreadInfo(IDC_BEAM_WEIGHT, &m_info, CGenMatKBInfo::colWeight);
}
