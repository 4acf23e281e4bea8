/*
 * Runs the main window of an MDI program: its placement, status texts, help commands, printing and
 * shared brushes. Print and preview requests share one hidden child view, made at first need and
 * again once its window has gone. The three colour brushes are made together on first use and
 * dropped together, so a pointer to one lasts only until the next refresh or the frame's
 * destruction. Help commands hand over to QvHelpTopics.
 */
#include "framework/frame/QvMDIFrameWnd.h"

#include "framework/app/QvWinApp.h"
#include "framework/frame/QvPrintViewLink.h"
#include "framework/help/QvHelpTopics.h"
#include "platform/ui/print/PrintDialog.h"
#include "framework/settings/AppUserFile.h"
#include "framework/settings/QvCountrySettings.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/RuntimeClass.h"
#include "platform/core/ValueScope.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIChildWnd.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNCREATE(CQvMDIFrameWnd, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CQvMDIFrameWnd, CMDIFrameWnd)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnQvSetMessageString)
    ON_MESSAGE(WM_WININICHANGE, OnSettingChange)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateCascade)
    ON_COMMAND(ID_QV_HELP_WINDOW, OnHelpWindow)
    ON_UPDATE_COMMAND_UI(ID_QV_HELP_WINDOW, OnUpdateHelpWindow)
    ON_COMMAND(ID_QV_HELP_SEARCH, OnHelpSearch)
    ON_UPDATE_COMMAND_UI(ID_QV_HELP_SEARCH, OnUpdateProgramHelp)
    ON_COMMAND(ID_QV_HELP_INSTRUCTIONS, OnHelpInstructions)
    ON_UPDATE_COMMAND_UI(ID_QV_HELP_INSTRUCTIONS, OnUpdateProgramHelp)
    ON_COMMAND(ID_HELP_INDEX, OnHelpContents)
    ON_UPDATE_COMMAND_UI(ID_HELP_INDEX, OnUpdateProgramHelp)
    ON_COMMAND(ID_QV_HELP_FAMILY, OnHelpFamily)
    ON_UPDATE_COMMAND_UI(ID_QV_HELP_FAMILY, OnUpdateHelpFamily)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_SETUP, OnUpdateFilePrintSetup)
END_MESSAGE_MAP()

namespace {

constexpr int kMaxStatusText = 255;

bool IsMinimisedCommand(UINT nCmdShow)
{
    return nCmdShow == UINT(SW_SHOWMINIMIZED) || nCmdShow == UINT(SW_MINIMIZE) || nCmdShow == UINT(SW_SHOWMINNOACTIVE);
}

} // namespace

CQvMDIFrameWnd::CQvMDIFrameWnd() = default;
CQvMDIFrameWnd::~CQvMDIFrameWnd() = default;

CQvWinApp* CQvMDIFrameWnd::App()
{
    return GetQvApp();
}

BOOL CQvMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Without this style the framework does not add the document's title to the main window's
    // caption.
    cs.style &= ~FWS_ADDTOTITLE;
    return CMDIFrameWnd::PreCreateWindow(cs);
}

void CQvMDIFrameWnd::OnDestroy()
{
    DeleteBrushes();
    m_pPrintView = nullptr; // a child window: it goes with the frame
    CMDIFrameWnd::OnDestroy();
}

void CQvMDIFrameWnd::ShowBar(CControlBar* pBar, BOOL bShow)
{
    ShowControlBar(pBar, bShow, FALSE);
}

// Answers FALSE and leaves the window alone when nothing was saved. A window saved minimised comes
// back maximised if it was so before, else normal. The rectangle is clamped before it is applied,
// so a placement from another screen layout is fitted to the present area.
BOOL CQvMDIFrameWnd::RestoreWindowPlacement()
{
    WINDOWPLACEMENT placement;
    if (!CAppUserFile().ReadMainWindowPlacement(placement))
        return FALSE;
    if (IsMinimisedCommand(placement.showCmd))
        placement.showCmd = (placement.flags & WPF_RESTORETOMAXIMIZED) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    else if (placement.showCmd != UINT(SW_SHOWMAXIMIZED))
        placement.showCmd = SW_SHOWNORMAL; // nothing stored may hide the program
    RECT area;
    GetPlacementArea(nullptr, &area);
    CAppUserFile::ClampPlacementToScreen(placement, area);
    SetWindowPlacement(&placement);
    // The program's own show command takes over the restored state, so a later show with it does
    // not undo a maximised window. A start command other than SW_SHOWNORMAL is kept.
    if (CWinApp* pApp = AfxGetApp(); pApp && pApp->m_nCmdShow == SW_SHOWNORMAL)
        pApp->m_nCmdShow = int(placement.showCmd);
    return TRUE;
}

