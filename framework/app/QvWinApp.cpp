/*
 * Starts and ends a program of the suite and answers, through the nested CAppInfo, what documents
 * ask of the application. InitInstance runs first: it gathers the out-of-memory text, the two
 * directories and the user settings that later calls read, and reaches InitProgram only when all
 * of that has succeeded. CAppInfo passes the naming questions on to virtual functions of the
 * application, so a program that overrides one changes it for documents and file dialogs alike.
 * Files are opened by the first document template, and ExitInstance writes the recent-file list
 * back before the main window goes.
 */
#include "framework/app/QvWinApp.h"

#include "framework/app/QvSaveAsDialog.h"
#include "framework/dialogs/DocumentInfoDialog.h"
#include "framework/dialogs/QvCalcDialog.h"
#include "framework/document/QvDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/frame/QvMDIFrameWnd.h"
#include "framework/help/QvHelpTopics.h"
#include "framework/settings/AppUserFile.h"
#include "framework/settings/FamilyConfig.h"
#include "platform/core/AppProfile.h"
#include "platform/core/Environment.h"
#include "platform/core/File.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/SplashWnd.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/Wnd.h"
#include "resources/framework_resourcesIds.h"

#include <cstdlib>
#include <vector>

IMPLEMENT_DYNAMIC(CQvWinApp, CWinApp)

namespace {

// A directory without its trailing separators; the root gives an empty text.
CString WithoutTrailingSeparator(CString dir)
{
    // One separator goes per pass, so "/opt/qv//" becomes "/opt/qv".
    while (!dir.IsEmpty() && (dir.Right(1) == "/" || dir.Right(1) == "\\"))
        dir = dir.Left(dir.GetLength() - 1);
    return dir;
}

} // namespace

void CQvWinApp::CAppInfo::BeginWaitCursor()
{
    CWaitCursor::Begin();
}

void CQvWinApp::CAppInfo::EndWaitCursor()
{
    CWaitCursor::End();
}

// The application's naming, which the program layers may change.
namespace {

// Turns a naming function that fills a CString& into one that returns the text. The call through
// the member pointer is still virtual, so an override in a derived program answers. Args is
// deduced from both the pointer and the arguments, so their types must match exactly.
template <typename... Args>
CString Ask(CQvWinApp& app, void (CQvWinApp::*pfn)(CString&, Args...), Args... args)
{
    CString text;
    (app.*pfn)(text, args...);
    return text;
}

} // namespace

CString CQvWinApp::CAppInfo::GetDocumentFileStem() const
{
    return Ask(m_app, &CQvWinApp::GetDocumentFileStem);
}

CString CQvWinApp::CAppInfo::GetDocumentTypeName() const
{
    return Ask(m_app, &CQvWinApp::GetDocumentTypeName);
}

CString CQvWinApp::CAppInfo::GetFileExtension(BOOL bOwn) const
{
    return Ask(m_app, &CQvWinApp::GetFileExtension, bOwn);
}

CString CQvWinApp::CAppInfo::GetFilterText(BOOL bOwn) const
{
    return Ask(m_app, &CQvWinApp::GetFilterText, bOwn);
}

CString CQvWinApp::CAppInfo::GetModuleKey() const
{
    return Ask(m_app, &CQvWinApp::GetModuleKey);
}

CString CQvWinApp::CAppInfo::GetDocumentTypeTitle() const
{
    return Ask(m_app, &CQvWinApp::GetDocumentTypeTitle);
}

void CQvWinApp::CAppInfo::EnableMainWindow(BOOL bEnable)
{
    // The main window may not exist yet, or may have lost its handle; the request is then dropped.
    if (CWnd* pMain = m_app.m_pMainWnd; pMain && pMain->GetSafeHwnd())
        pMain->EnableWindow(bEnable);
}

void CQvWinApp::CAppInfo::SetMainWindowFocus()
{
    if (CWnd* pMain = m_app.m_pMainWnd; pMain && pMain->GetSafeHwnd())
        pMain->SetFocus();
}

std::unique_ptr<CQvCalcWindow> CQvWinApp::CAppInfo::CreateCalcDialog(BOOL bCancelAllowed)
{
    return CQvCalcDialog::Open(bCancelAllowed);
}

