/*
 * Supplies the shared result view with its dialog, grid, help text and the table m_info, in
 * columns of kColumnWidth.
 */
#include "programs/pelsto/results/TVippStalAnalSnittView.h"

#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CTVippStalAnalSnittView, CStanalResultView)

CTVippStalAnalSnittView::CTVippStalAnalSnittView()
    : CStanalResultView(IDD_STANAL_VIPP, IDC_STANAL_VIPP, IDS_STANAL_VIPP_HELP, m_info, kColumnWidth)
{
}
