#pragma once
// Small helpers of the framework: rounding, point-to-pixel conversion, the
// framework's message boxes, exception reports, temporary files, the default
// font, the program's document extension and frame lookup.

#include "platform/core/Exception.h"
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

class CWnd;

// floor(x), or ceil(x) when the fraction is 0.5 or more: 2.5 gives 3, -2.5
// gives -2. NaN gives 0; values beyond int are clamped.
int RoundHalfUp(double x);

// Points to screen pixels at the screen's logical pixels per inch.
int PointsToPixels(int points);

// Appends a backslash unless the path already ends in '\' or '/'; an empty
// path becomes "\".
void AppendBackslash(CString& path);

// An OK box with the text, plus a line break and the detail when there is
// one; the error icon when bError is set, else the information icon.
void ShowMessage(BOOL bError, const char* pszText, const char* pszDetail = nullptr);
// ShowMessage with the string nDetailId as detail (none for 0).
void ShowMessageWithDetailId(BOOL bError, const char* pszText, UINT nDetailId = 0);
// ShowMessageWithDetailId with the string nId as text.
void ShowResourceMessage(BOOL bError, UINT nId, UINT nDetailId = 0);
// The string nId as a printf format of the values (the result cut to 255
// characters), shown as an error with the optional detail string.
void ShowFormattedMessage(UINT nId, UINT nDetailId, ...);

// An error box that names the kind of failure; nothing for the user
// exception, which was reported already or was the user's own cancel.
void ReportException(const CException& e);
// The same failure told as the failure of a task: the string nTaskFailedId
// (what could not be done), a line break, then why, with the archive's
// cause and detail in place of its bare heading.
void ReportException(const CException& e, UINT nTaskFailedId);

// The temporary directory with a trailing '/': $TMPDIR when it names a
// directory by an absolute path, else /tmp.
void GetTempDirectory(CString& dir);
// Creates a new empty file "~qv..." in the temporary directory, readable and
// writable by the user only, and returns its path; the caller removes it.
// FALSE and an empty name when no file can be created.
BOOL MakeTempFileName(CString& name);

// "Arial".
void GetDefaultFaceName(CString& faceName);
// Arial, normal weight, proof quality, variable pitch, Swiss family, all
// sizes 0.
void InitDefaultLogFont(LOGFONT& lf);

// The document extension of a program type: ".qv" and the digit of types
// 0-9 or the letters a-z of types 10-35; ".qv" alone for other types.
const CString& MakeProgramExtension(CString& ext, int programType);

// Frame kinds for FindFrameOfKind.
enum : int {
    kFrameSelf = 0,      // the window itself
    kFrameTopmost = 1,   // the outermost frame around the window
    kFrameGraphics = 2,  // a graphics frame
    kFrameThreeWay = 3,  // a three-way splitter frame
    kFrameChild = 4,     // a framework child frame
    kFrameMain = 5,      // the framework's main frame
};
// The window or its nearest parent frame that is of the kind; null when
// there is none. For kFrameTopmost, the last window reached.
CWnd* FindFrameOfKind(CWnd* pWnd, int kind);

// TRUE when the file's status can be read; FALSE for none.
BOOL FileExists(const char* pszPath);