void CQvWinApp::CAppInfo::ShowDocumentInfo(CQvDocument& document)
{
    CDocumentInfoDialog(document).DoModal();
}

CQvWinApp* GetQvApp()
{
    return dynamic_cast<CQvWinApp*>(AfxGetApp());
}

CQvWinApp::CQvWinApp(int nProgramType, int nNormId, int nFlags)
    : m_frameworkResources(QvFrameworkResources()), m_nProgramType(nProgramType), m_nNormId(nNormId), m_nFlags(nFlags), m_info(*this), m_infoScope(m_info)
{
}

// Members are destroyed in reverse order: m_infoScope goes before m_info, so the previous
// CQvAppInfo is current again before the one installed here dies. m_frameworkResources, declared
// first, outlasts the other members.
CQvWinApp::~CQvWinApp() = default;

BOOL CQvWinApp::InitInstance()
{
    if (const UINT nBitmap = GetSplashBitmapId())
        CSplashWnd::ShowSplash(nBitmap, kSplashMillis); // closes itself
    CWaitCursor wait;
    m_nDataGroupFormat = RegisterClipboardFormat(kDataGroupFormat);
    // Loaded now so that it can still be shown when memory runs out.
    m_strOutOfMemory = AfxLoadString(IDS_MEMORY_EXCEPTION);
    // A missing text ends the start without a message box.
    if (m_strOutOfMemory.IsEmpty())
        return FALSE;
    CString dir;
    if (!QueryStartDirectory(dir)) {
        AfxMessageBox(IDS_NO_START_DIRECTORY, MB_ICONERROR);
        return FALSE;
    }
    m_strStartDirectory = dir;
    // A program file in the root has no usable module directory.
    if (!QueryModuleDirectory(dir) || WithoutTrailingSeparator(dir).IsEmpty()) {
        AfxMessageBox(IDS_NO_MODULE_DIRECTORY, MB_ICONERROR);
        return FALSE;
    }
    m_strModuleDirectory = WithoutTrailingSeparator(dir);
    QvHelpTopics::Install();
    // InitProgram runs last and finds directories, help topics and settings ready. It is not
    // called when LoadUserSettings returns FALSE.
    return LoadUserSettings() && InitProgram();
}

int CQvWinApp::ExitInstance()
{
    // The recent files are saved first, while the list and the window are still in place.
    SaveUserSettings();
    if (m_pMainWnd) {
        CWnd* pMain = m_pMainWnd;
        // Cleared before the window is destroyed, so that GetMainFrame, GetActiveDocument and the
        // CAppInfo window services find no main window if they are called during the destruction.
        m_pMainWnd = nullptr;
        if (pMain->GetSafeHwnd())
            pMain->DestroyWindow();
    }
    QvHelpTopics::Uninstall(); // the help window closes with the program
    OnExitInstance();
    return 0;
}

CString CQvWinApp::StripQuotes(const char* pszPath)
{
    // A null path gives an empty text. Only an opening quote triggers the trimming, which then
    // removes all quotes at both ends; a path with just a closing quote comes back unchanged.
    CString path(pszPath ? pszPath : "");
    if (path.Left(1) != "\"")
        return path;
    path.TrimLeft("\"");
    path.TrimRight("\"");
    return path;
}

CString CQvWinApp::MakeFreeFileName(const char* pszFolder, const char* pszStem, const char* pszExtension)
{
    constexpr int kMaxTries = 999;
    CString folder(pszFolder);
    // An empty folder stays empty, which leaves the name relative instead of moving it to the
    // root.
    if (!folder.IsEmpty() && !PathUtil::IsSeparator(folder[folder.GetLength() - 1]))
        folder += '/';
    CFileStatus status;
    // The first try has no number. With "qvdok1.qv1" taken, the second pass tries "qvdok1-2.qv1",
    // and the last one ends in "-999".
    for (int n = 1; n <= kMaxTries; ++n) {
        CString path = folder + pszStem;
        if (n > 1)
            path.AppendFormat("-%d", n);
        path += pszExtension;
        if (!CFile::GetStatus(path, status))
            return path;
    }
    return CString();
}

