/*
 * Paints the panes of the help window, one with a picture and two with text. OnDraw fills the
 * background, finds the info object through the window's parents, lets the pane take its text from
 * it and then calls the pane's own FillPane. The title pane adds a link line when help requests
 * are available and answers a click by showing help for the active view.
 */
#include "drawing/help/HelpAllView.h"

#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/help/HelpMode.h"

#include "drawing/ClientDCDrawing.h"
#include "drawing/help/HelpDockingWnd.h"
#include "framework/app/QvWinApp.h"
#include "framework/help/TegneInfo.h"
#include "platform/gfx/DC.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CHelpAllView, CView)
IMPLEMENT_DYNCREATE(CHelpGraphicView, CHelpAllView)
IMPLEMENT_DYNCREATE(CHelpAlfaCView, CHelpAllView)
IMPLEMENT_DYNCREATE(CHelpAlfaVView, CHelpAllView)

namespace {

// Texts keep this far from the pane's edges, in pixels.
constexpr int kTextMargin = 3;

// Pale yellow stands in when the application object is not a CQvWinApp.
COLORREF HelpWindowColour()
{
    auto* pApp = dynamic_cast<CQvWinApp*>(AfxGetApp());
    return pApp ? pApp->GetHelpWindowColour() : RGB(255, 255, 0x93);
}

} // namespace

// Expects the pane in a splitter whose parent is the help window; in any other place the result is
// null and OnDraw paints only the background.
CHelpDockingWnd* CHelpAllView::GetHelpWindow() const
{
    CWnd* pSplitter = GetParent();
    return pSplitter ? dynamic_cast<CHelpDockingWnd*>(pSplitter->GetParent()) : nullptr;
}

void CHelpAllView::OnDraw(CDC* pDC)
{
    RECT client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, HelpWindowColour());
    CHelpDockingWnd* pHelp = GetHelpWindow();
    CTegneInfo* pInfo = pHelp ? pHelp->GetInfo() : nullptr;
    if (!pInfo)
        return;
    // The order matters: the base FillPane draws the window text, which the text panes have the
    // info object set here.
    TakeText(*pInfo);
    FillPane(*pInfo, pDC);
}

void CHelpAllView::FillPane(CTegneInfo&, CDC* pDC)
{
    RECT area;
    GetClientRect(&area);
    area.left += kTextMargin;
    area.right -= kTextMargin;
    area.top += kTextMargin / 2;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(0, 0, 0));
    // DT_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
    pDC->DrawText(GetWindowText(), &area, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

void CHelpGraphicView::FillPane(CTegneInfo& rInfo, CDC* pDC)
{
    RECT client;
    GetClientRect(&client);
    CClientDCDrawing drawing(pDC, FALSE, client.right, client.bottom);
    rInfo.Draw(this, drawing);
}

void CHelpGraphicView::OnSize(UINT nType, int cx, int cy)
{
    CHelpAllView::OnSize(nType, cx, cy);
    // The picture is drawn to the size of the client area, so a new size needs all of it again,
    // not just the uncovered strip.
    Invalidate(TRUE);
}

void CHelpAlfaCView::TakeText(CTegneInfo& rInfo)
{
    rInfo.SetHelpText(this);
}

BEGIN_MESSAGE_MAP(CHelpAlfaVView, CHelpAllView)
    ON_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
END_MESSAGE_MAP()

void CHelpAlfaVView::TakeText(CTegneInfo& rInfo)
{
    rInfo.SetTitleText(this);
}

void CHelpAlfaVView::FillPane(CTegneInfo& rInfo, CDC* pDC)
{
    CHelpAllView::FillPane(rInfo, pDC);
    if (!CHelpRequests::IsAvailable())
        return;
    RECT area;
    GetClientRect(&area);
    area.left += kTextMargin;
    area.right -= kTextMargin;
    area.top += kTextMargin / 2;
    RECT text = area;
    // DT_CALCRECT draws nothing and sets text.bottom to the height the wrapped text needs. Width
    // and flags must match those of the base FillPane, or the link would overlap the text or stand
    // apart from it.
    pDC->DrawText(GetWindowText(), &text, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    // Integer division makes the gap 3 / 2 = 1 pixel.
    area.top = text.bottom + kTextMargin / 2;
    pDC->SetTextColor(RGB(0, 0, 204));
    pDC->DrawText(kLinkText, &area, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

// A click anywhere in the pane counts, not only one on the link text.
LRESULT CHelpAlfaVView::OnLButtonUp(WPARAM, LPARAM)
{
    // The page of the form in front: the active view of the active window.
    auto* pMain = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* pChild = pMain ? pMain->MDIGetActive() : nullptr;
    CView* pView = pChild ? pChild->GetActiveView() : nullptr;
    // With no main frame, child window or active view, the request goes out with a default target.
    if (CHelpRequests::IsAvailable())
        CHelpRequests::Show(pView ? HelpTargets::Of(pView) : SHelpTarget());
    return 0;
}
