/*
 * Implements the run-time class of CUserIniFile, with CQvIniFile as its base.
 */
#include "framework/UserIniFile.h"

IMPLEMENT_DYNAMIC(CUserIniFile, CQvIniFile)
