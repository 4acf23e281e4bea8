/*
 * Routes the opening of files between two kinds of document: while m_bOpenAsProfilTable is set,
 * OpenDocumentFile hands the path to the profile template, otherwise the base class opens a model
 * and the model's profiles are checked against the tables. The set of open tables is not stored
 * here but read from the template on each request, and both the searches and the hide and show
 * commands build on that. A shown or closing table is announced to the views of the model
 * documents by an update hint. m_bTablesHidden decides whether a table's frames appear, and the
 * text-mode flag lives in the template, so it has to be set around a whole open.
 */
#include "steel/app/QvProLibWinApp.h"

#include "framework/app/QvAppInfo.h"
#include "platform/core/ValueScope.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WaitCursor.h"
#include "framework/frame/QvMDIFrameWnd.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvProLibProfilDoc.h"
#include "steel/app/QvProfilMDTemplate.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"

#include <filesystem>

const CResourceModule& QvProLibResources();
const CResourceModule& QvProfilFormResources();

IMPLEMENT_DYNAMIC(CQvProLibWinApp, CBjelkeApp)

BEGIN_MESSAGE_MAP(CQvProLibWinApp, CBjelkeApp)
    ON_COMMAND(ID_PROLIB_NEW_TABLE_DOC, OnNewProfilTable)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_NEW_TABLE_DOC, OnUpdateNewProfilTable)
    ON_COMMAND(ID_PROLIB_OPEN, OnOpenProfilTable)
    ON_COMMAND(ID_PROLIB_OPEN_ASCII, OnOpenAsciiTable)
    ON_COMMAND(ID_PROLIB_SHOW_TABLES, OnShowProfilTables)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_SHOW_TABLES, OnUpdateShowProfilTables)
    ON_COMMAND_EX_RANGE(ID_PROLIB_RECENT_OWN1, ID_PROLIB_RECENT_OWN4, OnOpenRecentOwnTable)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_RECENT_OWN1, OnUpdateRecentOwnTables)
END_MESSAGE_MAP()

namespace {

// Both end ids belong to the range, hence the + 1. The ids must be consecutive, because
// OnOpenRecentOwnTable turns an id into a list index by subtraction.
constexpr int kRecentOwnTables = ID_PROLIB_RECENT_OWN4 - ID_PROLIB_RECENT_OWN1 + 1;

// A model's copy of a profile is looked for in the tables the program has
// open: they tell whether it is rolled, its curves and its next profile.
CProLibProfil* FindInProgramTables(CProLibProfil* pCopy)
{
    // The finder is a plain function without an object, so it asks for the running application on
    // each call and finds nothing when that is of another class.
    const CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    return pApp ? pApp->FindProfilInOpenTables(pCopy) : nullptr;
}

} // namespace

CQvProLibWinApp::CQvProLibWinApp(int nProgramType, int nNormId, int nFlags, BOOL bBeamModel)
    : CBjelkeApp(nProgramType, nNormId, nFlags, bBeamModel), m_prolibResources(QvProLibResources()),
      m_profilFormResources(QvProfilFormResources()),
      m_recentTables("SisteProfiler", "Profil", 0, 1),
      m_recentOwnTables("SisteSveisProfiler", "SveisProfil%d", ID_PROLIB_RECENT_OWN1, kRecentOwnTables)
{
    CProLibProfil::SetOpenTablesFinder(&FindInProgramTables);
}

CQvProLibWinApp::~CQvProLibWinApp()
{
    // The finder is global to the profiles; clearing it keeps a profile that outlives the
    // application from searching through it.
    CProLibProfil::SetOpenTablesFinder(nullptr);
}

CQvProLibWinApp* CQvProLibWinApp::GetProLibApp()
{
    return dynamic_cast<CQvProLibWinApp*>(AfxGetApp());
}

void CQvProLibWinApp::SetProfilTemplate(std::unique_ptr<CQvProfilMDTemplate> pTemplate)
{
    // Takes ownership; a template set earlier is destroyed here. The functions that use the
    // template test it for null, so they can be called before this.
    m_pProfilTemplate = std::move(pTemplate);
}

void CQvProLibWinApp::GetAsciiFilterName(CString& rText)
{
    CString strBase, strExtension;
    GetProfilFilterBase(strBase);
    GetAsciiExtension(strExtension);
    // The extension must bring its own dot: a base "X" with ".sd" gives "X (*.sd)".
    rText = strBase + " (*" + strExtension + ")";
}

void CQvProLibWinApp::GetProfilFilterName(CString& rText)
{
    CString strBase, strExtension;
    GetProfilFilterBase(strBase);
    GetProfilExtension(strExtension);
    rText = strBase + " (*" + strExtension + ")";
}