void CQvWinApp::AddToRecentFileList(const char* lpszPathName)
{
    // A null or empty path leaves the last folder as it was, but is still handed to the base
    // class.
    if (lpszPathName && *lpszPathName)
        m_strLastFolder = PathUtil::Directory(lpszPathName);
    CWinApp::AddToRecentFileList(lpszPathName);
}

CString CQvWinApp::GetFileDialogFilter(BOOL bOwnExtension)
{
    CString text, extension;
    GetFilterText(text, bOwnExtension);
    GetFileExtension(extension, bOwnExtension);
    // The filter is a row of text and pattern pairs split by "|" and closed by "||". For the
    // family it reads "Dokument (*.qv?)|*.qv?|", then the text for all files and "|*.*||".
    return text + "|*" + extension + "|" + AfxLoadString(AFX_IDS_ALLFILTER) + "|*.*||";
}

BOOL CQvWinApp::PromptSaveFileName(CQvDocument& document, CString& rPath)
{
    CString extension;
    GetFileExtension(extension, TRUE);
    const CString& path = document.GetPathName();
    CString proposal = path;
    if (path.IsEmpty()) {
        // A new document: its title in the start directory, under a name
        // that no file there has yet.
        CString stem = PathUtil::FileName(document.GetTitle());
        // The dialog name gets the extension appended below, so a title that already ends in it,
        // in upper or lower case, must lose it first: "qvdok1.qv1" would otherwise become
        // "qvdok1.qv1.qv1".
        if (stem.Right(extension.GetLength()).CompareNoCase(extension) == 0)
            stem = stem.Left(stem.GetLength() - extension.GetLength());
        if (stem.IsEmpty())
            GetDocumentFileStem(stem);
        // When every numbered name is taken the proposal is empty and the user has to type one.
        proposal = MakeFreeFileName(m_strStartDirectory, stem, extension);
    }
    CQvSaveAsDialog dialog(document, extension, proposal, GetFileDialogFilter(TRUE), m_pMainWnd);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // rPath is written only after OK; on cancel the caller's text is untouched.
    rPath = dialog.GetPathName();
    return TRUE;
}

CDocument* CQvWinApp::OpenDocumentFile(const char* lpszFileName)
{
    CQvMultiDocTemplate* pTemplate = CQvMultiDocTemplate::GetFirstTemplate();
    if (!pTemplate || !lpszFileName)
        return nullptr;
    CWaitCursor wait;
    return pTemplate->OpenDocumentFile(StripQuotes(lpszFileName), TRUE);
}

BOOL CQvWinApp::LoadUserSettings()
{
    CAppUserFile settings;
    // The stored files are read only if the recent-file list already exists, so InitProfile has to
    // come before this call. Slots beyond the stored files are emptied: with two files and four
    // slots, the last two become blank.
    if (m_pRecentFileList) {
        const std::vector<CString> files = settings.LoadRecentFiles();
        for (int n = 0; n < m_pRecentFileList->GetSize(); ++n)
            (*m_pRecentFileList)[n] = n < int(files.size()) ? files[std::size_t(n)] : CString();
    }
    m_nCancelSetting = settings.GetCancelCalculation();
    m_b3DLook = settings.Get3DLook();
    m_bOpenLastFile = settings.GetOpenLastFile();
    return TRUE;
}

void CQvWinApp::SaveUserSettings()
{
    if (!m_pRecentFileList)
        return;
    // Only the recent-file list is written here, at most kRecentFiles entries and blank ones
    // included; the options read by LoadUserSettings are not.
    std::vector<CString> files;
    for (int n = 0; n < m_pRecentFileList->GetSize() && n < kRecentFiles; ++n)
        files.push_back((*m_pRecentFileList)[n]);
    CAppUserFile().SaveRecentFiles(files);
}

BOOL CQvWinApp::LoadFamilySettings()
{
    // InitInstance does not call this itself; the family directory, initials and help file stay
    // empty until something does. The help file name is appended directly, which relies on the
    // directory ending in a separator.
    m_strFamilyDirectory = FamilyConfig::FamilyDirectory();
    m_strUserInitials = FamilyConfig::UserInitials();
    m_strHelpFile = m_strFamilyDirectory + "VANTO.HLP";
    return TRUE;
}

