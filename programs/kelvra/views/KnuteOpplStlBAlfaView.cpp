/*
 * Adds the lateral-torsional buckling length to the span grid of the beam geometry form. The base
 * class drives the work and calls the overrides here: CreateSpanInfo supplies the data source that
 * knows the extra column, and GetSpanColumnCount makes room for it. InitControls binds the column
 * once the base has set up its own, and FormatSpanGrid gives it its header, cell type and width.
 */
#include "programs/kelvra/views/KnuteOpplStlBAlfaView.h"

#include "beamviews/figures/HovedGeomTegneInfo.h"
#include "beamviews/tables/StavKBSpreadControl.h"
#include "platform/grid/GridDefs.h"
#include "programs/kelvra/model/StavStlBInfo.h"
#include "resources/beamtables_resourcesIds.h"
#include "resources/kelvraforms_resourcesIds.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CKnuteOpplStlBAlfaView, CObjectListView)

namespace {

constexpr int kSteelHelpContext = 0x20005;
// The span grid's column of the buckling length.
constexpr long kLtbColumn = 5;
constexpr int kSpanHeaderRow = 0;
constexpr float kSpanFontSize = 8.0f;
constexpr double kLtbWidth = 6.54;

} // namespace

const SKBForm CKnuteOpplStlBAlfaView::kSteelForm{
    .nTemplate = IDD_HOVEDGEOMETRI,
    .nHelpTextId = IDS_KNUTEOPPL_STL_HELP,
    .nHelpContextId = kSteelHelpContext,
    .pfnCreateHelpInfo = []() -> CTegneInfo* { return new CHovedGeomTegneInfo; },
};

CKnuteOpplStlBAlfaView::CKnuteOpplStlBAlfaView() : CKnuteOpplKBAlfaView(kSteelForm) {}

std::unique_ptr<CStavKBInfo> CKnuteOpplStlBAlfaView::CreateSpanInfo()
{
    return std::make_unique<CStavStlBInfo>();
}

long CKnuteOpplStlBAlfaView::GetSpanColumnCount() const
{
    // The base count must be 4 for the added column to be kLtbColumn, 5; if the base gains a
    // column, that constant has to move with it.
    return CKnuteOpplKBAlfaView::GetSpanColumnCount() + 1;
}

void CKnuteOpplStlBAlfaView::InitControls()
{
    CKnuteOpplKBAlfaView::InitControls();
    if (CStavKBSpreadControl* pSpans = GetSpanGrid()) {
        pSpans->BindColumn(int(kLtbColumn), int(IDS_SPAN_LLT), CStavStlBInfo::colLtbLength);
        // The columns are bound again, the new one with them.
        pSpans->SetSpreadInfo(GetSpreadInfo());
        pSpans->RefreshAll();
    }
}

void CKnuteOpplStlBAlfaView::FormatSpanGrid(CStavKBSpreadControl* pGrid)
{
    // Formatting can move the grid's current cell, so it is noted here and put back at the end.
    const long nCol = pGrid->GetCol(), nRow = pGrid->GetRow();
    pGrid->SetGridFont(nullptr, kSpanFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    CKnuteOpplKBAlfaView::FormatSpanGrid(pGrid);
    pGrid->SetColumnCellType(GRIDCELL_EDIT, kLtbColumn, FALSE);
    pGrid->SetCellTextResource(IDS_SPAN_LLT_SHORT, kLtbColumn, kSpanHeaderRow);
    // A header 7.0 wide gives a column of 8.0, while one of 5.0 leaves the minimum of 6.54.
    pGrid->SetColWidth(kLtbColumn, std::max(kLtbWidth, pGrid->GetHeaderWidth(kLtbColumn) + 1.0));
    pGrid->SetCol(nCol);
    pGrid->SetRow(nRow);
}
