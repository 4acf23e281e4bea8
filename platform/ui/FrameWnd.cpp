/*
 * Carries a frame window from creation to its own deletion and decides who is offered each
 * command. LoadFrame reads title and menu, then creating the window leads through OnCreate and
 * OnCreateClient to the view; accelerators and the menu bar follow once the window exists. A key
 * matched in PreTranslateMessage becomes a WM_COMMAND, OnCommand drops it if its update handler
 * disables it, and OnCmdMsg offers it along the route. The active view is kept as a pointer
 * together with its window handle, and the other methods reach it through GetActiveView, which
 * checks both.
 */
#include "platform/ui/FrameWnd.h"

#include "platform/core/Resources.h"
#include "platform/core/StringTable.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/Menu.h"
#include "platform/ui/NewWndGuard.h"
#include "platform/ui/QvMenu_p.h"
#include "platform/ui/QvFrameWindow_p.h"
#include "platform/ui/ToolBarState.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/help/HelpMode.h"

#include <QMenuBar>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
END_MESSAGE_MAP()

namespace {

// Whether p is among the descendants; compares addresses only, so a
// pointer to an object that is gone is answered without touching it.
bool HasDescendant(const CWnd* pWnd, const CWnd* p)
{
    for (const CWnd* pChild : pWnd->GetChildren())
        if (pChild == p || HasDescendant(pChild, p))
            return true;
    return false;
}

// Depth first, the first view among the descendants.
CView* FirstView(const CWnd* pWnd)
{
    for (CWnd* pChild : pWnd->GetChildren()) {
        if (pChild->IsKindOf(RUNTIME_CLASS(CView)))
            return static_cast<CView*>(pChild);
        if (CView* pView = FirstView(pChild))
            return pView;
    }
    return nullptr;
}

} // namespace

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

QvWindow* CFrameWnd::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    auto* widget = new QvMainWindow;
    auto* pWindow = new QvFrameWindow(this, widget);
    // A top-level frame falls back to the default size when either extent is missing: 1024 by 0
    // becomes 800 by 600 too.
    if (cs.style & WS_CHILD)
        QvWindow::PlaceChild(pParent, this, widget);
    else if (cs.cx <= 0 || cs.cy <= 0)
        widget->resize(800, 600);
    return pWindow;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    CString title;
    // The title must be known before Create, which takes it as the window text.
    AfxExtractSubString(title, AfxLoadString(nIDResource), 0);
    m_strTitle = title;
    auto menu = std::make_unique<CMenu>();
    // A resource without a menu is no failure: the frame is created all the same and keeps
    // whatever default menu it had.
    if (menu->LoadMenu(nIDResource))
        m_pMenuDefault = std::move(menu);
    // No member is read after a failed Create, since destroying a frame's window ends in
    // PostNcDestroy, which deletes the object.
    if (!Create(m_strTitle, dwDefaultStyle, RECT{}, pParentWnd, 0, pContext))
        return FALSE;
    LoadAccelTable(nIDResource);
    // Null selects m_pMenuDefault. This has to follow Create because DrawMenuBar needs the frame's
    // widget.
    SetMenu(nullptr);
    // With a context the first update is left to InitialUpdateFrame, which sends the same message;
    // sending it here as well would give the views two.
    if (!pContext)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    return TRUE;
}

int CFrameWnd::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    // The context handed to Create arrives here as the creation parameter and may be null.
    auto* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (!OnCreateClient(lpCreateStruct, pContext))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* pContext)
{
    // A frame without a view class is valid: it succeeds with no view instead of failing the
    // creation.
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (!pContext || !pContext->m_pNewViewClass)
        return nullptr;
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    auto* pView = dynamic_cast<CWnd*>(pObject);
    // The run-time class may make an object that is not a window. Nobody else holds it yet, so it
    // is deleted here.
    if (!pView) {
        delete pObject;
        return nullptr;
    }
    // The guard covers the early return when Create fails; Release hands the view out only once
    // its window exists.
    CNewWndGuard guard(pView);
    if (!pView->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{}, this, nID, pContext))
        return nullptr;
    return guard.Release();
}

