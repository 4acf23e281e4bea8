/*
 * Stacks the min/max diagrams of the run's results along the beam. A new selection or a finished
 * calculation removes the old figures and runs BuildFigures, which reads the document's
 * calculation status, finds the shown combination's place in the result lists through PlacesOf,
 * and adds a figure per row of the tables below, or envelope figures where the view's program
 * shows those. The paths share m_pCombination, which OnChangeView sets and which is null for the
 * extremes. BuildFigures removes nothing itself, so a rebuild has to call RemoveAllFigures first.
 */
#include "beamviews/graphics/TKombKBSnittGrafView.h"

#include "beamviews/envelopes/MinMaxDialog.h"
#include "beamviews/envelopes/MinMaxEnvelopeFigures.h"
#include "beamviews/envelopes/MinMaxFigure.h"
#include "framework/binding/QvMessages.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "resources/beamapp_resourcesIds.h"
#include "statics/app/ViewProgram.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/results/FeltKreftKBRec.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"

IMPLEMENT_DYNCREATE(CTKombKBSnittGrafView, CBjelkeGraphicsView)

BEGIN_MESSAGE_MAP(CTKombKBSnittGrafView, CBjelkeGraphicsView)
    ON_MESSAGE(QVM_CALCEND, OnCalcEnd)
END_MESSAGE_MAP()

namespace {

// The world of the view before the diagrams are stacked in it: 1000 wide
// and, without a diagram, as high; every diagram adds its band.
constexpr CQvSize kStartSize{1000.0f, 0.0f};
constexpr DWORD kSectionViewDataKind = 48;
constexpr float kSectionGridStep = 50.0f;
constexpr UINT kSectionHelpId = 0x20013;

// One section force: its two fields (upper, lower), how the curves are
// drawn, and its titles for one combination and for the extremes of the
// ultimate and of the serviceability combinations.
struct SForceDiagram {
    int nFieldA;
    int nFieldB;
    BOOL bSwap;
    BOOL bNegate;
    // A row with this set is passed over unless the calculation status holds kHorizontalPlane.
    bool bHorizontal;
    UINT nCurves;
    // 0 in the displacement rows: their extremes take the serviceability title, so this one is not
    // read there.
    UINT nUltimate;
    UINT nServiceability;
};

constexpr SForceDiagram kForces[] = {
    {2, 1, TRUE, FALSE, false, IDS_FIGURE_M_CURVES, IDS_FIGURE_M_ULTIMATE, IDS_FIGURE_M_SERVICEABILITY},
    {4, 3, FALSE, FALSE, false, IDS_FIGURE_V_CURVES, IDS_FIGURE_V_ULTIMATE, IDS_FIGURE_V_SERVICEABILITY},
    {6, 5, FALSE, FALSE, false, IDS_FIGURE_N_CURVES, IDS_FIGURE_N_ULTIMATE, IDS_FIGURE_N_SERVICEABILITY},
    {8, 7, FALSE, FALSE, true, IDS_FIGURE_MH_CURVES, IDS_FIGURE_MH_ULTIMATE, IDS_FIGURE_MH_SERVICEABILITY},
    {10, 9, TRUE, TRUE, true, IDS_FIGURE_VH_CURVES, IDS_FIGURE_VH_ULTIMATE, IDS_FIGURE_VH_SERVICEABILITY},
};

// The field numbers start again at 1 because these rows read the displacement lists, not the
// section-force lists.
constexpr SForceDiagram kDisplacements[] = {
    {2, 1, TRUE, FALSE, false, IDS_FIGURE_DISPLACEMENT_CURVES, 0, IDS_FIGURE_DISPLACEMENT_SERVICEABILITY},
    {4, 3, FALSE, TRUE, true, IDS_FIGURE_HDISPLACEMENT_CURVES, 0, IDS_FIGURE_HDISPLACEMENT_SERVICEABILITY},
};

// The combinations of the run as the results count them: the position of
// the combination among the calculated ones and among those of its limit
// state, and whether the run has ultimate and serviceability ones.
struct SCombinationPlaces {
    // Both positions stay -1 when the extremes are shown, or when the combination is skipped or
    // not in the run's list.
    int nCalculated = -1;
    int nServiceability = -1;
    bool bUltimate = false;
    bool bServiceability = false;
};

// Finds the zero-based result indices of pShown by counting through the combinations in list
// order. For a list of ultimate, skipped, serviceability, serviceability (the last two with
// displacements), the last one gets nCalculated 2 and nServiceability 1. A null list gives the
// defaults, and a null pShown still gives the two flags.
SCombinationPlaces PlacesOf(CQvRecordList* pCombinations, const CKombQvRec* pShown)
{
    SCombinationPlaces places;
    int nCalculated = 0, nServiceability = 0;
    for (int i = 0; pCombinations && i < pCombinations->GetCount(); ++i) {
        auto* pCombination = dynamic_cast<CKombQvRec*>(pCombinations->GetAt(i));
        // A skipped combination has no results, so counting it would shift the index of those
        // after it.
        if (!pCombination || pCombination->GetType() == QV_COMB_SKIPPED)
            continue;
        // The steel beam program's deflections come with limit state 8 too.
        const bool bServiceability = ProgramOfRun(*pCombination).IsServiceability(pCombination->GetType())
                                     && QvHasDisplacements(pCombination->GetType());
        places.bUltimate = places.bUltimate || pCombination->GetType() == QV_COMB_ULTIMATE;
        places.bServiceability = places.bServiceability || bServiceability;
        // The position is taken before the counters move on, which makes it zero-based. The loop
        // continues after the match because the two flags speak for the whole run.
        if (pCombination == pShown) {
            places.nCalculated = nCalculated;
            places.nServiceability = bServiceability ? nServiceability : -1;
        }
        ++nCalculated;
        nServiceability += bServiceability ? 1 : 0;
    }
    return places;
}

} // namespace

