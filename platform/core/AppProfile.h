#pragma once
// The program's registry profile: one registry key per program (set by the
// application at start), each section a subkey of it, each entry a string
// value of that subkey.

#include "platform/core/String.h"

class CAppProfile {
public:
    // The profile's key below the user's root, e.g. "Software\XRB\...\Kelvra_32".
    static void SetRegistryKey(const char* pszKeyPath);
    static const CString& GetRegistryKey();

    // The value, or the default (null counts as empty) when missing.
    static CString GetProfileString(const char* pszSection, const char* pszEntry, const char* pszDefault = nullptr);
    // The value as the C library's decimal conversion reads it, or the
    // default when missing.
    static int GetProfileInt(const char* pszSection, const char* pszEntry, int nDefault);
    // A null value deletes the entry; a null entry deletes the section.
    static BOOL WriteProfileString(const char* pszSection, const char* pszEntry, const char* pszValue);
    static BOOL WriteProfileInt(const char* pszSection, const char* pszEntry, int nValue);
    // Writes are durable when they return; TRUE when a profile key is set.
    static BOOL Flush();
};
