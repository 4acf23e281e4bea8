#pragma once
// The process's surroundings: environment variables and the current, start,
// module and temporary directories. Directory paths are native ('/').

#include "platform/core/String.h"

// Longest environment value handed to the program, in bytes.
constexpr int kMaxEnvironmentValue = 32767;

// The value of a variable, cut to kMaxEnvironmentValue bytes (never inside
// a character); FALSE and an empty value when it is not set.
BOOL AfxGetEnvironmentVariable(const char* pszName, CString& rValue);

// The current directory, without a trailing '/' (except the root itself);
// FALSE when the system cannot name it (e.g. it was removed).
BOOL AfxGetCurrentDirectory(CString& rPath);
BOOL AfxSetCurrentDirectory(const char* pszPath);

// The start directory is the current directory when the process started.
// It is taken while static objects are constructed and at the latest on the
// first call of either function; the program calls AfxCaptureStartDirectory
// first thing anyway. FALSE when it could not be obtained.
BOOL AfxCaptureStartDirectory();
BOOL AfxGetStartDirectory(CString& rPath);

// The directory of the program file, with a trailing '/'.
BOOL AfxGetModuleDirectory(CString& rPath);

// TMPDIR when it names a usable directory (absolute, writable and
// searchable), else "/tmp"; with a trailing '/'.
CString AfxGetTempDirectory();

BOOL AfxDirectoryExists(const char* pszPath);
