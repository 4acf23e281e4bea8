#include "programs/pelsto/results/TResStalAnalSnittView.h"

#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CTResStalAnalSnittView, CStanalResultView)

CTResStalAnalSnittView::CTResStalAnalSnittView()
    : CStanalResultView(IDD_STANAL_RESULTS, IDC_STANAL_RESULTS, m_info, kColumnWidth)
{
    // The stress utilisation.
    SetWideColumn(5, kWideColumnWidth);
}
