/*
 * Connects the show commands of the menus to the nodes of the document tree. The message map sends
 * all these commands to one pair of handlers, which look the command up in a single table to find
 * its data source and kind of view. Both handlers then ask CStalanaInputTree for the run's source,
 * so menu and tree lead to the same record or list. A new command needs a line in the message map
 * and a row in the table.
 */
#include "programs/pelsto/frame/Stalana3WaySplitter.h"

#include "framework/document/QmtDocument.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandIdMap.h"
#include "programs/pelsto/frame/StalanaInputTree.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/views/MatAnalAlfaView.h"
#include "resources/pelstoframe_resourcesIds.h"

#include <array>

IMPLEMENT_DYNCREATE(CStalana3WaySplitter, C3WaySplitterFrame)

BEGIN_MESSAGE_MAP(CStalana3WaySplitter, C3WaySplitterFrame)
#define QV_STANAL_SHOW_COMMAND(id) ON_COMMAND_AND_UPDATE_ID(id, OnShowSource, OnUpdateShowSource)
    QV_STANAL_SHOW_COMMAND(ID_STANAL_SHOW_MATERIAL)
    QV_STANAL_SHOW_COMMAND(ID_STANAL_SHOW_GEOMETRY)
    QV_STANAL_SHOW_COMMAND(ID_STANAL_SHOW_FORCES)
    QV_STANAL_SHOW_COMMAND(ID_STANAL_SHOW_KONSLAST)
    QV_STANAL_SHOW_COMMAND(ID_STANAL_SHOW_UTILISATION)
    QV_STANAL_SHOW_COMMAND(ID_STANAL_SHOW_SECTION_CHECK)
    QV_STANAL_SHOW_COMMAND(ID_STANAL_SHOW_BUCKLING)
    QV_STANAL_SHOW_COMMAND(ID_STANAL_SHOW_BUCKLING_Y)
    QV_STANAL_SHOW_COMMAND(ID_STANAL_SHOW_BUCKLING_Z)
    QV_STANAL_SHOW_COMMAND(ID_STANAL_SHOW_LATERAL)
    QV_STANAL_SHOW_COMMAND(ID_STANAL_SHOW_PLATE_BUCKLING)
#undef QV_STANAL_SHOW_COMMAND
END_MESSAGE_MAP()

namespace {

using ESource = CStalanaInputTree::ESource;

// One menu command and what it selects. The kind tells apart the views that share a source, as the
// member results do with kinds 0 to 5.
struct SShowCommand {
    UINT nID;
    ESource source;
    int nKind;
};

// The source and kind in a row must match a node of the input tree. ID_STANAL_SHOW_BUCKLING_Y, for
// instance, gives memberResults with kind 2, the same pair as the tree's buckling node for Y. The
// run's own node is the only one without a command.
constexpr std::array<SShowCommand, 11> kShowCommands = {{
    {ID_STANAL_SHOW_MATERIAL, ESource::material, 0},
    {ID_STANAL_SHOW_GEOMETRY, ESource::geometry, 0},
    {ID_STANAL_SHOW_FORCES, ESource::forceSets, 0},
    {ID_STANAL_SHOW_KONSLAST, ESource::konsLast, 0},
    {ID_STANAL_SHOW_UTILISATION, ESource::memberResults, 0},
    {ID_STANAL_SHOW_SECTION_CHECK, ESource::sectionResults, 0},
    {ID_STANAL_SHOW_BUCKLING, ESource::memberResults, 1},
    {ID_STANAL_SHOW_BUCKLING_Y, ESource::memberResults, 2},
    {ID_STANAL_SHOW_BUCKLING_Z, ESource::memberResults, 3},
    {ID_STANAL_SHOW_LATERAL, ESource::memberResults, 4},
    {ID_STANAL_SHOW_PLATE_BUCKLING, ESource::memberResults, 5},
}};

// Returns a pointer into the constant table, which stays valid, or null for an id that has no row.
const SShowCommand* FindShowCommand(UINT nID)
{
    for (const SShowCommand& command : kShowCommands)
        if (command.nID == nID)
            return &command;
    return nullptr;
}

} // namespace

const CRuntimeClass* CStalana3WaySplitter::GetAlfaViewClass() const
{
    return RUNTIME_CLASS(CMatAnalAlfaView);
}

// The drawing pane starts with the same view class as the form pane; a selected node then brings
// its own views.
const CRuntimeClass* CStalana3WaySplitter::GetGraphicViewClass() const
{
    return RUNTIME_CLASS(CMatAnalAlfaView);
}

CStalAnalyseQvRec* CStalana3WaySplitter::GetRunRecord() const
{
    // The cast gives null both for a frame without a document and for a document of another type,
    // so one test covers the two.
    auto* pDocument = dynamic_cast<CQmtDocument*>(GetDocument());
    return pDocument ? CStalAnalyseQvRec::ToStalAnalyseRec(pDocument->GetRootRecord()) : nullptr;
}

void CStalana3WaySplitter::OnShowSource(UINT nID)
{
    CStalAnalyseQvRec* pRun = GetRunRecord();
    const SShowCommand* pCommand = FindShowCommand(nID);
    if (!pRun || !pCommand)
        return;
    // The node's change view carries the views it shows.
    CStalanaInputTree::ChangeViewOf(*pRun, pCommand->source, pCommand->nKind);
    // The change view has had its views named by the call above, which must come first: a node
    // selected from the menu before that would have no views to show. A source that is null is
    // passed on as it is.
    SelectSource(CStalanaInputTree::SourceOf(*pRun, pCommand->source), pCommand->nKind);
}

void CStalana3WaySplitter::OnUpdateShowSource(CCmdUI* pCmdUI)
{
    CStalAnalyseQvRec* pRun = GetRunRecord();
    const SShowCommand* pCommand = FindShowCommand(pCmdUI->m_nID);
    // Disabled here under the same conditions that make OnShowSource return without doing
    // anything.
    if (!pRun || !pCommand) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // The general update comes first and may enable the command, so the extra rule for
    // concentrated loads has to follow it to have the last word.
    UpdateViewCommand(pCmdUI, CStalanaInputTree::SourceOf(*pRun, pCommand->source), pCommand->nKind);
    // Concentrated loads are calculated for I-profiles only.
    if (pCommand->source == ESource::konsLast) {
        // A run without a load record is treated like one whose profile does not allow the check.
        CStalAnalKonsentrertLast* pLoad = pRun->GetKonsLast();
        if (!pLoad || !pLoad->IsPossible())
            pCmdUI->Enable(FALSE);
    }
}
