/*
 * Turns clicks in the beam figure into changes of supports, spans and cross-sections. Both tools
 * let the base class handle the click, bring the figure up to the model with FollowModel and then
 * hit-test, so that the object found matches the model. The changes themselves are left to
 * CBeamFigure.
 */
#include "beamviews/editor/BeamDrawTool.h"

#include "beamviews/editor/BeamFigObj.h"
#include "beamviews/editor/BeamFigure.h"
#include "beamviews/editor/SupportFigObj.h"
#include "beamviews/editor/ToolCursors.h"
#include "drawing/graphics/QvDrawObject.h"
#include "drawing/graphics/QvDrawView.h"
#include "platform/core/MessageResponder.h"
#include "resources/beameditor_resourcesIds.h"

IMPLEMENT_DYNAMIC(CBeamDrawTool, CQvDrawTool)
IMPLEMENT_DYNAMIC(CBeamTvsnTool, CQvDrawTool)

CBeamFigure* CurrentBeamFigure(const CQvDrawTool* pTool)
{
    // Gives null without a view or when another kind of figure is current; the click handlers then
    // do nothing more.
    return pTool->GetView() ? dynamic_cast<CBeamFigure*>(pTool->GetView()->GetCurrentFigure()) : nullptr;
}

void CBeamDrawTool::OnLButtonDown(UINT nFlags, POINT point)
{
    CQvDrawTool::OnLButtonDown(nFlags, point);
    CBeamFigure* pFigure = CurrentBeamFigure(this);
    if (!pFigure)
        return;
    // The tool acts on the beam as the model has it.
    pFigure->FollowModel();
    CQvPoint p = pFigure->DeviceToFigure(point);
    if (CQvDrawObject* pHit = pFigure->HitTest(point)) {
        if (auto* pSupport = dynamic_cast<CSupportFigObj*>(pHit->GetFigureObject()))
            pFigure->SetSupportKind(pSupport, m_nKind, TRUE);
        // Any hit ends the click, also on an object that is not a support, so what follows deals
        // with free space only.
        return;
    }
    // The beam starts at x 0, so a span ending at 0 or to the left of it would have no positive
    // length.
    if (p.x <= 0.0f) {
        AfxMessageBox(IDS_KB_SPAN_NOT_POSITIVE, MB_OK);
        return;
    }
    if (!pFigure->CanAddSpanAt(p.x, m_nKind))
        return;
    CQvDrawView::CUpdateScope update(GetView());
    // The update scope is already open here, so it covers the whole change.
    p = GetView()->SnapPoint(p);
    pFigure->AddSpanOrSupport(p.x, m_nKind);
}

BOOL CBeamDrawTool::OnSetCursor(POINT)
{
    return ShowToolCursor(CurrentBeamFigure(this) != nullptr, SupportToolCursor(m_nKind));
}

void CBeamTvsnTool::OnLButtonDown(UINT nFlags, POINT point)
{
    CQvDrawTool::OnLButtonDown(nFlags, point);
    CBeamFigure* pFigure = CurrentBeamFigure(this);
    if (pFigure)
        pFigure->FollowModel();
    CQvDrawObject* pHit = pFigure ? pFigure->HitTest(point) : nullptr;
    // A click on a support or on nothing gives no span and changes nothing.
    if (auto* pSpan = pHit ? dynamic_cast<CBeamFigObj*>(pHit->GetFigureObject()) : nullptr)
        pFigure->ApplyStandardSection(pFigure->GetSpanIndex(pSpan));
}

BOOL CBeamTvsnTool::OnSetCursor(POINT)
{
    // Only variant 0 has the section cursor; the others pass null.
    return ShowToolCursor(CurrentBeamFigure(this) != nullptr, m_nVariant == 0 ? SectionToolCursor() : nullptr);
}