CTKombKBSnittGrafView::CTKombKBSnittGrafView()
{
    SetHelpId(kSectionHelpId);
}

void CTKombKBSnittGrafView::OnInitialUpdate()
{
    BuildFigures();
}

// Runs at the start of a build, so that the bands of the previous figures do not remain in the
// height of the world.
void CTKombKBSnittGrafView::ResetViewSettings()
{
    SetWorldSize(kStartSize);
    SetViewKind(kSectionViewDataKind);
    SetGridStep(kSectionGridStep);
    SetSnap(TRUE);
    ShowGrid(FALSE);
}

void CTKombKBSnittGrafView::BuildFigures()
{
    ResetViewSettings();
    auto* pDocument = GetQmtDocument();
    CBeamRunLink* pRun = pDocument ? CBeamRunLink::Of(pDocument->GetRootRecord()) : nullptr;
    const DWORD status = pDocument ? pDocument->GetCalcStatus() : 0;
    // The envelope path must also end in the base's OnInitialUpdate, as the ordinary path does
    // below.
    if (ProgramOfView(this).ShowsEnvelopes()) {
        AddEnvelopeFigures(pDocument, pRun, status);
        CBjelkeGraphicsView::OnInitialUpdate();
        return;
    }
    const bool bHorizontal = (status & CQmtDocument::kHorizontalPlane) != 0;
    const bool bForces = (status & CQmtDocument::kStaticsResults) != 0;
    const bool bDisplacements = (status & CQmtDocument::kDisplacementResults) != 0;
    const SCombinationPlaces places = PlacesOf(pRun ? pRun->List(QVL_COMBINATIONS) : nullptr, m_pCombination);
    // Adds one table row as a figure. The figure is used after AddFigure only if that accepted it;
    // its spread infos are then created from the document.
    const auto add = [&](const SForceDiagram& diagram, int nListId, int nIndex, UINT nTitle) {
        if (diagram.bHorizontal && !bHorizontal)
            return;
        auto* pFigure = new CMinMaxFigure(kViewWidth, kWorldWidth, kOriginX, nListId, nIndex, diagram.nFieldA,
                                          diagram.nFieldB, diagram.bSwap, FALSE, diagram.bNegate, nTitle);
        if (AddFigure(pFigure))
            pFigure->CreateSpreadInfos(pDocument);
    };
    if (m_pCombination) {
        // An index of -1 must not reach the result list, so a combination without a place there
        // gets no diagrams at all.
        if (m_pCombination->GetType() != QV_COMB_SKIPPED && bForces && places.nCalculated >= 0) {
            for (const SForceDiagram& diagram : kForces)
                add(diagram, QVL_SECTIONCOMBRESULTS, places.nCalculated, diagram.nCurves);
            // The displacement list is indexed by the place among the serviceability combinations,
            // not among all calculated ones: the combination with force index 2 may have
            // displacement index 1.
            if (bDisplacements && places.nServiceability >= 0)
                for (const SForceDiagram& diagram : kDisplacements)
                    add(diagram, QVL_SECTIONDISPLACEMENTS, places.nServiceability, diagram.nCurves);
        }
    } else {
        // Index 0 holds the ultimate extremes and 1 the serviceability ones. A run with both kinds
        // shows the ultimate forces; the title is chosen by the same test so that it matches the
        // values.
        if (bForces)
            for (const SForceDiagram& diagram : kForces)
                add(diagram, QVL_SECTIONEXTREMES, places.bUltimate ? 0 : 1,
                    places.bUltimate ? diagram.nUltimate : diagram.nServiceability);
        if (bDisplacements && places.bServiceability)
            for (const SForceDiagram& diagram : kDisplacements)
                add(diagram, QVL_SECTIONEXTREMEDISPL, 0, diagram.nServiceability);
    }
    // Comes after the figures are added, and on rebuilds as well as the first time.
    CBjelkeGraphicsView::OnInitialUpdate();
}

