/*
 * Frame window for a graphics view that owns up to four bars, each kept in its own pointer. The
 * Create functions fill those places, and the other methods accept a null place, so a frame may
 * lack some or all of the bars. The toggle commands, their update handlers and the
 * GetBarsShown/ShowBars pair work from the visibility of the windows themselves, not from stored
 * flags. The tool line is different: it belongs to the main window, is looked up at each use and
 * is laid out there. Mouse positions, ruler repaints and mark removal pass through the frame to
 * the rulers it has.
 */
#include "drawing/graphics/DrawMDIChildWnd.h"

#include "drawing/graphics/HorzRuler.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/VertRuler.h"
#include "framework/frame/QvMDIFrameWnd.h"
#include "framework/frame/QvStatusBar.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WinApp.h"

#include <utility>
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNCREATE(CDrawMDIChildWnd, CQvMDIChildWnd)

BEGIN_MESSAGE_MAP(CDrawMDIChildWnd, CQvMDIChildWnd)
    ON_COMMAND(ID_GRAPHIC_TOOL_BAR, OnToggleToolBar)
    ON_UPDATE_COMMAND_UI(ID_GRAPHIC_TOOL_BAR, OnUpdateToolBar)
    ON_COMMAND(ID_GRAPHIC_TOOL_LINE, OnToggleToolLine)
    ON_UPDATE_COMMAND_UI(ID_GRAPHIC_TOOL_LINE, OnUpdateToolLine)
    ON_COMMAND(ID_GRAPHIC_STATUS_BAR, OnToggleStatusBar)
    ON_UPDATE_COMMAND_UI(ID_GRAPHIC_STATUS_BAR, OnUpdateStatusBar)
    ON_COMMAND(ID_GRAPHIC_RULERS, OnToggleRulers)
    ON_UPDATE_COMMAND_UI(ID_GRAPHIC_RULERS, OnUpdateRulers)
END_MESSAGE_MAP()

CString& QvFixNegativeZero(CString& text)
{
    // Formatting a small negative value without decimals, such as -0.4 with "%.0f", gives "-0".
    // The comparison takes the whole text, so "-0.0" or "-0 m" stays as it is.
    if (text == "-0")
        text = "0";
    return text;
}

CDrawMDIChildWnd::CDrawMDIChildWnd() = default;

CDrawMDIChildWnd::~CDrawMDIChildWnd()
{
    delete m_pToolBar;
    delete m_pStatusBar;
    delete m_pHorzRuler;
    delete m_pVertRuler;
}

// Takes over pBar in each case: a bar whose window cannot be made is deleted here. The new window
// is made before the old bar goes, so a failure keeps the old bar, and the result then tells
// whether the frame has a status bar, not whether pBar was taken.
BOOL CDrawMDIChildWnd::CreateStatusBar(CQvStatusBar* pBar)
{
    CQvStatusBar* pNew = pBar ? pBar : new CQvStatusBar;
    if (!pNew->Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, IDW_GRAPHIC_STATUS_BAR)) {
        delete pNew;
        return m_pStatusBar != nullptr;
    }
    delete m_pStatusBar;
    m_pStatusBar = pNew;
    return TRUE;
}

BOOL CDrawMDIChildWnd::CreateToolBar(CToolBar* pBar)
{
    CToolBar* pNew = pBar ? pBar : new CToolBar;
    // The buttons are loaded from the resource only for a bar made here; a bar from the caller has
    // to bring its own.
    if (!pNew->Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, IDW_GRAPHIC_TOOL_BAR) ||
        (!pBar && !pNew->LoadToolBar(IDR_GRAPHIC_TOOLBAR))) {
        // The window may exist already when only the loading failed, so it is destroyed before its
        // object is deleted.
        if (pNew->GetSafeHwnd())
            pNew->DestroyWindow();
        delete pNew;
        return m_pToolBar != nullptr;
    }
    delete m_pToolBar;
    m_pToolBar = pNew;
    return TRUE;
}

