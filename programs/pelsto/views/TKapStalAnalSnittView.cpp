#include "programs/pelsto/views/TKapStalAnalSnittView.h"

#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecord.h"
#include "platform/grid/GridDefs.h"
#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CTKapStalAnalSnittView, CQmtAlfaFormView)

namespace {

constexpr int kHelpContextBase = 0x20000;
constexpr double kColumnWidth = 8.17;
constexpr double kHeaderHeight = 12.5;
constexpr float kFontSize = 8.0f;

} // namespace

CTKapStalAnalSnittView::CTKapStalAnalSnittView() : CQmtAlfaFormView(IDD_STANAL_FORCE_SETS)
{
    m_pHelpInfo = &m_helpInfo;
    SetHelpId(kHelpContextBase + IDD_STANAL_FORCE_SETS);
}

void CTKapStalAnalSnittView::OnInitialUpdate()
{
    m_info.SetRootSource(GetViewRootRecord(this));
    CQmtAlfaFormView::OnInitialUpdate();
}

CSpreadControl* CTKapStalAnalSnittView::GetGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindSpreadControl(IDC_STANAL_FORCE_SETS));
}

void CTKapStalAnalSnittView::InitControls()
{
    CSpreadControl* pGrid = GetGrid();
    if (!pGrid)
        return;
    pGrid->SetSpreadInfo(&m_info);
    int nGridCol = 1;
    for (const CTKapStalAnalSnittInfo::SColumn& column : CTKapStalAnalSnittInfo::Columns())
        pGrid->BindColumn(nGridCol++, int(column.nPrompt), column.nInfoColumn);
    FormatGrid(*pGrid);
    pGrid->RefreshRowCount();
}

void CTKapStalAnalSnittView::FormatGrid(CSpreadControl& rGrid)
{
    rGrid.SetGridFont(nullptr, kFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    const long nCol = rGrid.GetCol(), nRow = rGrid.GetRow();
    rGrid.SetRow(-1);
    rGrid.SetColWidth(-1, kColumnWidth);
    // The user types every column.
    rGrid.SetCol(-1);
    rGrid.SetProperty168(1);
    for (long nGridCol = 0; nGridCol <= CTKapStalAnalSnittInfo::colCount; ++nGridCol)
        rGrid.SetColumnCellType(GRIDCELL_EDIT, nGridCol, TRUE);
    rGrid.SetCol(0);
    rGrid.SetProperty25(FALSE);
    rGrid.SetRowHeight(0, kHeaderHeight);
    rGrid.SetRow(0);
    rGrid.SetCol(-1);
    rGrid.SetProperty280(2);
    SetHeaderTexts(rGrid, m_info.UsesPrincipalAxes());
    rGrid.SetCol(nCol);
    rGrid.SetRow(nRow);
}

void CTKapStalAnalSnittView::SetHeaderTexts(CSpreadControl& rGrid, BOOL bPrincipalAxes)
{
    rGrid.SetCellTextResource(IDS_STANAL_CASE_SHORT, 0, 0);
    long nGridCol = 1;
    for (const CTKapStalAnalSnittInfo::SColumn& column : CTKapStalAnalSnittInfo::Columns())
        rGrid.SetCellTextResource(CTKapStalAnalSnittInfo::HeaderOf(column, bPrincipalAxes), nGridCol++, 0);
}