BOOL CQvWinApp::InitProfile(const char* pszRegistryKey)
{
    // The key must be set before the settings are loaded, since they are read from under it.
    CAppProfile::SetRegistryKey(pszRegistryKey);
    LoadStdProfileSettings(kRecentFiles);
    return m_pRecentFileList != nullptr;
}

CDocument* CQvWinApp::OpenStartDocument()
{
    // A file on the command line wins, and if it fails to open the recent file is not tried
    // instead.
    if (!m_args.empty() && !m_args.front().IsEmpty())
        return OpenDocumentFile(m_args.front());
    // The entry is copied so that the name stays valid if opening the file reorders the list.
    if (m_pRecentFileList && m_pRecentFileList->GetSize() > 0 && !(*m_pRecentFileList)[0].IsEmpty())
        return OpenDocumentFile(CString((*m_pRecentFileList)[0]));
    return nullptr;
}

BOOL CQvWinApp::QueryStartDirectory(CString& rDir)
{
    return AfxGetStartDirectory(rDir);
}

BOOL CQvWinApp::QueryModuleDirectory(CString& rDir)
{
    return AfxGetModuleDirectory(rDir);
}

CDocument* CQvWinApp::GetActiveDocument()
{
    auto* pMain = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    if (!pMain || !pMain->GetSafeHwnd())
        return nullptr;
    CFrameWnd* pActive = pMain->GetActiveFrame();
    // Without an active child, GetActiveFrame returns the main frame itself, which counts as no
    // document.
    return pActive && pActive != pMain ? pActive->GetActiveDocument() : nullptr;
}

void CQvWinApp::GetDocumentTypeName(CString& rText)
{
    rText = AfxLoadString(IDS_DOCUMENT_TYPE_NAME);
}

void CQvWinApp::GetFilterText(CString& rText, BOOL bOwnExtension)
{
    CString name, ext;
    GetDocumentTypeName(name);
    GetFileExtension(ext, bOwnExtension);
    // Built from the two virtual functions, so overriding either one changes this text too, as in
    // "Dokument (*.qv?)".
    rText = name + " (*" + ext + ")";
}

void CQvWinApp::GetDocumentFileStem(CString& rText)
{
    rText = AfxLoadString(IDS_DOCUMENT_FILE_STEM);
}

void CQvWinApp::GetFileExtension(CString& rText, BOOL bOwnExtension)
{
    // The qualified call takes the base-class answer. A plain call would reach
    // CAppInfo::GetFileExtension, which asks this function again, without end.
    rText = m_info.CQvAppInfo::GetFileExtension(bOwnExtension);
}

void CQvWinApp::GetModuleKey(CString& rText)
{
    // Program type 17 gives "VantoModul17".
    rText.Format("VantoModul%d", m_nProgramType);
}

void CQvWinApp::GetDocumentTypeTitle(CString& rText)
{
    CString name;
    GetDocumentTypeName(name);
    rText = AfxGetAppName() + " " + name;
}

CString CQvWinApp::GetLanguageName() const
{
    CString name;
    AfxExtractSubString(name, AfxLoadString(IDS_LANGUAGE), 1);
    return name;
}

CQvMDIFrameWnd* CQvWinApp::GetMainFrame() const
{
    auto* pMain = dynamic_cast<CQvMDIFrameWnd*>(m_pMainWnd);
    // A frame whose window is gone counts as none, so status messages and print requests are then
    // silently dropped.
    return pMain && pMain->GetSafeHwnd() ? pMain : nullptr;
}

void CQvWinApp::ShowStatusMessage(UINT nId, BOOL bKeepLast, BOOL bRepaint)
{
    if (CQvMDIFrameWnd* pMain = GetMainFrame())
        pMain->SetStatusMessage(nId, bKeepLast ? 1 : 0, bRepaint);
}

