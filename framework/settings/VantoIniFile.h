#pragma once
// CVantoIniFile: the family settings below the registry key
// "Software\XRB\VANTO": the company data of page headers ("Bruker"), the
// name of the environment variable with the user's initials ("Nett") and
// whether printouts carry the family logo ("Utskrift").

#include "framework/settings/QvIniFile.h"

class CVantoIniFile : public CQvIniFile {
    DECLARE_DYNAMIC(CVantoIniFile)
public:
    // Opens the key, creating it when missing.
    CVantoIniFile();

    int GetFirmName(CString& rText);
    int GetFirmAddress1(CString& rText);
    int GetFirmAddress2(CString& rText);
    int GetFirmPostTown(CString& rText);
    int GetFirmPhone(CString& rText);
    int GetFirmFax(CString& rText);
    BOOL SetFirmName(const char* pszText);
    BOOL SetFirmAddress1(const char* pszText);
    BOOL SetFirmPostTown(const char* pszText);
    BOOL SetFirmPhone(const char* pszText);
    BOOL SetFirmFax(const char* pszText);

    // "Nett"/"Uservar": the name of a variable of the environment.
    int GetUserVariable(CString& rName);
    // "Utskrift"/"VantoLogo", 0 when missing.
    int GetPrintLogo();

    static constexpr const char* kKeyPath = "Software\\XRB\\VANTO";
};
