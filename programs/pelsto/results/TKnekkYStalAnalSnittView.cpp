/*
 * Gives the common result view the template, grid and help text for buckling about y.
 */
#include "programs/pelsto/results/TKnekkYStalAnalSnittView.h"

#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CTKnekkYStalAnalSnittView, CStanalResultView)

CTKnekkYStalAnalSnittView::CTKnekkYStalAnalSnittView()
    : CStanalResultView(IDD_STANAL_KNEKKY, IDC_STANAL_KNEKKY, IDS_STANAL_KNEKKY_HELP, m_info, kColumnWidth)
{
}