void CQvProLibWinApp::GetProfilFileTypeName(CString& rText)
{
    CString strBase;
    GetProfilFilterBase(strBase);
    rText = AfxLoadString(AFX_IDS_APP_TITLE) + " " + strBase;
}

// ---- Settings ----

BOOL CQvProLibWinApp::LoadUserSettings()
{
    if (!CBjelkeApp::LoadUserSettings())
        return FALSE;
    // Reached only after the base settings have loaded; on failure both lists stay as constructed.
    m_recentTables.Load();
    m_recentOwnTables.Load();
    return TRUE;
}

void CQvProLibWinApp::SaveUserSettings()
{
    m_recentTables.Save();
    m_recentOwnTables.Save();
    CBjelkeApp::SaveUserSettings();
}

void CQvProLibWinApp::AddToRecentProfilList(const char* pszPath, BOOL bOwnTable)
{
    (bOwnTable ? m_recentOwnTables : m_recentTables).Add(pszPath);
}

// ---- Opening tables ----

CDocument* CQvProLibWinApp::OpenDocumentFile(const char* lpszFileName)
{
    if (m_bOpenAsProfilTable)
        return OpenProfilTableFile(lpszFileName);
    CDocument* pDocument = CBjelkeApp::OpenDocumentFile(lpszFileName);
    // The check's result is not used: the opened model is returned even when its profiles could
    // not be matched with the tables.
    if (pDocument)
        EnsureProfilesInTables(pDocument);
    return pDocument;
}

CDocument* CQvProLibWinApp::OpenProfilTable(const char* pszPath)
{
    const CValueScope<BOOL> asTable(m_bOpenAsProfilTable, TRUE);
    return OpenDocumentFile(pszPath);
}

CQvProLibProfilDoc* CQvProLibWinApp::OpenProfilTableFile(const char* pszPath)
{
    // A null path would make the template create a new document, as OnNewProfilTable does on
    // purpose, so it is refused here.
    if (!m_pProfilTemplate || !pszPath || !*pszPath)
        return nullptr;
    if (!m_pProfilTemplate->IsTextMode() && !CheckDocumentHeader(pszPath))
        return nullptr;
    CWaitCursor wait;
    return dynamic_cast<CQvProLibProfilDoc*>(m_pProfilTemplate->OpenDocumentFile(pszPath, TRUE));
}

std::vector<CQvProLibProfilDoc*> CQvProLibWinApp::GetProfilDocs() const
{
    // A fresh list on every call, empty without a template. It does not own the documents, so it
    // should not be kept past a point where one may close.
    std::vector<CQvProLibProfilDoc*> documents;
    if (m_pProfilTemplate)
        for (CQvDocument* pDocument : m_pProfilTemplate->GetDocuments())
            if (auto* pTable = dynamic_cast<CQvProLibProfilDoc*>(pDocument))
                documents.push_back(pTable);
    return documents;
}

std::vector<CDocument*> CQvProLibWinApp::GetOpenTableDocs() const
{
    const std::vector<CQvProLibProfilDoc*> tables = GetProfilDocs();
    return std::vector<CDocument*>(tables.begin(), tables.end());
}

BOOL CQvProLibWinApp::IsProfilFileOpen(const char* pszPath) const
{
    std::error_code error;
    // Document paths are compared as text, so the given path is first made absolute and its dot
    // parts are folded: "/data/x/../t.spr" becomes "/data/t.spr". Links are not resolved, and the
    // file need not exist. When no absolute path can be made, the path is compared as given.
    const std::filesystem::path found = std::filesystem::absolute(pszPath ? pszPath : "", error);
    const CString strPath = error ? CString(pszPath ? pszPath : "") : CString(found.lexically_normal().c_str());
    for (CQvProLibProfilDoc* pDocument : GetProfilDocs())
        if (pDocument->GetPathName() == strPath)
            return TRUE;
    return FALSE;
}

