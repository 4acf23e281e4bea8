/*
 * Supplies the shared result view with its dialog, grid, help text and the table m_info, in
 * columns of kColumnWidth.
 */
#include "programs/pelsto/results/TPlakneStalAnalSnittView.h"

#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CTPlakneStalAnalSnittView, CStanalResultView)

CTPlakneStalAnalSnittView::CTPlakneStalAnalSnittView()
    : CStanalResultView(IDD_STANAL_PLAKNE, IDC_STANAL_PLAKNE, IDS_STANAL_PLAKNE_HELP, m_info, kColumnWidth)
{
}
