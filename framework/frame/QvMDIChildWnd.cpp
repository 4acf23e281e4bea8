/*
 * Shows a child frame once the application, if it is a CQvWinApp, has handled the activation.
 */
#include "framework/frame/QvMDIChildWnd.h"

#include "framework/app/QvWinApp.h"

IMPLEMENT_DYNCREATE(CQvMDIChildWnd, CMDIChildWnd)

void CQvMDIChildWnd::ActivateFrame(int nCmdShow)
{
    if (auto* pApp = dynamic_cast<CQvWinApp*>(AfxGetApp()))
        pApp->OnActivateChildFrame(this, nCmdShow);
    CMDIChildWnd::ActivateFrame(nCmdShow);
}
