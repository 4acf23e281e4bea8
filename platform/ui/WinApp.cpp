/*
 * Holds the one application object and takes the program from start to exit code. The object's
 * constructor registers it in g_pApp, so it must exist before AfxWinMain runs. AfxWinMain then
 * starts the session, fills m_args and calls InitInstance, and goes on to Run or, when that
 * failed, straight to ExitInstance. Recent-file and exit commands arrive through the message map.
 */
#include "platform/ui/WinApp.h"

#include "platform/core/Debug.h"
#include "platform/core/MessageResponder.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageBoxResponder.h"
#include "platform/ui/UiSession.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/print/PrinterSettings.h"

#include <QApplication>
#include <QThread>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

namespace {

CWinApp* g_pApp = nullptr;

} // namespace

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWnd* AfxGetMainWnd()
{
    return g_pApp ? g_pApp->m_pMainWnd : nullptr;
}

CWinApp::CWinApp(const char* pszAppName)
{
    ASSERT(!g_pApp && "one application object per program");
    g_pApp = this;
    if (pszAppName)
        AfxSetAppName(pszAppName);
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

int CWinApp::Run()
{
    // Without a main window or a running session there is nothing to end the loop, so it is
    // skipped.
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd() && CUiSession::IsRunning())
        QApplication::exec();
    return ExitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    // Pass 0 returns TRUE and so asks for pass 1, which ends the idle work here.
    if (lCount > 0)
        return FALSE;
    if (CWnd* pMain = m_pMainWnd; pMain && pMain->GetSafeHwnd() && pMain->IsWindowVisible())
        pMain->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    return TRUE;
}

CDocument* CWinApp::OpenDocumentFile(const char*)
{
    return nullptr;
}

void CWinApp::AddToRecentFileList(const char* lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // 0 means no list at all; 20 is cut to 16, the number of command ids reserved.
    m_pRecentFileList = nMaxMRU ? std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, int(std::min(nMaxMRU, 16u)))
                                : nullptr;
    // The PDF file printed into before the program last ended.
    CPrinterSettings::Get().Load();
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    // Command 0xE112 gives index 2.
    const int nIndex = int(nID - ID_FILE_MRU_FILE1);
    if (!m_pRecentFileList || nIndex >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[nIndex].IsEmpty())
        return FALSE;
    // A copy, so the path survives changes to the list while the document opens.
    const CString path = (*m_pRecentFileList)[nIndex];
    if (!OpenDocumentFile(path))
        m_pRecentFileList->Remove(nIndex);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList)
        m_pRecentFileList->UpdateMenu(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return -1;
    CUiSession session(argc, argv);
    CMessageBoxResponder responder;
    CMessageResponderScope boxes(responder);
    for (int i = 1; i < argc; ++i)
        pApp->m_args.emplace_back(argv[i]);
    if (AfxGetAppName().IsEmpty())
        AfxSetAppName(AfxLoadString(AFX_IDS_APP_TITLE));
    if (!pApp->InitInstance()) {
        // InitInstance may have made the main window before it failed.
        if (CWnd* pMain = pApp->m_pMainWnd)
            pMain->DestroyWindow();
        return pApp->ExitInstance();
    }
    return pApp->Run();
}
