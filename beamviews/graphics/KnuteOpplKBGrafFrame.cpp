/*
 * Drives the editing of supports, sections and loads from one table that ties each command to a
 * mode number, a tool and the right it needs. A command looks up its row, makes a fresh tool and
 * hands it to the view through the base frame. The rights are asked of the view each time and not
 * stored, so a change of the selected node shows at the next command update or activation. The
 * update of the select command also removes a tool whose right has gone. Positions on the status
 * bar come from the beam figure, which the view hands over at its first update.
 */
#include "beamviews/graphics/KnuteOpplKBGrafFrame.h"

#include "beamviews/editor/BeamDrawTool.h"
#include "beamviews/editor/BeamEditModes.h"
#include "beamviews/editor/BeamFigure.h"
#include "beamviews/editor/BeamSelectTool.h"
#include "beamviews/editor/LoadDrawTool.h"
#include "beamviews/editor/TrapLoadDrawTool.h"
#include "beamviews/graphics/KnuteOpplKBGrafView.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandIdMap.h"
#include "resources/beamviews_resourcesIds.h"

IMPLEMENT_DYNCREATE(CKnuteOpplKBGrafFrame, CHovedGeomtriFrame)

BEGIN_MESSAGE_MAP(CKnuteOpplKBGrafFrame, CHovedGeomtriFrame)
// Each command on its own: the segment editor's modes lie between them.
#define QV_KB_EDIT_MODE(id) ON_COMMAND_AND_UPDATE_ID(id, OnEditMode, OnUpdateEditMode)
    QV_BEAM_EDITOR_MODES(QV_KB_EDIT_MODE)
#undef QV_KB_EDIT_MODE
END_MESSAGE_MAP()

namespace {

enum class ENeeds { geometryOrLoads, geometry, loads };
enum class ETool { select, support, section, load, trapezoid };

// One row per command: nMode is what m_nEditMode holds while the tool is current, nArgument the
// value for constructors that take one.
struct SEditMode {
    UINT nID;
    int nMode;
    ENeeds needs;
    ETool tool;
    int nArgument;
};

// The mode numbers must differ from each other and from 0, which means no tool. They jump from 11
// to 14 because 12 and 13 are the segment and hinge modes of CStavAvsVariabFrame.
constexpr SEditMode kEditModes[] = {
    {ID_BEAM_MODE_SELECT, 1, ENeeds::geometryOrLoads, ETool::select, 0},
    {ID_BEAM_MODE_CANTILEVER, 2, ENeeds::geometry, ETool::support, 0},
    {ID_BEAM_MODE_SIMPLE, 3, ENeeds::geometry, ETool::support, 1},
    {ID_BEAM_MODE_FIXED, 4, ENeeds::geometry, ETool::support, 6},
    {ID_BEAM_MODE_COLUMN_BELOW, 5, ENeeds::geometry, ETool::support, 3},
    {ID_BEAM_MODE_COLUMN_ABOVE, 6, ENeeds::geometry, ETool::support, 4},
    {ID_BEAM_MODE_COLUMN_BOTH, 7, ENeeds::geometry, ETool::support, 5},
    {ID_BEAM_MODE_ROLLER, 8, ENeeds::geometry, ETool::support, 7},
    {ID_BEAM_MODE_SIDE_SUPPORT, 9, ENeeds::geometry, ETool::support, 8},
    {ID_BEAM_MODE_USER_SUPPORT, 10, ENeeds::geometry, ETool::support, 9},
    {ID_BEAM_MODE_SECTION, 11, ENeeds::geometry, ETool::section, 0},
    {ID_BEAM_MODE_POINT_LOAD, 14, ENeeds::loads, ETool::load, 1},
    {ID_BEAM_MODE_MOMENT_LOAD, 15, ENeeds::loads, ETool::load, 2},
    {ID_BEAM_MODE_UNIFORM_LOAD, 16, ENeeds::loads, ETool::load, 0},
    {ID_BEAM_MODE_TRAPEZOID_LOAD, 17, ENeeds::loads, ETool::trapezoid, 3},
    {ID_BEAM_MODE_NORMAL_FORCE, 18, ENeeds::loads, ETool::load, 6},
};

const SEditMode* FindEditMode(UINT nID)
{
    for (const SEditMode& mode : kEditModes)
        if (mode.nID == nID)
            return &mode;
    return nullptr;
}

// Makes a new tool on each call, as the view owns the one it is given; the caller must pass it on
// to SetCurrentBeamTool.
CQvDrawTool* MakeTool(const SEditMode& mode)
{
    switch (mode.tool) {
    case ETool::select:
        return new CBeamSelectTool;
    case ETool::support:
        return new CBeamDrawTool(mode.nArgument);
    case ETool::section:
        return new CBeamTvsnTool(mode.nArgument);
    case ETool::load:
        return new CLoadDrawTool(mode.nArgument);
    case ETool::trapezoid:
        return new CTrapLoadDrawTool;
    }
    return nullptr;
}

bool IsAllowed(const CKnuteOpplKBGrafView* pView, ENeeds needs)
{
    // Without an editor view nothing is allowed: the commands are disabled and a current tool
    // counts as no longer allowed.
    if (!pView)
        return false;
    switch (needs) {
    case ENeeds::geometryOrLoads:
        return pView->IsGeometryEditable() || pView->AreLoadsEditable();
    case ENeeds::geometry:
        return pView->IsGeometryEditable();
    case ENeeds::loads:
        return pView->AreLoadsEditable();
    }
    return false;
}

} // namespace

