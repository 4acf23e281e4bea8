#include "programs/kelvra/views/StalStavVippView.h"

#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/views/StalResultGrid.h"
#include "resources/kelvraresultviews_resourcesIds.h"

IMPLEMENT_DYNCREATE(CStalStavVippView, CStalStavTableView)

namespace {

constexpr int kHelpContext = 131099;
// The relative slenderness is the wider column.
constexpr long kWideColumn = 4;
const std::vector<SKBGridColumn> kColumns = StalGridColumns(CStalStavVippInfo::Table(), 1, kWideColumn);

} // namespace

const SKBForm CStalStavVippView::kForm = StalTableForm(IDD_STALKNEKK, IDS_STALVIPP_HELP, kHelpContext, IDC_STALCHECK_GRID, kColumns);

CStalStavVippView::CStalStavVippView()
    : CStalStavTableView(kForm, m_info, CKombStlBjRec::viewVipping)
{
}
