/*
 * Leads from the application's main window to its help window and hands drawing infos over.
 */
#include "framework/help/QvHelpWindow.h"

#include "framework/frame/QvMDIFrameWnd.h"
#include "platform/ui/WinApp.h"

CQvHelpWindow* QvGetMainHelpWindow()
{
    auto* pMain = dynamic_cast<CQvMDIFrameWnd*>(AfxGetMainWnd());
    // Another kind of main frame or help window gives null as well.
    return pMain ? dynamic_cast<CQvHelpWindow*>(pMain->GetHelpWindow()) : nullptr;
}

void QvShowNodeHelp(CTegneInfo* pInfo, int nContext, int nTextId, int nPartId, int nSecondPartId)
{
    if (!pInfo)
        return;
    if (CQvHelpWindow* pHelp = QvGetMainHelpWindow())
        pHelp->ShowHelpInfo(pInfo, nContext, nTextId, nPartId, nSecondPartId);
}
