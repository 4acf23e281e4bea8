#pragma once
// CVantoCfgFile: the family configuration, shared by the programs of the
// family: where the family is installed and who the user is. It lives in
// the registry key "Software\XRB" (subkey "VANTO") or, when that holds no
// family directory, in the file "VANTO.CFG" of the Windows directory.

#include "framework/settings/QvIniFile.h"

class CVantoCfgFile : public CQvIniFile {
    DECLARE_DYNAMIC(CVantoCfgFile)
public:
    // Chooses the store: the registry key when its family directory is set,
    // else VANTO.CFG when its is, else the registry key.
    CVantoCfgFile();

    // "VANTO"/"Vanto"; the result's length.
    int GetFamilyDirectory(CString& rDirectory);
    // "VANTO"/"VantoUser"; the result's length.
    int GetUser(CString& rUser);

    static constexpr const char* kKeyPath = "Software\\XRB";
    static constexpr const char* kFileName = "VANTO.CFG";

private:
    CString m_strCfgKeyPath = kKeyPath;
};
