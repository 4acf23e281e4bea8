/*
 * Supplies the shared table view with the columns, form and table number of braced flexural
 * buckling. It uses the same dialog template and grid id as free buckling, but its own columns and
 * help text.
 */
#include "programs/kelvra/views/StalStavStyrtKnekkView.h"

#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/views/StalResultGrid.h"
#include "resources/kelvraresultviews_resourcesIds.h"

IMPLEMENT_DYNCREATE(CStalStavStyrtKnekkView, CStalStavTableView)

const std::vector<SKBGridColumn> CStalStavStyrtKnekkView::kColumns =
    StalGridColumns(CStalStavStyrtKnekkInfo::Table(), 1, kWideColumn);
const SKBForm CStalStavStyrtKnekkView::kForm = StalTableForm(IDD_STALKNEKK, IDS_STALSTYRT_HELP, kHelpContextId, IDC_STALCHECK_GRID, kColumns);

CStalStavStyrtKnekkView::CStalStavStyrtKnekkView()
    : CStalStavTableView(kForm, m_info, CKombStlBjRec::viewStyrtKnekk)
{
}
