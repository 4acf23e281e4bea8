/*
 * Shows the member results either of one combination or as extremes over the ultimate ones, the
 * latter marked by a null combination in the info. OnChangeView chooses between them by the kind
 * of the node, fills the table through Show and then renews the note, whose text is drawn from the
 * same info. The commands follow that state too: stepping and editing by button need a
 * combination.
 */
#include "programs/kelvra/views/StalStavResView.h"

#include "beamviews/results/ResultShown.h"
#include "framework/forms/QvSpreadControlSeam.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/StringTable.h"
#include "platform/ui/CmdUI.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeelkKapStavRec.h"
#include "programs/kelvra/model/results/LateralTorsionalNote.h"
#include "programs/kelvra/views/NodeListControlStaldim.h"
#include "programs/kelvra/views/StalResultGrid.h"
#include "resources/framework_resourcesIds.h"
#include "resources/kelvraresults_resourcesIds.h"
#include "resources/kelvraresultviews_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/app/ViewProgram.h"
#include "steel/checks/StaalKapStavRec.h"
#include "statics/model/BeamProgram.h"
#include "steel/member/StalStavQvElem.h"

IMPLEMENT_DYNCREATE(CStalStavResView, CStalStavTableView)

namespace {

constexpr int kResultsHelpContext = 131098;

// Both column lists must stand above the forms built from them. They start at info column 1, and
// the 0 means that no column is wider.
const std::vector<SKBGridColumn> kResultsColumns = StalGridColumns(CStalStavResInfo::KelvraTable(), 1, 0);
const std::vector<SKBGridColumn> kDunmarResultsColumns = StalGridColumns(CStalStavResInfo::DunmarTable(), 1, 0);

CSpreadControl* MakeResultsGrid()
{
    return new CNodeListControlStaldim;
}

} // namespace

const SKBForm CStalStavResView::kForm =
    StalTableForm(IDD_STALSTAVRES, IDS_STALRES_HELP, kResultsHelpContext, IDC_STALRES_GRID, kResultsColumns,
                  MakeResultsGrid);
const SKBForm CStalStavResView::kDunmarForm =
    StalTableForm(IDD_STALSTAVRES, IDS_STALRES_HELP, kResultsHelpContext, IDC_STALRES_GRID, kDunmarResultsColumns,
                  MakeResultsGrid);

// Passed to the base class as a function, so the table is chosen by the program's checks and not
// fixed at construction.
const SKBForm& CStalStavResView::FormOf(const CBeamProgram& program)
{
    return program.ChecksFlexuralBuckling() ? kForm : kDunmarForm;
}

CStalStavResView::CStalStavResView() : CStalStavTableView(&FormOf, m_info, CKombStlBjRec::viewResults)
{
    // The grid is asked for each time through the lambda, not stored now.
    KeepGridNote(IDC_STALRES_NOTE, [this] { return GetSpreadControl(); });
}

BOOL CStalStavResView::OnChangeView(CQvChangeView* pChangeView)
{
    // Without a change view the kind is -1, which leads to FALSE. A results node must still pass
    // the base class, which refuses a source that is no combination.
    const int nKind = pChangeView ? pChangeView->GetViewKind() : -1;
    BOOL bShown = FALSE;
    if (nKind == CStaalBjelkeQvRec::viewChecks) {
        Show(nullptr, AfxLoadString(IDS_SUPPORT_EXTREMES_ULTIMATE));
        bShown = TRUE;
    } else if (nKind == CKombStlBjRec::viewResults) {
        bShown = CStalStavTableView::OnChangeView(pChangeView);
    }
    // The note comes after the table is filled, because its text is read from the info that Show
    // has just set.
    if (bShown)
        ShowGridNote();
    return bShown;
}

CString CStalStavResView::GridNoteText()
{
    CString text =
        CLateralTorsionalNote(dynamic_cast<CQvRecordList*>(m_info.GetMainSource()), m_info.GetCombination())
            .BelowSlenderness(CLateralTorsionalNote::Medium::Screen);
    // The line break is added only when the slenderness note is there, so this text alone does not
    // start with an empty line.
    if (m_info.HasThetaCrNotComputed())
        text += (text.IsEmpty() ? "" : "\n") + AfxLoadString(IDS_STAL_THETACR_NOT_COMPUTED);
    return text;
}

void CStalStavResView::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    // A combination with no columns in the table falls through to the next branch, where editing
    // is turned off.
    if (GetCombination() && m_info.GetColumnCount() != 0)
        EnableForCombination(pCmdUI, true);
    else if (pCmdUI->m_nID == ID_QV_OBJECT_EDIT)
        pCmdUI->Enable(FALSE);
    else
        CStalStavTableView::OnUpdateObjectCommand(pCmdUI);
}

void CStalStavResView::OnObjectEdit()
{
    auto* pRows = dynamic_cast<CQvRecordList*>(m_info.GetMainSource());
    const int r = QvGetSpreadActiveRow(GetSpreadControl());
    // The active row is used directly as the index into the member list; no row, a row past the
    // end or an entry that is no member opens nothing.
    auto* pMember = dynamic_cast<CStalStavQvElem*>(pRows && r >= 0 && r < pRows->GetCount() ? pRows->GetAt(r) : nullptr);
    if (!pMember)
        return;
    if (CKombQvRec* pCombination = GetCombination()) {
        if (CQvRecord* pCapacity = pMember->CapacityRecordOf(pCombination))
            ShowInFrame(pCapacity, CVuraDeelkKapStavRec::StressViewKind(ProgramOfView(this)));
        // Returns even when the member has no capacity record for the combination, so the member's
        // own stresses are not shown in its place.
        return;
    }
    ShowInFrame(pMember, CVuraDeelkKapStavRec::StressViewKind(ProgramOfView(this)));
}
