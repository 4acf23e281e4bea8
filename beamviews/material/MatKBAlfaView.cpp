/*
 * Gives the material forms their shared help sketch, help text and help context on construction.
 */
#include "beamviews/material/MatKBAlfaView.h"

#include "resources/beamviews_resourcesIds.h"

IMPLEMENT_DYNAMIC(CMatKBAlfaView, CQmtAlfaFormView)

CMatKBAlfaView::CMatKBAlfaView(UINT nIDTemplate) : CQmtAlfaFormView(nIDTemplate)
{
    m_pHelpInfo = &m_helpInfo;
    m_nHelpSubId = IDS_BEAM_MATERIAL_HELP;
    SetHelpId(kHelpContextId);
}
