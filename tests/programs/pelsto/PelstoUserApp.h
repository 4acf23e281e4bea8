#pragma once
// Pelsto started in a test's scratch folder as a user starts it: its
// documents close with it, and its main window and File > New are at hand.

#include "programs/pelsto/frame/MainFrame.h"
#include "programs/pelsto/app/QvStalanaApp.h"
#include "tests/support/ScratchFolderApp.h"

class CPelstoUserApp : public CScratchFolderApp<CQvStalanaApp> {
public:
    using CScratchFolderApp::CScratchFolderApp;
    using CQvStalanaApp::OnFileNew;
    ~CPelstoUserApp() override { CloseAllDocuments(FALSE); }
    CMainFrame* Main() const { return static_cast<CMainFrame*>(m_pMainWnd); }
};
