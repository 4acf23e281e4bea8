#include "programs/pelsto/results/TResStalAnalSnittView.h"

#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CTResStalAnalSnittView, CStanalResultView)

CTResStalAnalSnittView::CTResStalAnalSnittView()
    : CStanalResultView(IDD_STANAL_RESULTS, IDC_STANAL_RESULTS, IDS_STANAL_RESULTS_HELP, m_info, kColumnWidth)
{
    // The stress utilisation.
    SetWideColumn(5, kWideColumnWidth);
}
