#pragma once
// CUserIniFile: the settings of one program, kept in the program's
// registry profile (profile mode).

#include "framework/settings/QvIniFile.h"

class CUserIniFile : public CQvIniFile {
    DECLARE_DYNAMIC(CUserIniFile)
public:
    CUserIniFile() { SetRegistryFlag(TRUE); }
};
