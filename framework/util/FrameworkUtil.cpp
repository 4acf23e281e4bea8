/*
 * Turns failures and string-resource ids into message boxes, next to small stateless helpers for
 * rounding, paths, fonts and window lookup. Both ReportException overloads drop the user exception
 * and take their wording from ExceptionText, which chooses by run-time class and asks CauseText
 * for numbered causes. The messages given by resource id meet in ShowMessageWithHelp, which passes
 * the message's own string id on as the help id, while ShowMessage gives the box no help id.
 */
#include "framework/util/FrameworkUtil.h"

#include "platform/core/Environment.h"
#include "platform/core/File.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/PathUtil.h"
#include "platform/core/ScreenMetrics.h"
#include "platform/core/TempFile.h"
#include "platform/ui/FrameWnd.h"
#include "resources/framework_resourcesIds.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The text of a cause: base + cause for the causes the table knows, else
// the generic cause's text.
CString CauseText(int cause, UINT baseId, int lastCause, UINT genericId)
{
    // The cause strings must have consecutive ids in the order of the cause values, with cause 0
    // at baseId itself.
    return AfxLoadString(cause >= 0 && cause <= lastCause ? baseId + UINT(cause) : genericId);
}

// The run-time class names of the frames that FindFrameOfKind looks for.
const char* FrameClassName(int kind)
{
    switch (kind) {
    case kFrameGraphics:
        return "CDrawMDIChildWnd";
    case kFrameThreeWay:
        return "C3WaySplitterFrame";
    case kFrameChild:
        return "CQvMDIChildWnd";
    case kFrameMain:
        return "CQvMDIFrameWnd";
    default:
        return nullptr;
    }
}

// Compared by name along the class chain: the frame classes live in layers
// above this one.
bool IsOfKind(const CWnd& wnd, int kind)
{
    const char* pszName = FrameClassName(kind);
    // kFrameTopmost has no class name and so matches no window, which FindFrameOfKind relies on.
    if (!pszName)
        return false;
    // Climbs from the window's own class to its bases, so a class derived from the named one
    // matches too.
    for (const CRuntimeClass* pClass = wnd.GetRuntimeClass(); pClass; pClass = pClass->m_pBaseClass)
        if (std::strcmp(pClass->m_lpszClassName, pszName) == 0)
            return true;
    return false;
}

} // namespace

int RoundHalfUp(double x)
{
    // NaN would pass both range checks below, and converting it to int is undefined.
    if (std::isnan(x))
        return 0;
    const double lower = std::floor(x);
    // The fraction is measured from the floor for negative values too: -2.6 has floor -3 and
    // fraction 0.4 and gives -3, -2.4 has fraction 0.6 and gives -2.
    const double rounded = x - lower >= 0.5 ? std::ceil(x) : lower;
    // Clamped while still a double, since converting a value outside int's range is undefined; the
    // infinities end here as well.
    if (rounded >= double(INT_MAX))
        return INT_MAX;
    if (rounded <= double(INT_MIN))
        return INT_MIN;
    return int(rounded);
}

int PointsToPixels(int points)
{
    // A point is 1/72 inch: 12 points at 96 pixels per inch give 12 * 96 / 72 = 16 pixels.
    return MulDiv(points, AfxGetScreenLogPixelsY(), 72);
}

void AppendBackslash(CString& path)
{
    const int n = path.GetLength();
    if (n == 0 || (path[n - 1] != '\\' && path[n - 1] != '/'))
        path += '\\';
}

namespace {

// The box of ShowMessage with the help of the message nHelpId (0: none).
void ShowMessageWithHelp(BOOL bError, const char* pszText, UINT nDetailId, UINT nHelpId)
{
    CString text = pszText;
    if (nDetailId) {
        text += '\n';
        text += AfxLoadString(nDetailId);
    }
    AfxMessageBox(text, MB_OK | (bError ? MB_ICONERROR : MB_ICONINFORMATION), nHelpId);
}

} // namespace

void ShowMessage(BOOL bError, const char* pszText, const char* pszDetail)
{
    CString text = pszText;
    if (pszDetail && *pszDetail) {
        text += '\n';
        text += pszDetail;
    }
    AfxMessageBox(text, MB_OK | (bError ? MB_ICONERROR : MB_ICONINFORMATION));
}

void ShowMessageWithDetailId(BOOL bError, const char* pszText, UINT nDetailId)
{
    // The loaded string is a temporary that lives until the whole call is done, so its pointer
    // stays valid inside ShowMessage.
    ShowMessage(bError, pszText, nDetailId ? AfxLoadString(nDetailId).c_str() : nullptr);
}

void ShowResourceMessage(BOOL bError, UINT nId, UINT nDetailId)
{
    ShowMessageWithHelp(bError, AfxLoadString(nId), nDetailId, nId);
}