// Null both when the main window is of another class and when it has no drawing tool bar, so
// callers test the result before use.
CControlBar* CDrawMDIChildWnd::GetToolLine() const
{
    auto* pMain = dynamic_cast<CQvMDIFrameWnd*>(AfxGetMainWnd());
    return pMain ? pMain->GetDrawToolBar() : nullptr;
}

namespace {

// A null bar counts as not shown, which lets callers pass their pointers unchecked.
BOOL IsShown(const CWnd* pBar)
{
    return pBar && pBar->IsWindowVisible();
}

// The ruler (or a new one) made as a bar of the frame in the place; the
// place keeps what it had when the ruler cannot be made.
template <class TRuler>
BOOL PlaceRuler(CWnd* pFrame, CQvRuler*& rPlace, CQvRuler* pRuler, DWORD dwStyle, UINT nID)
{
    // TRuler only decides what is made when the caller gives no ruler. rPlace refers to the
    // frame's own pointer, so one function serves both rulers and can replace what the place
    // holds.
    CQvRuler* pNew = pRuler ? pRuler : new TRuler;
    if (!pNew->Create(pFrame, dwStyle, nID)) {
        delete pNew;
        return rPlace != nullptr;
    }
    delete rPlace;
    rPlace = pNew;
    return TRUE;
}

} // namespace

BOOL CDrawMDIChildWnd::CreateHorzRuler(CQvRuler* pRuler)
{
    return PlaceRuler<CHorzRuler>(this, m_pHorzRuler, pRuler, CBRS_ALIGN_TOP, IDW_GRAPHIC_RULER);
}

BOOL CDrawMDIChildWnd::CreateVertRuler(CQvRuler* pRuler)
{
    return PlaceRuler<CVertRuler>(this, m_pVertRuler, pRuler, CBRS_ALIGN_LEFT, IDW_GRAPHIC_VERT_RULER);
}

void CDrawMDIChildWnd::ShowRulerPosition(UINT nFlags, int x, int y)
{
    // A hidden ruler gets no position. Both coordinates go to each ruler, which picks the one it
    // needs; the horizontal ruler uses x alone.
    for (CQvRuler* pRuler : {m_pHorzRuler, m_pVertRuler})
        if (pRuler && pRuler->IsWindowVisible())
            pRuler->ShowPosition(nFlags, x, y);
}

void CDrawMDIChildWnd::RedrawHorzRuler(int nAmount)
{
    if (m_pHorzRuler)
        m_pHorzRuler->RedrawHorz(nAmount);
}

void CDrawMDIChildWnd::RedrawVertRuler(int nAmount)
{
    if (m_pVertRuler)
        m_pVertRuler->RedrawVert(nAmount);
}

BOOL CDrawMDIChildWnd::IsStatusBarVisible() const
{
    return IsShown(m_pStatusBar);
}

BOOL CDrawMDIChildWnd::AreRulersVisible() const
{
    return IsShown(m_pHorzRuler) || IsShown(m_pVertRuler);
}

SQvBarsShown CDrawMDIChildWnd::GetBarsShown() const
{
    // One flag stands for both rulers: it is set when either shows, and ShowBars applies it to the
    // two of them.
    return SQvBarsShown{IsShown(m_pToolBar), IsShown(GetToolLine()), IsStatusBarVisible(), AreRulersVisible()};
}

void CDrawMDIChildWnd::ShowBars(const SQvBarsShown& shown)
{
    for (auto [pBar, bShow] : {std::pair<CWnd*, BOOL>{m_pToolBar, shown.bToolBar}, {m_pStatusBar, shown.bStatusBar},
                               {m_pHorzRuler, shown.bRulers}, {m_pVertRuler, shown.bRulers}})
        if (pBar)
            pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    // Showing or hiding a bar does not move its neighbours, so the layout is redone, once, after
    // the bars have their new state.
    RecalcLayout();
    if (CControlBar* pLine = GetToolLine())
        if (auto* pMain = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) {
            // The main window owns this bar, so it does the showing and gets a layout of its own.
            // The last argument asks for the change at once instead of delayed.
            pMain->ShowControlBar(pLine, shown.bToolLine, FALSE);
            pMain->RecalcLayout();
        }
}

