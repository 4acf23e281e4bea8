/*
 * Reads, writes and checks the header that starts a document, and runs new, open, save and close
 * around it. Open and save call Serialize inside RunReporting, and a CException from it ends in
 * ReportSaveLoadException and the answer FALSE. When loading, Serialize takes the number and the
 * marker first, since the version decides the width of the next fields, and runs the program and
 * norm checks last. A refused file leaves by a user exception after its own message. m_strPath
 * must be set before such a read, because ProgramOfFile and StartProgram work from it.
 */
#include "framework/document/QvDocument.h"

#include "framework/app/QvAppInfo.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/settings/QvCountrySettings.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/Archive.h"
#include "platform/core/AtomicFileWriter.h"
#include "platform/core/LargeStack.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/ProcessLauncher.h"
#include "platform/core/ValueScope.h"
#include "platform/ui/View.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

IMPLEMENT_DYNAMIC(CQvDocument, CDocument)

namespace {

// Longest text of the program and norm questions.
constexpr int kMaxQuestionChars = 255;

// Either separator counts, whichever comes last: "a/b\c.x" has them at 1 and 3, so the name starts
// at 4, "c.x". Without a separator both searches give -1 and the whole string is the name.
CString FileNameOf(const CString& path)
{
    const int nSlash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return path.Mid(nSlash + 1);
}

// The string with "%s" replaced by the value, cut to the question's length.
CString FormatQuestion(UINT nId, const CString& value)
{
    // The cut comes after the replacement, so a long value costs the end of the question.
    CString text = AfxLoadString(nId);
    text.Replace("%s", value);
    return text.Left(kMaxQuestionChars);
}

// Runs fn and turns anything it throws into a CException of the library, so
// that one report covers every failure.
template <class F>
void RunReporting(F&& fn)
{
    try {
        fn();
    } catch (const std::bad_alloc&) {
        // A CException passes through unchanged; running out of memory is translated here so that
        // the callers' catch of CException sees it too.
        throw CMemoryException();
    }
}

} // namespace

