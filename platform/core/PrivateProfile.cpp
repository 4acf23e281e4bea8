/*
 * Reads and changes INI files by parsing the whole text on each call. Lookups end in the default
 * on any failure; writes edit the parsed document inside FileBytes::Update.
 */
#include "platform/core/PrivateProfile.h"

#include "platform/core/FileBytes.h"
#include "platform/core/IniDocument.h"

namespace PrivateProfile {

BOOL GetString(const char* pszSection, const char* pszKey, const char* pszDefault, CString& rValue,
               const char* pszPath)
{
    std::string bytes;
    // A null section, key or path skips the file altogether and gives the default.
    if (pszSection && pszKey && pszPath
        && FileBytes::Read(pszPath, bytes, kMaxFileBytes) == FileBytes::ReadResult::ok) {
        CIniDocument ini;
        ini.Parse(bytes);
        if (ini.GetValue(pszSection, pszKey, rValue))
            return TRUE;
    }
    rValue = pszDefault;
    return FALSE;
}

BOOL WriteString(const char* pszSection, const char* pszKey, const char* pszValue, const char* pszPath)
{
    if (!pszPath || !*pszPath)
        return FALSE;
    // Without a section, just the all-null flush call succeeds.
    if (!pszSection)
        return !pszKey && !pszValue;
    return FileBytes::Update(pszPath, kMaxFileBytes, [&](std::string& bytes) {
        CIniDocument ini;
        ini.Parse(bytes);
        // Tested before the value, so a null key deletes the whole section even when a value is
        // passed.
        if (!pszKey)
            ini.DeleteSection(pszSection);
        else if (!pszValue)
            ini.DeleteKey(pszSection, pszKey);
        else
            ini.SetValue(pszSection, pszKey, pszValue);
        bytes = ini.ToBytes();
        return true;
    });
}

} // namespace PrivateProfile