BOOL CQvMDIFrameWnd::SaveWindowPlacement()
{
    return CAppUserFile().SaveMainWindowPlacement(this);
}

// Command strings hold the status text, a line break and the tooltip: "Opens a file\nOpen" gives
// "Opens a file". The text is cut to 255 characters first, so a break beyond that is not found.
CString CQvMDIFrameWnd::StatusTextOf(UINT nID)
{
    const CString text = AfxLoadString(nID).Left(kMaxStatusText);
    const int nBreak = text.ReverseFind('\n');
    return nBreak < 0 ? text : text.Left(nBreak);
}

// An id in wParam wins over a text in lParam. With no id, lParam 0 or 1 clears the bar, and a
// greater value is read as a pointer to the text. The answer is the id of the message before this
// one.
LRESULT CQvMDIFrameWnd::OnQvSetMessageString(WPARAM wParam, LPARAM lParam)
{
    const UINT nIDLast = m_nIDLastMessage;
    CString text;
    if (wParam)
        text = StatusTextOf(UINT(wParam));
    else if (lParam > 1)
        text = reinterpret_cast<const char*>(lParam);
    if (CWnd* pBar = GetMessageBar())
        pBar->SetWindowText(text);
    // An id sent with lParam 1 is shown but not remembered as the last message; the tracking id
    // below follows in either case.
    if (!(wParam && lParam == 1))
        m_nIDLastMessage = UINT(wParam);
    m_nIDTracking = UINT(wParam);
    return LRESULT(nIDLast);
}

void CQvMDIFrameWnd::SetStatusMessage(UINT nID, LPARAM lParam, BOOL bRepaint)
{
    SendMessage(WM_SETMESSAGESTRING, nID, lParam);
    if (bRepaint)
        UpdateMessageBar();
}

void CQvMDIFrameWnd::UpdateMessageBar()
{
    if (CWnd* pBar = GetMessageBar())
        pBar->UpdateWindow();
}

LRESULT CQvMDIFrameWnd::OnSettingChange(WPARAM, LPARAM lParam)
{
    // The default handling runs first. The views are updated only when ReadIntlSettings reports
    // true, and then just those of the active document.
    Default();
    const char* pszSection = reinterpret_cast<const char*>(lParam);
    if (QvCountrySettings().ReadIntlSettings(pszSection))
        if (CDocument* pDocument = GetActiveDocument())
            pDocument->UpdateAllViews(nullptr, 0, nullptr);
    return 0;
}

BOOL CQvMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    // The arrange command is noted for as long as it runs.
    const CValueScope<UINT> arranging(m_nArrangeCommand, nID);
    return CMDIFrameWnd::OnMDIWindowCmd(nID);
}

void CQvMDIFrameWnd::OnUpdateCascade(CCmdUI* pCmdUI)
{
    // Starts as FALSE, so with no child window open the command stays enabled.
    BOOL bMaximized = FALSE;
    MDIGetActive(&bMaximized);
    pCmdUI->Enable(!bMaximized);
}

void CQvMDIFrameWnd::OnHelpWindow()
{
    // SW_SHOWNA shows the help window without activating it, so the user's focus stays where it
    // was.
    if (CWnd* pHelp = GetHelpWindow())
        pHelp->ShowWindow(pHelp->IsWindowVisible() ? SW_HIDE : SW_SHOWNA);
}

void CQvMDIFrameWnd::OnUpdateHelpWindow(CCmdUI* pCmdUI)
{
    CWnd* pHelp = GetHelpWindow();
    pCmdUI->Enable(pHelp != nullptr);
    pCmdUI->SetCheck(pHelp && pHelp->IsWindowVisible() ? 1 : 0);
}

CString CQvMDIFrameWnd::ProgramHelpFile() const
{
    return QvHelpTopics::ProgramFile();
}

CString CQvMDIFrameWnd::FamilyHelpFile() const
{
    return QvHelpTopics::FamilyFile();
}

void CQvMDIFrameWnd::OnHelpSearch()
{
    QvHelpTopics::ShowIndex();
}

void CQvMDIFrameWnd::OnHelpInstructions()
{
    QvHelpTopics::ShowInstructions();
}

void CQvMDIFrameWnd::OnHelpContents()
{
    QvHelpTopics::ShowContents();
}

void CQvMDIFrameWnd::OnUpdateProgramHelp(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!ProgramHelpFile().IsEmpty());
}

void CQvMDIFrameWnd::OnHelpFamily()
{
    QvHelpTopics::ShowFamily();
}

void CQvMDIFrameWnd::OnUpdateHelpFamily(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!FamilyHelpFile().IsEmpty());
}

