/*
 * Builds the form of a member-check table from the columns its info declares and ties the view to
 * the lateral-torsional results.
 */
#include "programs/kelvra/views/StalStavVippView.h"

#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/views/StalResultGrid.h"
#include "resources/kelvraresultviews_resourcesIds.h"

IMPLEMENT_DYNCREATE(CStalStavVippView, CStalStavTableView)

const std::vector<SKBGridColumn> CStalStavVippView::kColumns =
    StalGridColumns(CStalStavVippInfo::Table(), 1, kWideColumn);
// Statics of one file are initialised in order, so kColumns must stay above the form that takes
// it.
const SKBForm CStalStavVippView::kForm = StalTableForm(IDD_STALKNEKK, IDS_STALVIPP_HELP, kHelpContextId, IDC_STALCHECK_GRID, kColumns);

CStalStavVippView::CStalStavVippView()
    : CStalStavTableView(kForm, m_info, CKombStlBjRec::viewVipping)
{
}
