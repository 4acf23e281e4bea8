/*
 * Handles the file commands, the graphic colours, the company-data and about dialogs and the
 * idle-time record purge. InitInstance runs the framework's start and then fills the colour table.
 * A path chosen in OnFileOpen goes to OpenDocumentFile, which checks the file's header before the
 * base class opens it; OnFileNew goes straight to the first template. Edited colours reach the
 * screen through EditGraphicColours, which tells the main window and the views.
 */
#include "framework/app/QmtWinApp.h"

#include "framework/binding/QvMessages.h"
#include "framework/dialogs/AboutDialog.h"
#include "framework/dialogs/FirmaDataDialog.h"
#include "framework/document/QvDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/frame/QvMDIFrameWnd.h"
#include "framework/records/QvRecord.h"
#include "framework/settings/AppUserFile.h"
#include "platform/core/PathUtil.h"
#include "platform/core/ValueScope.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "platform/ui/Wnd.h"
#include "resources/framework_resourcesIds.h"

#include <filesystem>
#include <system_error>

IMPLEMENT_DYNAMIC(CQmtWinApp, CQvWinApp)

BEGIN_MESSAGE_MAP(CQmtWinApp, CQvWinApp)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_UPDATE_COMMAND_UI(ID_FILE_NEW, OnUpdateEnabled)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateEnabled)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + kRecentFiles - 1, OnOpenRecentFileChecked)
    ON_COMMAND(ID_COMPANY_DATA, OnCompanyData)
    ON_UPDATE_COMMAND_UI(ID_COMPANY_DATA, OnUpdateEnabled)
    ON_COMMAND(ID_GRAPHIC_COLOURS, OnGraphicColours)
    ON_UPDATE_COMMAND_UI(ID_GRAPHIC_COLOURS, OnUpdateEnabled)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

CQmtWinApp::CQmtWinApp(int nProgramType, int nNormId, int nFlags) : CQvWinApp(nProgramType, nNormId, nFlags)
{
}

BOOL CQmtWinApp::InitInstance()
{
    CWaitCursor wait;
    if (!CQvWinApp::InitInstance())
        return FALSE;
    LoadGraphicColours();
    return TRUE;
}

int CQmtWinApp::ExitInstance()
{
    OnExitCleanup(1);
    return CQvWinApp::ExitInstance();
}

CDocument* CQmtWinApp::OpenDocumentFile(const char* lpszFileName)
{
    if (!lpszFileName)
        return nullptr;
    // The quotes go first, because the header check and the base class both get the bare path.
    const CString path = StripQuotes(lpszFileName);
    if (!CheckDocumentHeader(path))
        return nullptr;
    return CQvWinApp::OpenDocumentFile(path);
}

BOOL CQmtWinApp::OnIdle(LONG lCount)
{
    const BOOL bMore = CQvWinApp::OnIdle(lCount);
    // Deleted records are purged only when the base class has no idle work left; its answer is
    // passed on unchanged, so purging asks for no further idle calls.
    if (!bMore)
        CQvRecord::PurgeDeletedRecords();
    return bMore;
}

void CQmtWinApp::UpdateMainTitle()
{
    // This also runs at exit, when the main window may be gone, hence the check of pointer and
    // handle.
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd())
        m_pMainWnd->SetWindowText(AfxLoadString(AFX_IDS_APP_TITLE));
}

void CQmtWinApp::OnExitCleanup(int)
{
    UpdateMainTitle();
}

COLORREF CQmtWinApp::GraphicColour(int nIndex, COLORREF fallback)
{
    // Usable without a running CQmtWinApp. With a table of 3 colours, index 2 gives the last one,
    // while 3 or -1 gives the fallback.
    if (const auto* pApp = dynamic_cast<const CQmtWinApp*>(AfxGetApp())) {
        const std::vector<COLORREF>& colours = pApp->GetColours();
        if (nIndex >= 0 && std::size_t(nIndex) < colours.size())
            return colours[std::size_t(nIndex)];
    }
    return fallback;
}

