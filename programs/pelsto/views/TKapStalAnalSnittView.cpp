/*
 * Sets up the grid for typing force sets from one column list, CTKapStalAnalSnittInfo::Columns.
 * InitControls binds the grid columns in that order, and SetHeaderTexts walks the same list, so
 * header and data stay in step when the list changes.
 */
#include "programs/pelsto/views/TKapStalAnalSnittView.h"

#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecord.h"
#include "platform/grid/GridDefs.h"
#include "programs/pelsto/views/StanalGridFormat.h"
#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CTKapStalAnalSnittView, CQmtAlfaFormView)

namespace {

constexpr double kSetColumnWidth = 8.17;

} // namespace

CTKapStalAnalSnittView::CTKapStalAnalSnittView() : CQmtAlfaFormView(IDD_STANAL_FORCE_SETS)
{
    m_pHelpInfo = &m_helpInfo;
    m_nHelpSubId = IDS_STANAL_FORCE_SETS_HELP;
}

void CTKapStalAnalSnittView::OnInitialUpdate()
{
    // Set before the base class runs its initial update, so that work done there already finds the
    // root.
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
    // Column 0 holds the row headers, so the first data column is grid column 1.
    int nGridCol = 1;
    for (const CTKapStalAnalSnittInfo::SColumn& column : CTKapStalAnalSnittInfo::Columns())
        pGrid->BindColumn(nGridCol++, int(CTKapStalAnalSnittInfo::FieldPromptOf(column)), column.nInfoColumn);
    FormatGrid(*pGrid);
    pGrid->RefreshRowCount();
}

void CTKapStalAnalSnittView::FormatGrid(CSpreadControl& rGrid)
{
    // The user types every column.
    const CStanalGridFormat format(rGrid, kSetColumnWidth, GRIDCELL_EDIT, CTKapStalAnalSnittInfo::colCount);
    // The headers come after the common width is set, because SetHeader may widen a column and a
    // later common width would undo that. The format scope still lives here and restores the
    // current cell afterwards.
    SetHeaderTexts(rGrid, m_info.UsesPrincipalAxes());
}

void CTKapStalAnalSnittView::SetHeaderTexts(CSpreadControl& rGrid, BOOL bPrincipalAxes)
{
    rGrid.SetCellTextResource(IDS_STANAL_CASE_SHORT, 0, 0);
    long nGridCol = 1;
    for (const CTKapStalAnalSnittInfo::SColumn& column : CTKapStalAnalSnittInfo::Columns())
        CStanalGridFormat::SetHeader(rGrid, nGridCol++, CTKapStalAnalSnittInfo::HeaderOf(column, bPrincipalAxes));
}
