#pragma once
// CQvWinApp: the application base of every program of the suite. It carries
// the program's identity (program type, norm, file-format version), the
// start and module directories, the family directory and user initials, the
// user settings read at start and written at exit and the recent-file list,
// the document naming of the templates and file dialogs and the default
// colours of the graphics, and answers the documents' questions through the
// CQvAppInfo it installs for its lifetime.

#include "framework/app/QvAppInfo.h"
#include "platform/core/String.h"
#include "platform/core/StringTable.h"
#include "platform/ui/WinApp.h"

#include <map>
#include <memory>

class CFrameWnd;
class CQvMDIFrameWnd;
class CQvMultiDocTemplate;

class CQvWinApp : public CWinApp {
    DECLARE_DYNAMIC(CQvWinApp)
public:
    // Bit 2 of the flags: the controls of forms show their status prompts.
    static constexpr int kFlagControlPrompts = 4;
    static constexpr int kRecentFiles = 4;
    // The framework's own clipboard format; registered at start, never used.
    static constexpr const char* kDataGroupFormat = "CF_QV_DATAGROUP";
    static constexpr UINT kSplashMillis = 2500;
    // The operating system classes of GetOSClass.
    enum OSClass : int {
        osOther = 0,
        osWin32s = 1,
        osWindows95 = 2,
        osWindows4x = 3,
        osWindowsLater = 4,
        osNT3 = 5,
        osNT4 = 6,
        osNT5 = 7,
    };

    CQvWinApp(int nProgramType, int nNormId, int nFlags);
    ~CQvWinApp() override;

    // The framework's part of the start: splash window, clipboard format,
    // out-of-memory text, start and module directories, user settings, then
    // InitProgram. FALSE ends the program.
    BOOL InitInstance() override;
    // Writes the user settings, destroys the main window, OnExitInstance.
    int ExitInstance() override;
    // Leading and trailing double quotes of a quoted path are removed; the
    // first document template opens the file.
    CDocument* OpenDocumentFile(const char* lpszFileName) override;

    // "SisteFiler" into the recent-file list (existing files only, gaps
    // closed) and the options of "Oppsett".
    virtual BOOL LoadUserSettings();
    virtual void SaveUserSettings();
    // The last step of the framework's start; FALSE stops it.
    virtual BOOL InitProgram() { return TRUE; }
    virtual void OnExitInstance() {}
    virtual BOOL IsOwnProgramType(int nProgramType) const { return nProgramType == m_nProgramType; }
    // The name to save a document under, from the save dialog; FALSE when
    // the user cancels. It proposes the document's file, or for a new
    // document its title in the start directory under a name no file there
    // has; saving over another file asks first.
    virtual BOOL PromptSaveFileName(CQvDocument& document, CString& rPath);
    // The program's hidden information, opened from the about box.
    virtual void ShowHiddenInfo() {}
    // The document of the active document frame; none without one.
    virtual CDocument* GetActiveDocument();
    virtual int GetDefaultId() { return -1; }
    // A document frame is about to be activated; the show command may change.
    virtual void OnActivateChildFrame(CFrameWnd* pFrame, int& rShowCmd) {}

    // Document naming, for the templates and the file dialogs.
    // "Dokument".
    virtual void GetDocumentTypeName(CString& rText);
    // The type name and "(*" extension ")".
    virtual void GetFilterText(CString& rText, BOOL bOwnExtension);
    // "qvdok": the stem of the titles of new documents.
    virtual void GetDocumentFileStem(CString& rText);
    // The program's extension, or the family's pattern ".qv?".
    virtual void GetFileExtension(CString& rText, BOOL bOwnExtension);
    // "VantoModul" and the program type.
    virtual void GetModuleKey(CString& rText);
    // The application title, a blank and the type name.
    virtual void GetDocumentTypeTitle(CString& rText);
    // The file dialogs' filter: the documents (of the program, or of the
    // family) and all files.
    virtual CString GetFileDialogFilter(BOOL bOwnExtension);
    // While the file-open dialog runs the filters offer every document of
    // the family.
    virtual BOOL IsOpenDialogRunning() const { return FALSE; }

