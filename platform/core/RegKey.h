#pragma once
// CRegKey: a key of the per-user registry, emulated as a folder tree under
// ConfigRoot::RegistryDirectory(): one folder per key, the string values of
// a key in its file "#values" (UTF-8). Key and value names compare without
// regard to case, as the registry does. Every write replaces the values file
// atomically, so a key is never left half written, and under the key's lock,
// so that two programs writing one key at once keep each other's values.

#include "platform/core/String.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CRegKey {
public:
    // The largest value kept; longer values are refused on writing.
    static constexpr std::size_t kMaxValueBytes = 65535;

    CRegKey() = default;

    // Opens a key below the user's root ('\' or '/' between the names);
    // FALSE when it does not exist.
    BOOL Open(const char* pszPath);
    // Opens the key, creating it and its parents when missing.
    BOOL Create(const char* pszPath);
    void Close();
    bool IsOpen() const { return !m_folder.empty(); }
    const CString& GetPath() const { return m_path; }

    // FALSE when the value is missing or longer than nMaxBytes.
    BOOL QueryStringValue(const char* pszName, CString& rValue, std::size_t nMaxBytes = kMaxValueBytes) const;
    BOOL SetStringValue(const char* pszName, const char* pszValue);
    // TRUE when the value is gone (also when it never existed).
    BOOL DeleteValue(const char* pszName);
    // Removes a subkey with everything below it.
    BOOL DeleteSubKey(const char* pszName);
    // Writes are durable when they return; nothing is pending.
    BOOL Flush() const { return IsOpen(); }

    // The names of the values, in the order they were first written.
    std::vector<CString> GetValueNames() const;

private:
    using Values = std::vector<std::pair<CString, CString>>;
    static void ParseValues(std::string_view bytes, Values& values);
    static std::string FormatValues(const Values& values);
    bool LoadValues(Values& values) const;
    // Reads, changes and rewrites the values under the key's lock; the edit
    // answers whether it changed anything.
    bool UpdateValues(const std::function<bool(Values& values)>& edit) const;
    BOOL OpenOrCreate(const char* pszPath, bool bCreate);

    std::string m_folder; // with a trailing '/'
    CString m_path;
};
