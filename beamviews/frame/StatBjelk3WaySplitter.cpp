/*
 * Routes the beam commands of the main frame to whatever can carry them out. The show commands are
 * looked up in a table, turned into a record or list of the current run and selected; the edit
 * modes are passed on to the graphics frame when it is of the right class. The update handlers use
 * the same tables and lookups as the command handlers, so a change to a table affects both.
 * Nothing is cached: the run and the frames are asked for again on each call.
 */
#include "beamviews/frame/StatBjelk3WaySplitter.h"

#include "beamviews/editor/BeamEditModes.h"
#include "beamviews/material/GenMatKBAlfaView.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/RuntimeClass.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandIdMap.h"
#include "resources/beamviews_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "statics/app/BjelkeDialog.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"

#include <memory>

IMPLEMENT_DYNCREATE(CStatBjelk3WaySplitter, CDrawSplitterFrame)

BEGIN_MESSAGE_MAP(CStatBjelk3WaySplitter, CDrawSplitterFrame)
// Each command on its own: the ids between them belong to others.
#define QV_BEAM_SHOW_COMMAND(id) ON_COMMAND_AND_UPDATE_ID(id, OnShowSource, OnUpdateShowSource)
    QV_BEAM_SHOW_COMMAND(ID_BEAM_SHOW_MATERIAL)
    QV_BEAM_SHOW_COMMAND(ID_BEAM_SHOW_MAIN_GEOMETRY)
    QV_BEAM_SHOW_COMMAND(ID_BEAM_SHOW_SECTIONS)
    QV_BEAM_SHOW_COMMAND(ID_BEAM_SHOW_COLUMNS)
    QV_BEAM_SHOW_COMMAND(ID_BEAM_SHOW_OPENINGS)
    QV_BEAM_SHOW_COMMAND(ID_BEAM_SHOW_LOAD_CASES)
    QV_BEAM_SHOW_COMMAND(ID_BEAM_SHOW_COMBINATIONS)
    QV_BEAM_SHOW_COMMAND(ID_SUMMARY_SECTION_FORCES)
    QV_BEAM_SHOW_COMMAND(ID_BEAM_SHOW_DISPLACEMENTS)
    QV_BEAM_SHOW_COMMAND(ID_BEAM_SHOW_SUPPORT_FORCES)
    QV_BEAM_SHOW_COMMAND(ID_BEAM_SHOW_MOMENT_SHEAR)
    QV_BEAM_SHOW_COMMAND(ID_BEAM_SHOW_QUANTITIES)
#undef QV_BEAM_SHOW_COMMAND
    ON_COMMAND(ID_BEAM_SECTION_DIVISION, OnSectionDivision)
    ON_UPDATE_COMMAND_UI(ID_BEAM_SECTION_DIVISION, OnUpdateSectionDivision)
// The editor's modes and the segment editor's.
#define QV_BEAM_EDIT_MODE(id) ON_COMMAND_AND_UPDATE_ID(id, OnEditMode, OnUpdateEditMode)
    QV_BEAM_EDITOR_MODES(QV_BEAM_EDIT_MODE)
    QV_BEAM_EDIT_MODE(ID_BEAM_MODE_SEGMENT)
    QV_BEAM_EDIT_MODE(ID_BEAM_MODE_HINGE)
#undef QV_BEAM_EDIT_MODE
    ON_UPDATE_COMMAND_UI_RANGE(ID_BEAM_PANE_SPAN_LABEL, ID_BEAM_PANE_EXTENT, OnUpdateGraphicPane)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QV_OBJECT_PREVIOUS, ID_QV_OBJECT_USE, OnUpdateObjectCommand)
END_MESSAGE_MAP()