// Never hands out a stale pointer. The descendant search compares addresses only, and the handle
// test catches what it would miss: a new child that happens to lie at the address of the destroyed
// view. A view set before it had a window has a null handle and is judged by the search alone.
CView* CFrameWnd::GetActiveView() const
{
    if (!m_pViewActive)
        return nullptr;
    // A view that was destroyed, or left the frame, is not active.
    if (m_hViewActive && !IsWindow(m_hViewActive))
        return nullptr;
    return HasDescendant(this, m_pViewActive) ? m_pViewActive : nullptr;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = GetActiveView();
    // The same pointer is not enough to stop here: a view made active before its window existed
    // still needs its handle recorded.
    if (pViewNew == pViewOld && (!pViewNew || pViewNew->GetSafeHwnd() == m_hViewActive))
        return;
    m_pViewActive = pViewNew;
    m_hViewActive = pViewNew ? pViewNew->GetSafeHwnd() : nullptr;
    if (!bNotify)
        return;
    // Both members already name the new view when the old one is told, so a handler that calls
    // GetActiveView sees the new state.
    if (pViewOld)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    // The old view's handler may have activated another view or destroyed this one, so the new
    // view is told only if it is still the active one.
    if (pViewNew && GetActiveView() == pViewNew)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* pView = GetActiveView();
    return pView ? pView->GetDocument() : nullptr;
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1)
        nCmdShow = !IsWindowVisible() ? SW_SHOWNORMAL : IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(nCmdShow);
    // window() is the outermost widget, so a nested frame brings the whole window around it to the
    // front.
    if (QWidget* w = QvWindow::WidgetOf(this))
        w->window()->raise();
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* pView = GetActiveView();
    if (!pView) {
        pView = FirstView(this);
        // Chosen silently, because OnActivateView is called below, after the first update and
        // after the frame is shown.
        if (pView)
            SetActiveView(pView, FALSE);
    }
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    if (bMakeVisible) {
        ActivateFrame();
        // Asked again rather than reusing pView, since the handlers run by the update and the
        // showing may have changed the active view.
        if (CView* pActive = GetActiveView())
            pActive->OnActivateView(TRUE, pActive, pActive);
    }
    // The frame may be the document's second: the numbers change.
    if (pDoc)
        pDoc->UpdateFrameCounts();
    // Comes after the recount because the title is built from m_nWindow.
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* pDocument = GetActiveDocument();
    CString text = m_strTitle;
    if (bAddToTitle && pDocument)
        text += " - " + pDocument->GetFrameTitle(m_nWindow);
    SetWindowText(text);
}

// With the title "Viewer", the name "plan.txt" and m_nWindow 2 the text is "Viewer - plan.txt:2";
// at 0 or -1 the number is left out, and a null name leaves "Viewer" alone.
void CFrameWnd::UpdateFrameTitleForDocument(const char* lpszDocName)
{
    CString text = m_strTitle;
    if (lpszDocName) {
        text += " - ";
        text += lpszDocName;
        if (m_nWindow > 0)
            text.AppendFormat(":%d", m_nWindow);
    }
    SetWindowText(text);
}

CMenu* CFrameWnd::GetMenu() const
{
    return m_pMenuShown;
}

void CFrameWnd::SetMenu(CMenu* pMenu)
{
    // The pointer is only borrowed. A caller's menu must stay alive until another SetMenu replaces
    // it here.
    m_pMenuShown = pMenu ? pMenu : m_pMenuDefault.get();
    DrawMenuBar();
}

void CFrameWnd::DrawMenuBar()
{
    auto* main = qobject_cast<QMainWindow*>(QvWindow::WidgetOf(this));
    // QMainWindow::menuBar() creates a bar when there is none, so a frame with neither menu nor
    // bar leaves before that call. With a bar but no menu it goes on, to empty the bar.
    if (!main || !HasOwnMenuBar() || (!m_pMenuShown && !main->menuWidget()))
        return;
    QMenuBar* bar = main->menuBar();
    bar->clear(); // the actions belong to the menu, not to the bar
    if (QMenu* menu = m_pMenuShown ? QvMenuAccess::Menu(*m_pMenuShown) : nullptr) {
        QvMenuAccess::SetCommandTarget(*m_pMenuShown, this);
        bar->addActions(menu->actions());
    }
}

