/*
 * Keeps the program's settings as registry string values below one key path, held in a
 * function-local static. SetRegistryKey has to come first: while the path is empty, reads give the
 * default and writes return FALSE. Integers are stored as decimal text.
 */
#include "platform/core/AppProfile.h"

#include "platform/core/RegKey.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

CString& ProfileKey()
{
    // Built on first use, so calls made during static initialisation find it ready.
    static CString key;
    return key;
}

CString SectionPath(const char* pszSection)
{
    return ProfileKey() + "\\" + CString(pszSection);
}

} // namespace

void CAppProfile::SetRegistryKey(const char* pszKeyPath)
{
    ProfileKey() = pszKeyPath;
}

const CString& CAppProfile::GetRegistryKey()
{
    return ProfileKey();
}

CString CAppProfile::GetProfileString(const char* pszSection, const char* pszEntry, const char* pszDefault)
{
    CRegKey key;
    CString value;
    if (!ProfileKey().IsEmpty() && pszSection && pszEntry && key.Open(SectionPath(pszSection))
        && key.QueryStringValue(pszEntry, value))
        return value;
    return CString(pszDefault);
}

int CAppProfile::GetProfileInt(const char* pszSection, const char* pszEntry, int nDefault)
{
    CRegKey key;
    CString value;
    if (ProfileKey().IsEmpty() || !pszSection || !pszEntry || !key.Open(SectionPath(pszSection))
        || !key.QueryStringValue(pszEntry, value))
        return nDefault;
    errno = 0;
    const long long n = std::strtoll(value, nullptr, 10);
    // Text that does not start with a number gives 0, not the default; "3000000000" is clamped to
    // INT_MAX.
    return int(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

BOOL CAppProfile::WriteProfileString(const char* pszSection, const char* pszEntry, const char* pszValue)
{
    if (ProfileKey().IsEmpty() || !pszSection)
        return FALSE;
    if (!pszEntry) {
        CRegKey profile;
        // A key that does not open counts as nothing to delete, hence TRUE; deleting an entry
        // below follows the same rule.
        return profile.Open(ProfileKey()) ? profile.DeleteSubKey(pszSection) : TRUE;
    }
    CRegKey key;
    if (!pszValue)
        return key.Open(SectionPath(pszSection)) ? key.DeleteValue(pszEntry) : TRUE;
    return key.Create(SectionPath(pszSection)) && key.SetStringValue(pszEntry, pszValue);
}

BOOL CAppProfile::WriteProfileInt(const char* pszSection, const char* pszEntry, int nValue)
{
    CString text;
    text.Format("%d", nValue);
    return WriteProfileString(pszSection, pszEntry, text);
}

BOOL CAppProfile::Flush()
{
    return !ProfileKey().IsEmpty();
}
