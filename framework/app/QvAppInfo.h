#pragma once
// CQvAppInfo: what documents and records ask of the application object:
// the program's identity (program type, norm, language, file-format
// version, user initials), its document naming, its calculation setting
// and the few services of its windows (status text, wait cursor, the main
// window during a calculation, the calculation dialog, the file name for a
// save). The application object installs itself as the current instance;
// until then a neutral instance answers, whose window services do nothing.

#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

#include <memory>

class CQvCalcWindow;
class CQvDocument;

class CQvAppInfo {
public:
    // The file-format version of the suite's documents.
    static constexpr int kFormatVersion = 622;

    CQvAppInfo() = default;
    virtual ~CQvAppInfo();
    CQvAppInfo(const CQvAppInfo&) = delete;
    CQvAppInfo& operator=(const CQvAppInfo&) = delete;

    // The current instance: the installed one, else the neutral one.
    static CQvAppInfo& Get();
    // The program file of a program of the suite (10, 11, 17); none for any
    // other type.
    static const char* GetSuiteProgramName(int nProgramType);

    // Identity.
    virtual int GetProgramType() const { return 0; }
    virtual int GetNormId() const { return 1; }
    // The number before the line break of string IDS_LANGUAGE ("1043\nNorsk").
    virtual int GetLanguageId() const;
    // The text after the line break of string IDS_LANGUAGE ("Norsk").
    virtual CString GetLanguageName() const;
    virtual int GetFormatVersion() const { return kFormatVersion; }
    // At most three characters.
    virtual CString GetUserInitials() const { return CString(); }
    virtual BOOL IsOwnProgramType(int nProgramType) const { return nProgramType == GetProgramType(); }
    // The text after the line break of string IDS_NORM.
    virtual CString GetNormDescription() const;
    // The folder of the program file, with a trailing '/'; the other
    // programs of the suite are installed next to it.
    virtual CString GetModuleDirectory() const;
    // "AvbrytBeregning": 0 no calculation dialog, 1 a dialog without
    // Cancel, 2 a dialog with Cancel.
    virtual int GetCancelSetting() const;

    // Document naming, for the templates and the file dialogs.
    virtual CString GetDocumentFileStem() const;
    virtual CString GetDocumentTypeName() const;
    // bOwn: the program's own extension; else the pattern of the family.
    virtual CString GetFileExtension(BOOL bOwn) const;
    virtual CString GetFilterText(BOOL bOwn) const;
    // "VantoModul" and the program type.
    virtual CString GetModuleKey() const;
    // The application title, a blank and the document type name.
    virtual CString GetDocumentTypeTitle() const;
    // While the file-open dialog runs, the filter offers every document of
    // the family.
    virtual BOOL IsOpenDialogRunning() const { return FALSE; }

    // Services of the windows.
    virtual void ShowStatusMessage(UINT nId, BOOL bRepaint) {}
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}
    virtual void EnableMainWindow(BOOL bEnable) {}
    virtual void SetMainWindowFocus() {}
    virtual void UpdateMainTitle() {}
    virtual void AddToRecentFileList(const char* pszPath) {}
    virtual void ShowOutOfMemory(BOOL bAllowCancel);
    // The calculation dialog, created modeless and shown; none without
    // windows (the calculation then runs without one).
    virtual std::unique_ptr<CQvCalcWindow> CreateCalcDialog(BOOL bCancelAllowed);
    // The name to save a document under; FALSE when the user cancels.
    virtual BOOL PromptSaveFileName(CQvDocument& document, CString& rPath) { return FALSE; }
    // The document information dialog, modal.
    virtual void ShowDocumentInfo(CQvDocument& document) {}
    // The page set-up of the document's printout, modal; it takes over
    // the edited values on OK.
    virtual void ShowPageSetup(CQvDocument& document) {}
    // The main window prints the document, or shows its print preview.
    virtual void PrintDocument(CQvDocument& document, BOOL bPreview) {}
    // The document closes or goes: its print preview closes, and no print
    // job reaches it any more.
    virtual void ForgetDocument(CQvDocument& document) {}

private:
    friend class CQvAppInfoScope;
    static CQvAppInfo* s_pCurrent;
};

// Makes an instance the current one for the lifetime of this object and puts
// the previous one back afterwards. The application holds one for its whole
// life; tests hold their own.
class CQvAppInfoScope {
public:
    explicit CQvAppInfoScope(CQvAppInfo& info);
    ~CQvAppInfoScope();
    CQvAppInfoScope(const CQvAppInfoScope&) = delete;
    CQvAppInfoScope& operator=(const CQvAppInfoScope&) = delete;

private:
    CQvAppInfo* m_pPrevious;
};

// The wait cursor of the application for the lifetime of this object.
class CQvWaitCursor {
public:
    CQvWaitCursor() { CQvAppInfo::Get().BeginWaitCursor(); }
    ~CQvWaitCursor() { CQvAppInfo::Get().EndWaitCursor(); }
    CQvWaitCursor(const CQvWaitCursor&) = delete;
    CQvWaitCursor& operator=(const CQvWaitCursor&) = delete;
};
