/*
 * Shows the span forces of either one combination or the extremes, with m_pCombination as the
 * state that tells them apart. OnChangeView turns the selected node into an SResultShown; Show
 * keeps its combination and hands the rest of the work to ShowResult. The object commands then
 * read m_pCombination: with a combination, previous and next step through its list, and without
 * one they are left to the base class. StepCombination does not change the state itself but passes
 * the neighbour to ShowInFrame.
 */
#include "beamviews/results/FeltKreftKBAlfaView.h"

#include "beamviews/results/KrefterTegneInfo.h"
#include "beamviews/results/NodeListControlFeltKreft.h"
#include "beamviews/results/ResultGrid.h"
#include "beamviews/results/ResultShown.h"
#include "framework/forms/QvSpreadControlSeam.h"
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "resources/beamresults_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/FeltKreftQvRec.h"

IMPLEMENT_DYNCREATE(CFeltKreftKBAlfaView, CTBasKBListAlfaView)

namespace {

constexpr int kSpanForcesHelpContext = 0x20011;
// The combinations' results, and the sections of a span.
constexpr int kResultsKind = 1;
constexpr int kSectionsKind = 1;

constexpr SKBGridColumn kSpanForceColumns[] = {
    {IDS_SPAN_X_SHORT, IDS_SPAN_X, 1, 0, false},
    {IDS_SPAN_MF_SHORT, IDS_SPAN_MF, 2, 0, false},
    {IDS_SPAN_VV_SHORT, IDS_SPAN_VV, 4, 0, false},
    {IDS_SPAN_MV_SHORT, IDS_SPAN_MV, 3, 0, false},
    {IDS_SPAN_VH_SHORT, IDS_SPAN_VH, 6, 0, false},
    {IDS_SPAN_MH_SHORT, IDS_SPAN_MH, 5, 0, false},
    {IDS_SPAN_STARS_SHORT, IDS_PRINT_STARS, 7, 0, false},
};

CSpreadControl* MakeSpanForceGrid()
{
    return new CNodeListControlFeltKreft;
}

CTegneInfo* MakeSpanForceSketch()
{
    return new CKrefterTegneInfo;
}

} // namespace

// Pass a table that lives as long as the form, such as a constant array: the span does not own its
// entries.
SKBForm CFeltKreftKBAlfaView::SummaryForm(std::span<const SKBGridColumn> columns)
{
    return SKBForm{
        .nTemplate = IDD_FELTKREFT,
        .nHelpTextId = IDS_FELTKREFT_HELP,
        .nHelpContextId = kSpanForcesHelpContext,
        .columns = columns,
        .pfnCreateGrid = MakeSpanForceGrid,
        .pfnCreateHelpInfo = MakeSpanForceSketch,
        .flagsWhen = EKBFormFlags::after,
        .nFormFlags = CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight,
        .nGridId = IDC_KB_SPAN_FORCE_GRID,
    };
}

const SKBForm CFeltKreftKBAlfaView::kForm = SummaryForm(kSpanForceColumns);

CFeltKreftKBAlfaView::CFeltKreftKBAlfaView(const SKBForm& form) : CTBasKBListAlfaView(form) {}

void CFeltKreftKBAlfaView::InitControls()
{
    // This first call also binds the rows and columns of the info, so they are in place before the
    // base sets up the controls.
    m_info.SetCombination(GetViewRootRecord(this), nullptr, QV_EXTREME_ULTIMATE);
    CTBasKBListAlfaView::InitControls();
    PrepareResultGrid(GetGrid(), IDS_PRINT_SPAN_FORCES_SPAN);
}

void CFeltKreftKBAlfaView::Show(const SResultShown& shown)
{
    m_pCombination = shown.pCombination;
    ShowResult(this, m_info, GetGrid(), shown);
}

