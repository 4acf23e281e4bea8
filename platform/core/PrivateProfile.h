#pragma once
// Private INI files with the semantics of the Windows profile functions.
// Files are read whole on every call (nothing is cached, so two programs
// see each other's writes) and rewritten atomically under the file's lock,
// so that two programs writing at once keep each other's values.

#include "platform/core/String.h"

namespace PrivateProfile {

// Largest INI file read; a larger one reads as missing and is never
// overwritten.
constexpr std::size_t kMaxFileBytes = 16u << 20;

// The value of a key, or the default (null counts as empty) when the file,
// section or key is missing. TRUE when the key was found.
BOOL GetString(const char* pszSection, const char* pszKey, const char* pszDefault, CString& rValue,
               const char* pszPath);
// Writes a value; a null value deletes the key, a null key the section, and
// all three null only flush (nothing is pending). FALSE when the file could
// not be read or written.
BOOL WriteString(const char* pszSection, const char* pszKey, const char* pszValue, const char* pszPath);

} // namespace PrivateProfile
