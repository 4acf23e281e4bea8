/*
 * Reads the process's surroundings from the system. Functions that fill a path or value empty it
 * first or assign it outright, so a failure leaves no old contents behind. The start directory is
 * the one remembered value; the others are asked for on each call.
 */
#include "platform/core/Environment.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

BOOL AfxGetEnvironmentVariable(const char* pszName, CString& rValue)
{
    rValue.Empty();
    // A variable's name cannot contain '=', so such a name is refused before the lookup.
    if (!pszName || !*pszName || std::strchr(pszName, '='))
        return FALSE;
    const char* pszValue = std::getenv(pszName);
    if (!pszValue)
        return FALSE;
    // Look at no more than the bound (plus one character's tail) of a value
    // that may be huge.
    const std::size_t nLength = ::strnlen(pszValue, kMaxEnvironmentValue + 4);
    rValue = CString(std::string_view(pszValue, nLength)).Left(kMaxEnvironmentValue);
    return TRUE;
}

BOOL AfxGetCurrentDirectory(CString& rPath)
{
    rPath.Empty();
    // With a null buffer getcwd allocates one of the needed size, which must be released with
    // free.
    const std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    // An unreachable directory comes back without a leading '/'.
    if (!cwd || cwd.get()[0] != '/')
        return FALSE;
    rPath = cwd.get();
    return TRUE;
}

BOOL AfxSetCurrentDirectory(const char* pszPath)
{
    return pszPath && *pszPath && ::chdir(pszPath) == 0;
}

namespace {
struct StartDirectory {
    BOOL bFound = FALSE;
    CString strPath;
};

const StartDirectory& GetStart()
{
    // Runs once, on the first call from wherever it comes; a failure is remembered too and not
    // tried again.
    static const StartDirectory start = [] {
        StartDirectory s;
        s.bFound = AfxGetCurrentDirectory(s.strPath);
        return s;
    }();
    return start;
}

// Taken before main, so nothing the program does can change it first.
[[maybe_unused]] const bool g_startTaken = (GetStart(), true);
} // namespace

BOOL AfxCaptureStartDirectory()
{
    return GetStart().bFound;
}

BOOL AfxGetStartDirectory(CString& rPath)
{
    rPath = GetStart().strPath;
    return GetStart().bFound;
}

BOOL AfxGetModuleDirectory(CString& rPath)
{
    rPath.Empty();
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
    // readlink adds no terminating zero and cuts silently, so a result that fills the buffer may
    // be incomplete and is refused.
    if (n <= 0 || std::size_t(n) >= sizeof buf)
        return FALSE;
    const CString exe(buf, int(n));
    const int slash = exe.ReverseFind('/');
    if (slash < 0)
        return FALSE;
    // Keeps the slash: "/opt/app/prog" gives "/opt/app/".
    rPath = exe.Left(slash + 1);
    return TRUE;
}

CString AfxGetTempDirectory()
{
    CString dir;
    // The order matters: emptiness is tested before the first character is read. Writing and
    // searching are both needed to make files in the folder.
    if (!AfxGetEnvironmentVariable("TMPDIR", dir) || dir.IsEmpty() || dir[0] != '/' ||
        dir.GetLength() >= PATH_MAX || !AfxDirectoryExists(dir) || ::access(dir, W_OK | X_OK) != 0)
        dir = "/tmp";
    if (dir[dir.GetLength() - 1] != '/')
        dir += '/';
    return dir;
}

BOOL AfxDirectoryExists(const char* pszPath)
{
    // stat follows symbolic links, so a link to a directory counts as one.
    struct stat st {};
    return pszPath && *pszPath && ::stat(pszPath, &st) == 0 && S_ISDIR(st.st_mode);
}