CProLibProfil* CQvProLibWinApp::FindOpenProfilByName(const char* pszName) const
{
    // Walks root, groups, table holders and profiles. A missing link at one level gives a null
    // pointer that ends the loop below it, and the search goes on with the next item. With the
    // same name in two open tables, the first in document order wins; a null name matches nothing.
    for (CQvProLibProfilDoc* pTableDoc : GetProfilDocs()) {
        CProLibProfilKjoringRec* pRoot = pTableDoc->GetTableRoot();
        CQvRecordList* pGroups = pRoot ? pRoot->GetGroupList() : nullptr;
        for (int g = 0; pGroups && g < pGroups->GetCount(); ++g) {
            auto* pGroup = dynamic_cast<CProLibProfilGruppeHolder*>(pGroups->GetAt(g));
            CQvRecordList* pHolders = pGroup ? pGroup->GetTableList() : nullptr;
            for (int t = 0; pHolders && t < pHolders->GetCount(); ++t) {
                auto* pHolder = dynamic_cast<CProLibProfilTabellHolder*>(pHolders->GetAt(t));
                CProLibProfilTabell* pTable = pHolder ? pHolder->GetTable() : nullptr;
                for (int p = 0; pTable && p < pTable->GetCount(); ++p)
                    if (CProLibProfil* pProfil = pTable->GetProfil(p);
                        pProfil && pszName && pProfil->GetFieldString(CProLibProfil::fldName) == pszName)
                        return pProfil;
            }
        }
    }
    return nullptr;
}

CProLibProfil* CQvProLibWinApp::FindProfilInOpenTables(CProLibProfil* pProfil) const
{
    // Equality is decided by FindEqualProfil of each root, not by name as in FindOpenProfilByName;
    // the first table with a match ends the search.
    for (CQvProLibProfilDoc* pDocument : GetProfilDocs())
        if (CProLibProfilKjoringRec* pRoot = pDocument->GetTableRoot())
            if (CProLibProfil* pFound = pRoot->FindEqualProfil(pProfil))
                return pFound;
    return nullptr;
}

BOOL CQvProLibWinApp::IsProfilInOpenTables(CProLibProfil* pProfil) const
{
    // With no table open there is nothing to check against, so the answer is TRUE although
    // FindProfilInOpenTables gives null. A caller that needs the profile itself must test that
    // pointer.
    return GetProfilDocs().empty() || FindProfilInOpenTables(pProfil) != nullptr;
}

// ---- Showing and hiding ----

BOOL CQvProLibWinApp::ShowProfilDoc(CDocument* pDocument)
{
    // Null is accepted so that the commands can pass on the result of a cancelled or failed open
    // directly.
    if (!pDocument)
        return FALSE;
    if (CQvMultiDocTemplate* pModels = GetModelTemplate()) {
        // The loop runs over its own copy, so a model opened while the views respond does not
        // disturb it.
        const std::vector<CQvDocument*> models = pModels->GetDocuments();
        for (CQvDocument* pModel : models)
            pModel->UpdateAllViews(nullptr, kHintProfilShown, pDocument);
    }
    // The argument means hide: a table opened while the tables are hidden has its frames hidden at
    // once, and ActivateModelFrame then looks for a visible model frame.
    if (auto* pTable = dynamic_cast<CQvProLibProfilDoc*>(pDocument))
        pTable->ShowFrames(m_bTablesHidden);
    ActivateModelFrame();
    return TRUE;
}

BOOL CQvProLibWinApp::OnProfilDocClosing(CDocument* pDocument)
{
    if (!pDocument)
        return FALSE;
    // The hint carries the document itself, so this must run while the document still exists. The
    // return value is no veto by the views: it is FALSE only for a null document.
    if (CQvMultiDocTemplate* pModels = GetModelTemplate()) {
        const std::vector<CQvDocument*> models = pModels->GetDocuments();
        for (CQvDocument* pModel : models)
            pModel->UpdateAllViews(nullptr, kHintProfilClosing, pDocument);
    }
    return TRUE;
}

void CQvProLibWinApp::HideProfilTables(BOOL bHide)
{
    m_bTablesHidden = bHide;
    for (CQvProLibProfilDoc* pDocument : GetProfilDocs())
        pDocument->ShowFrames(bHide);
    // Hiding can leave the active frame invisible, so a model frame has to take over; showing
    // leaves the activation alone.
    if (bHide)
        ActivateModelFrame();
}

void CQvProLibWinApp::ActivateModelFrame()
{
    auto* pMain = dynamic_cast<CMDIFrameWnd*>(m_pMainWnd);
    CMDIChildWnd* pActive = pMain ? pMain->MDIGetActive() : nullptr;
    // A visible active frame is left as it is, whether it shows a model or a table.
    if (!pMain || (pActive && pActive->IsWindowVisible()))
        return;
    if (CQvMultiDocTemplate* pModels = GetModelTemplate())
        for (CQvDocument* pModel : pModels->GetDocuments())
            for (CView* pView : pModel->GetViews())
                if (auto* pFrame = dynamic_cast<CMDIChildWnd*>(pView->GetParentFrame());
                    pFrame && pFrame->IsWindowVisible()) {
                    // The first visible frame in document order is taken, and the return skips the
                    // menu reset below.
                    pFrame->MDIActivate();
                    return;
                }
    // No window shows: the main window's own menu, not a hidden table's.
    pMain->SetMenu(nullptr);
}

