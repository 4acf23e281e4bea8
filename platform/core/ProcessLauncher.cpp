#include "platform/core/ProcessLauncher.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

class CSystemLauncher : public CProcessLauncher {
public:
    BOOL Start(const char* pszProgram, const std::vector<CString>& arguments, CString& rError) override
    {
        rError.Empty();
        // Checked first for a clear reason; posix_spawn reports a failed
        // exec too, but not on every C library.
        if (::access(pszProgram, X_OK) != 0) {
            rError = std::strerror(errno);
            return FALSE;
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(pszProgram));
        for (const CString& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);

        pid_t pid = 0;
        const int error = ::posix_spawn(&pid, pszProgram, nullptr, nullptr, argv.data(), environ);
        if (error != 0) {
            rError = std::strerror(error);
            return FALSE;
        }
        // The program runs on by itself; someone must still collect its exit
        // status so that no zombie is left behind.
        std::thread([pid] {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
        return TRUE;
    }
};

CProcessLauncher* s_pInstalled = nullptr;

} // namespace

BOOL CProcessLauncher::CanStart(const char* pszProgram) const
{
    return pszProgram && *pszProgram && ::access(pszProgram, X_OK) == 0;
}

CProcessLauncher& CProcessLauncher::Get()
{
    static CSystemLauncher s_system;
    return s_pInstalled ? *s_pInstalled : s_system;
}

CProcessLauncherScope::CProcessLauncherScope(CProcessLauncher& launcher) : m_pPrevious(s_pInstalled)
{
    s_pInstalled = &launcher;
}

CProcessLauncherScope::~CProcessLauncherScope()
{
    s_pInstalled = m_pPrevious;
}
