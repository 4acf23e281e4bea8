#pragma once
// Helpers for tests of the settings stores and the country settings.

#include "platform/core/AppProfile.h"
#include "platform/core/ResourceModule.h"
#include "platform/core/StringTable.h"
#include "tests/support/EnvVarScope.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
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

// The framework texts the settings use: the page-number prefix and the
// names of weekdays and months.
inline const CResourceModule& SettingsTestStrings()
{
    static const QvStringEntry strings[] = {
        {27019, "Side:  "},
        {27402, "søndag"},  {27403, "mandag"},  {27404, "tirsdag"},  {27405, "onsdag"},
        {27406, "torsdag"}, {27407, "fredag"},  {27408, "lørdag"},   {27409, "januar"},
        {27410, "februar"}, {27411, "mars"},    {27412, "april"},    {27413, "mai"},
        {27414, "juni"},    {27415, "juli"},    {27416, "august"},   {27417, "september"},
        {27418, "oktober"}, {27419, "november"}, {27420, "desember"},
    };
    static const CResourceModule module{"settings-test", strings, std::size(strings)};
    return module;
}

inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}
