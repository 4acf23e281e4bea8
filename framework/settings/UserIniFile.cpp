/*
 * Supplies the runtime class data linking CUserIniFile to CQvIniFile.
 */
#include "framework/settings/UserIniFile.h"

IMPLEMENT_DYNAMIC(CUserIniFile, CQvIniFile)
