/*
 * Connects one menu command to the run behind the frame's tree pane. The command handler and the
 * update handler each look the run up again through GetFrameRootRecord and keep no pointer to it.
 * Both demand a design run, so the menu state and the action agree.
 */
#include "programs/kelvra/frame/VuraDeelk3WaySplitter.h"

#include "framework/document/QmtDocument.h"
#include "framework/frame/3WaySplitterFrame.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/View.h"
#include "resources/kelvra_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"

IMPLEMENT_DYNCREATE(CVuraDeelk3WaySplitter, CStatBjelk3WaySplitter)

BEGIN_MESSAGE_MAP(CVuraDeelk3WaySplitter, CStatBjelk3WaySplitter)
    ON_COMMAND(ID_KELVRA_DIMENSIONING, OnDimensioning)
    ON_UPDATE_COMMAND_UI(ID_KELVRA_DIMENSIONING, OnUpdateDimensioning)
END_MESSAGE_MAP()

CStatBjelkQvRec* GetFrameRootRecord(CFrameWnd* pFrame)
{
    // Each step passes null on to the next, so a frame of another class, a missing tree view or
    // another document class ends in null.
    auto* pSplitter = dynamic_cast<C3WaySplitterFrame*>(pFrame);
    CView* pView = pSplitter ? pSplitter->GetTreeView() : nullptr;
    auto* pDocument = pView ? dynamic_cast<CQmtDocument*>(pView->GetDocument()) : nullptr;
    return pDocument ? CStatBjelkQvRec::ToStatBjelkRec(pDocument->GetRootRecord()) : nullptr;
}

void CVuraDeelk3WaySplitter::OnDimensioning()
{
    CStatBjelkQvRec* pRun = GetFrameRootRecord(this);
    // Tested again here, so the command does nothing without a design run even when no update
    // handler ran before it.
    if (pRun && pRun->IsDesignRun())
        SelectSource(pRun, kChecksViewKind);
}

void CVuraDeelk3WaySplitter::OnUpdateDimensioning(CCmdUI* pCmdUI)
{
    CStatBjelkQvRec* pRun = GetFrameRootRecord(this);
    if (!pRun || !pRun->IsDesignRun()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    UpdateViewCommand(pCmdUI, pRun, kChecksViewKind);
}
