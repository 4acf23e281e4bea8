#pragma once
// CWinApp: the application object, one per program. It starts the program
// (InitInstance), runs the event loop until the main window is destroyed
// (Run), does the idle work between events (OnIdle), ends it (ExitInstance)
// and is the last target of every command. The document templates are the
// framework's: it opens documents through OpenDocumentFile.

#include "platform/core/String.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/RecentFileList.h"

#include <memory>
#include <vector>

class CCmdUI;
class CDocument;
class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // pszAppName is the title of the message boxes; without it the title
    // is the string AFX_IDS_APP_TITLE when the program starts.
    explicit CWinApp(const char* pszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // FALSE ends the program before the event loop.
    virtual BOOL InitInstance();
    // The program's exit code.
    virtual int ExitInstance();
    // The event loop, until the main window is destroyed; then ExitInstance.
    virtual int Run();
    // Idle work after the events of a burst are handled: count 0 updates
    // the tool bars and status bar of the main window. TRUE asks for another
    // pass (with the count one higher) before the next events.
    virtual BOOL OnIdle(LONG lCount);

    // Opens a document (recent files, dropped files, the command line): the
    // framework's templates do it. Null by default.
    virtual CDocument* OpenDocumentFile(const char* lpszFileName);
    virtual void AddToRecentFileList(const char* lpszPathName);
    // Asked before the main window closes: FALSE keeps it open. The
    // framework's documents answer; TRUE by default.
    virtual BOOL SaveAllModified() { return TRUE; }
    // Closes every document before the main window goes. Nothing by default.
    virtual void CloseAllDocuments(BOOL bEndSession) {}
    // A recent-file list of nMaxMRU entries, empty (the framework fills it
    // from its settings).
    void LoadStdProfileSettings(UINT nMaxMRU = 4);

    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    std::vector<CString> m_args; // the command line after the program name
    std::unique_ptr<CRecentFileList> m_pRecentFileList;

protected:
    // The recent-file commands: open recent file n; a file that does not
    // open leaves the list.
    BOOL OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    // Closes the main window, which ends the program.
    void OnAppExit();

    DECLARE_MESSAGE_MAP()
};

// The application object, or null.
CWinApp* AfxGetApp();
// The application's main window, or null.
CWnd* AfxGetMainWnd();

// The program's main: starts the toolkit, installs the message boxes, then
// InitInstance and Run of the application object.
int AfxWinMain(int argc, char** argv);
