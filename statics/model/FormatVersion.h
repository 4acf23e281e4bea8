#pragma once
// File versions of the statics records. Fields and lists that later
// program versions added are absent from older files: a record class asks
// for the optional-fields format flag for such a file and answers
// IsFieldInFile by the version that introduced each field. A file written
// by a newer program than this one is refused.

#include "platform/core/WinTypes.h"

// The version check of a record class whose layout is complete from
// nFirstFullVersion on: an older file adds dwOldFileFlags to the flags; a
// file newer than the program's own format version is refused (FALSE).
BOOL ApplyFileVersion(int nFileVersion, DWORD& rFlags, int nFirstFullVersion, DWORD dwOldFileFlags);