    // Colours of graphics and printouts (0x00BBGGRR).
    virtual COLORREF GetBackgroundColour() { return 0xFFFFFF; }
    virtual COLORREF GetGridColour() { return 0; }
    virtual COLORREF GetExceedanceColour() { return 0xFF7FFF; }
    virtual COLORREF GetHighlightColour() { return 255; }
    virtual COLORREF GetHelpWindowColour() { return 0x93FFFF; }
    virtual COLORREF GetResultFieldColour() { return 0x93FFFF; }
    virtual int GetVersionCode(const char* pszVersion) { return 0; }
    // The bitmap of the splash window at start; 0 for none.
    virtual UINT GetSplashBitmapId() { return 0; }

    // The main window's title is the application title alone.
    virtual void UpdateMainTitle() {}
    // The status text of a string on the main frame's status bar; with
    // bKeepLast the frame's last message id stays as it was.
    virtual void ShowStatusMessage(UINT nId, BOOL bKeepLast, BOOL bRepaint);
    // The out-of-memory message, system-modal; Cancel (when allowed) ends
    // the program at once.
    virtual void ShowOutOfMemory(BOOL bAllowCancel);
    // The page set-up of a document's printout; the printing layer fills it.
    virtual void ShowPageSetup(CQvDocument& document) {}
    // Printing and print preview of a document through the main frame.
    virtual void PrintDocument(CQvDocument& document, BOOL bPreview);
    // A closing document's print preview closes and its print request ends.
    void ForgetDocument(CQvDocument& document);

    // The documents of every template: each may save; closing them all.
    BOOL SaveAllModified() override;
    void CloseAllDocuments(BOOL bEndSession) override;

    // Whether the file is a document of this program and this standard:
    // a temporary document reads its header with the checks on.
    BOOL CheckDocumentHeader(const char* pszPath);

    // The family directory and the user initials from the family
    // configuration and the environment.
    BOOL LoadFamilySettings();

    // The main window as the framework's main frame; none before it exists.
    CQvMDIFrameWnd* GetMainFrame() const;

    int GetProgramType() const { return m_nProgramType; }
    int GetNormId() const { return m_nNormId; }
    int GetFlags() const { return m_nFlags; }
    int GetFormatVersion() const { return m_nFormatVersion; }
    int GetCancelSetting() const { return m_nCancelSetting; }
    int GetLanguageId() const { return m_info.CQvAppInfo::GetLanguageId(); }
    const CString& GetStartDirectory() const { return m_strStartDirectory; }
    // The folder of the document last opened or saved under a name; empty
    // before the first.
    const CString& GetLastFolder() const { return m_strLastFolder; }
    // Also notes the file's folder as the one last used.
    void AddToRecentFileList(const char* lpszPathName) override;
    const CString& GetModuleDirectory() const { return m_strModuleDirectory; }
    const CString& GetFamilyDirectory() const { return m_strFamilyDirectory; }
    const CString& GetHelpFile() const { return m_strHelpFile; }
    const CString& GetUserInitials() const { return m_strUserInitials; }
    BOOL GetOpenLastFile() const { return m_bOpenLastFile; }
    int GetOSClass() const { return m_nOSClass; }
    UINT GetDataGroupFormat() const { return m_nDataGroupFormat; }
    // The texts after the line breaks of strings IDS_LANGUAGE and IDS_NORM.
    CString GetLanguageName() const;
    CString GetNormDescription() const { return m_info.CQvAppInfo::GetNormDescription(); }

    // The first template whose frame and view classes are the two given.
    CQvMultiDocTemplate* FindDocTemplate(const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass) const;
    CQvMultiDocTemplate* GetFirstDocTemplate() const;
    // The saved states of the drawing views, per template resource id; the
    // application owns them.
    CObject* LookupDrawViewData(UINT nTemplateId) const;
    void SetDrawViewData(UINT nTemplateId, CObject* pData);

