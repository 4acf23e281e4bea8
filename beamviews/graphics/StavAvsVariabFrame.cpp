/*
 * Runs the editor of segments and hinges with three modes: select, segment and hinge. Commands and
 * their updates both translate the command ID through ModeOf, one to make the matching tool, the
 * other to check the button. Creation starts with the select tool, and a later activation puts it
 * back if the mode is 0. Unlike the frame for supports and loads, this one asks no rights of its
 * view.
 */
#include "beamviews/graphics/StavAvsVariabFrame.h"

#include "beamviews/editor/AvsnittDrawTool.h"
#include "beamviews/editor/AvsnittFigure.h"
#include "beamviews/editor/BeamSelectTool.h"
#include "beamviews/editor/LeddDrawTool.h"
#include "beamviews/graphics/StavAvsVariabGrafView.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandIdMap.h"
#include "resources/beamviews_resourcesIds.h"

IMPLEMENT_DYNCREATE(CStavAvsVariabFrame, CHovedGeomtriFrame)

BEGIN_MESSAGE_MAP(CStavAvsVariabFrame, CHovedGeomtriFrame)
    ON_COMMAND_AND_UPDATE_ID(ID_BEAM_MODE_SELECT, OnEditMode, OnUpdateEditMode)
    ON_COMMAND_RANGE(ID_BEAM_MODE_SEGMENT, ID_BEAM_MODE_HINGE, OnEditMode)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BEAM_MODE_SEGMENT, ID_BEAM_MODE_HINGE, OnUpdateEditMode)
END_MESSAGE_MAP()

namespace {

// These numbers fill the gap between 11 and 14 in the mode table of CKnuteOpplKBGrafFrame, so a
// mode number means the same in both frames.
constexpr int kSegmentMode = 12;
constexpr int kHingeMode = 13;

// Maps a command ID to its mode, and any other ID to 0, the value that stands for no tool.
int ModeOf(UINT nID)
{
    switch (nID) {
    case ID_BEAM_MODE_SELECT:
        return CBjelkeGraphicsFrame::kSelectMode;
    case ID_BEAM_MODE_SEGMENT:
        return kSegmentMode;
    case ID_BEAM_MODE_HINGE:
        return kHingeMode;
    default:
        return 0;
    }
}

} // namespace

const CRuntimeClass* CStavAvsVariabFrame::GetDrawViewClass() const
{
    return RUNTIME_CLASS(CStavAvsVariabGrafView);
}

CStavAvsVariabGrafView* CStavAvsVariabFrame::GetSegmentView() const
{
    // Null while there is no view of this class, which ShowRulerPosition tests for.
    return dynamic_cast<CStavAvsVariabGrafView*>(GetDrawView());
}

int CStavAvsVariabFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CHovedGeomtriFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Needs the view to take the tool over, so the base's creation has to succeed first.
    OnEditMode(ID_BEAM_MODE_SELECT);
    return 0;
}

// Makes a new tool each time, even when its mode is already current, since the view owns the tool
// it is given.
void CStavAvsVariabFrame::OnEditMode(UINT nID)
{
    switch (ModeOf(nID)) {
    case kSelectMode:
        SetCurrentBeamTool(new CBeamSelectTool, kSelectMode);
        break;
    case kSegmentMode:
        SetCurrentBeamTool(new CAvsnittDrawTool, kSegmentMode);
        break;
    case kHingeMode:
        SetCurrentBeamTool(new CLeddDrawTool, kHingeMode);
        break;
    // The message map sends a whole range of IDs here; one that ModeOf does not know leaves tool
    // and mode as they are.
    default:
        break;
    }
}

void CStavAvsVariabFrame::OnUpdateEditMode(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    // The test against 0 is needed because ModeOf also gives 0 for an unknown ID: without it, 0 ==
    // 0 would check that command while no tool is set. With mode 12 only the segment command is
    // checked.
    pCmdUI->SetCheck(m_nEditMode != 0 && m_nEditMode == ModeOf(pCmdUI->m_nID) ? 1 : 0);
}

void CStavAvsVariabFrame::OnViewActivated(BOOL bActivate)
{
    // A mode that is already set survives the change of activation; only 0 is replaced.
    if (m_nEditMode == 0)
        OnEditMode(ID_BEAM_MODE_SELECT);
}

void CStavAvsVariabFrame::ShowRulerPosition(UINT nFlags, int x, int y)
{
    CHovedGeomtriFrame::ShowRulerPosition(nFlags, x, y);
    CStavAvsVariabGrafView* pView = GetSegmentView();
    // The figure is asked of the view on each call and is null until the view's first update; the
    // panes then keep their text.
    CAvsnittFigure* pFigure = pView ? pView->GetSegmentFigure() : nullptr;
    float fBeamX = 0.0f, fSpanX = 0.0f;
    if (pFigure && IsStatusBarVisible()) {
        pFigure->LocatePoint(POINT{x, y}, fBeamX, fSpanX);
        ShowPositions(fBeamX, fSpanX);
    }
}
