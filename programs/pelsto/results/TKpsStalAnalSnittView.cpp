/*
 * Sets up the common result view for combined buckling, kind 1 of the member results.
 */
#include "programs/pelsto/results/TKpsStalAnalSnittView.h"

#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CTKpsStalAnalSnittView, CStanalResultView)

CTKpsStalAnalSnittView::CTKpsStalAnalSnittView()
    : CStanalResultView(IDD_STANAL_KPS, IDC_STANAL_KPS, IDS_STANAL_KPS_HELP, m_info, kColumnWidth)
{
}