namespace {

// The records and lists the workflow commands select.
enum ESource : int { material, nodes, members, firstMember, geometries, columns, loadCases, combinations, none };

// What a command needs before it can select anything.
enum EGuard : int { always, membersExist, loadCasesExist, never };

// A new show command needs a row here as well as its entry in the message map; without the row
// FindShowCommand finds nothing, and the command stays disabled and does nothing.
struct SShowCommand {
    UINT nID;
    ESource source;
    // Tells apart commands that share a source: the nodes serve the main geometry with 0 and the
    // support forces with 1.
    int nViewKind;
    EGuard guard;
};

constexpr SShowCommand kShowCommands[] = {
    {ID_BEAM_SHOW_MATERIAL, material, 0, always},
    {ID_BEAM_SHOW_MAIN_GEOMETRY, nodes, 0, always},
    {ID_BEAM_SHOW_SECTIONS, geometries, 0, always},
    {ID_BEAM_SHOW_COLUMNS, columns, 0, always},
    {ID_BEAM_SHOW_OPENINGS, none, 0, never},
    {ID_BEAM_SHOW_LOAD_CASES, loadCases, 0, membersExist},
    {ID_BEAM_SHOW_COMBINATIONS, combinations, 0, loadCasesExist},
    {ID_SUMMARY_SECTION_FORCES, members, 1, always},
    {ID_BEAM_SHOW_DISPLACEMENTS, members, 2, always},
    {ID_BEAM_SHOW_SUPPORT_FORCES, nodes, 1, always},
    {ID_BEAM_SHOW_MOMENT_SHEAR, firstMember, 0, always},
    // Concrete quantities: nothing to show, enabled as the columns are.
    {ID_BEAM_SHOW_QUANTITIES, columns, 0, always},
};

// Returns null for an id without a row, which both callers treat as a blocked command.
const SShowCommand* FindShowCommand(UINT nID)
{
    for (const SShowCommand& command : kShowCommands)
        if (command.nID == nID)
            return &command;
    return nullptr;
}

// The graphics frames that have the edit modes.
constexpr const char* kSupportFrame = "CKnuteOpplKBGrafFrame";
constexpr const char* kSegmentFrame = "CStavAvsVariabFrame";

struct SEditMode {
    UINT nID;
    const char* pszFrame;
    // A second frame class that also takes the mode, or null; only the select mode has one.
    const char* pszOtherFrame;
    // The steel beam program has no segments, hinges, normal forces or
    // supports with releases: none of their modes.
    bool bBeamColumnOnly = false;
};

constexpr SEditMode kEditModes[] = {
    {ID_BEAM_MODE_SELECT, kSupportFrame, kSegmentFrame},
    {ID_BEAM_MODE_CANTILEVER, kSupportFrame, nullptr},
    {ID_BEAM_MODE_SIMPLE, kSupportFrame, nullptr},
    {ID_BEAM_MODE_FIXED, kSupportFrame, nullptr},
    {ID_BEAM_MODE_COLUMN_BELOW, kSupportFrame, nullptr},
    {ID_BEAM_MODE_COLUMN_ABOVE, kSupportFrame, nullptr},
    {ID_BEAM_MODE_COLUMN_BOTH, kSupportFrame, nullptr},
    {ID_BEAM_MODE_SECTION, kSupportFrame, nullptr},
    {ID_BEAM_MODE_SEGMENT, kSegmentFrame, nullptr, true},
    {ID_BEAM_MODE_HINGE, kSegmentFrame, nullptr, true},
    {ID_BEAM_MODE_POINT_LOAD, kSupportFrame, nullptr},
    {ID_BEAM_MODE_MOMENT_LOAD, kSupportFrame, nullptr},
    {ID_BEAM_MODE_UNIFORM_LOAD, kSupportFrame, nullptr},
    {ID_BEAM_MODE_TRAPEZOID_LOAD, kSupportFrame, nullptr},
    {ID_BEAM_MODE_NORMAL_FORCE, kSupportFrame, nullptr, true},
    {ID_BEAM_MODE_ROLLER, kSupportFrame, nullptr, true},
    {ID_BEAM_MODE_SIDE_SUPPORT, kSupportFrame, nullptr, true},
    {ID_BEAM_MODE_USER_SUPPORT, kSupportFrame, nullptr, true},
};

// True also for a frame of a derived class. A null frame, a null name or a name that no registered
// class bears gives false, so callers can pass an absent second class as it is.
bool IsFrameOf(const CFrameWnd* pFrame, const char* pszClass)
{
    const CRuntimeClass* pClass = pszClass ? CRuntimeClass::FromName(pszClass) : nullptr;
    return pFrame && pClass && pFrame->IsKindOf(pClass);
}

// A missing run or list counts as empty, which lets the callers test for zero without checking the
// run first.
int CountOf(CStatBjelkQvRec* pRun, int nListId)
{
    CQvRecordList* pList = pRun ? pRun->List(nListId) : nullptr;
    return pList ? pList->GetCount() : 0;
}

} // namespace

