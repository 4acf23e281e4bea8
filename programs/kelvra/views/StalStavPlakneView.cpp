#include "programs/kelvra/views/StalStavPlakneView.h"

#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/views/StalResultGrid.h"
#include "resources/kelvraresultviews_resourcesIds.h"

IMPLEMENT_DYNCREATE(CStalStavPlakneView, CStalStavTableView)

namespace {

constexpr int kHelpContext = 131102;
// The slenderness of the web is the wider column.
constexpr long kWideColumn = 4;
const std::vector<SKBGridColumn> kColumns = StalGridColumns(CStalStavPlakneInfo::Table(), 1, kWideColumn);

} // namespace

const SKBForm CStalStavPlakneView::kForm = StalTableForm(IDD_STALPLAKNE, IDS_STALPLAKNE_HELP, kHelpContext, IDC_STALCHECK_GRID, kColumns);

CStalStavPlakneView::CStalStavPlakneView()
    : CStalStavTableView(kForm, m_info, CKombStlBjRec::viewPlakne)
{
}