BOOL CFeltKreftKBAlfaView::OnChangeView(CQvChangeView* pChangeView)
{
    CQvDataSource* pSource = pChangeView ? pChangeView->GetDataSource() : nullptr;
    if (auto* pCombination = dynamic_cast<CKombQvRec*>(pSource)) {
        Show(ShownCombination(pCombination));
        return TRUE;
    }
    // Whatever is not a combination counts only if it is a record list, and any such list shows
    // the extremes. A null message or source gives FALSE and leaves the shown result alone.
    if (!pSource || !pSource->IsRecordList())
        return FALSE;
    auto* pRun = CBeamRunLink::Of(GetViewRootRecord(this));
    Show(ShownExtremes(pRun, {QV_EXTREME_ULTIMATE, QV_EXTREME_SERVICEABILITY}, QV_EXTREME_ULTIMATE, false));
    return TRUE;
}

void CFeltKreftKBAlfaView::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    CQvRecordList* pCombinations = m_pCombination ? m_pCombination->GetList() : nullptr;
    if (!pCombinations || m_info.GetColumnCount() == 0) {
        CTBasKBListAlfaView::OnUpdateObjectCommand(pCmdUI);
        return;
    }
    CQvRecordList* pRows = dynamic_cast<CQvRecordList*>(m_info.GetMainSource());
    // With three combinations and the first one shown, c is 0: previous is off, and next is on
    // since 0 < 2. On the last one c is 2 and next goes off. Edit needs an active row within the
    // member rows, so a negative row or one past the end disables it.
    const int c = pCombinations->IndexOf(m_pCombination);
    const int r = QvGetSpreadActiveRow(GetSpreadControl());
    KBEnableNavigation(pCmdUI, {.bPrevious = c > 0,
                                .bOverview = true,
                                .bEdit = pRows && r >= 0 && r < pRows->GetCount(),
                                .bNext = c < pCombinations->GetCount() - 1});
}

void CFeltKreftKBAlfaView::OnObjectOverview()
{
    if (CQvRecordList* pCombinations = m_pCombination ? m_pCombination->GetList() : nullptr)
        ShowInFrame(pCombinations, kResultsKind);
}

void CFeltKreftKBAlfaView::OnObjectEdit()
{
    auto* pRows = dynamic_cast<CQvRecordList*>(m_info.GetMainSource());
    const int r = QvGetSpreadActiveRow(GetSpreadControl());
    auto* pMember = dynamic_cast<CStavQvElem*>(pRows && r >= 0 ? pRows->GetAt(r) : nullptr);
    if (!pMember)
        return;
    // Without a combination the member itself is opened. With one, kind -1 goes along with the
    // combination, the same pair that the info uses to find the row's record; a span without that
    // record opens nothing.
    if (!m_pCombination)
        ShowInFrame(pMember, kSectionsKind);
    else if (CQvRecord* pForces = pMember->FindFeltKreftRec(m_pCombination, -1))
        ShowInFrame(pForces, kSectionsKind);
}

// Callers must test m_pCombination first, because it is dereferenced at once. A step past either
// end does nothing: from index 2 of 3, a step of 1 gives 3, which is not below the count. A
// missing list gives -1, so the range test also keeps the null list from being used.
void CFeltKreftKBAlfaView::StepCombination(int nDelta)
{
    CQvRecordList* pCombinations = m_pCombination->GetList();
    const int c = pCombinations ? pCombinations->IndexOf(m_pCombination) + nDelta : -1;
    if (c >= 0 && c < pCombinations->GetCount())
        ShowInFrame(pCombinations->GetAt(c));
}

void CFeltKreftKBAlfaView::OnObjectPrevious()
{
    if (m_pCombination)
        StepCombination(-1);
    else
        CTBasKBListAlfaView::OnObjectPrevious();
}

void CFeltKreftKBAlfaView::OnObjectNext()
{
    if (m_pCombination)
        StepCombination(1);
    else
        CTBasKBListAlfaView::OnObjectNext();
}
