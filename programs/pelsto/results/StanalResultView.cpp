/*
 * Binds a grid to the result columns of an info object and formats it for display. The derived
 * view supplies the template, grid, help text and binding; InitControls then binds the columns,
 * and FormatGrid sets widths, headings and key texts. Several loops run over Columns() and must
 * skip the same off-screen columns, or headings and values would no longer match.
 */
#include "programs/pelsto/results/StanalResultView.h"

#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecord.h"
#include "platform/grid/GridDefs.h"
#include "programs/pelsto/model/results/StanalResultInfo.h"
#include "programs/pelsto/views/StanalGridFormat.h"
#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNAMIC(CStanalResultView, CQmtAlfaFormView)

CStanalResultView::CStanalResultView(UINT nTemplate, int nGridId, int nHelpTextId, CStanalResultInfo& rInfo,
                                     double dColumnWidth)
    : CQmtAlfaFormView(nTemplate), m_rInfo(rInfo), m_nGridId(nGridId), m_dColumnWidth(dColumnWidth)
{
    // The info object is a member of the derived view and is not yet constructed at this point, so
    // the constructor may only keep the reference.
    m_pHelpInfo = &m_helpInfo;
    m_nHelpSubId = nHelpTextId;
}

CQvSpreadInfo* CStanalResultView::GetSpreadInfo()
{
    return &m_rInfo;
}

void CStanalResultView::OnInitialUpdate()
{
    // The binding gets its root before the base class starts the first update.
    m_rInfo.SetRootSource(GetViewRootRecord(this));
    CQmtAlfaFormView::OnInitialUpdate();
}

CSpreadControl* CStanalResultView::GetGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindSpreadControl(m_nGridId));
}

void CStanalResultView::InitControls()
{
    CSpreadControl* pGrid = GetGrid();
    if (!pGrid)
        return;
    pGrid->SetSpreadInfo(&m_rInfo);
    int nGridCol = 1, nInfoCol = 0;
    for (const CStanalResultInfo::SColumn& column : m_rInfo.Columns()) {
        // Grid columns count from 1 and only those shown; info columns count from 0 and include
        // the hidden ones.
        if (column.bOnScreen)
            pGrid->BindColumn(nGridCol++, int(column.nPrompt), nInfoCol);
        ++nInfoCol;
    }
    FormatGrid(*pGrid);
    pGrid->RefreshRowCount();
}

void CStanalResultView::FormatGrid(CSpreadControl& rGrid)
{
    long nGridCols = 0;
    for (const CStanalResultInfo::SColumn& column : m_rInfo.Columns())
        nGridCols += column.bOnScreen ? 1 : 0;
    // Results are shown, never typed.
    const CStanalGridFormat format(rGrid, m_dColumnWidth, GRIDCELL_STATIC, nGridCols);
    // This follows the common format, which is given the same width for the whole grid and would
    // otherwise replace the wide one.
    if (m_nWideColumn > 0)
        rGrid.SetColWidth(m_nWideColumn, m_dWideWidth);
    SetHeaderTexts(rGrid, m_rInfo.UsesPrincipalAxes());
    // A keyed column shows the text of the key its field holds.
    int nGridCol = 1;
    for (const CStanalResultInfo::SColumn& column : m_rInfo.Columns()) {
        if (!column.bOnScreen)
            continue;
        if (column.nKeyBase) {
            rGrid.SetColumnFreeInput(nGridCol, TRUE);
            // Old items are cleared first, so that formatting the grid again does not add the
            // texts twice.
            rGrid.ClearColumnItems(nGridCol);
            // Key n shows string nKeyBase + n, so the strings of a column need consecutive ids.
            for (int nKey = 0; nKey < column.nKeys; ++nKey)
                rGrid.AddColumnItemResource(nGridCol, nKey, column.nKeyBase + UINT(nKey));
            rGrid.SetComboColumn(nGridCol, TRUE);
        }
        ++nGridCol;
    }
}

void CStanalResultView::SetHeaderTexts(CSpreadControl& rGrid, BOOL bPrincipalAxes)
{
    // The corner cell heads the column of row headings.
    rGrid.SetCellTextResource(IDS_STANAL_CASE_SHORT, 0, 0);
    long nGridCol = 1;
    for (const CStanalResultInfo::SColumn& column : m_rInfo.Columns()) {
        if (!column.bOnScreen)
            continue;
        CStanalGridFormat::SetHeader(rGrid, nGridCol, CStanalResultInfo::HeaderOf(column, bPrincipalAxes));
        ++nGridCol;
    }
}
