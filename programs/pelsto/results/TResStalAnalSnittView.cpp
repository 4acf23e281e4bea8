/*
 * Sets up the shared result view for the summary table, widens one column and supplies the text of
 * the note under the grid.
 */
#include "programs/pelsto/results/TResStalAnalSnittView.h"

#include "framework/grid/SpreadControl.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CTResStalAnalSnittView, CStanalResultView)

CTResStalAnalSnittView::CTResStalAnalSnittView()
    : CStanalResultView(IDD_STANAL_RESULTS, IDC_STANAL_RESULTS, IDS_STANAL_RESULTS_HELP, m_info, kColumnWidth)
{
    // The stress utilisation.
    SetWideColumn(5, kWideColumnWidth);
    // The grid is looked up when the function is called, not here, where the view has no window
    // yet.
    KeepGridNote(IDC_STANAL_RESULTS_NOTE, [this] { return GetGrid(); });
}

CString CTResStalAnalSnittView::GridNoteText()
{
    // An empty text means that there is nothing to explain.
    return m_info.HasThetaCrNotComputed() ? AfxLoadString(IDS_STAL_THETACR_NOT_COMPUTED) : CString();
}