void CTKombKBSnittGrafView::AddEnvelopeFigure(CQmtDocument* pDocument, CMinMaxFigure* pFigure)
{
    if (AddFigure(pFigure))
        pFigure->CreateSpreadInfos(pDocument);
}

// The envelope counterpart of the two branches in BuildFigures. With a combination it reads that
// one's results; without one, the extremes. Returning early here adds no figures, but the caller
// still completes the update.
void CTKombKBSnittGrafView::AddEnvelopeFigures(CQmtDocument* pDocument, CBeamRunLink* pRun, DWORD dwStatus)
{
    const bool bForces = (dwStatus & CQmtDocument::kStaticsResults) != 0;
    const bool bDeflections = (dwStatus & CQmtDocument::kDisplacementResults) != 0;
    const SCombinationPlaces places = PlacesOf(pRun ? pRun->List(QVL_COMBINATIONS) : nullptr, m_pCombination);
    if (m_pCombination) {
        // Without force results the deflection is left out too, even if displacement results
        // exist.
        if (m_pCombination->GetType() == QV_COMB_SKIPPED || !bForces || places.nCalculated < 0)
            return;
        const int i = places.nCalculated;
        AddEnvelopeFigure(pDocument, new CMinMaxMomentFigure(kViewWidth, kWorldWidth, kOriginX,
                                                             QVL_SECTIONCOMBRESULTS, i, IDS_FIGURE_ENV_M_CURVES));
        AddEnvelopeFigure(pDocument, new CMinMaxSkjaerFigure(kViewWidth, kWorldWidth, kOriginX,
                                                             QVL_SECTIONCOMBRESULTS, i, IDS_FIGURE_ENV_V_CURVES));
        if (bDeflections && places.nServiceability >= 0)
            AddEnvelopeFigure(pDocument,
                              new CMinMaxForskyFigure(kViewWidth, kWorldWidth, kOriginX, QVL_SECTIONDISPLACEMENTS,
                                                      places.nServiceability, IDS_FIGURE_ENV_DEFLECTION_CURVES));
        return;
    }
    // Ultimate forces take precedence; the serviceability figures stand in when the run has no
    // ultimate combination.
    if (bForces && places.bUltimate) {
        AddEnvelopeFigure(pDocument, new CMinMaxMomentFigure(kViewWidth, kWorldWidth, kOriginX, QVL_SECTIONEXTREMES,
                                                             QV_EXTREME_ULTIMATE, IDS_FIGURE_ENV_M_ULTIMATE));
        AddEnvelopeFigure(pDocument, new CMinMaxSkjaerFigure(kViewWidth, kWorldWidth, kOriginX, QVL_SECTIONEXTREMES,
                                                             QV_EXTREME_ULTIMATE, IDS_FIGURE_ENV_V_ULTIMATE));
    } else if (bForces) {
        AddEnvelopeFigure(pDocument, new CMinMaxMomentBruksFigure(kViewWidth, kWorldWidth, kOriginX,
                                                                  QVL_SECTIONEXTREMES, QV_EXTREME_SERVICEABILITY));
        AddEnvelopeFigure(pDocument, new CMinMaxSkjaerBruksFigure(kViewWidth, kWorldWidth, kOriginX,
                                                                  QVL_SECTIONEXTREMES, QV_EXTREME_SERVICEABILITY));
    }
    // Tested apart from the forces, so ultimate moment and shear can stand above a serviceability
    // deflection.
    if (bDeflections && places.bServiceability)
        AddEnvelopeFigure(pDocument, new CMinMaxForskyFigure(kViewWidth, kWorldWidth, kOriginX, QVL_SECTIONEXTREMEDISPL,
                                                             0, IDS_FIGURE_ENV_DEFLECTION));
}