void CQvProLibWinApp::CloseAllDocuments(BOOL bEndSession)
{
    if (m_pProfilTemplate)
        m_pProfilTemplate->CloseAllDocuments(bEndSession);
    CBjelkeApp::CloseAllDocuments(bEndSession);
}

int CQvProLibWinApp::ExitInstance()
{
    // The order matters: the tables close while the application is still whole, the base exit
    // follows, and the template is destroyed last, so GetProfilDocs can still ask it during the
    // base exit.
    if (m_pProfilTemplate)
        m_pProfilTemplate->CloseAllDocuments(FALSE);
    const int nResult = CBjelkeApp::ExitInstance();
    m_pProfilTemplate.reset();
    return nResult;
}

// ---- Commands ----

CString CQvProLibWinApp::PromptProfilFileName()
{
    if (!m_pProfilTemplate)
        return CString();
    CFileDialog dialog(TRUE, m_pProfilTemplate->GetDefaultExtension(), nullptr, CFileDialog::kOpenExistingFlags,
                       m_pProfilTemplate->GetFileDialogFilter(), m_pMainWnd);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

void CQvProLibWinApp::OnNewProfilTable()
{
    // The same hidden state disables the menu item; it is tested again here for a command that
    // arrives another way.
    if (!m_pProfilTemplate || m_bTablesHidden)
        return;
    CQvDocument* pDocument = nullptr;
    {
        // The block ends the flag before ShowProfilDoc notifies the model views, so a file opened
        // in response is not taken for a table.
        const CValueScope<BOOL> asTable(m_bOpenAsProfilTable, TRUE);
        pDocument = m_pProfilTemplate->OpenDocumentFile(nullptr, TRUE);
    }
    ShowProfilDoc(pDocument);
}

void CQvProLibWinApp::OnOpenProfilTable()
{
    CDocument* pDocument = nullptr;
    {
        const CValueScope<BOOL> asTable(m_bOpenAsProfilTable, TRUE);
        const CString path = PromptProfilFileName();
        // With the flag set, this call ends in OpenProfilTableFile. An empty path means the dialog
        // was cancelled and leaves the document null.
        if (!path.IsEmpty())
            pDocument = OpenDocumentFile(path);
    }
    ShowProfilDoc(pDocument);
}

void CQvProLibWinApp::OnOpenAsciiTable()
{
    if (!m_pProfilTemplate)
        return;
    // The flag must last through the whole command: the dialog's file filter, the skipped header
    // check and the reading of the file all depend on it.
    const CValueScope<BOOL> text(m_pProfilTemplate->TextModeFlag(), TRUE);
    OnOpenProfilTable();
}

void CQvProLibWinApp::OnShowProfilTables()
{
    HideProfilTables(!m_bTablesHidden);
}

BOOL CQvProLibWinApp::OnOpenRecentOwnTable(UINT nID)
{
    // The first id gives index 0 and the third gives 2. An id without an entry in the list returns
    // FALSE, which lets the command be routed further.
    const int nIndex = int(nID - ID_PROLIB_RECENT_OWN1);
    if (nIndex < 0 || nIndex >= m_recentOwnTables.GetList().GetSize())
        return FALSE;
    // Shown before the open, because ShowProfilDoc applies the current hidden state to the new
    // table's frames.
    HideProfilTables(FALSE);
    // A copy of the path, since opening a table may change the recent list.
    const CString path = m_recentOwnTables.GetList()[nIndex];
    CQvProLibProfilDoc* pDocument = OpenProfilTableFile(path);
    // An entry that does not open is dropped from the menu.
    if (!pDocument)
        m_recentOwnTables.Remove(nIndex);
    ShowProfilDoc(pDocument);
    return TRUE;
}

void CQvProLibWinApp::OnUpdateNewProfilTable(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bTablesHidden);
}

void CQvProLibWinApp::OnUpdateShowProfilTables(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!GetProfilDocs().empty());
    // The check mark stands for visible tables, the opposite of the flag.
    pCmdUI->SetCheck(m_bTablesHidden ? 0 : 1);
}

void CQvProLibWinApp::OnUpdateRecentOwnTables(CCmdUI* pCmdUI)
{
    // Only the first id of the range has an update handler, so the list is given the whole menu
    // update from that one item.
    m_recentOwnTables.GetList().UpdateMenu(pCmdUI);
}