const CRuntimeClass* CStatBjelk3WaySplitter::GetAlfaViewClass() const
{
    return RUNTIME_CLASS(CGenMatKBAlfaView);
}

const CRuntimeClass* CStatBjelk3WaySplitter::GetGraphicViewClass() const
{
    return RUNTIME_CLASS(CGenMatKBAlfaView);
}

CStatBjelkQvRec* CStatBjelk3WaySplitter::GetRunRecord() const
{
    // The cast gives null when there is no document or it is of another type, and then there is no
    // run either.
    auto* pDocument = dynamic_cast<CQmtDocument*>(GetDocument());
    return pDocument ? CStatBjelkQvRec::ToStatBjelkRec(pDocument->GetRootRecord()) : nullptr;
}

// Takes an ESource value, passed as int because the enum is local to this file. The result is a
// list for most sources, but the record at index 0 for the material and the first member. Null
// means that there is no run, no such list, or a source such as none.
CQvDataSource* CStatBjelk3WaySplitter::SourceOf(int nSource) const
{
    CStatBjelkQvRec* pRun = GetRunRecord();
    if (!pRun)
        return nullptr;
    switch (nSource) {
    case material: {
        CQvRecordList* pMaterials = pRun->List(QVL_MATERIALS);
        return pMaterials ? pMaterials->GetAt(0) : nullptr;
    }
    case nodes:
        return pRun->List(QVL_NODES);
    case members:
        return pRun->List(QVL_MEMBERS);
    case firstMember: {
        CQvRecordList* pMembers = pRun->List(QVL_MEMBERS);
        return pMembers ? pMembers->GetAt(0) : nullptr;
    }
    case geometries:
        return pRun->List(QVL_GEOMETRIES);
    case columns:
        return pRun->List(QVL_COLUMNS);
    case loadCases:
        return pRun->List(QVL_LOADCASES);
    case combinations:
        return pRun->List(QVL_COMBINATIONS);
    default:
        return nullptr;
    }
}

// The conditions on members and load cases are not tested here; they act through
// OnUpdateShowSource, which disables the command.
void CStatBjelk3WaySplitter::OnShowSource(UINT nID)
{
    const SShowCommand* pCommand = FindShowCommand(nID);
    // Openings and quantities show nothing in these programs.
    if (!pCommand || pCommand->guard == never || nID == ID_BEAM_SHOW_QUANTITIES)
        return;
    SelectSource(SourceOf(pCommand->source), pCommand->nViewKind);
}

// Disables the command when its guard fails and otherwise leaves the state to UpdateViewCommand.
// With three members and no load cases, for example, the load case command passes its guard while
// the combinations command is disabled.
void CStatBjelk3WaySplitter::OnUpdateShowSource(CCmdUI* pCmdUI)
{
    const SShowCommand* pCommand = FindShowCommand(pCmdUI->m_nID);
    CStatBjelkQvRec* pRun = GetRunRecord();
    const bool bBlocked = !pCommand || pCommand->guard == never ||
                          (pCommand->guard == membersExist && CountOf(pRun, QVL_MEMBERS) == 0) ||
                          (pCommand->guard == loadCasesExist && CountOf(pRun, QVL_LOADCASES) == 0);
    if (bBlocked) {
        pCmdUI->Enable(FALSE);
        // Clears a check mark that an earlier update may have set, since UpdateViewCommand is not
        // reached.
        pCmdUI->SetCheck(0);
        return;
    }
    // Must get the same source and view kind as SelectSource gets in OnShowSource, or the state
    // shown would belong to another selection.
    UpdateViewCommand(pCmdUI, SourceOf(pCommand->source), pCommand->nViewKind);
}

