/*
 * Sorts a file version: older ones gain flags, those up to the program's own pass, newer ones
 * fail.
 */
#include "statics/model/FormatVersion.h"

#include "framework/app/QvAppInfo.h"

BOOL ApplyFileVersion(int nFileVersion, DWORD& rFlags, int nFirstFullVersion, DWORD dwOldFileFlags)
{
    if (nFileVersion < nFirstFullVersion) {
        rFlags |= dwOldFileFlags;
        return TRUE;
    }
    return nFileVersion <= CQvAppInfo::Get().GetFormatVersion();
}
