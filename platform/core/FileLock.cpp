#include "platform/core/FileLock.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

CString CFileLock::LockPathOf(const char* pszDataPath)
{
    return CString(pszDataPath) + ".lock";
}

CFileLock::CFileLock(const char* pszDataPath)
{
    const CString lockPath = LockPathOf(pszDataPath);
    // A lock file made by another user may be read-only to us; a lock needs
    // no write access.
    m_fd = ::open(lockPath, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0 && errno == EACCES)
        m_fd = ::open(lockPath, O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        AfxThrowFileExceptionFromErrno(errno, pszDataPath);

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kMaxWaitMillis);
    auto pause = std::chrono::milliseconds(1);
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if ((error != EWOULDBLOCK && error != EINTR) || Clock::now() >= deadline) {
            ::close(m_fd);
            AfxThrowFileException(CFileException::lockViolation, error, pszDataPath);
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

CFileLock::~CFileLock()
{
    ::close(m_fd); // releases the lock
}
