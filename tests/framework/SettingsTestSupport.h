#pragma once
// Helpers for tests of the settings stores and the country settings.

#include "platform/core/AppProfile.h"
#include "platform/core/ResourceModule.h"
#include "platform/core/StringTable.h"
#include "tests/support/EnvVarScope.h"
#include "tests/support/FileBytes.h"

#include <cstdlib>
#include <optional>
#include <string>

// Points the program profile at a key for a scope.
class AppProfileScope {
public:
    explicit AppProfileScope(const char* key) : m_old(CAppProfile::GetRegistryKey())
    {
        CAppProfile::SetRegistryKey(key);
    }
    ~AppProfileScope() { CAppProfile::SetRegistryKey(m_old); }
    AppProfileScope(const AppProfileScope&) = delete;
    AppProfileScope& operator=(const AppProfileScope&) = delete;

private:
    CString m_old;
};