void ShowFormattedMessage(UINT nId, UINT nDetailId, ...)
{
    const CString format = AfxLoadString(nId);
    CString text;
    va_list args;
    // The values must fit the format in the string nId, which the compiler cannot check because it
    // is loaded at run time.
    va_start(args, nDetailId);
    text.FormatV(format, args);
    va_end(args);
    // Only the formatted text is cut; the detail is added afterwards at full length.
    ShowMessageWithHelp(TRUE, text.LeftChars(255), nDetailId, nId);
}

namespace {

// The text that tells the failure; bArchiveHeading: an archive's cause
// below its heading.
CString ExceptionText(const CException& e, bool bArchiveHeading)
{
    // Stays empty for an exception of none of these classes; the overload with a task text then
    // shows that text alone, without a line break.
    CString text;
    if (e.IsKindOf(RUNTIME_CLASS(CMemoryException))) {
        text = AfxLoadString(IDS_OUT_OF_MEMORY);
    } else if (e.IsKindOf(RUNTIME_CLASS(CNotSupportedException))) {
        text = AfxLoadString(IDS_NOT_SUPPORTED);
    } else if (e.IsKindOf(RUNTIME_CLASS(CArchiveException))) {
        const auto& archiveError = static_cast<const CArchiveException&>(e);
        if (bArchiveHeading)
            text = AfxLoadString(IDS_ARCHIVE_ERROR) + "\n";
        text += CauseText(archiveError.m_cause, IDS_ARCHIVE_CAUSE_NONE, CArchiveException::badSchema,
                          IDS_ARCHIVE_CAUSE_GENERIC);
        if (!archiveError.m_strDetail.IsEmpty())
            text += "\n" + archiveError.m_strDetail;
    } else if (e.IsKindOf(RUNTIME_CLASS(CFileException))) {
        const int cause = static_cast<const CFileException&>(e).m_cause;
        text = AfxLoadString(IDS_FILE_ERROR) + "\n" +
               CauseText(cause, IDS_FILE_CAUSE_NONE, CFileException::endOfFile, IDS_FILE_CAUSE_GENERIC);
    } else if (e.IsKindOf(RUNTIME_CLASS(CResourceException))) {
        text = AfxLoadString(IDS_RESOURCE_ERROR);
    }
    return text;
}

} // namespace

void ReportException(const CException& e)
{
    if (e.IsKindOf(RUNTIME_CLASS(CUserException)))
        return;
    AfxMessageBox(ExceptionText(e, true), MB_OK | MB_ICONERROR);
}

void ReportException(const CException& e, UINT nTaskFailedId)
{
    if (e.IsKindOf(RUNTIME_CLASS(CUserException)))
        return;
    const CString why = ExceptionText(e, false);
    AfxMessageBox(AfxLoadString(nTaskFailedId) + (why.IsEmpty() ? CString() : "\n" + why), MB_OK | MB_ICONERROR,
                  nTaskFailedId);
}

void GetTempDirectory(CString& dir)
{
    dir = AfxGetTempDirectory();
}

BOOL MakeTempFileName(CString& name)
{
    // Only a file exception becomes FALSE; other exceptions pass on to the caller.
    try {
        AfxMakeTempFileName(name);
        return TRUE;
    } catch (const CFileException&) {
        name.Empty();
        return FALSE;
    }
}

void GetDefaultFaceName(CString& faceName)
{
    faceName = "Arial";
}

void InitDefaultLogFont(LOGFONT& lf)
{
    lf = LOGFONT{};
    lf.lfWeight = FW_NORMAL;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    CString face;
    GetDefaultFaceName(face);
    // strncpy adds no terminator when the name fills the count, so the last byte relies on the
    // zeroed structure.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
}

const CString& MakeProgramExtension(CString& ext, int programType)
{
    // Type 7 gives ".qv7" and type 12 gives 'a' + 2, so ".qvc"; the reference returned is ext
    // itself.
    ext = ".qv";
    if (programType >= 0 && programType <= 9)
        ext += char('0' + programType);
    else if (programType >= 10 && programType <= 35)
        ext += char('a' + programType - 10);
    return ext;
}

CWnd* FindFrameOfKind(CWnd* pWnd, int kind)
{
    if (kind == kFrameSelf || !pWnd)
        return pWnd;
    // Tests the window itself first, then one parent frame after another. For kFrameTopmost the
    // walk runs to the window without a parent frame, which is pWnd itself when no frame surrounds
    // it.
    for (CWnd* p = pWnd;;) {
        if (IsOfKind(*p, kind))
            return p;
        CWnd* pFrame = p->GetParentFrame();
        if (!pFrame)
            return kind == kFrameTopmost ? p : nullptr;
        p = pFrame;
    }
}

BOOL FileExists(const char* pszPath)
{
    if (!pszPath)
        return FALSE;
    CFileStatus status;
    return CFile::GetStatus(PathUtil::ToNative(pszPath), status);
}