const CRuntimeClass* CKnuteOpplKBGrafFrame::GetDrawViewClass() const
{
    return RUNTIME_CLASS(CKnuteOpplKBGrafView);
}

CKnuteOpplKBGrafView* CKnuteOpplKBGrafFrame::GetEditorView() const
{
    // Null when there is no view or it is of another class; IsAllowed accepts that.
    return dynamic_cast<CKnuteOpplKBGrafView*>(GetDrawView());
}

int CKnuteOpplKBGrafFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CHovedGeomtriFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Comes after the base's creation, because without a view SetCurrentBeamTool would delete the
    // tool and leave the mode at 0.
    OnEditMode(ID_BEAM_MODE_SELECT);
    return 0;
}

void CKnuteOpplKBGrafFrame::SetFigures(CLoadFigure* pLoadFigure, CBeamFigure* pBeamFigure)
{
    m_pLoadFigure = pLoadFigure;
    m_pBeamFigure = pBeamFigure;
}

void CKnuteOpplKBGrafFrame::OnEditMode(UINT nID)
{
    // An ID without a row changes neither tool nor mode.
    if (const SEditMode* pMode = FindEditMode(nID))
        SetCurrentBeamTool(MakeTool(*pMode), pMode->nMode);
}

void CKnuteOpplKBGrafFrame::OnUpdateEditMode(CCmdUI* pCmdUI)
{
    const SEditMode* pMode = FindEditMode(pCmdUI->m_nID);
    // One command out of the sixteen does the check, so that it runs once in a round of updates
    // and not for each button. It stands before Enable and SetCheck so that both see the mode
    // after a drop.
    if (pMode && pMode->nID == ID_BEAM_MODE_SELECT)
        DropToolNoLongerAllowed();
    pCmdUI->Enable(pMode && IsAllowed(GetEditorView(), pMode->needs));
    // After a drop m_nEditMode is 0, which no row has, so no button is checked.
    pCmdUI->SetCheck(pMode && m_nEditMode == pMode->nMode ? 1 : 0);
}

// Looks up the row of the current mode and asks for its right again. With mode 14 (point load) and
// no editable loads the tool is replaced by none and the mode becomes 0; as no row has mode 0, the
// rest of the loop finds nothing more.
void CKnuteOpplKBGrafFrame::DropToolNoLongerAllowed()
{
    // A load tool goes with the load case, the support tools with the
    // geometry, every tool when nothing may be edited.
    for (const SEditMode& mode : kEditModes)
        if (mode.nMode == m_nEditMode && !IsAllowed(GetEditorView(), mode.needs))
            SetCurrentBeamTool(nullptr, 0);
}

void CKnuteOpplKBGrafFrame::OnViewActivated(BOOL bActivate)
{
    // The drop must come first. With mode 5 (a support tool) and a node that allows only loads, it
    // sets mode 0, and the next test then puts the select tool in its place.
    DropToolNoLongerAllowed();
    if (m_nEditMode == 0 && IsAllowed(GetEditorView(), ENeeds::geometryOrLoads))
        OnEditMode(ID_BEAM_MODE_SELECT);
}

void CKnuteOpplKBGrafFrame::ShowRulerPosition(UINT nFlags, int x, int y)
{
    CHovedGeomtriFrame::ShowRulerPosition(nFlags, x, y);
    float fBeamX = 0.0f, fSpanX = 0.0f;
    // The figure is null until the view's first update has called SetFigures; until then only the
    // ruler follows the mouse.
    if (m_pBeamFigure && IsStatusBarVisible()) {
        m_pBeamFigure->LocatePoint(POINT{x, y}, fBeamX, fSpanX);
        ShowPositions(fBeamX, fSpanX);
    }
}
