/*
 * Supplies the shared table view with the columns, form and table number of the plate buckling
 * check.
 */
#include "programs/kelvra/views/StalStavPlakneView.h"

#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/views/StalResultGrid.h"
#include "resources/kelvraresultviews_resourcesIds.h"

IMPLEMENT_DYNCREATE(CStalStavPlakneView, CStalStavTableView)

const std::vector<SKBGridColumn> CStalStavPlakneView::kColumns =
    StalGridColumns(CStalStavPlakneInfo::Table(), 1, kWideColumn);
const SKBForm CStalStavPlakneView::kForm = StalTableForm(IDD_STALPLAKNE, IDS_STALPLAKNE_HELP, kHelpContextId, IDC_STALCHECK_GRID, kColumns);

// m_info is constructed after the base class, whose constructor may therefore only bind the
// reference.
CStalStavPlakneView::CStalStavPlakneView()
    : CStalStavTableView(kForm, m_info, CKombStlBjRec::viewPlakne)
{
}
