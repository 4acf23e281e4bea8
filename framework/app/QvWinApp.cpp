#include "framework/app/QvWinApp.h"

#include "framework/dialogs/DocumentInfoDialog.h"
#include "framework/dialogs/QvCalcDialog.h"
#include "framework/document/QvDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/settings/AppUserFile.h"
#include "framework/settings/FamilyConfig.h"
#include "platform/core/AppProfile.h"
#include "platform/core/Environment.h"
#include "platform/core/MessageResponder.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/Wnd.h"
#include "resources/framework_resourcesIds.h"

#include <vector>

IMPLEMENT_DYNAMIC(CQvWinApp, CWinApp)

namespace {

// A directory without its trailing separators; the root gives an empty text.
CString WithoutTrailingSeparator(CString dir)
{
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

std::unique_ptr<CQvCalcWindow> CQvWinApp::CAppInfo::CreateCalcDialog(BOOL bCancelAllowed)
{
    return CQvCalcDialog::Open(bCancelAllowed);
}

void CQvWinApp::CAppInfo::ShowDocumentInfo(CQvDocument& document)
{
    CDocumentInfoDialog(document).DoModal();
}

CQvWinApp::CQvWinApp(int nProgramType, int nNormId, int nFlags)
    : m_frameworkResources(QvFrameworkResources()), m_nProgramType(nProgramType), m_nNormId(nNormId), m_nFlags(nFlags), m_info(*this), m_infoScope(m_info)
{
}

CQvWinApp::~CQvWinApp() = default;

BOOL CQvWinApp::InitInstance()
{
    CWaitCursor wait;
    // Loaded now so that it can still be shown when memory runs out.
    m_strOutOfMemory = AfxLoadString(IDS_OUT_OF_MEMORY);
    if (m_strOutOfMemory.IsEmpty())
        return FALSE;
    CString dir;
    if (!AfxGetStartDirectory(dir)) {
        AfxMessageBox(IDS_NO_START_DIRECTORY, MB_ICONERROR);
        return FALSE;
    }
    m_strStartDirectory = dir;
    // A program file in the root has no usable module directory.
    if (!AfxGetModuleDirectory(dir) || WithoutTrailingSeparator(dir).IsEmpty()) {
        AfxMessageBox(IDS_NO_MODULE_DIRECTORY, MB_ICONERROR);
        return FALSE;
    }
    m_strModuleDirectory = WithoutTrailingSeparator(dir);
    return LoadUserSettings() && InitProgram();
}

int CQvWinApp::ExitInstance()
{
    SaveUserSettings();
    if (m_pMainWnd) {
        CWnd* pMain = m_pMainWnd;
        m_pMainWnd = nullptr;
        if (pMain->GetSafeHwnd())
            pMain->DestroyWindow();
    }
    OnExitInstance();
    return 0;
}

CString CQvWinApp::StripQuotes(const char* pszPath)
{
    CString path(pszPath ? pszPath : "");
    if (path.Left(1) != "\"")
        return path;
    path.TrimLeft("\"");
    path.TrimRight("\"");
    return path;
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
    std::vector<CString> files;
    for (int n = 0; n < m_pRecentFileList->GetSize() && n < kRecentFiles; ++n)
        files.push_back((*m_pRecentFileList)[n]);
    CAppUserFile().SaveRecentFiles(files);
}

BOOL CQvWinApp::LoadFamilySettings()
{
    m_strFamilyDirectory = FamilyConfig::FamilyDirectory();
    m_strUserInitials = FamilyConfig::UserInitials();
    m_strHelpFile = m_strFamilyDirectory + "VANTO.HLP";
    return TRUE;
}

BOOL CQvWinApp::InitProfile(const char* pszRegistryKey)
{
    CAppProfile::SetRegistryKey(pszRegistryKey);
    LoadStdProfileSettings(kRecentFiles);
    return m_pRecentFileList != nullptr;
}

CDocument* CQvWinApp::OpenStartDocument()
{
    if (!m_args.empty() && !m_args.front().IsEmpty())
        return OpenDocumentFile(m_args.front());
    if (m_pRecentFileList && m_pRecentFileList->GetSize() > 0 && !(*m_pRecentFileList)[0].IsEmpty())
        return OpenDocumentFile(CString((*m_pRecentFileList)[0]));
    return nullptr;
}
