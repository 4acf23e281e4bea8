/*
 * Answers questions about the running program, such as its language, norm, document type and file
 * extension, largely from string resources and the program type. Get returns the object installed
 * by the innermost CQvAppInfoScope, or a neutral one when none is installed, so callers always
 * have an object to ask.
 */
#include "framework/app/QvAppInfo.h"

#include "framework/document/QvCalcWindow.h"
#include "framework/settings/AppUserFile.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/Environment.h"
#include "platform/core/MessageResponder.h"
#include "resources/framework_resourcesIds.h"

#include <cstdlib>

CQvAppInfo* CQvAppInfo::s_pCurrent = nullptr;

CQvAppInfo::~CQvAppInfo() = default;

CQvAppInfo& CQvAppInfo::Get()
{
    static CQvAppInfo s_neutral;
    return s_pCurrent ? *s_pCurrent : s_neutral;
}

// Types other than 10, 11 and 17 give null, so test the result before using it as a string.
const char* CQvAppInfo::GetSuiteProgramName(int nProgramType)
{
    switch (nProgramType) {
    case 10:
        return "pelsto";
    case 11:
        return "dunmar";
    case 17:
        return "kelvra";
    default:
        return nullptr;
    }
}

// IDS_LANGUAGE holds fields separated by newlines, the number in field 0 and the name in field 1;
// text without a leading number gives 0.
int CQvAppInfo::GetLanguageId() const
{
    CString number;
    AfxExtractSubString(number, AfxLoadString(IDS_LANGUAGE), 0);
    return std::atoi(number);
}

CString CQvAppInfo::GetLanguageName() const
{
    CString name;
    AfxExtractSubString(name, AfxLoadString(IDS_LANGUAGE), 1);
    return name;
}

CString CQvAppInfo::GetNormDescription() const
{
    // The string belongs to the program's own resources.
    CString text;
    AfxExtractSubString(text, AfxLoadString(IDS_NORM), 1);
    return text;
}

CString CQvAppInfo::GetModuleDirectory() const
{
    CString dir;
    AfxGetModuleDirectory(dir);
    return dir;
}

int CQvAppInfo::GetCancelSetting() const
{
    return CAppUserFile().GetCancelCalculation();
}

CString CQvAppInfo::GetDocumentFileStem() const
{
    return AfxLoadString(IDS_DOCUMENT_FILE_STEM);
}

CString CQvAppInfo::GetDocumentTypeName() const
{
    return AfxLoadString(IDS_DOCUMENT_TYPE_NAME);
}

CString CQvAppInfo::GetFileExtension(BOOL bOwn) const
{
    // The question mark is a wildcard for the last letter; GetFilterText then ends in (*.qv?).
    if (!bOwn)
        return ".qv?";
    CString ext;
    return MakeProgramExtension(ext, GetProgramType());
}

CString CQvAppInfo::GetFilterText(BOOL bOwn) const
{
    return GetDocumentTypeName() + " (*" + GetFileExtension(bOwn) + ")";
}

CString CQvAppInfo::GetModuleKey() const
{
    CString key;
    key.Format("VantoModul%d", GetProgramType());
    return key;
}

CString CQvAppInfo::GetDocumentTypeTitle() const
{
    return AfxGetAppName() + " " + GetDocumentTypeName();
}

void CQvAppInfo::ShowOutOfMemory(BOOL bAllowCancel)
{
    const int answer = AfxMessageBox(IDS_OUT_OF_MEMORY, MB_SYSTEMMODAL | MB_ICONERROR | (bAllowCancel ? MB_OKCANCEL : MB_OK));
    // IDCANCEL can come only from the OK/Cancel box. _Exit ends the process at once, without
    // destructors or exit handlers.
    if (answer == IDCANCEL)
        std::_Exit(EXIT_FAILURE);
}

std::unique_ptr<CQvCalcWindow> CQvAppInfo::CreateCalcDialog(BOOL bCancelAllowed)
{
    return nullptr;
}

// Scopes must end in reverse order of their start, since each puts back the pointer it found. The
// info is not owned and must outlive its scope.
CQvAppInfoScope::CQvAppInfoScope(CQvAppInfo& info) : m_pPrevious(CQvAppInfo::s_pCurrent)
{
    CQvAppInfo::s_pCurrent = &info;
}

CQvAppInfoScope::~CQvAppInfoScope()
{
    CQvAppInfo::s_pCurrent = m_pPrevious;
}
