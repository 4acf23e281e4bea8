/*
 * Reads and writes fixed section and value names below one registry key, which the constructor
 * opens for all later calls. The text getters give an empty string and length 0 when a value is
 * missing.
 */
#include "framework/settings/VantoIniFile.h"

IMPLEMENT_DYNAMIC(CVantoIniFile, CQvIniFile)

namespace {
// As a section this becomes the subkey "Software\XRB\VANTO\Bruker".
constexpr const char* kFirm = "Bruker";
}

CVantoIniFile::CVantoIniFile()
{
    // FALSE goes straight to Create. If that fails the store stays in file mode without a path:
    // reads give defaults and writes return FALSE.
    OpenRegistryKey(kKeyPath, FALSE);
}

int CVantoIniFile::GetFirmName(CString& rText) { return ReadString(kFirm, "Navn", nullptr, rText); }
int CVantoIniFile::GetFirmAddress1(CString& rText) { return ReadString(kFirm, "Adresse1", nullptr, rText); }
int CVantoIniFile::GetFirmAddress2(CString& rText) { return ReadString(kFirm, "Adresse2", nullptr, rText); }
int CVantoIniFile::GetFirmPostTown(CString& rText) { return ReadString(kFirm, "Poststed", nullptr, rText); }
int CVantoIniFile::GetFirmPhone(CString& rText) { return ReadString(kFirm, "Telefon", nullptr, rText); }
int CVantoIniFile::GetFirmFax(CString& rText) { return ReadString(kFirm, "Telefaks", nullptr, rText); }

// In key mode null or empty text deletes the value, here and in the setters below.
BOOL CVantoIniFile::SetFirmName(const char* pszText) { return WriteString(kFirm, "Navn", pszText); }
BOOL CVantoIniFile::SetFirmAddress1(const char* pszText) { return WriteString(kFirm, "Adresse1", pszText); }
BOOL CVantoIniFile::SetFirmPostTown(const char* pszText) { return WriteString(kFirm, "Poststed", pszText); }
BOOL CVantoIniFile::SetFirmPhone(const char* pszText) { return WriteString(kFirm, "Telefon", pszText); }
BOOL CVantoIniFile::SetFirmFax(const char* pszText) { return WriteString(kFirm, "Telefaks", pszText); }

int CVantoIniFile::GetUserVariable(CString& rName)
{
    return ReadString("Nett", "Uservar", nullptr, rName);
}

// The value is kept as text, so one that is no number also gives 0.
int CVantoIniFile::GetPrintLogo()
{
    return ReadIntValue("Utskrift", "VantoLogo", 0);
}
