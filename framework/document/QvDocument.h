#pragma once
// CQvDocument: the document base of every program of the family. It owns
// the file header that starts every document file, stamps new documents
// with the program's identity, checks on reading that a file belongs to
// this program and this design standard (and offers to start the program
// of the suite that wrote it), reads the header of a file without its
// contents, carries the hooks of the calculation run and sends messages to
// its views. It also runs the class library's part of new, open, save and
// close, which the framework's documents build on.
//
// The header (all integers little-endian, strings and times as the archive
// writes them):
//   int32   1234567890 + file-format version
//   string  "<This is a VANTO document>"
//   int32   program type, norm id, language (int16 each in version-0 files)
//   time    created,  string created by
//   time    saved,    string saved by
//   string  comment
// A file is always written with 32-bit fields and the version the document
// holds, which after a new or an open is the program's version.

#include "platform/core/String.h"
#include "platform/core/Time.h"
#include "platform/core/ValueScope.h"
#include "platform/ui/Document.h"

class CArchive;
class CException;
class CQvMultiDocTemplate;
class CView;

class CQvDocument : public CDocument {
    DECLARE_DYNAMIC(CQvDocument)
public:
    static constexpr int kHeaderBase = 1234567890;
    static constexpr const char* kMarker = "<This is a VANTO document>";

    CQvDocument() = default;
    // Leaves its template; nothing prints it any more.
    ~CQvDocument() override;

    // The class library's document operations.
    // New: the contents are cleared, the path forgotten, the document
    // unmodified; then the header is stamped with the program's identity.
    virtual BOOL OnNewDocument();
    // Keeps the path, then reads the file on a large stack. A failure is
    // reported (nothing for the user exception, whose message was shown)
    // and answers FALSE.
    virtual BOOL OnOpenDocument(const char* pszPathName);
    // Writes the file all at once: a failure leaves the old file as it was
    // and the document modified, and is reported (IDS_FILE_ERROR and the cause for a
    // file error).
    virtual BOOL OnSaveDocument(const char* pszPathName);
    // Closes its print preview, destroys the document's frames, clears the
    // contents, then deletes the document when it deletes itself.
    void OnCloseDocument() override;
    virtual void DeleteContents() {}
    // Saves under the path, asking the application for a name when there is
    // none (or for save as); bReplace: the document takes the new name.
    virtual BOOL DoSave(const char* pszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();
    void Serialize(CArchive& ar) override;

    BOOL IsAutoDelete() const { return m_bAutoDelete; }
    void SetAutoDelete(BOOL bAutoDelete) { m_bAutoDelete = bAutoDelete; }
    CQvMultiDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // Calculation hooks (the run is CQmtDocument's).
    // Asks for the options of a run; FALSE cancels it.
    virtual BOOL DoCalculation() { return TRUE; }
    // Runs the calculation; answers the program's result code.
    virtual int CalculateResults() { return 0; }
    virtual void OnCalculationDone(int nResult) {}

    // Whether the file being read is acceptable and with which format
    // flags: bit 0 (16-bit integers) for a version-0 file.
    virtual BOOL GetFormatFlags(DWORD& rFlags);
    // The answers of GetProgramMatch: another program's file, the
    // application's own, or a compatible sibling's, which the application
    // reads under its own classes (in the layers that know one).
    enum EProgramMatch : int { matchOther = 0, matchOwn = 1, matchSibling = 2 };
    // matchOwn when the header's program type is the application's, else
    // matchOther (matchSibling for a compatible sibling).
    virtual int GetProgramMatch();

    // The program's file-format version, and the header number with it.
    void SetCurrentVersion();
    int GetFileVersion() const { return m_nFileVersion; }
    void SetFileVersion(int nVersion);

    // Sends a private message to every view but pExcept, in view-list order,
    // over a snapshot of the views; answers the last view's answer. The
    // views are windows: this is for the GUI thread only.
    LRESULT SendMessageToViews(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, CView* pExcept = nullptr);

    // Reads the header (and what the derived documents read with it) with a
    // 512-byte buffer; bChecks: the program and norm checks. A failure is
    // reported as for an open and answers FALSE.
    BOOL ReadHeaderOnly(const char* pszPath, BOOL bChecks);

    // The header.
    int GetHeaderNumber() const { return m_nHeaderNumber; }
    const CString& GetMarker() const { return m_strMarker; }
    int GetProgramType() const { return m_nProgramType; }
    // A converted document takes the type of the program that converted it.
    void SetProgramType(int nProgramType) { m_nProgramType = nProgramType; }
    int GetNormId() const { return m_nNormId; }
    int GetLanguage() const { return m_nLanguage; }
    const CTime& GetCreatedTime() const { return m_timeCreated; }
    const CString& GetCreatedBy() const { return m_strCreatedBy; }
    const CTime& GetSavedTime() const { return m_timeSaved; }
    const CString& GetSavedBy() const { return m_strSavedBy; }
    const CString& GetComment() const { return m_strComment; }
    void SetComment(const char* pszComment) { m_strComment = pszComment; }
    // The file last opened or header-read through this document.
    const CString& GetPath() const { return m_strPath; }
    BOOL IsHeaderOnly() const { return m_bHeaderOnly; }
    BOOL AreChecksOn() const { return m_bChecksOn; }
    BOOL IsCalcRunning() const { return m_bCalcRunning; }

    // The name of the program of the header's program type (string
    // IDS_MODULE_NAMES + type, types 0 to 27; empty otherwise).
    void GetModuleName(CString& rName) const;
    // The name to show: the module's name, else "modul nummer" and the type.
    void GetModuleDisplayName(CString& rName) const;
    // "NS", "EU", "DIN", "BSI", "DS", "SBN" for norms 1 to 6; empty otherwise.
    void GetNormName(CString& rName) const;
    // The name of the header's language when it is the program's own
    // ("Norsk"), else its number.
    void GetLanguageText(CString& rText) const;
    // The date and the time of day after the country settings, then the
    // user when there is one, separated by blanks.
    static void FormatTimeAndUser(const CTime& time, const char* pszUser, CString& rText);

protected:
    friend class CQvMultiDocTemplate;

    // Reports a failed open or save; nothing for the user exception.
    virtual void ReportSaveLoadException(const char* pszPathName, const CException* pException, BOOL bSaving,
                                         UINT nDefaultId);
    // Marks a calculation as running for the lifetime of the answer.
    [[nodiscard]] CValueScope<BOOL> MarkCalcRunning() { return CValueScope<BOOL>(m_bCalcRunning, TRUE); }

    CQvMultiDocTemplate* m_pDocTemplate = nullptr;

private:
    [[noreturn]] void RefuseForeignFile();
    void CheckProgram();
    void CheckNorm();
    // The program of the suite that can open the file (see the source);
    // empty when there is none.
    CString ProgramOfFile() const;
    // After Yes to the program question: starts it; a failure is told.
    void StartProgram(const CString& program);

    int m_nHeaderNumber = 0;
    CString m_strMarker;
    int m_nProgramType = 0;
    int m_nNormId = 0;
    int m_nLanguage = 0;
    CTime m_timeCreated;
    CString m_strCreatedBy;
    CTime m_timeSaved;
    CString m_strSavedBy;
    CString m_strComment;
    CString m_strPath;
    BOOL m_bHeaderOnly = FALSE;
    BOOL m_bChecksOn = TRUE;
    BOOL m_bCalcRunning = FALSE;
    int m_nFileVersion = 0;
    BOOL m_bAutoDelete = TRUE;
};
