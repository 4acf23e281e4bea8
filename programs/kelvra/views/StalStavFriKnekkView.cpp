/*
 * Supplies the shared table view with the columns, form and table number of free flexural
 * buckling; selection, stepping and formatting are inherited.
 */
#include "programs/kelvra/views/StalStavFriKnekkView.h"

#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/views/StalResultGrid.h"
#include "resources/kelvraresultviews_resourcesIds.h"

IMPLEMENT_DYNCREATE(CStalStavFriKnekkView, CStalStavTableView)

const std::vector<SKBGridColumn> CStalStavFriKnekkView::kColumns =
    StalGridColumns(CStalStavFriKnekkInfo::Table(), 1, kWideColumn);
// Defined after kColumns, since the form is built from the filled vector.
const SKBForm CStalStavFriKnekkView::kForm = StalTableForm(IDD_STALKNEKK, IDS_STALFRI_HELP, kHelpContextId, IDC_STALCHECK_GRID, kColumns);

CStalStavFriKnekkView::CStalStavFriKnekkView()
    : CStalStavTableView(kForm, m_info, CKombStlBjRec::viewFriKnekk)
{
}