void CQvWinApp::PrintDocument(CQvDocument& document, BOOL bPreview)
{
    CQvMDIFrameWnd* pMain = GetMainFrame();
    if (!pMain)
        return;
    if (bPreview)
        pMain->PreviewDocument(&document);
    else
        pMain->PrintDocument(&document);
}

void CQvWinApp::ForgetDocument(CQvDocument& document)
{
    if (CQvMDIFrameWnd* pMain = GetMainFrame())
        pMain->ForgetPrintRequest(&document);
}

void CQvWinApp::ShowOutOfMemory(BOOL bAllowCancel)
{
    const UINT nType = MB_SYSTEMMODAL | MB_ICONERROR | (bAllowCancel ? MB_OKCANCEL : MB_OK);
    // The text loaded at start is preferred; loading it now is the fallback for a call made before
    // InitInstance got that far. Cancel leaves through _Exit, which runs no destructors or exit
    // handlers, so neither documents nor settings are saved.
    if (AfxMessageBox(m_strOutOfMemory.IsEmpty() ? AfxLoadString(IDS_MEMORY_EXCEPTION) : m_strOutOfMemory, nType,
                      IDS_MEMORY_EXCEPTION) == IDCANCEL)
        std::_Exit(EXIT_FAILURE);
}

BOOL CQvWinApp::SaveAllModified()
{
    for (CQvMultiDocTemplate* pTemplate : CQvMultiDocTemplate::GetTemplates()) {
        // Works on a copy of the list, so that a save which changes the template's documents
        // cannot upset the loop. The first refusal stops everything, but documents saved before it
        // stay saved.
        const std::vector<CQvDocument*> documents = pTemplate->GetDocuments();
        for (CQvDocument* pDocument : documents)
            if (!pDocument->SaveModified())
                return FALSE;
    }
    return TRUE;
}

void CQvWinApp::CloseAllDocuments(BOOL)
{
    for (CQvMultiDocTemplate* pTemplate : CQvMultiDocTemplate::GetTemplates()) {
        // The copy is essential here, because closing a document takes it out of the template's
        // list. Nothing in this loop asks about unsaved changes; SaveAllModified has to come
        // first.
        const std::vector<CQvDocument*> documents = pTemplate->GetDocuments();
        for (CQvDocument* pDocument : documents)
            pDocument->OnCloseDocument();
    }
}

BOOL CQvWinApp::CheckDocumentHeader(const char* pszPath)
{
    // Belongs to no template and is never deleted by itself.
    CQvDocument document;
    // The document lives on the stack, so it must not delete itself.
    document.SetAutoDelete(FALSE);
    return document.ReadHeaderOnly(pszPath, TRUE);
}

CQvMultiDocTemplate* CQvWinApp::FindDocTemplate(const CRuntimeClass* pFrameClass,
                                                const CRuntimeClass* pViewClass) const
{
    // Class pointers are compared for identity; a template with a class derived from the requested
    // one does not match.
    for (CQvMultiDocTemplate* pTemplate : CQvMultiDocTemplate::GetTemplates())
        if (pTemplate->GetFrameClass() == pFrameClass && pTemplate->GetViewClass() == pViewClass)
            return pTemplate;
    return nullptr;
}

CQvMultiDocTemplate* CQvWinApp::GetFirstDocTemplate() const
{
    return CQvMultiDocTemplate::GetFirstTemplate();
}

CObject* CQvWinApp::LookupDrawViewData(UINT nTemplateId) const
{
    // Only the low 16 bits of the id count, here and in SetDrawViewData: 0x10081 and 0x81 share
    // one entry.
    const auto it = m_drawViewData.find(nTemplateId & 0xFFFF);
    return it == m_drawViewData.end() ? nullptr : it->second.get();
}

void CQvWinApp::SetDrawViewData(UINT nTemplateId, CObject* pData)
{
    std::unique_ptr<CObject>& slot = m_drawViewData[nTemplateId & 0xFFFF];
    // Takes ownership of pData and deletes the state held before. Setting the same object again
    // must do nothing, since reset would delete it and keep the dangling pointer. Null drops the
    // state, and one object must never be stored under two ids.
    if (slot.get() != pData)
        slot.reset(pData);
}
