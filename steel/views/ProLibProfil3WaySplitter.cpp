/*
 * Wires a profile table's split frame to its panes: it names the view classes for the upper and
 * the graphic pane and passes object commands on to the upper one.
 */
#include "steel/views/ProLibProfil3WaySplitter.h"

#include "framework/forms/QmtAlfaFormView.h"
#include "platform/ui/CmdUI.h"
#include "resources/framework_resourcesIds.h"
#include "steel/views/EmptyView.h"
#include "steel/views/ProLibGrafView.h"

IMPLEMENT_DYNCREATE(CProLibProfil3WaySplitter, C3WaySplitterFrame)

BEGIN_MESSAGE_MAP(CProLibProfil3WaySplitter, C3WaySplitterFrame)
    ON_COMMAND_RANGE(ID_QV_OBJECT_NEW, ID_QV_OBJECT_NEW, OnObjectCommand)
    ON_COMMAND_RANGE(ID_QV_OBJECT_DELETE, ID_QV_OBJECT_DELETE, OnObjectCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QV_OBJECT_PREVIOUS, ID_QV_OBJECT_NEXT, OnUpdateObjectCommand)
END_MESSAGE_MAP()

CProLibProfil3WaySplitter::CProLibProfil3WaySplitter()
{
    SetSettingsNumber(kPlacementId);
}

const CRuntimeClass* CProLibProfil3WaySplitter::GetAlfaViewClass() const
{
    return RUNTIME_CLASS(CEmptyView);
}

const CRuntimeClass* CProLibProfil3WaySplitter::GetGraphicViewClass() const
{
    return RUNTIME_CLASS(CProLibGrafView);
}

// OnCmdMsg hands the command to the upper pane's own message map; without that pane the command
// does nothing.
void CProLibProfil3WaySplitter::OnObjectCommand(UINT nID)
{
    if (CWnd* pAlfa = GetAlfaView())
        pAlfa->OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

void CProLibProfil3WaySplitter::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    // A missing pane or one of another class gives null here, and the command is greyed.
    if (auto* pAlfa = dynamic_cast<CQmtAlfaFormView*>(GetAlfaView()))
        pAlfa->OnUpdateObjectCommand(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}
