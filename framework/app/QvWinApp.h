#pragma once
// CQvWinApp: the application base of every program of the suite. It carries
// the program's identity (program type, norm, file-format version), the
// start and module directories, the family directory and user initials, the
// user settings read at start and written at exit and the recent-file list,
// and answers the documents' questions through the CQvAppInfo it installs
// for its lifetime.

#include "framework/app/QvAppInfo.h"
#include "platform/core/String.h"
#include "platform/core/StringTable.h"
#include "platform/ui/WinApp.h"

class CFrameWnd;

class CQvWinApp : public CWinApp {
    DECLARE_DYNAMIC(CQvWinApp)
public:
    // Bit 2 of the flags: the controls of forms show their status prompts.
    static constexpr int kFlagControlPrompts = 4;
    static constexpr int kRecentFiles = 4;

    CQvWinApp(int nProgramType, int nNormId, int nFlags);
    ~CQvWinApp() override;

    // The framework's part of the start: out-of-memory text, start and
    // module directories, user settings, then InitProgram. FALSE ends the
    // program.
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
    // The name to save a document under; FALSE (the default) cancels.
    virtual BOOL PromptSaveFileName(CQvDocument& document, CString& rPath) { return FALSE; }
    // Colours of the framework's windows; the program layers answer their own.
    virtual COLORREF GetExceedanceColour() const { return 0xFF7FFF; }
    virtual COLORREF GetHelpWindowColour() const { return 0x93FFFF; }
    virtual COLORREF GetResultFieldColour() const { return 0x93FFFF; }
    // A framework document frame is about to be activated with the show
    // command, which the program may change.
    virtual void OnActivateChildFrame(CFrameWnd* pFrame, int& nCmdShow) {}

    // The family directory and the user initials from the family
    // configuration and the environment.
    BOOL LoadFamilySettings();

    int GetProgramType() const { return m_nProgramType; }
    int GetNormId() const { return m_nNormId; }
    int GetFlags() const { return m_nFlags; }
    int GetFormatVersion() const { return m_nFormatVersion; }
    int GetCancelSetting() const { return m_nCancelSetting; }
    int GetLanguageId() const { return m_info.CQvAppInfo::GetLanguageId(); }
    const CString& GetStartDirectory() const { return m_strStartDirectory; }
    const CString& GetModuleDirectory() const { return m_strModuleDirectory; }
    const CString& GetFamilyDirectory() const { return m_strFamilyDirectory; }
    const CString& GetHelpFile() const { return m_strHelpFile; }
    const CString& GetUserInitials() const { return m_strUserInitials; }
    BOOL GetOpenLastFile() const { return m_bOpenLastFile; }

    // A path given as "path" or ""path"" without its quotes; others as they are.
    static CString StripQuotes(const char* pszPath);

protected:
    // The program's settings key and the recent-file list of four entries;
    // FALSE when the list cannot be made.
    BOOL InitProfile(const char* pszRegistryKey);
    // The file named on the command line, else the most recent file when
    // there is one. None when nothing was to open or the open failed.
    CDocument* OpenStartDocument();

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

    private:
        CQvWinApp& m_app;
    };

    CResourceModuleScope m_frameworkResources; // a program's own texts, added later, override them
    int m_nProgramType;
    int m_nNormId;
    int m_nFlags;
    int m_nCancelSetting = 1;
    BOOL m_b3DLook = TRUE;
    BOOL m_bOpenLastFile = TRUE;
    CString m_strOutOfMemory;
    CString m_strStartDirectory;  // without a trailing separator
    CString m_strModuleDirectory; // without a trailing separator
    CString m_strFamilyDirectory; // with a trailing separator when not empty
    CString m_strHelpFile;
    CString m_strUserInitials; // at most three characters
    CAppInfo m_info;
    CQvAppInfoScope m_infoScope; // after m_info: installs it for the application's life
};
