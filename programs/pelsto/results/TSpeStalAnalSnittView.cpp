/*
 * Supplies the shared result view with its dialog, grid, help text and the table m_info, in
 * columns of kNarrowColumnWidth.
 */
#include "programs/pelsto/results/TSpeStalAnalSnittView.h"

#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CTSpeStalAnalSnittView, CStanalResultView)

CTSpeStalAnalSnittView::CTSpeStalAnalSnittView()
    : CStanalResultView(IDD_STANAL_SPE, IDC_STANAL_SPE, IDS_STANAL_SPE_HELP, m_info, kNarrowColumnWidth)
{
}