COLORREF CQmtWinApp::GetFirstTableWord()
{
    return m_colours.empty() ? 0 : m_colours.front();
}

void CQmtWinApp::LoadGraphicColours()
{
    // m_nColourCount must be set before InitInstance gets here; at zero the table stays empty. A
    // filled table is kept, so a second call does not overwrite edited colours.
    if (m_nColourCount <= 0 || !m_colours.empty())
        return;
    CAppUserFile settings;
    m_colours.resize(std::size_t(m_nColourCount));
    for (int n = 0; n < m_nColourCount; ++n)
        m_colours[std::size_t(n)] = COLORREF(settings.GetGraphicColour(n, int(GetColor(n))));
}

void CQmtWinApp::SaveGraphicColours()
{
    CAppUserFile settings;
    for (std::size_t n = 0; n < m_colours.size(); ++n)
        settings.SetGraphicColour(int(n), int(m_colours[n]));
}

void CQmtWinApp::EditGraphicColours()
{
    if (RunGraphicColoursDialog() == 0)
        return;
    if (CQvMDIFrameWnd* pMain = GetMainFrame())
        pMain->RefreshColours();
    if (CQvMultiDocTemplate* pTemplate = GetFirstDocTemplate()) {
        // The loop runs over its own copy of the list, so a change to the template's list cannot
        // invalidate the iteration.
        const std::vector<CQvDocument*> documents = pTemplate->GetDocuments();
        for (CQvDocument* pDocument : documents)
            pDocument->SendMessageToViews(QVM_COLOURSCHANGED);
    }
}

void CQmtWinApp::OnFileNew()
{
    if (CQvMultiDocTemplate* pTemplate = GetFirstDocTemplate())
        pTemplate->OpenDocumentFile(nullptr, TRUE);
}

void CQmtWinApp::OnFileOpen()
{
    CString path;
    BOOL bChosen = FALSE;
    {
        // The dialog offers the documents of every program of the family.
        CValueScope<BOOL> running(m_bOpenDialogRunning, TRUE);
        // The inner block ends the flag's scope before OpenDocumentFile is called, so the flag
        // covers the dialog alone.
        bChosen = PromptOpenFileName(path);
    }
    if (bChosen && !path.IsEmpty())
        OpenDocumentFile(path);
}

BOOL CQmtWinApp::PromptOpenFileName(CString& rPath)
{
    CString extension;
    // The running flag set by OnFileOpen is passed on negated: while it is TRUE,
    // GetFileDialogFilter gets FALSE.
    GetFileExtension(extension, TRUE);
    CFileDialog dialog(TRUE, extension, nullptr, CFileDialog::kOpenExistingFlags,
                       GetFileDialogFilter(!IsOpenDialogRunning()), m_pMainWnd);
    // The folder last used while it is there, else the active document's,
    // else the start directory.
    CString folder = GetLastFolder();
    // With an error code is_directory answers false for a folder it cannot reach, instead of
    // throwing.
    std::error_code error;
    if (folder.IsEmpty() || !std::filesystem::is_directory(std::filesystem::path(folder.str()), error)) {
        CDocument* pActive = GetActiveDocument();
        folder = pActive ? PathUtil::Directory(pActive->GetPathName()) : CString();
    }
    dialog.SetInitialDir(folder.IsEmpty() ? GetStartDirectory() : folder);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    rPath = dialog.GetPathName();
    return TRUE;
}

void CQmtWinApp::OnCompanyData()
{
    CFirmaDataDialog(m_pMainWnd).DoModal();
}

void CQmtWinApp::OnAppAbout()
{
    CAboutDialog(m_pMainWnd).DoModal();
}

BOOL CQmtWinApp::OnOpenRecentFileChecked(UINT nID)
{
    // TRUE marks the command as handled, so a refused recent file is not routed on to another
    // handler.
    if (!CanOpenRecentFile())
        return TRUE;
    return OnOpenRecentFile(nID);
}

void CQmtWinApp::OnUpdateEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
