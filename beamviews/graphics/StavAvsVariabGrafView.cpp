/*
 * Shows one span in a single figure for editing its segments and hinges. The first update makes
 * the figure, fits it to its contents and scrolls its band into sight, and a resize scrolls again.
 * A tree node reaches the figure through OnChangeView, which takes only nodes whose source is a
 * member.
 */
#include "beamviews/graphics/StavAvsVariabGrafView.h"

#include "beamviews/editor/AvsnittFigure.h"
#include "framework/tree/QvChangeView.h"
#include "statics/model/StavQvElem.h"

IMPLEMENT_DYNCREATE(CStavAvsVariabGrafView, CBjelkeGraphicsView)

namespace {

// The band: world x from -500, 15000 wide, shown 5000 wide.
constexpr float kSegmentViewWidth = 5000.0f;
// With the origin at 500 the world runs from -500 to 14500, three view widths.
constexpr float kSegmentWorldWidth = 15000.0f;
constexpr float kSegmentOriginX = 500.0f;
// The saved view state is shared with the editor of the beam.
constexpr DWORD kSegmentViewDataKind = 54;
constexpr float kSegmentGridStep = 50.0f;

} // namespace

CStavAvsVariabGrafView::CStavAvsVariabGrafView()
{
    SetViewKind(kSegmentViewDataKind);
    SetGridStep(kSegmentGridStep);
    SetSnap(TRUE);
}

void CStavAvsVariabGrafView::OnInitialUpdate()
{
    // Keeps a repeated initial update from adding a second figure.
    if (!m_pSegmentFigure) {
        m_pSegmentFigure = new CAvsnittFigure(kSegmentViewWidth, kSegmentWorldWidth, kSegmentOriginX);
        AddFigure(m_pSegmentFigure);
        m_pSegmentFigure->CreateSpreadInfos();
    }
    CBjelkeGraphicsView::OnInitialUpdate();
    // Growing comes before the scroll, so that the band is placed by the figure's final size.
    m_pSegmentFigure->GrowToFitContents();
    ShowBandOf(m_pSegmentFigure);
}

void CStavAvsVariabGrafView::OnSize(UINT nType, int cx, int cy)
{
    CBjelkeGraphicsView::OnSize(nType, cx, cy);
    ShowBandOf(m_pSegmentFigure);
}

BOOL CStavAvsVariabGrafView::OnChangeView(CObject* pChangeView)
{
    auto* pView = dynamic_cast<CQvChangeView*>(pChangeView);
    // Refuses other sources, and any node that arrives before the figure exists; the span shown so
    // far stays.
    if (!pView || !m_pSegmentFigure || !dynamic_cast<CStavQvElem*>(pView->GetDataSource()))
        return FALSE;
    // The figure decides whether it can show the member, and its answer is passed on; the repaint
    // follows in both cases.
    const BOOL bShown = m_pSegmentFigure->SetMember(pView);
    Invalidate(FALSE);
    return bShown;
}
