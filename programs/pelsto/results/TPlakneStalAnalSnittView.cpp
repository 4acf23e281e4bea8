#include "programs/pelsto/results/TPlakneStalAnalSnittView.h"

#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CTPlakneStalAnalSnittView, CStanalResultView)

CTPlakneStalAnalSnittView::CTPlakneStalAnalSnittView()
    : CStanalResultView(IDD_STANAL_PLAKNE, IDC_STANAL_PLAKNE, m_info, kColumnWidth)
{
}
