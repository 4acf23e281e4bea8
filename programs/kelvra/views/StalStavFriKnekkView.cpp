#include "programs/kelvra/views/StalStavFriKnekkView.h"

#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/views/StalResultGrid.h"
#include "resources/kelvraresultviews_resourcesIds.h"

IMPLEMENT_DYNCREATE(CStalStavFriKnekkView, CStalStavTableView)

namespace {

constexpr int kHelpContext = 131099;
// The slenderness about the axis is the wider column.
constexpr long kWideColumn = 4;
const std::vector<SKBGridColumn> kColumns = StalGridColumns(CStalStavFriKnekkInfo::Table(), 1, kWideColumn);

} // namespace

const SKBForm CStalStavFriKnekkView::kForm = StalTableForm(IDD_STALKNEKK, IDS_STALFRI_HELP, kHelpContext, IDC_STALCHECK_GRID, kColumns);

CStalStavFriKnekkView::CStalStavFriKnekkView()
    : CStalStavTableView(kForm, m_info, CKombStlBjRec::viewFriKnekk)
{
}