// The class is looked up by name and used only through CWnd and CQvPrintViewLink. An object
// lacking either is deleted here. WS_CHILD without WS_VISIBLE keeps the view hidden, and the pane
// id given to it is the one by which GetPrintView finds it again.
CQvPrintViewLink* CQvMDIFrameWnd::CreatePrintView(CObject* pRequest)
{
    const CRuntimeClass* pClass = CRuntimeClass::FromName("CQvPrintView");
    CObject* pObject = pClass ? pClass->CreateObject() : nullptr;
    auto* pView = dynamic_cast<CWnd*>(pObject);
    auto* pLink = dynamic_cast<CQvPrintViewLink*>(pObject);
    if (!pView || !pLink) {
        delete pObject;
        return nullptr;
    }
    if (!pView->Create(nullptr, WS_CHILD, RECT{}, this, AFX_IDW_PANE_LAST))
        return nullptr; // a view that fails to be made deletes itself
    pLink->SetPrintRequest(pRequest);
    return pLink;
}

// The pointer alone cannot tell whether the view still exists, so its window id is looked up
// before the pointer is used. Null means that no view could be made; the callers then show a
// message.
CQvPrintViewLink* CQvMDIFrameWnd::GetPrintView(CObject* pRequest)
{
    // The view is a child window: when it has gone, it is made anew.
    if (m_pPrintView && !GetDlgItem(int(AFX_IDW_PANE_LAST)))
        m_pPrintView = nullptr;
    if (!m_pPrintView)
        m_pPrintView = CreatePrintView(pRequest);
    else
        m_pPrintView->SetPrintRequest(pRequest);
    return m_pPrintView;
}

void CQvMDIFrameWnd::PrintDocument(CObject* pRequest)
{
    if (CQvPrintViewLink* pView = GetPrintView(pRequest))
        pView->PrintDirect();
    else
        AfxMessageBox(IDS_PRINT_FILE_FAILED, MB_OK | MB_ICONERROR);
}

void CQvMDIFrameWnd::PreviewDocument(CObject* pRequest)
{
    if (CQvPrintViewLink* pView = GetPrintView(pRequest))
        pView->PreviewDirect();
    else
        AfxMessageBox(IDS_PRINT_FILE_FAILED, MB_OK | MB_ICONERROR);
}

void CQvMDIFrameWnd::ForgetPrintRequest(CObject* pRequest)
{
    // The same window test as in GetPrintView, but no view is made just to forget a request.
    if (m_pPrintView && GetDlgItem(int(AFX_IDW_PANE_LAST)))
        m_pPrintView->ForgetPrintRequest(pRequest);
}

void CQvMDIFrameWnd::OnFilePrintSetup()
{
    // The choice stays with the program's printer settings.
    CPrintDialog dialog(TRUE, this);
    dialog.DoModal();
}

void CQvMDIFrameWnd::OnUpdateFilePrintSetup(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CQvMDIFrameWnd::DeleteBrushes()
{
    m_pHelpWindowBrush.reset();
    m_pResultFieldBrush.reset();
    m_pExceedanceBrush.reset();
}

// The old brushes go first, so pointers handed out earlier end here. Without an application all
// three stay null and the answer is FALSE; otherwise it is TRUE only if each brush got a handle.
BOOL CQvMDIFrameWnd::RefreshBrushes()
{
    DeleteBrushes();
    CQvWinApp* pApp = App();
    if (!pApp)
        return FALSE;
    m_pHelpWindowBrush = std::make_unique<CBrush>(pApp->GetHelpWindowColour());
    m_pResultFieldBrush = std::make_unique<CBrush>(pApp->GetResultFieldColour());
    m_pExceedanceBrush = std::make_unique<CBrush>(pApp->GetExceedanceColour());
    return m_pHelpWindowBrush->GetSafeHandle() && m_pResultFieldBrush->GetSafeHandle() &&
           m_pExceedanceBrush->GetSafeHandle();
}

// The brush stays owned by the frame and is null when there is no application to give the colours.
CBrush* CQvMDIFrameWnd::GetHelpWindowBrush()
{
    if (!m_pHelpWindowBrush)
        RefreshBrushes();
    return m_pHelpWindowBrush.get();
}

CBrush* CQvMDIFrameWnd::GetResultFieldBrush()
{
    // The help window brush stands for all three, since RefreshBrushes and DeleteBrushes treat
    // them together.
    if (!m_pHelpWindowBrush)
        RefreshBrushes();
    return m_pResultFieldBrush.get();
}

CBrush* CQvMDIFrameWnd::GetExceedanceBrush()
{
    if (!m_pHelpWindowBrush)
        RefreshBrushes();
    return m_pExceedanceBrush.get();
}

void CQvMDIFrameWnd::RefreshColours()
{
    // The new brushes must be in place before the help window is told to repaint.
    RefreshBrushes();
    if (CWnd* pHelp = GetHelpWindow())
        pHelp->Invalidate();
}