    // A path given as "path" or ""path"" without its quotes; others as they are.
    static CString StripQuotes(const char* pszPath);
    // The first of folder + stem + extension, then stem "-2", "-3" ... that
    // names no file; empty when all of them are taken.
    static CString MakeFreeFileName(const char* pszFolder, const char* pszStem, const char* pszExtension);

protected:
    // The program's settings key and the recent-file list of four entries;
    // FALSE when the list cannot be made.
    BOOL InitProfile(const char* pszRegistryKey);
    // The file named on the command line, else the most recent file when
    // there is one. None when nothing was to open or the open failed.
    CDocument* OpenStartDocument();
    // Where the start and module directories come from; FALSE when the
    // system cannot name them.
    virtual BOOL QueryStartDirectory(CString& rDir);
    virtual BOOL QueryModuleDirectory(CString& rDir);

    // Set by the program's constructor.
    int m_nFormatVersion = CQvAppInfo::kFormatVersion;

private:
    // The documents' view of this application.
    class CAppInfo : public CQvAppInfo {
    public:
        explicit CAppInfo(CQvWinApp& app) : m_app(app) {}
        int GetProgramType() const override { return m_app.m_nProgramType; }
        int GetNormId() const override { return m_app.m_nNormId; }
        int GetFormatVersion() const override { return m_app.m_nFormatVersion; }
        CString GetUserInitials() const override { return m_app.m_strUserInitials; }
        BOOL IsOwnProgramType(int nProgramType) const override { return m_app.IsOwnProgramType(nProgramType); }
        int GetCancelSetting() const override { return m_app.m_nCancelSetting; }
        void BeginWaitCursor() override;
        void EndWaitCursor() override;
        void AddToRecentFileList(const char* pszPath) override { m_app.AddToRecentFileList(pszPath); }
        BOOL PromptSaveFileName(CQvDocument& document, CString& rPath) override
        {
            return m_app.PromptSaveFileName(document, rPath);
        }
        CString GetDocumentFileStem() const override;
        CString GetDocumentTypeName() const override;
        CString GetFileExtension(BOOL bOwn) const override;
        CString GetFilterText(BOOL bOwn) const override;
        CString GetModuleKey() const override;
        CString GetDocumentTypeTitle() const override;
        BOOL IsOpenDialogRunning() const override { return m_app.IsOpenDialogRunning(); }
        void ShowStatusMessage(UINT nId, BOOL bRepaint) override { m_app.ShowStatusMessage(nId, FALSE, bRepaint); }
        void EnableMainWindow(BOOL bEnable) override;
        void SetMainWindowFocus() override;
        void UpdateMainTitle() override { m_app.UpdateMainTitle(); }
        void ShowOutOfMemory(BOOL bAllowCancel) override { m_app.ShowOutOfMemory(bAllowCancel); }
        void ShowPageSetup(CQvDocument& document) override { m_app.ShowPageSetup(document); }
        void PrintDocument(CQvDocument& document, BOOL bPreview) override { m_app.PrintDocument(document, bPreview); }
        void ForgetDocument(CQvDocument& document) override { m_app.ForgetDocument(document); }
        std::unique_ptr<CQvCalcWindow> CreateCalcDialog(BOOL bCancelAllowed) override;
        void ShowDocumentInfo(CQvDocument& document) override;

    private:
        CQvWinApp& m_app;
    };

    CResourceModuleScope m_frameworkResources; // a program's own texts, added later, override them
    int m_nProgramType;
    int m_nNormId;
    int m_nFlags;
    int m_nOSClass = osOther; // not a Windows system
    UINT m_nDataGroupFormat = 0;
    int m_nCancelSetting = 1;
    BOOL m_b3DLook = TRUE;
    BOOL m_bOpenLastFile = TRUE;
    CString m_strOutOfMemory;
    CString m_strStartDirectory;  // without a trailing separator
    CString m_strLastFolder;
    CString m_strModuleDirectory; // without a trailing separator
    CString m_strFamilyDirectory; // with a trailing separator when not empty
    CString m_strHelpFile;
    CString m_strUserInitials; // at most three characters
    std::map<UINT, std::unique_ptr<CObject>> m_drawViewData;
    CAppInfo m_info;
    CQvAppInfoScope m_infoScope; // after m_info: installs it for the application's life
};

// The running application as the suite's application base; null when there
// is none or it is of another kind.
CQvWinApp* GetQvApp();