void CDrawMDIChildWnd::EraseMarks()
{
    if (m_pView)
        m_pView->EraseCrosshair();
    for (CQvRuler* pRuler : {m_pHorzRuler, m_pVertRuler})
        if (pRuler)
            pRuler->EraseMark();
}

void CDrawMDIChildWnd::ForgetMarks()
{
    if (m_pView)
        m_pView->ForgetCrosshair();
    for (CQvRuler* pRuler : {m_pHorzRuler, m_pVertRuler})
        if (pRuler)
            pRuler->ForgetMark();
}

void CDrawMDIChildWnd::ActivateFrame(int nCmdShow)
{
    // Without an MDI frame above it there is nothing to activate the window in; nCmdShow is then
    // ignored and the window is simply shown.
    if (GetMDIFrame())
        CQvMDIChildWnd::ActivateFrame(nCmdShow);
    else
        ShowWindow(SW_SHOW);
}

BOOL CDrawMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // One missing dimension replaces both: a request for 900 x 0 becomes 700 x 500. CW_USEDEFAULT
    // is negative as an int and ends here too.
    if (cs.cx <= 0 || cs.cy <= 0) {
        cs.cx = 700;
        cs.cy = 500;
    }
    return CQvMDIChildWnd::PreCreateWindow(cs);
}

void CDrawMDIChildWnd::OnDestroy()
{
    // The view saves first, since a parent gets its destroy message while its child windows still
    // exist.
    if (m_pView)
        m_pView->SaveViewData();
    CQvMDIChildWnd::OnDestroy();
}

void CDrawMDIChildWnd::OnToggleToolBar()
{
    if (m_pToolBar) {
        m_pToolBar->ShowWindow(m_pToolBar->IsWindowVisible() ? SW_HIDE : SW_SHOW);
        RecalcLayout();
    }
}

void CDrawMDIChildWnd::OnToggleToolLine()
{
    CControlBar* pLine = GetToolLine();
    if (auto* pMain = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()); pLine && pMain) {
        pMain->ShowControlBar(pLine, !pLine->IsWindowVisible(), FALSE);
        pMain->RecalcLayout();
    }
}

void CDrawMDIChildWnd::OnToggleStatusBar()
{
    if (m_pStatusBar) {
        m_pStatusBar->ShowWindow(m_pStatusBar->IsWindowVisible() ? SW_HIDE : SW_SHOW);
        RecalcLayout();
    }
}

void CDrawMDIChildWnd::OnToggleRulers()
{
    // Each ruler is switched from its own state, so the two show and hide together as long as they
    // start out alike.
    for (CQvRuler* pRuler : {m_pHorzRuler, m_pVertRuler})
        if (pRuler)
            pRuler->ShowWindow(pRuler->IsWindowVisible() ? SW_HIDE : SW_SHOW);
    RecalcLayout();
}

void CDrawMDIChildWnd::OnUpdateToolBar(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pToolBar != nullptr);
    pCmdUI->SetCheck(IsShown(m_pToolBar) ? 1 : 0);
}

void CDrawMDIChildWnd::OnUpdateToolLine(CCmdUI* pCmdUI)
{
    CControlBar* pLine = GetToolLine();
    pCmdUI->Enable(pLine != nullptr);
    pCmdUI->SetCheck(IsShown(pLine) ? 1 : 0);
}

void CDrawMDIChildWnd::OnUpdateStatusBar(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pStatusBar != nullptr);
    pCmdUI->SetCheck(IsStatusBarVisible() ? 1 : 0);
}

void CDrawMDIChildWnd::OnUpdateRulers(CCmdUI* pCmdUI)
{
    // One ruler is enough to enable the command, and one visible ruler is enough to check it.
    pCmdUI->Enable(m_pHorzRuler || m_pVertRuler);
    pCmdUI->SetCheck(AreRulersVisible() ? 1 : 0);
}
