/*
 * Finds the per-user folders from environment variables and makes them on demand. The first
 * variable that holds an absolute path decides: if its folder cannot be made, the result is empty
 * and the later variables are not tried. The environment is read anew on every call.
 */
#include "platform/core/ConfigRoot.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace ConfigRoot {
namespace {

bool IsUsable(const char* value)
{
    return value && *value == '/';
}

// Makes every missing folder of an absolute path, private to the user.
bool MakeDirectories(const std::string& path)
{
    // Tries each prefix in turn: "/a/b" makes "/a", then "/a/b". Prefixes that exist already are
    // passed over.
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            const std::string part = path.substr(0, i);
            if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
        }
    }
    // EEXIST is also reported for a plain file, so the end result must be checked to be a folder.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

CString EnsureFolder(std::string folder)
{
    // Drops trailing slashes so that exactly one can be added back; a lone "/" is kept.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (!MakeDirectories(folder))
        return {};
    return CString(folder + "/");
}

} // namespace

CString WindowsDirectory()
{
    if (const char* root = std::getenv("VANTO_CONFIG_ROOT"); IsUsable(root))
        return EnsureFolder(root);
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); IsUsable(xdg))
        return EnsureFolder(std::string(xdg) + "/vanto");
    if (const char* home = std::getenv("HOME"); IsUsable(home))
        return EnsureFolder(std::string(home) + "/.config/vanto");
    return {};
}

CString RegistryDirectory()
{
    const CString windows = WindowsDirectory();
    // The folder from WindowsDirectory() already ends in '/', so the name is simply appended.
    return windows.IsEmpty() ? CString() : EnsureFolder(windows.str() + "registry");
}

CString CacheDirectory()
{
    if (const char* root = std::getenv("VANTO_CONFIG_ROOT"); IsUsable(root))
        return EnsureFolder(std::string(root) + "/cache");
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); IsUsable(xdg))
        return EnsureFolder(std::string(xdg) + "/vanto");
    if (const char* home = std::getenv("HOME"); IsUsable(home))
        return EnsureFolder(std::string(home) + "/.cache/vanto");
    return {};
}

} // namespace ConfigRoot