void CStatBjelk3WaySplitter::OnSectionDivision()
{
    CStatBjelkQvRec* pRun = GetRunRecord();
    // Also covers a missing run, for which the count is zero, so pRun is not null below.
    if (CountOf(pRun, QVL_MEMBERS) == 0)
        return;
    // The dialog belongs to the beam's dialogs, found by name.
    std::unique_ptr<CObject> pObject(CRuntimeClass::CreateObject("CKSnittDelKBDial"));
    // An unknown class name or an object of another type gives null here, and no dialog opens. The
    // run has to be set before DoModal; the object is deleted when the handler returns.
    if (auto* pDialog = dynamic_cast<CBjelkeDialog*>(pObject.get())) {
        pDialog->SetRunRecord(pRun);
        pDialog->DoModal();
    }
}

void CStatBjelk3WaySplitter::OnUpdateSectionDivision(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CountOf(GetRunRecord(), QVL_MEMBERS) > 0);
    pCmdUI->SetCheck(0);
}

// Gives the graphics frame only when it can take the mode, otherwise null: for an id without a
// row, a mode the program lacks, or a frame of another class. Both edit mode handlers rely on
// this, so a mode that is disabled is not forwarded either.
CFrameWnd* CStatBjelk3WaySplitter::GetEditModeFrame(UINT nModeId) const
{
    CFrameWnd* pFrame = GetGraphicsFrame();
    for (const SEditMode& mode : kEditModes) {
        if (mode.nID != nModeId)
            continue;
        CStatBjelkQvRec* pRun = GetRunRecord();
        // A plane count of 1 rules out the modes marked bBeamColumnOnly. Without a run this test
        // is skipped and the frame's class alone decides.
        if (mode.bBeamColumnOnly && pRun && pRun->Program().GetPlaneCount() == 1)
            return nullptr;
        return IsFrameOf(pFrame, mode.pszFrame) || IsFrameOf(pFrame, mode.pszOtherFrame) ? pFrame : nullptr;
    }
    return nullptr;
}

// Sends the command on under the same id, so the graphics frame's own handler changes the mode;
// without a suitable frame nothing happens.
void CStatBjelk3WaySplitter::OnEditMode(UINT nID)
{
    if (CFrameWnd* pFrame = GetEditModeFrame(nID))
        pFrame->OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

void CStatBjelk3WaySplitter::OnUpdateEditMode(CCmdUI* pCmdUI)
{
    CFrameWnd* pFrame = GetEditModeFrame(pCmdUI->m_nID);
    // The frame sets the enabled and checked state itself through pCmdUI. Only when no frame fits,
    // or the frame leaves the message unhandled, is the command turned off here.
    if (!pFrame || !pFrame->OnCmdMsg(pCmdUI->m_nID, CN_UPDATE_COMMAND_UI, pCmdUI, nullptr)) {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
    }
}

// The segment frame has none of these panes enabled, although it shares the select mode.
void CStatBjelk3WaySplitter::OnUpdateGraphicPane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsFrameOf(GetGraphicsFrame(), kSupportFrame));
}

// Gives the tree view a second chance at the section and group commands when the normal routing
// has found no handler. Code and extra data pass through unchanged, so update messages reach the
// tree as well and it can enable its own commands.
BOOL CStatBjelk3WaySplitter::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CDrawSplitterFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CView* pTree = GetTreeView();
    // Both ends of the id range are included. An active tree is left out because the frame's
    // normal routing has already offered it the message.
    if (nID < ID_BEAM_NEW_SECTION || nID > ID_BEAM_DELETE_GROUP || !pTree || pTree == GetActiveView())
        return FALSE;
    return pTree->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CStatBjelk3WaySplitter::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    // With another kind of view in the pane, or none, the command's state is left untouched.
    if (auto* pForm = dynamic_cast<CQmtAlfaFormView*>(GetAlfaView()))
        pForm->OnUpdateObjectCommand(pCmdUI);
}
