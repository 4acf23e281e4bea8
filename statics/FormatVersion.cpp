/*
 * Decides whether a file version can be read and flags files older than the full layout.
 */
#include "statics/FormatVersion.h"

BOOL ApplyFileVersion(int nFileVersion, DWORD& rFlags, int nFirstFullVersion, DWORD dwOldFileFlags)
{
    if (nFileVersion < nFirstFullVersion) {
        rFlags |= dwOldFileFlags;
        return TRUE;
    }
    return nFileVersion <= QV_PROGRAM_FORMAT_VERSION;
}
