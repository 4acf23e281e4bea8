/*
 * Shows the stresses of one steel member in a grid, with or without a combination. FindMember
 * turns a selected source into a member and perhaps a combination, ShowMember passes both to
 * m_info, which feeds the grid, and ResultOf goes the other way, from member and combination to
 * the record that holds the result. The program of the document decides the form, the grid's
 * columns and the view kind.
 */
#include "programs/kelvra/views/StalTverrSpennView.h"

#include "beamviews/results/KrefterTegneInfo.h"
#include "beamviews/results/ResultShown.h"
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/FrameWnd.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/VuraDeelkKapStavRec.h"
#include "programs/kelvra/views/StalResultGrid.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/kelvraresults_resourcesIds.h"
#include "resources/kelvraresultviews_resourcesIds.h"
#include "statics/app/ViewProgram.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "steel/member/StalStavQvElem.h"

#include <string>

IMPLEMENT_DYNCREATE(CStalTverrSpennView, CSpanResultView)

namespace {

constexpr int kStressHelpContext = 131100;
// The span's length in the member info of the base.
constexpr int kSpanLengthColumn = 0;
constexpr CQvFormData::SBinding kStressControls[] = {{IDC_KB_RESULT_SPAN_LENGTH, kSpanLengthColumn}};

const std::vector<SKBGridColumn> kStressColumns = StalGridColumns(CStalTverrSpennInfo::KelvraColumns(), 0, 0);
const std::vector<SKBGridColumn> kDunmarStressColumns = StalGridColumns(CStalTverrSpennInfo::DunmarColumns(), 0, 0);

CSpreadControl* MakeStressGrid()
{
    return new CSpreadControl;
}

CTegneInfo* MakeStressSketch()
{
    return new CKrefterTegneInfo;
}

// The two programs share everything but the columns: template, help, grid and stretching are the
// same for both, so a change here reaches both forms.
SKBForm StressForm(const std::vector<SKBGridColumn>& columns)
{
    return SKBForm{
        .nTemplate = IDD_STALSPENN,
        .nHelpTextId = IDS_STALSPENN_HELP,
        .nHelpContextId = kStressHelpContext,
        .controls = kStressControls,
        .columns = columns,
        .pfnCreateGrid = MakeStressGrid,
        .pfnCreateHelpInfo = MakeStressSketch,
        .flagsWhen = EKBFormFlags::after,
        .nFormFlags = CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight,
        .nGridId = IDC_STALSPENN_GRID,
    };
}

} // namespace

// The forms are built from the column vectors above. Initialisation follows the order of
// definition within a file, so moving a form above its vector would build it from an unconstructed
// one.
const SKBForm CStalTverrSpennView::kForm = StressForm(kStressColumns);
const SKBForm CStalTverrSpennView::kDunmarForm = StressForm(kDunmarStressColumns);

const SKBForm& CStalTverrSpennView::FormOf(const CBeamProgram& program)
{
    return program.ShowsEnvelopes() ? kDunmarForm : kForm;
}

// The base gets the function instead of a form, so the choice can wait until there is a program to
// ask.
CStalTverrSpennView::CStalTverrSpennView() : CSpanResultView(&FormOf, CKombStlBjRec::viewResults, -1) {}

int CStalTverrSpennView::StepKind() const
{
    return CVuraDeelkKapStavRec::StressViewKind(ProgramOfView(this));
}

// GetCombination() reads m_info itself, so the return to the first member keeps the combination
// shown. The grid is formatted only after the base has set up the controls, and a view without a
// grid skips that part.
void CStalTverrSpennView::InitControls()
{
    CStatBjelkQvRec* pRun = GetRun();
    m_info.SetMemberByIndex(pRun, 0, GetCombination());
    SetMemberByIndex(pRun, 0);
    CTBasKBSnittAlfaView::InitControls();
    if (CSpreadControl* pGrid = GetGrid()) {
        FormatGrid(*pGrid);
        pGrid->SetCellTextResource(IDS_SPENN_X_SHORT, 0, 0);
        pGrid->SetProperty25(TRUE);
        pGrid->RefreshRowCount();
    }
}

void CStalTverrSpennView::FormatGrid(CSpreadControl& grid)
{
    FormatStalResultGrid(grid, CStalTverrSpennInfo::Columns(ProgramOfView(this)), m_info.UsesPrincipalAxes());
}

// m_info is set first because GetShownMember() and GetCombination() answer from it; set after
// ShowSpan, they would still give the previous member. Without a combination the title is empty.
void CStalTverrSpennView::ShowMember(CQvRecord* pMember, CKombQvRec* pCombination)
{
    m_info.SetMember(GetRun(), pMember, pCombination);
    ShowSpan(pMember, pCombination ? ShownCombination(pCombination).title : CString());
}

// A capacity record leads to its member through the owner of the list it stands in, and to its
// combination through field 0. pCombination is written only in that case; for a member as source
// it keeps the caller's value, so the caller must initialise it.
CQvRecord* CStalTverrSpennView::FindMember(CQvDataSource* pSource, CKombQvRec*& pCombination) const
{
    if (auto* pMember = dynamic_cast<CStalStavQvElem*>(pSource))
        return pMember;
    auto* pCapacity = dynamic_cast<CVuraDeelkKapStavRec*>(pSource);
    CQvRecordList* pList = pCapacity ? pCapacity->GetList() : nullptr;
    auto* pMember = pList ? dynamic_cast<CStalStavQvElem*>(pList->GetOwnerRecord()) : nullptr;
    if (pMember)
        pCombination = dynamic_cast<CKombQvRec*>(pCapacity->GetFieldRecord(0));
    return pMember;
}

// The early return covers two cases: null for a member that is not steel, and the member itself
// when there is no combination.
CQvRecord* CStalTverrSpennView::ResultOf(CStavQvElem* pMember, CKombQvRec* pCombination) const
{
    auto* pSteel = dynamic_cast<CStalStavQvElem*>(pMember);
    if (!pSteel || !pCombination)
        return pSteel;
    return pSteel->CapacityRecordOf(pCombination);
}