CQvDocument::~CQvDocument()
{
    // Needed here as well as in OnCloseDocument, because a document whose opening failed is
    // deleted without being closed.
    CQvAppInfo::Get().ForgetDocument(*this);
    // A template that is destroyed first sets this pointer to null, so the call cannot reach a
    // dead template.
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

// The class library's operations.

BOOL CQvDocument::OnNewDocument()
{
    DeleteContents();
    // With an empty path, DoFileSave asks for a name at the first save.
    CDocument::SetPathName("", FALSE);
    SetModifiedFlag(FALSE);

    const CQvAppInfo& app = CQvAppInfo::Get();
    SetCurrentVersion();
    m_strMarker = kMarker;
    m_nProgramType = app.GetProgramType();
    m_nNormId = app.GetNormId();
    m_nLanguage = app.GetLanguageId();
    m_timeCreated = CTime::GetCurrentTime();
    m_strCreatedBy = app.GetUserInitials();
    // Until the first save, a new document counts as saved at its creation, by its creator.
    m_timeSaved = m_timeCreated;
    m_strSavedBy = m_strCreatedBy;
    return TRUE;
}

BOOL CQvDocument::OnOpenDocument(const char* pszPathName)
{
    // Set before reading, because the program check inside Serialize takes the extension and the
    // file to hand over from it.
    m_strPath = pszPathName;
    CFile file;
    CFileException error;
    if (!file.Open(pszPathName, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportSaveLoadException(pszPathName, &error, FALSE, IDS_FAILED_TO_OPEN_DOCUMENT);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE); // until the whole file is in
    try {
        // The archive lives inside the lambda and is gone before the catch below touches the file;
        // the file itself outlives both.
        RunReporting([&] {
            CArchive ar(&file, CArchive::load);
            ar.m_pDocument = this;
            // Records nest thousands of levels deep.
            CLargeStack::Run([&] { Serialize(ar); });
            ar.Close();
        });
    } catch (const CException& e) {
        // Abort closes the file without throwing, so the cleaning up cannot replace the error that
        // is to be reported.
        file.Abort();
        // A read that stopped midway may have filled part of the contents.
        DeleteContents();
        ReportSaveLoadException(pszPathName, &e, FALSE, IDS_FAILED_TO_OPEN_DOCUMENT);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CQvDocument::OnSaveDocument(const char* pszPathName)
{
    // Writing stamps the header; a failed save leaves the old stamp.
    const CTime savedBefore = m_timeSaved;
    const CString savedByBefore = m_strSavedBy;
    try {
        RunReporting([&] {
            CAtomicFileWriter writer(pszPathName);
            CArchive ar(&writer.GetFile(), CArchive::store);
            ar.m_pDocument = this;
            try {
                CLargeStack::Run([&] { Serialize(ar); });
                ar.Close();
            } catch (...) {
                // Abort drops the archive's buffer, so its destructor does not try to write the
                // rest while the exception is on its way.
                ar.Abort();
                throw;
            }
            // Commit must follow Close, which writes out the buffered end of the data; the other
            // way round the new file could lack its last part.
            writer.Commit();
        });
    } catch (const CException& e) {
        m_timeSaved = savedBefore;
        m_strSavedBy = savedByBefore;
        ReportSaveLoadException(pszPathName, &e, TRUE, IDS_FILE_ERROR);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CQvDocument::OnCloseDocument()
{
    // Its preview goes with it: a print from there would reach a deleted
    // document.
    CQvAppInfo::Get().ForgetDocument(*this);
    {
        // The document outlives its frames, whose views leave it one by one.
        const BOOL bAutoDelete = m_bAutoDelete;
        m_bAutoDelete = FALSE;
        CDocument::OnCloseDocument();
        // Put back once the frames are gone, since it decides the delete below.
        m_bAutoDelete = bAutoDelete;
    }
    // Cleared while the object is still whole: called from this class's destructor, the virtual
    // call would no longer reach a derived DeleteContents. The delete stays last, as no member may
    // be touched after it.
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

// A null or empty path leads to the name prompt. The steps run from the name through the conflict
// test to the writing, and the document is renamed only after the file is written, so a failed
// save keeps the former name.
BOOL CQvDocument::DoSave(const char* pszPathName, BOOL bReplace)
{
    CString path = pszPathName ? pszPathName : "";
    if (path.IsEmpty() && !CQvAppInfo::Get().PromptSaveFileName(*this, path))
        return FALSE;
    // The prompt may succeed and still leave no name.
    if (path.IsEmpty())
        return FALSE;
    // Two documents on one file would save over each other's work.
    if (const CQvDocument* pOther = CQvMultiDocTemplate::FindDocumentOfFile(path, this)) {
        CString text;
        AfxFormatString2(text, IDS_FILE_OPEN_IN_OTHER_WINDOW, path, pOther->GetTitle());
        AfxMessageBox(text, MB_OK | MB_ICONWARNING, IDS_FILE_OPEN_IN_OTHER_WINDOW);
        return FALSE;
    }
    if (!OnSaveDocument(path))
        return FALSE;
    if (bReplace)
        SetPathName(path);
    return TRUE;
}

BOOL CQvDocument::DoFileSave()
{
    return DoSave(GetPathName().IsEmpty() ? nullptr : GetPathName().c_str());
}

void CQvDocument::ReportSaveLoadException(const char* pszPathName, const CException* pException, BOOL bSaving,
                                          UINT nDefaultId)
{
    // The refusals in RefuseForeignFile, CheckProgram and CheckNorm show their message before they
    // throw this, so a second one would only repeat it.
    if (pException && pException->IsKindOf(RUNTIME_CLASS(CUserException)))
        return;
    // nDefaultId speaks only when there is no exception to describe the failure.
    if (pException)
        ReportException(*pException);
    else
        AfxMessageBox(nDefaultId, MB_OK | MB_ICONERROR);
}

// The header.

void CQvDocument::SetCurrentVersion()
{
    SetFileVersion(CQvAppInfo::Get().GetFormatVersion());
}

// Version and header number must change together, because Serialize writes the number and not the
// version.
void CQvDocument::SetFileVersion(int nVersion)
{
    m_nFileVersion = nVersion;
    // Version 5 gives 1234567895. The sum is made unsigned because a signed one would overflow,
    // which is undefined, for versions above 912915757.
    m_nHeaderNumber = int(std::int32_t(std::uint32_t(nVersion) + std::uint32_t(kHeaderBase)));
}

// Loading must take the fields in exactly the order in which storing writes them, as nothing in
// the stream names them.
void CQvDocument::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Stamped before the fields go out, so the file carries its own save time; OnSaveDocument
        // puts the old values back on failure.
        m_timeSaved = CTime::GetCurrentTime();
        m_strSavedBy = CQvAppInfo::Get().GetUserInitials();
        // The fixed-width casts keep the layout independent of the size of int.
        ar << std::int32_t(m_nHeaderNumber) << m_strMarker;
        ar << std::int32_t(m_nProgramType) << std::int32_t(m_nNormId) << std::int32_t(m_nLanguage);
        ar << m_timeCreated << m_strCreatedBy << m_timeSaved << m_strSavedBy << m_strComment;
        return;
    }

    // A file that does not even hold the number and the marker is no
    // document of the family either.
    try {
        std::int32_t nNumber = 0;
        ar >> nNumber;
        m_nHeaderNumber = nNumber;
        // Reverses SetFileVersion: 1234567890 gives version 0 and 1234567893 gives 3. A foreign
        // file may hold any number here; the unsigned difference wraps instead of overflowing, and
        // the marker then decides.
        m_nFileVersion = int(std::int32_t(std::uint32_t(nNumber) - std::uint32_t(kHeaderBase)));
        ar >> m_strMarker;
    } catch (const CArchiveException&) {
        // The user exception thrown in here takes the place of the archive exception, so the user
        // gets one message.
        RefuseForeignFile();
    }
    if (m_strMarker != kMarker)
        RefuseForeignFile();

    DWORD dwFlags = 0;
    // A derived document refuses a version by answering FALSE, which is reported as a bad schema.
    if (!GetFormatFlags(dwFlags))
        AfxThrowArchiveException(CArchiveException::badSchema, ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
    // The three values take 6 bytes in this form and 12 in the other; the wrong width would shift
    // every field after them.
    if (dwFlags & QVFF_16BIT) {
        std::int16_t nType = 0, nNorm = 0, nLanguage = 0;
        ar >> nType >> nNorm >> nLanguage;
        m_nProgramType = nType;
        m_nNormId = nNorm;
        m_nLanguage = nLanguage;
    } else {
        std::int32_t nType = 0, nNorm = 0, nLanguage = 0;
        ar >> nType >> nNorm >> nLanguage;
        m_nProgramType = nType;
        m_nNormId = nNorm;
        m_nLanguage = nLanguage;
    }
    ar >> m_timeCreated >> m_strCreatedBy >> m_timeSaved >> m_strSavedBy >> m_strComment;

    // The checks wait for the last header field, so a refused document still holds its whole
    // header for callers that want to show it.
    if (m_bChecksOn) {
        CheckProgram();
        CheckNorm();
    }
}

void CQvDocument::RefuseForeignFile()
{
    AfxMessageBox(IDS_NOT_VANTO_FILE, MB_OK | MB_ICONERROR);
    AfxThrowUserException();
}

void CQvDocument::CheckProgram()
{
    if (CQvAppInfo::Get().IsOwnProgramType(m_nProgramType))
        return;
    CString module;
    GetModuleDisplayName(module);
    // The start is offered only when a program of the suite is there to
    // open the file; otherwise the user is told so at once.
    const CString program = ProgramOfFile();
    if (program.IsEmpty())
        AfxMessageBox(FormatQuestion(IDS_FILE_OF_MODULE_NOT_HERE, module), MB_OK | MB_ICONINFORMATION,
                      IDS_FILE_OF_MODULE_NOT_HERE);
    else if (AfxMessageBox(FormatQuestion(IDS_FILE_OF_OTHER_MODULE, module), MB_YESNO | MB_ICONQUESTION,
                           IDS_FILE_OF_OTHER_MODULE) == IDYES)
        StartProgram(program);
    // Thrown after either answer: even when the other program was started, this one does not go on
    // reading the file.
    AfxThrowUserException();
}

void CQvDocument::CheckNorm()
{
    if (m_nNormId == CQvAppInfo::Get().GetNormId())
        return;
    CString norm;
    GetNormName(norm);
    // Every program of the suite checks the same norm, so none of them
    // would open this file either: nothing to offer.
    AfxMessageBox(FormatQuestion(IDS_FILE_OF_NORM_NOT_HERE, norm), MB_OK | MB_ICONINFORMATION, IDS_FILE_OF_NORM_NOT_HERE);
    AfxThrowUserException();
}

CString CQvDocument::ProgramOfFile() const
{
    // Only a program of the suite other than this one, only for a file
    // whose extension is that program's (the header alone does not decide
    // what runs), and only when it is installed next to this one.
    const CQvAppInfo& app = CQvAppInfo::Get();
    const char* pszProgram = CQvAppInfo::GetSuiteProgramName(m_nProgramType);
    CString extension;
    MakeProgramExtension(extension, m_nProgramType);
    const CString name = FileNameOf(m_strPath);
    // Searched in the file name alone, so a dot in a folder name is not taken for an extension:
    // "a.b/c" has none. The dot stays part of the extension that is compared.
    const int nDot = name.ReverseFind('.');
    const CString fileExtension = nDot >= 0 ? name.Mid(nDot) : CString();
    // The null test must come before the name is appended below.
    if (!pszProgram || m_nProgramType == app.GetProgramType() || fileExtension.CompareNoCase(extension) != 0)
        return CString();
    CString program = app.GetModuleDirectory();
    // The empty test also keeps the index from becoming -1.
    if (!program.IsEmpty() && program[program.GetLength() - 1] != '/')
        program += '/';
    program += pszProgram;
    return CProcessLauncher::Get().CanStart(program) ? program : CString();
}

void CQvDocument::StartProgram(const CString& program)
{
    CString error;
    if (!CProcessLauncher::Get().Start(program, {m_strPath}, error)) {
        CString text;
        AfxFormatString2(text, IDS_CANNOT_START_PROGRAM, program, error);
        AfxMessageBox(text, MB_OK | MB_ICONERROR, IDS_CANNOT_START_PROGRAM);
    }
}

BOOL CQvDocument::GetFormatFlags(DWORD& rFlags)
{
    // This base accepts every version; only version 0 has the narrow integers.
    rFlags = m_nFileVersion == 0 ? QVFF_16BIT : 0u;
    return TRUE;
}

int CQvDocument::GetProgramMatch()
{
    return m_nProgramType == CQvAppInfo::Get().GetProgramType() ? matchOwn : matchOther;
}

LRESULT CQvDocument::SendMessageToViews(UINT message, WPARAM wParam, LPARAM lParam, CView* pExcept)
{
    LRESULT result = 0;
    // A copy, because a view's handler may close views and so change the document's list during
    // the loop.
    const std::vector<CView*> snapshot = GetViews();
    for (CView* pView : snapshot) {
        // A view may have left since the copy was made, so membership is tested before the pointer
        // is used.
        if (pView != pExcept && HasView(pView))
            result = pView->SendMessage(message, wParam, lParam);
    }
    return result;
}

// Overwrites the header and the path of this document. After a failure the fields read so far
// stay, and DeleteContents is not called.
BOOL CQvDocument::ReadHeaderOnly(const char* pszPath, BOOL bChecks)
{
    m_strPath = pszPath;
    // Both scopes put the former values back on every way out, so a later open checks as before.
    CValueScope<BOOL> checks(m_bChecksOn, bChecks);
    // Serialize is virtual; a derived one can ask IsHeaderOnly to know that it should stop early.
    CValueScope<BOOL> headerOnly(m_bHeaderOnly, TRUE);

    CFile file;
    CFileException error;
    if (!file.Open(pszPath, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportSaveLoadException(pszPath, &error, FALSE, IDS_FAILED_TO_OPEN_DOCUMENT);
        return FALSE;
    }
    try {
        RunReporting([&] {
            // No large stack as in OnOpenDocument, since the header nests no records.
            CArchive ar(&file, CArchive::load, 512);
            ar.m_pDocument = this;
            Serialize(ar);
            ar.Close();
        });
    } catch (const CException& e) {
        file.Abort();
        ReportSaveLoadException(pszPath, &e, FALSE, IDS_FAILED_TO_OPEN_DOCUMENT);
        return FALSE;
    }
    return TRUE;
}

void CQvDocument::GetModuleName(CString& rName) const
{
    rName.Empty();
    // The names must lie in the string table in the order of the types: type 3 is loaded from
    // IDS_MODULE_NAMES + 3.
    if (m_nProgramType >= 0 && m_nProgramType <= 27)
        rName = AfxLoadString(IDS_MODULE_NAMES + UINT(m_nProgramType));
}

void CQvDocument::GetModuleDisplayName(CString& rName) const
{
    GetModuleName(rName);
    // A type within the range whose string is empty falls back to its number too.
    if (!rName.IsEmpty())
        return;
    CString type;
    type.Format("%d", m_nProgramType);
    rName = AfxLoadString(IDS_UNNAMED_MODULE);
    rName.Replace("%i", type);
}

void CQvDocument::GetNormName(CString& rName) const
{
    static const char* const kNames[] = {"NS", "EU", "DIN", "BSI", "DS", "SBN"};
    // Norms count from 1 and the table from 0, so norm 3 reads kNames[2], "DIN".
    rName = m_nNormId >= 1 && m_nNormId <= 6 ? kNames[m_nNormId - 1] : "";
}

void CQvDocument::GetLanguageText(CString& rText) const
{
    // The programs know the name of their own language ("1043\nNorsk");
    // any other language shows its number.
    const CQvAppInfo& app = CQvAppInfo::Get();
    rText = m_nLanguage == app.GetLanguageId() ? app.GetLanguageName() : CString();
    // Reached for another language, and also when the program's own has no name.
    if (rText.IsEmpty())
        rText.Format("%d", m_nLanguage);
}

void CQvDocument::FormatTimeAndUser(const CTime& time, const char* pszUser, CString& rText)
{
    const CQvCountrySettings& country = QvCountrySettings();
    country.FormatDate(time, rText, country.m_ShortDate);
    CString timeOfDay;
    country.FormatTime(time, timeOfDay);
    rText += ' ';
    rText += timeOfDay;
    // A null or empty user adds nothing, so no blank is left at the end.
    if (pszUser && *pszUser) {
        rText += ' ';
        rText += pszUser;
    }
}
