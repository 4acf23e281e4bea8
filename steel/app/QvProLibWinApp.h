#pragma once
// CQvProLibWinApp: the application of the programs that design with
// library profiles. Profile tables are documents of their own next to the
// model documents: it keeps their template, two lists of recently used
// tables (the last table, and the user's own tables on the menu), whether
// the tables are hidden, and the commands that open, create, hide and show
// them. The steel layer supplies the table names, the standard table and
// the check of a model's profiles against the open tables.

#include "platform/core/StringTable.h"
#include "statics/app/BjelkeApp.h"
#include "steel/app/ProLibRecentTables.h"
#include "steel/app/QvProLibHost.h"

#include <memory>
#include <vector>

class CProLibProfil;
class CQvProfilMDTemplate;
class CQvProLibProfilDoc;

class CQvProLibWinApp : public CBjelkeApp, public CQvProLibHost {
    DECLARE_DYNAMIC(CQvProLibWinApp)
public:
    // The update hints of the model documents when a table is shown or
    // closes (the table document goes with them).
    static constexpr LPARAM kHintProfilShown = kHintTableShown;
    static constexpr LPARAM kHintProfilClosing = kHintTableClosing;

    CQvProLibWinApp(int nProgramType, int nNormId, int nFlags, BOOL bBeamModel = TRUE);
    ~CQvProLibWinApp() override;

    // The running application as one that keeps profile tables; none
    // when another runs.
    static CQvProLibWinApp* GetProLibApp();

    // The names of the tables, their filters and file type.
    virtual void GetProfilDocName(CString& rText) = 0;
    virtual void GetProfilFilterBase(CString& rText) = 0;
    virtual void GetProfilExtension(CString& rText) = 0;
    virtual void GetAsciiFilterName(CString& rText);
    virtual void GetProfilFilterName(CString& rText);
    virtual void GetAsciiExtension(CString& rText) { rText = ".sd"; }
    virtual void GetProfilFileTypeId(CString& rText) = 0;
    virtual void GetProfilFileTypeName(CString& rText);
    // The model documents' template, which the table notices reach: the
    // main template.
    virtual CQvMultiDocTemplate* GetModelTemplate() { return GetMainTemplate(); }
    // The steel layer: a table is open (the standard table opened when
    // none is); the document's (every model's) profiles are in the open
    // tables; a new profile in the user's own table.
    virtual BOOL EnsureStandardTable() = 0;
    virtual BOOL EnsureProfilesInTables(CDocument* pDocument) = 0;
    virtual CProLibProfil* NewWeldedProfil() = 0;

    // CQvProLibHost
    BOOL AreTablesHidden() const override { return m_bTablesHidden; }
    void HideProfilTables(BOOL bHide) override;
    void AddToRecentProfilList(const char* pszPath, BOOL bOwnTable) override;
    BOOL ShowProfilDoc(CDocument* pDocument) override;
    BOOL OnProfilDocClosing(CDocument* pDocument) override;
    std::vector<CDocument*> GetOpenTableDocs() const override;
    // The steel layer's check of the document's profiles.
    BOOL CheckDocumentAgainstTables(CDocument* pDocument) override { return EnsureProfilesInTables(pDocument); }

    BOOL LoadUserSettings() override;
    void SaveUserSettings() override;
    // The tables close first, entering the recent lists.
    void CloseAllDocuments(BOOL bEndSession) override;
    int ExitInstance() override;
    // A file opened as a profile table while the flag is set; else the
    // model's open, then the check of its profiles.
    CDocument* OpenDocumentFile(const char* lpszFileName) override;

    CDocument* OpenProfilTable(const char* pszPath);
    // The file's header checked first (not for text), then opened by the
    // profile template with a wait cursor; none after a failure.
    CQvProLibProfilDoc* OpenProfilTableFile(const char* pszPath);
    BOOL IsProfilFileOpen(const char* pszPath) const;
    // The open table documents, in template order.
    std::vector<CQvProLibProfilDoc*> GetProfilDocs() const;
    BOOL EnsureProfilTableOpen() { return EnsureStandardTable(); }
    // No table open, or one holds an equal profile.
    BOOL IsProfilInOpenTables(CProLibProfil* pProfil) const;
    CProLibProfil* FindProfilInOpenTables(CProLibProfil* pProfil) const;

    // The tables shown or hidden, with the model frame activated when the
    // active frame is hidden.
    void ActivateModelFrame();

    CQvProfilMDTemplate* GetProfilTemplate() const { return m_pProfilTemplate.get(); }
    CProLibRecentTables& GetRecentTables() { return m_recentTables; }
    CProLibRecentTables& GetRecentOwnTables() { return m_recentOwnTables; }

protected:
    // The program head makes the template of its tables.
    void SetProfilTemplate(std::unique_ptr<CQvProfilMDTemplate> pTemplate);
    // The path of a table to open, from the open dialog (archive or text
    // by the template's flag); empty when cancelled.
    CString PromptProfilFileName();

    void OnNewProfilTable();
    void OnOpenProfilTable();
    void OnOpenAsciiTable();
    void OnShowProfilTables();
    BOOL OnOpenRecentOwnTable(UINT nID);
    void OnUpdateNewProfilTable(CCmdUI* pCmdUI);
    void OnUpdateShowProfilTables(CCmdUI* pCmdUI);
    void OnUpdateRecentOwnTables(CCmdUI* pCmdUI);

    BOOL m_bOpenAsProfilTable = FALSE;
    BOOL m_bCheckInProgress = FALSE;
    BOOL m_bTablesHidden = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    CResourceModuleScope m_prolibResources;
    CResourceModuleScope m_profilFormResources; // the forms of the profiles the tables show
    std::unique_ptr<CQvProfilMDTemplate> m_pProfilTemplate;
    CProLibRecentTables m_recentTables;
    CProLibRecentTables m_recentOwnTables;
};