// The update scope lives to the end of the function and so spans removal, building and
// invalidation.
void CTKombKBSnittGrafView::Rebuild()
{
    CUpdateScope update(this);
    RemoveAllFigures();
    BuildFigures();
    Invalidate(FALSE);
}

// Settles the combination before rebuilding, since BuildFigures reads it from the member.
BOOL CTKombKBSnittGrafView::OnChangeView(CObject* pChangeView)
{
    auto* pView = dynamic_cast<CQvChangeView*>(pChangeView);
    CQvDataSource* pSource = pView ? pView->GetDataSource() : nullptr;
    // The cast yields null for a node of another kind, which selects the extremes.
    m_pCombination = dynamic_cast<CKombQvRec*>(pSource);
    // Field 0 of a span-force record refers to its combination.
    if (auto* pForces = dynamic_cast<CFeltKreftKBRec*>(pSource))
        m_pCombination = dynamic_cast<CKombQvRec*>(pForces->GetFieldRecord(0));
    Rebuild();
    return TRUE;
}

// Keeps the selected combination and rebuilds before the base handles the message, because the new
// results may change both the status bits and the indices.
LRESULT CTKombKBSnittGrafView::OnCalcEnd(WPARAM wParam, LPARAM lParam)
{
    RemoveAllFigures();
    BuildFigures();
    return CBjelkeGraphicsView::OnCalcEnd(wParam, lParam);
}

// Opens on the same results as the diagrams: -1 goes with a given combination, while 0 or 1 picks
// the ultimate or serviceability extremes by the rule BuildFigures uses.
std::unique_ptr<CDialog> CTKombKBSnittGrafView::CreateMinMaxDialog(CQvTverrElem* pSection, int nSpan)
{
    if (m_pCombination)
        return std::make_unique<CStaMinMaxDialog>(pSection, nSpan, -1, m_pCombination, this);
    auto* pDocument = GetQmtDocument();
    CBeamRunLink* pRun = pDocument ? CBeamRunLink::Of(pDocument->GetRootRecord()) : nullptr;
    const bool bUltimate = PlacesOf(pRun ? pRun->List(QVL_COMBINATIONS) : nullptr, nullptr).bUltimate;
    return std::make_unique<CStaMinMaxDialog>(pSection, nSpan, bUltimate ? 0 : 1, nullptr, this);
}
