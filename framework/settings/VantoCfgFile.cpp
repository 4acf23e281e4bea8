/*
 * Settles on a store at construction by probing for a non-empty family directory; later reads use
 * that store.
 */
#include "framework/settings/VantoCfgFile.h"

IMPLEMENT_DYNAMIC(CVantoCfgFile, CQvIniFile)

namespace {
constexpr const char* kSection = "VANTO";
}

CVantoCfgFile::CVantoCfgFile()
{
    CString directory;
    if (OpenRegistryKey(m_strCfgKeyPath, TRUE) && GetFamilyDirectory(directory) > 0)
        return;
    // Without this the next probe would stay in key mode and read the registry again.
    CloseRegistryKey();
    if (LocateFile(kFileName, nullptr, nullptr, TRUE) && GetFamilyDirectory(directory) > 0)
        return;
    // Drops the file path before returning to the registry key.
    SetFilePath(nullptr);
    OpenRegistryKey(m_strCfgKeyPath, TRUE);
}

int CVantoCfgFile::GetFamilyDirectory(CString& rDirectory)
{
    return ReadString(kSection, "Vanto", nullptr, rDirectory);
}

int CVantoCfgFile::GetUser(CString& rUser)
{
    return ReadString(kSection, "VantoUser", nullptr, rUser);
}