BOOL CFrameWnd::LoadAccelTable(UINT nIDResource)
{
    // A failed lookup also drops the previous table; PreTranslateMessage accepts a null one.
    m_pAccelTable = CResources::FindAccelerators(nIDResource);
    return m_pAccelTable != nullptr;
}

const QvAccelResource* CFrameWnd::GetDefaultAccelerator()
{
    return m_pAccelTable;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return FALSE;
    const QvAccelResource* pTable = GetDefaultAccelerator();
    // The modifiers must match an entry exactly: Ctrl+Shift+S yields both bits and so does not
    // trigger an entry for Ctrl+S. A negative GetKeyState means the key is down.
    WORD flags = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        flags |= QV_ACCEL_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        flags |= QV_ACCEL_CONTROL;
    if (GetKeyState(VK_MENU) < 0)
        flags |= QV_ACCEL_ALT;
    for (std::size_t i = 0; pTable && i < pTable->nAccels; ++i) {
        const QvAccel& accel = pTable->accels[i];
        if (accel.key != pMsg->wParam || accel.flags != flags)
            continue;
        // A command of the document (Ctrl+S) first takes what was typed
        // into the field with the focus; an edit command works on the
        // field as it stands.
        if (accel.command < ID_EDIT_CLEAR || accel.command > ID_EDIT_REDO)
            FinishInputOfFocus();
        // A command that cannot run now leaves the key to the window that
        // has the focus (Ctrl+C in a text field).
        CCmdUI state(accel.command);
        // The first matching entry decides. If its command is disabled, neither later entries for
        // the same key nor the F1 branch below are tried.
        OnCmdMsg(accel.command, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled)
            return FALSE;
        // The high word 1 marks an accelerator, and the zero lParam tells OnCommand that no
        // control sent it.
        SendMessage(WM_COMMAND, MAKEWPARAM(WORD(accel.command), 1), 0);
        return TRUE;
    }
    // F1 asks for the help of the window with the focus, Shift+F1 for the
    // help of the window clicked next, when the frame has them.
    if (pMsg->wParam == VK_F1 && !(flags & (QV_ACCEL_CONTROL | QV_ACCEL_ALT))) {
        const UINT nCommand = (flags & QV_ACCEL_SHIFT) ? ID_CONTEXT_HELP : ID_HELP;
        CCmdUI state(nCommand);
        // Stricter than for table entries: somebody on the route must also answer the update
        // request, otherwise F1 stays with the focused window.
        if (!OnCmdMsg(nCommand, CN_UPDATE_COMMAND_UI, &state, nullptr) || !state.m_bEnabled)
            return FALSE;
        SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nCommand), 1), 0);
        return TRUE;
    }
    return FALSE;
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    // Emptied first, so an unknown id gives an empty text and not the caller's old one.
    rMessage.Empty();
    if (const char* text = CStringTable::Lookup(nID))
        AfxExtractSubString(rMessage, text, 0);
}

void CFrameWnd::SetMessageText(const char* lpszText)
{
    // SendMessage returns only after the handler has run, so the text need not outlive this call.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, nID, 0);
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDlgItem(AFX_IDW_STATUS_BAR);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    return dynamic_cast<CControlBar*>(GetDlgItem(int(nID)));
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    if (pBar)
        pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}

BOOL CFrameWnd::SaveBarState(const char* pszSection) const
{
    return CToolBarState::Save(*this, pszSection);
}

BOOL CFrameWnd::LoadBarState(const char* pszSection)
{
    return CToolBarState::Load(*this, pszSection);
}

