#include "framework/help/QvHelpTopics.h"

#include "framework/util/FrameworkUtil.h"
#include "platform/core/PathUtil.h"

#include <cstdio>
#include <cstring>

namespace QvHelpTopics {

namespace {

// A manual's name is a plain file stem.
bool IsPlainName(const char* pszName)
{
    if (!pszName || !*pszName || std::strlen(pszName) > 64)
        return false;
    for (const char* p = pszName; *p; ++p)
        if (!((*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') || *p == '_' || *p == '-'))
            return false;
    return true;
}

CString InFolder(const CString& folder, const CString& file)
{
    if (folder.IsEmpty())
        return {};
    const bool bSeparated = PathUtil::IsSeparator(folder[folder.GetLength() - 1]);
    return bSeparated ? folder + file : folder + "/" + file;
}

CString Keyword(const char* pszFormat, UINT nFirst, UINT nSecond = 0)
{
    char text[48];
    std::snprintf(text, sizeof text, pszFormat, nFirst, nSecond);
    return text;
}

} // namespace

CString FindHelpFile(const char* pszName, const CString& familyDirectory, const CString& moduleDirectory)
{
    if (!IsPlainName(pszName))
        return {};
    const CString file = CString(pszName) + ".qch";
    for (const CString& folder : {familyDirectory, moduleDirectory}) {
        const CString path = InFolder(folder, file);
        if (!path.IsEmpty() && FileExists(path))
            return path;
    }
    return {};
}

std::vector<CString> KeywordsOf(const SHelpTarget& target)
{
    std::vector<CString> keywords;
    switch (target.kind) {
    case SHelpTarget::context:
    case SHelpTarget::dialog: {
        const UINT nId = target.kind == SHelpTarget::dialog ? kDialogBase + target.nId : target.nId;
        if (target.nControlId)
            keywords.push_back(Keyword("hid-%x-%u", nId, target.nControlId));
        keywords.push_back(Keyword("hid-%x", nId));
        break;
    }
    case SHelpTarget::message:
        if (target.nId)
            keywords.push_back(Keyword("msg-%u", target.nId));
        keywords.push_back("msg-0");
        break;
    case SHelpTarget::none:
        break;
    }
    keywords.push_back("hid-0");
    return keywords;
}

} // namespace QvHelpTopics
