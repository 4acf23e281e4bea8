/*
 * Shows a load figure and a beam figure one above the other and decides from the view flags and
 * the bound load case what may be edited. The first update makes both figures, links them to each
 * other and to the frame, and scrolls the beam into sight. A change of tree node binds a load case
 * to the load figure. A row chosen in a grid of the form is passed to the load figure while loads
 * are editable, and otherwise to the beam figure. The frame asks the same rights here before it
 * enables its edit modes.
 */
#include "beamviews/graphics/KnuteOpplKBGrafView.h"

#include "beamviews/editor/BeamFigure.h"
#include "beamviews/editor/LoadFigure.h"
#include "beamviews/graphics/KnuteOpplKBGrafFrame.h"
#include "framework/binding/QvMessages.h"
#include "framework/tree/QvChangeView.h"
#include "resources/beamfigures_resourcesIds.h"
#include "statics/app/ViewProgram.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/SectionChangedHint.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/EnkLastQvRec.h"

IMPLEMENT_DYNCREATE(CKnuteOpplKBGrafView, CBjelkeGraphicsView)

BEGIN_MESSAGE_MAP(CKnuteOpplKBGrafView, CBjelkeGraphicsView)
    ON_MESSAGE(QVM_SELECTRECORD, OnSelectRecord)
END_MESSAGE_MAP()

namespace {

// The bands of the figures: world x from -500, 50000 wide, shown 5000 wide.
constexpr float kViewWidth = 5000.0f;
constexpr float kWorldWidth = 50000.0f;
// With this origin the world runs from -500 to 49500, ten view widths (50000 / 5000).
constexpr float kOriginX = 500.0f;
// The saved view state is shared with the segment editor.
constexpr DWORD kViewDataKind = 54;
constexpr float kGridStep = 50.0f;
constexpr UINT kHelpId = 0x20006;

} // namespace

CKnuteOpplKBGrafView::CKnuteOpplKBGrafView()
{
    SetViewKind(kViewDataKind);
    SetGridStep(kGridStep);
    SetSnap(TRUE);
    SetHelpId(kHelpId);
}

void CKnuteOpplKBGrafView::OnInitialUpdate()
{
    // The figures are made only once, even if the initial update runs again, and before the base's
    // update so that it finds them in place.
    if (!m_pBeamFigure) {
        // The first figure stands on top and is the current one.
        m_pLoadFigure = new CLoadFigure(kViewWidth, kWorldWidth, kOriginX);
        m_pBeamFigure = new CBeamFigure(ProgramOfView(this), kViewWidth, kWorldWidth, kOriginX, FALSE);
        AddFigure(m_pLoadFigure);
        AddFigure(m_pBeamFigure);
        m_pBeamFigure->CreateSpreadInfos();
        m_pBeamFigure->BuildObjects();
        m_pLoadFigure->CreateSpreadInfos();
    }
    CBjelkeGraphicsView::OnInitialUpdate();
    auto* pFrame = dynamic_cast<CKnuteOpplKBGrafFrame*>(GetOwningFrame());
    // The links are set on each initial update, outside the block above; pFrame is null when the
    // parent window is not a frame of this class.
    m_pLoadFigure->SetHostFrame(pFrame);
    m_pBeamFigure->SetLoadFigure(m_pLoadFigure);
    if (pFrame)
        pFrame->SetFigures(m_pLoadFigure, m_pBeamFigure);
    // Both figures first take the size of their contents; the scroll to the beam's band comes last
    // so that it works with the final sizes.
    m_pLoadFigure->GrowToFitContents();
    m_pBeamFigure->GrowToFitContents();
    ShowBandOf(m_pBeamFigure);
}

void CKnuteOpplKBGrafView::OnSize(UINT nType, int cx, int cy)
{
    CBjelkeGraphicsView::OnSize(nType, cx, cy);
    // Sizes can arrive before the first update, when the figure is still null; ShowBandOf then
    // returns at once.
    ShowBandOf(m_pBeamFigure);
}

BOOL CKnuteOpplKBGrafView::OnChangeView(CObject* pChangeView)
{
    auto* pView = dynamic_cast<CQvChangeView*>(pChangeView);
    auto* pLoadCase = pView ? dynamic_cast<CLastKBRec*>(pView->GetDataSource()) : nullptr;
    // FALSE for a node whose source is not a load case, or before the figures exist; the load
    // figure then keeps the case it has.
    if (!pLoadCase || !m_pLoadFigure)
        return FALSE;
    m_pLoadFigure->SetLoadCase(pLoadCase);
    Invalidate(FALSE);
    return TRUE;
}

void CKnuteOpplKBGrafView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A changed section only needs a repaint, so the base's update is left out for this hint.
    if (lHint == kSectionChangedHint) {
        Invalidate(FALSE);
        return;
    }
    CBjelkeGraphicsView::OnUpdate(pSender, lHint, pHint);
}

BOOL CKnuteOpplKBGrafView::IsGeometryEditable() const
{
    return (GetViewFlags() & kBeamGeometryEditable) != 0;
}

BOOL CKnuteOpplKBGrafView::AreLoadsEditable() const
{
    // The flag alone is not enough: until the figure has its spread info and a load case, loads
    // count as not editable and the frame disables the load tools.
    return (GetViewFlags() & kBeamLoadsEditable) && m_pLoadFigure && m_pLoadFigure->GetSpreadInfo() &&
           m_pLoadFigure->GetLoadCase();
}

BOOL CKnuteOpplKBGrafView::AreLoadsShown() const
{
    return (GetViewFlags() & kBeamLoadsShown) && m_pLoadFigure && m_pLoadFigure->GetSpreadInfo() &&
           m_pLoadFigure->GetLoadCase();
}

LRESULT CKnuteOpplKBGrafView::OnSelectRecord(WPARAM wParam, LPARAM lParam)
{
    auto* pRecord = reinterpret_cast<CQvRecord*>(wParam);
    // The right to edit loads decides which grids count. While it holds, a row of the support or
    // span grid is answered with 1 and changes nothing; without it the same goes for the load
    // grid.
    if (AreLoadsEditable()) {
        if (lParam != IDC_KB_LOAD_GRID)
            return 1;
        // A null record passes this test and reaches SelectRecord as null, unlike in the geometry
        // branch, where null fails both casts and gives 0.
        if (pRecord && !dynamic_cast<CEnkLastQvRec*>(pRecord))
            return 0;
        m_pLoadFigure->SelectRecord(pRecord);
        return 1;
    }
    if (lParam != IDC_KB_SUPPORT_GRID && lParam != IDC_KB_SPAN_GRID)
        return 1;
    // A release stands for the support or span that owns it.
    if (pRecord && dynamic_cast<CKBYtreFriRec*>(pRecord))
        pRecord = pRecord->GetOwnerRecord();
    // Tested after the step from a release to its owner, so the owner too must be a support or a
    // member.
    if (!dynamic_cast<CKnuteOpplKBElem*>(pRecord) && !dynamic_cast<CStavQvElem*>(pRecord))
        return 0;
    if (m_pBeamFigure)
        m_pBeamFigure->SelectRecord(pRecord);
    return 1;
}
