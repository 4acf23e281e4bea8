/*
 * Shows the section forces of one span, either of a combination or as the extremes of the run. The
 * form tables at the top describe controls and grid, and FormOf picks between two of them by the
 * running program. ShowMember decides what is shown, puts it into m_info, and then lets ShowSpan
 * refresh the form, whose grid reads from that same object. FindMember and ResultOf are the two
 * directions of one link: from a span-force record to its member and combination, and back.
 */
#include "beamviews/results/TKombKBSnittAlfaView.h"

#include "beamviews/results/KrefterTegneInfo.h"
#include "beamviews/results/NodeListControlTilhor.h"
#include "beamviews/results/ResultGrid.h"
#include "beamviews/results/ResultShown.h"
#include "framework/grid/SpreadControl.h"
#include "platform/ui/FrameWnd.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "resources/beamresults_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/FeltKreftQvRec.h"

#include <array>
#include <string>

IMPLEMENT_DYNCREATE(CTKombKBSnittAlfaView, CSpanResultView)

namespace {

constexpr int kSectionForcesHelpContext = 0x20012;
// The span's length in the span info.
constexpr int kLengthColumn = 0;
// A combination's span-force summary.
constexpr int kSummaryKind = 3;

constexpr CQvFormData::SBinding kControls[] = {{IDC_KB_RESULT_SPAN_LENGTH, kLengthColumn}};

// The grid's columns: the section-force table's, as the printout has them.
template <std::size_t N>
constexpr std::array<SKBGridColumn, N> GridColumns(const SSectionForceColumn (&columns)[N], double width)
{
    std::array<SKBGridColumn, N> grid{};
    for (std::size_t i = 0; i < N; ++i)
        grid[i] = {columns[i].nHeaderId, columns[i].nPromptId, columns[i].nInfoColumn, width, false};
    return grid;
}

constexpr auto kSectionForceColumns = GridColumns(CTKombKBSnittInfo::kBeamColumns, 0);
// The steel beam program's envelope of a span's sections.
constexpr double kSectionEnvelopeWidth = 6.54;
constexpr auto kSectionEnvelopeColumns = GridColumns(CTKombKBSnittInfo::kEnvelopeColumns, kSectionEnvelopeWidth);

CSpreadControl* MakeSectionForceGrid()
{
    return new CNodeListControlSnittKreft;
}

CTegneInfo* MakeSectionForceSketch()
{
    return new CKrefterTegneInfo;
}

// The section view's extremes: ultimate where the run has such a
// combination, else serviceability.
SResultShown SectionExtremes(CStatBjelkQvRec* pRun)
{
    return ShownExtremes(pRun, {QV_EXTREME_ULTIMATE}, QV_EXTREME_SERVICEABILITY, true);
}

} // namespace

const SKBForm CTKombKBSnittAlfaView::kForm{
    .nTemplate = IDD_TKOMBSNITT,
    .nHelpTextId = IDS_TKOMBSNITT_HELP,
    .nHelpContextId = kSectionForcesHelpContext,
    .controls = kControls,
    .columns = kSectionForceColumns,
    .pfnCreateGrid = MakeSectionForceGrid,
    .pfnCreateHelpInfo = MakeSectionForceSketch,
    .flagsWhen = EKBFormFlags::after,
    .nFormFlags = CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight,
    .nGridId = IDC_KB_SECTION_FORCE_GRID,
};

// Copies kForm and changes nothing but the columns, so a change to kForm reaches both forms. kForm
// has to stay defined above this one, because objects in one source file are initialised in the
// order they are written.
const SKBForm CTKombKBSnittAlfaView::kEnvelopeForm = [] {
    SKBForm form = kForm;
    form.columns = kSectionEnvelopeColumns;
    return form;
}();

const SKBForm& CTKombKBSnittAlfaView::FormOf(const CBeamProgram& program)
{
    return program.ShowsEnvelopes() ? kEnvelopeForm : kForm;
}

// FormOf is passed as a function, so the choice of form is left to the base class instead of being
// fixed here.
CTKombKBSnittAlfaView::CTKombKBSnittAlfaView() : CSpanResultView(&FormOf, kSummaryKind, -1) {}

void CTKombKBSnittAlfaView::InitControls()
{
    CStatBjelkQvRec* pRun = GetRun();
    // A run with neither kind of combination has no extremes to show, and m_info is then left
    // without a member.
    if (pRun && (pRun->HasBruddKombinasjon() || pRun->HasBrukKombinasjon())) {
        // The info gets the first span, with the kind of extremes the run offers, before the base
        // class sets up the controls that read from it.
        m_info.SetMemberByIndex(pRun, 0, nullptr, SectionExtremes(pRun).nKind);
        SetMemberByIndex(pRun, 0);
    }
    CTBasKBSnittAlfaView::InitControls();
    if (CSpreadControl* pGrid = GetGrid())
        pGrid->SetProperty25(TRUE);
    PrepareResultGrid(GetGrid(), 0);
}

void CTKombKBSnittAlfaView::ShowMember(CQvRecord* pMember, CKombQvRec* pCombination)
{
    CStatBjelkQvRec* pRun = GetRun();
    // Without a combination the extremes are chosen anew from the run on each call, so the kind
    // follows the combinations the run has at that moment.
    const SResultShown shown = pCombination ? ShownCombination(pCombination) : SectionExtremes(pRun);
    // The info must hold the new member before ShowSpan is called, since that redraws the grid
    // from it.
    m_info.SetMember(pRun, pMember, shown.pCombination, shown.nKind);
    ShowSpan(pMember, shown.title);
}

CQvRecord* CTKombKBSnittAlfaView::FindMember(CQvDataSource* pSource, CKombQvRec*& pCombination) const
{
    // A member is accepted as it is and the combination is left untouched, so the caller has to
    // set it to null beforehand.
    if (auto* pMember = dynamic_cast<CStavQvElem*>(pSource))
        return pMember;
    auto* pForces = dynamic_cast<CFeltKreftQvRec*>(pSource);
    auto* pMember = pForces ? dynamic_cast<CStavQvElem*>(pForces->GetOwnerRecord()) : nullptr;
    // Field 0 of the span forces refers to their combination. It is read only when the owner
    // proved to be a member, so a source that is refused sets no combination.
    if (pMember)
        pCombination = dynamic_cast<CKombQvRec*>(pForces->GetFieldRecord(0));
    return pMember;
}

CQvRecord* CTKombKBSnittAlfaView::ResultOf(CStavQvElem* pMember, CKombQvRec* pCombination) const
{
    if (!pCombination)
        return pMember;
    // A member without forces for this combination gives null here, and StepMember then stays
    // where it is.
    return pMember->FindFeltKreftRec(pCombination, -1);
}
