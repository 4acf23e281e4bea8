#pragma once
// File versions of the statics records. Fields and lists that later
// program versions added are absent from older files: a record class asks
// for the "fields may be absent" format flag for such a file and answers
// IsFieldInFile by the version that introduced each field. A file written
// by a newer program than this one is refused.

#include "platform/core/WinTypes.h"

// The format version that this program writes.
constexpr int QV_PROGRAM_FORMAT_VERSION = 622;

// Format flag: fields may be absent (IsFieldInFile is asked per field).
constexpr DWORD QV_FORMAT_FIELDS_MAY_BE_ABSENT = 0x02;

// The version check of a record class whose layout is complete from
// nFirstFullVersion on: an older file adds dwOldFileFlags to the flags; a
// file newer than the program is refused (FALSE).
BOOL ApplyFileVersion(int nFileVersion, DWORD& rFlags, int nFirstFullVersion, DWORD dwOldFileFlags);
