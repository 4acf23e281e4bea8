/*
 * Sets up the common result view for buckling about z, with its own binding in m_info.
 */
#include "programs/pelsto/results/TKnekkZStalAnalSnittView.h"

#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CTKnekkZStalAnalSnittView, CStanalResultView)

CTKnekkZStalAnalSnittView::CTKnekkZStalAnalSnittView()
    : CStanalResultView(IDD_STANAL_KNEKKZ, IDC_STANAL_KNEKKZ, IDS_STANAL_KNEKKZ_HELP, m_info, kColumnWidth)
{
}
