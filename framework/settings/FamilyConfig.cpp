/*
 * Finds the family directory and the user's initials, asking the configuration file first and the
 * environment when that gives no text. Environment lookups go through GetEnvironmentText, which
 * leaves the result untouched on failure. The configuration files are opened anew at each call, so
 * nothing is shared between calls.
 */
#include "framework/settings/FamilyConfig.h"

#include "framework/settings/VantoCfgFile.h"
#include "framework/settings/VantoIniFile.h"
#include "platform/core/PathUtil.h"

#include <cstdlib>
#include <cstring>

namespace FamilyConfig {

bool GetEnvironmentText(const char* pszName, CString& rValue)
{
    if (!pszName || !*pszName || std::strlen(pszName) > kMaxVariableName || std::strchr(pszName, '='))
        return false;
    const char* value = std::getenv(pszName);
    if (!value)
        return false;
    // Looks one byte past the limit: 4096 bytes pass, and 4097 are refused without measuring the
    // rest.
    const std::size_t length = ::strnlen(value, kMaxEnvironmentBytes + 1);
    if (length > kMaxEnvironmentBytes)
        return false;
    rValue = CString::FromTextFileBytes(std::string_view(value, length));
    return true;
}

CString FamilyDirectory()
{
    CString directory;
    if (CVantoCfgFile().GetFamilyDirectory(directory) == 0)
        GetEnvironmentText("VANTODIR", directory);
    if (!directory.IsEmpty() && !PathUtil::IsSeparator(directory[directory.GetLength() - 1]))
        directory += '/';
    return directory;
}

CString HelpFilePath()
{
    return FamilyDirectory() + "VANTO.HLP";
}

CString UserInitials()
{
    CString user;
    if (CVantoCfgFile().GetUser(user) == 0 && !GetEnvironmentText("VANTOUSER", user)) {
        CString variable;
        if (CVantoIniFile().GetUserVariable(variable) > 0)
            GetEnvironmentText(variable, user);
    }
    return user.LeftChars(kInitialsChars);
}

} // namespace FamilyConfig