// A text in lParam wins over an id in wParam, and both zero clear the bar. The id is recorded even
// without a status bar, and the previous one is returned: a text shown after message 100 returns
// 100 and leaves 0 recorded.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    const UINT nIDLast = m_nIDLastMessage;
    if (CWnd* pMessageBar = GetMessageBar()) {
        CString message;
        if (lParam)
            message = reinterpret_cast<const char*>(lParam);
        else if (wParam)
            GetMessageString(UINT(wParam), message);
        pMessageBar->SetWindowText(message);
    }
    m_nIDLastMessage = UINT(wParam);
    m_nIDTracking = UINT(wParam);
    return LRESULT(nIDLast);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (!pBar) {
        // This frame has no such bar, so the request moves on to the next target.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(pBar->IsWindowVisible() ? 1 : 0);
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* pBar = GetControlBar(nID);
    if (!pBar)
        return FALSE;
    ShowControlBar(pBar, !pBar->IsWindowVisible(), FALSE);
    return TRUE;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The order sets precedence: a view that handles a command hides the handlers of the frame and
    // the application for it.
    if (CView* pView = GetActiveView(); pView && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // A nested frame (an MDI child, a frame in a pane) leaves the
    // application to the frame around it.
    if (!GetParentFrame())
        if (CWinApp* pApp = AfxGetApp(); pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    // The main frame's help: F1 for the window with the focus, Shift+F1 (and
    // its button) for the window clicked next, while the program has help.
    if (!GetParentFrame() && !pHandlerInfo && (nID == ID_HELP || nID == ID_CONTEXT_HELP)) {
        if (nCode == CN_UPDATE_COMMAND_UI) {
            static_cast<CCmdUI*>(pExtra)->Enable(CHelpRequests::IsAvailable());
            return TRUE;
        }
        // Availability is checked again because a command can arrive without an update request
        // before it.
        if (nCode != CN_COMMAND || !CHelpRequests::IsAvailable())
            return FALSE;
        if (nID == ID_CONTEXT_HELP)
            CHelpMode::Begin();
        else if (CWnd* pFocus = GetFocus())
            CHelpRequests::Show(HelpTargets::Of(pFocus));
        else
            CHelpRequests::Show(SHelpTarget());
        return TRUE;
    }
    return FALSE;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(DWORD(wParam));
    // A nonzero lParam is a control's notification; it reports something that has already happened
    // and is not held back.
    if (!lParam && nID) {
        CCmdUI state(nID);
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled)
            return TRUE; // disabled: dropped as a grayed menu item would be
    }
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    // OnCmdMsg skips the application for a nested frame, so a command sent straight to one is
    // offered to it here.
    if (!lParam && GetParentFrame())
        if (CWinApp* pApp = AfxGetApp())
            return pApp->OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
    return FALSE;
}

void CFrameWnd::OnClose()
{
    // A changed document asks to be saved also for what was just typed.
    FinishInputOfFocus();
    // Kept in a local because closing documents can destroy this frame and delete the object.
    // Afterwards the handle tells whether any member may still be touched.
    const HWND hWnd = GetSafeHwnd();
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this) {
        if (!pApp->SaveAllModified())
            return;
        pApp->CloseAllDocuments(FALSE);
        if (!IsWindow(hWnd))
            return;
        DestroyWindow();
        return;
    }
    // A document frame: its document may refuse, and the document's last
    // frame closes the document, which destroys the frame.
    if (CDocument* pDocument = GetActiveDocument()) {
        if (!pDocument->CanCloseFrame(this))
            return;
        // While another frame shows the document, only this window goes and the document stays
        // open.
        if (!pDocument->HasOtherFrame(this)) {
            pDocument->OnCloseDocument();
            if (!IsWindow(hWnd))
                return;
        }
    }
    DestroyWindow();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (CView* pView = GetActiveView())
        pView->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL)
{
    AfxUpdateMenuCmdUI(pPopupMenu, this, m_bAutoMenuEnable);
}

void CFrameWnd::OnDropFiles(const std::vector<CString>& paths)
{
    ActivateFrame();
    if (CWinApp* pApp = AfxGetApp())
        for (const CString& path : paths)
            pApp->OpenDocumentFile(path);
}

void CFrameWnd::PostNcDestroy()
{
    // Frames must therefore be allocated with new, and nothing may use the object after this call.
    delete this;
}
