#include "programs/kelvra/views/StalStavStyrtKnekkView.h"

#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/views/StalResultGrid.h"
#include "resources/kelvraresultviews_resourcesIds.h"

IMPLEMENT_DYNCREATE(CStalStavStyrtKnekkView, CStalStavTableView)

namespace {

constexpr int kHelpContext = 131099;
// The slenderness about the axis is the wider column.
constexpr long kWideColumn = 4;
const std::vector<SKBGridColumn> kColumns = StalGridColumns(CStalStavStyrtKnekkInfo::Table(), 1, kWideColumn);

} // namespace

const SKBForm CStalStavStyrtKnekkView::kForm = StalTableForm(IDD_STALKNEKK, IDS_STALSTYRT_HELP, kHelpContext, IDC_STALCHECK_GRID, kColumns);

CStalStavStyrtKnekkView::CStalStavStyrtKnekkView()
    : CStalStavTableView(kForm, m_info, CKombStlBjRec::viewStyrtKnekk)
{
}
