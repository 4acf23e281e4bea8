#include "platform/core/FileLock.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The lock file still at its path is the one the descriptor holds: its
// last holder did not remove it before we locked it.
bool IsStillThere(int fd, const char* pszLockPath)
{
    struct stat held {};
    struct stat there {};
    return ::fstat(fd, &held) == 0 && ::stat(pszLockPath, &there) == 0 && held.st_dev == there.st_dev
        && held.st_ino == there.st_ino;
}

} // namespace

CString CFileLock::LockPathOf(const char* pszDataPath)
{
    return CString(pszDataPath) + ".lock";
}

CFileLock::CFileLock(const char* pszDataPath) : m_lockPath(LockPathOf(pszDataPath))
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kMaxWaitMillis);
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        // A lock file made by another user may be read-only to us; a lock
        // needs no write access.
        m_fd = ::open(m_lockPath, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno == EACCES)
            m_fd = ::open(m_lockPath, O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            AfxThrowFileExceptionFromErrno(errno, pszDataPath);

        int error = 0;
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            if (IsStillThere(m_fd, m_lockPath))
                return;
            error = EWOULDBLOCK; // the lock of a removed file: take the new one
        } else {
            error = errno;
        }
        ::close(m_fd);
        m_fd = -1;
        if ((error != EWOULDBLOCK && error != EINTR) || Clock::now() >= deadline)
            AfxThrowFileException(CFileException::lockViolation, error, pszDataPath);
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

CFileLock::~CFileLock()
{
    // Removed while held: a waiter that locks it next sees it is gone.
    ::unlink(m_lockPath);
    ::close(m_fd); // releases the lock
}
