/*
 * Common base of the member-check tables: a derived view hands over its form, its info and its
 * table number, and this class does the rest. A selected combination goes through Show into the
 * info, and the grid then reads its rows from there. The navigation commands take the combination
 * shown, find its place in its own list and open a neighbour in the same table. With no
 * combination they are left to the base class, apart from the overview, which then does nothing.
 */
#include "programs/kelvra/views/StalStavTableView.h"

#include "beamviews/results/KrefterTegneInfo.h"
#include "beamviews/results/ResultGrid.h"
#include "beamviews/results/ResultShown.h"
#include "framework/forms/QvSpreadControlSeam.h"
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/CmdUI.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/views/StalResultGrid.h"
#include "programs/kelvra/views/KombDimensKBListView.h"
#include "resources/statics_resourcesIds.h"
#include "statics/app/ViewProgram.h"
#include "statics/model/loads/KombQvRec.h"

IMPLEMENT_DYNAMIC(CStalStavTableView, CTBasKBListAlfaView)

namespace {

CTegneInfo* MakeTableSketch()
{
    return new CKrefterTegneInfo;
}

} // namespace

// The derived views differ only in the arguments; the activation kind, sketch and stretching in
// both directions are the same for each form made here.
SKBForm StalTableForm(UINT nTemplate, UINT nHelpTextId, int nHelpContextId, UINT nGridId,
                      std::span<const SKBGridColumn> columns, CSpreadControl* (*pfnCreateGrid)())
{
    return SKBForm{
        .nTemplate = nTemplate,
        .nHelpTextId = nHelpTextId,
        .nHelpContextId = nHelpContextId,
        .columns = columns,
        .pfnCreateGrid = pfnCreateGrid,
        .nActivationKind = CKombDimensKBListView::kMemberChecksKind,
        .pfnCreateHelpInfo = MakeTableSketch,
        .flagsWhen = EKBFormFlags::after,
        .nFormFlags = CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight,
        .nGridId = nGridId,
    };
}

// rInfo is a member of the derived view and not yet constructed at this point, so it is only bound
// here, never used.
CStalStavTableView::CStalStavTableView(const SKBForm& form, CStalStavTableInfo& rInfo, int nTable)
    : CTBasKBListAlfaView(form), m_nTable(nTable), m_rInfo(rInfo)
{
}

CStalStavTableView::CStalStavTableView(FormChoice pfnChoose, CStalStavTableInfo& rInfo, int nTable)
    : CTBasKBListAlfaView(pfnChoose), m_nTable(nTable), m_rInfo(rInfo)
{
}

// The results table has the same kind in every program; the kind of the other tables depends on
// the program as well.
int CStalStavTableView::ViewKind() const
{
    if (m_nTable == CKombStlBjRec::viewResults)
        return m_nTable;
    return CKombStlBjRec::CheckViewKind(ProgramOfView(this), m_nTable);
}

void CStalStavTableView::InitControls()
{
    // The combination is set before the columns are read below, so the formatting works on the
    // info of the current run. FALSE gives headers in y and z.
    m_rInfo.SetCombination(GetViewRootRecord(this), GetCombination());
    CTBasKBListAlfaView::InitControls();
    if (CSpreadControl* pGrid = GetGrid()) {
        FormatStalResultGrid(*pGrid, m_rInfo.Columns(), FALSE);
        PrepareResultGrid(pGrid, IDS_PRINT_SPAN_FORCES_SPAN);
        pGrid->RefreshRowCount();
    }
}

// A null combination is allowed and stands for the extremes. The row count is renewed before the
// cells, as the new source may have another number of rows.
void CStalStavTableView::Show(CKombQvRec* pCombination, const CString& title)
{
    m_rInfo.SetCombination(GetViewRootRecord(this), pCombination);
    ShowResultTitle(this, title);
    if (CSpreadControl* pGrid = GetGrid()) {
        pGrid->RefreshRowCount();
        pGrid->RefreshAll();
    }
}

BOOL CStalStavTableView::OnChangeView(CQvChangeView* pChangeView)
{
    CQvDataSource* pSource = pChangeView ? pChangeView->GetDataSource() : nullptr;
    auto* pCombination = dynamic_cast<CKombQvRec*>(pSource);
    // A missing or foreign source leaves the table as it was.
    if (!pCombination)
        return FALSE;
    Show(pCombination, ShownCombination(pCombination).title);
    return TRUE;
}

// The caller must have checked that a combination is shown, as it is used here without a test.
// With three combinations the first (r = 0) has no previous, the middle one has both, and the last
// (r = 2) has no next, since 2 < 2 fails.
void CStalStavTableView::EnableForCombination(CCmdUI* pCmdUI, bool bEdit)
{
    CKombQvRec* pCombination = GetCombination();
    CQvRecordList* pCombinations = pCombination->GetList();
    const int r = pCombinations ? pCombinations->IndexOf(pCombination) : -1;
    const int n = pCombinations ? pCombinations->GetCount() : 0;
    KBEnableNavigation(pCmdUI, {.bPrevious = r > 0, .bOverview = true, .bEdit = bEdit && r < n, .bNext = r < n - 1});
}

void CStalStavTableView::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    if (GetCombination() && m_rInfo.GetColumnCount() != 0)
        EnableForCombination(pCmdUI, false);
    else
        CTBasKBListAlfaView::OnUpdateObjectCommand(pCmdUI);
}

void CStalStavTableView::OnObjectOverview()
{
    CKombQvRec* pCombination = GetCombination();
    if (CQvRecordList* pCombinations = pCombination ? pCombination->GetList() : nullptr)
        ShowInFrame(pCombinations, CKombDimensKBListView::kMemberChecksKind);
}

// Needs a combination, like EnableForCombination. Stepping does not wrap: from the last of three,
// 2 + 1 = 3 is outside the list and nothing opens. Without a list c is -1, which stops the test
// before the list is used.
void CStalStavTableView::StepCombination(int nDelta)
{
    CKombQvRec* pCombination = GetCombination();
    CQvRecordList* pCombinations = pCombination->GetList();
    const int c = pCombinations ? pCombinations->IndexOf(pCombination) + nDelta : -1;
    if (c >= 0 && c < pCombinations->GetCount())
        ShowInFrame(pCombinations->GetAt(c), ViewKind());
}

void CStalStavTableView::OnObjectPrevious()
{
    // This test keeps StepCombination from being called without a combination.
    if (GetCombination())
        StepCombination(-1);
    else
        CTBasKBListAlfaView::OnObjectPrevious();
}

void CStalStavTableView::OnObjectNext()
{
    if (GetCombination())
        StepCombination(1);
    else
        CTBasKBListAlfaView::OnObjectNext();
}
