/*
 * Wraps a POSIX file descriptor as a file object that reports failures as CFileException. Open()
 * sets m_fd only when every step has succeeded, and a negative m_fd means closed. Reading, writing
 * and positioning throw invalidFile on a closed file, while Flush(), Close() and Abort() do
 * nothing then. Close() reports errors; Abort(), which the destructor and Open() use, drops them.
 */
#include "platform/core/File.h"

#include "platform/core/PathUtil.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {
bool FolderExists(const CString& path)
{
    // The slash is kept in the part tested, so "/name" checks the root and not an empty path.
    const int slash = path.ReverseFind('/');
    if (slash < 0)
        return true; // the current folder
    struct stat st {};
    return ::stat(path.Left(slash + 1), &st) == 0 && S_ISDIR(st.st_mode);
}
} // namespace

CFile::CFile(const char* pszFileName, UINT nOpenFlags)
{
    // The error is collected and then thrown, so this constructor and Open() share one path.
    CFileException error;
    if (!Open(pszFileName, nOpenFlags, &error))
        throw error;
}

CFile::~CFile()
{
    Abort();
}

BOOL CFile::Open(const char* pszFileName, UINT nOpenFlags, CFileException* pError)
{
    // An object can be opened again: the file it held is closed first, even if the new open then
    // fails.
    Abort();
    m_strFileName = pszFileName ? pszFileName : "";
    const auto failWith = [&](int cause, int osError) {
        if (pError)
            *pError = CFileException(cause, osError, m_strFileName);
        return FALSE;
    };
    const auto fail = [&](int osError) { return failWith(CFileException::OsErrorToException(osError), osError); };
    if (m_strFileName.IsEmpty())
        return fail(ENOENT);

    // Close-on-exec keeps the descriptor from passing to programs this one starts.
    int flags = O_CLOEXEC;
    switch (nOpenFlags & 3) {
    case modeRead:
        flags |= O_RDONLY;
        break;
    case modeWrite:
        flags |= O_WRONLY;
        break;
    default:
        flags |= O_RDWR;
        break;
    }
    if (nOpenFlags & modeCreate)
        flags |= O_CREAT;
    // Non-blocking only while opening, so that a FIFO cannot hang the open.
    const int fd = ::open(m_strFileName, flags | O_NONBLOCK, 0666);
    if (fd < 0) {
        // Saved at once, because the stat in FolderExists() may overwrite errno.
        const int e = errno;
        // As on the original system, a missing folder is a bad path and
        // only a missing file in an existing folder is "not found".
        if (e == ENOENT && !FolderExists(m_strFileName))
            return failWith(CFileException::badPath, e);
        return fail(e);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    // Should fstat fail, st stays zeroed and counts as neither a directory nor a regular file, so
    // nothing is truncated below.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fail(EISDIR);
    }

    // flock is advisory: it holds off only programs that lock as well. Under the deny modes a
    // reader takes a shared lock, so several readers can coexist, while a writer needs the file
    // alone. LOCK_NB makes a conflict fail at once instead of waiting. Closing the descriptor
    // gives the lock up.
    const UINT share = nOpenFlags & 0x70;
    int lock = 0;
    if (share == shareExclusive)
        lock = LOCK_EX;
    else if (share == shareDenyWrite || share == shareDenyRead)
        lock = (nOpenFlags & 3) == modeRead ? LOCK_SH : LOCK_EX;
    if (lock && ::flock(fd, lock | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        return failWith(CFileException::sharingViolation, e);
    }
    // Truncated only once the lock is held: a file that another program
    // holds must keep its contents.
    const bool bTruncate = (nOpenFlags & modeCreate) && !(nOpenFlags & modeNoTruncate) && (nOpenFlags & 3) != modeRead;
    if (bTruncate && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
        const int e = errno;
        ::close(fd);
        return fail(e);
    }
    m_fd = fd;
    return TRUE;
}

void CFile::ThrowErrno(int osError) const
{
    AfxThrowFileExceptionFromErrno(osError, m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    auto* p = static_cast<char*>(lpBuf);
    UINT done = 0;
    // One read may return less than asked for, so it repeats until the count is met or the file
    // ends. With 60 bytes left and 100 wanted, it gets 60, then 0, and answers 60. A short count
    // thus means the end of the file, not an error.
    while (done < nCount) {
        const ssize_t n = ::read(m_fd, p + done, nCount - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        if (n == 0)
            break;
        done += UINT(n);
    }
    return done;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    const auto* p = static_cast<const char*>(lpBuf);
    UINT done = 0;
    // Continues after partial writes, so a normal return means that all bytes were taken. When it
    // throws, part of them may already be in the file.
    while (done < nCount) {
        const ssize_t n = ::write(m_fd, p + done, nCount - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        if (n == 0)
            ThrowErrno(ENOSPC); // no progress: the device takes no more
        done += UINT(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    // Any origin other than begin and current counts from the end.
    const int whence = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : SEEK_END;
    const off_t pos = ::lseek(m_fd, off_t(lOff), whence);
    if (pos < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return ULONGLONG(pos);
}

ULONGLONG CFile::GetPosition() const
{
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    // A seek by 0 from the current position moves nothing and answers where it is.
    const off_t pos = ::lseek(m_fd, 0, SEEK_CUR);
    if (pos < 0)
        ThrowErrno(errno);
    return ULONGLONG(pos);
}

ULONGLONG CFile::GetLength() const
{
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    // Asks the system for the size instead of seeking to the end, so the position is left alone.
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        ThrowErrno(errno);
    return ULONGLONG(st.st_size);
}

void CFile::SetLength(ULONGLONG nNewLen)
{
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    // The file position does not move. After a cut it may lie past the end, and a write from there
    // leaves a gap of zeros; callers that rewrite the file should seek first.
    if (::ftruncate(m_fd, off_t(nNewLen)) != 0)
        ThrowErrno(errno);
}

void CFile::Flush()
{
    // fsync waits until the data has been handed to the device. EINVAL and EROFS are let pass, as
    // they mean that this kind of file cannot be synced.
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        ThrowErrno(errno);
}

void CFile::Close()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    // Cleared before closing, so that the object counts as closed even when this throws. Otherwise
    // the destructor would close the same number again, which might by then belong to another
    // file.
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        ThrowErrno(errno);
}

void CFile::Abort()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

CString CFile::GetFileName() const
{
    return PathUtil::FileName(m_strFileName);
}

CString CFile::GetFileTitle() const
{
    return PathUtil::FileTitle(m_strFileName);
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    // Looks the file up by name, not through the descriptor, so it works on a closed file but sees
    // whatever bears the name now.
    return GetStatus(m_strFileName, rStatus);
}

BOOL CFile::GetStatus(const char* pszFileName, CFileStatus& rStatus)
{
    if (!pszFileName || !*pszFileName)
        return FALSE;
    struct stat st {};
    if (::stat(pszFileName, &st) != 0)
        return FALSE;
    rStatus.m_ctime = CTime(st.st_ctime);
    rStatus.m_mtime = CTime(st.st_mtime);
    rStatus.m_atime = CTime(st.st_atime);
    rStatus.m_size = ULONGLONG(st.st_size);
    rStatus.m_attribute = normal;
    if (S_ISDIR(st.st_mode))
        rStatus.m_attribute |= directory;
    // Asks whether this user may write, so read-only can also come from the folder's file system
    // and not just from the permission bits.
    if (::access(pszFileName, W_OK) != 0)
        rStatus.m_attribute |= readOnly;
    const CString name = PathUtil::FileName(pszFileName);
    if (name.GetLength() > 0 && name[0] == '.')
        rStatus.m_attribute |= hidden;
    char full[PATH_MAX];
    // Falls back to the name as given when the path cannot be resolved.
    rStatus.m_szFullName = ::realpath(pszFileName, full) ? CString(full) : CString(pszFileName);
    return TRUE;
}

void CFile::Rename(const char* pszOldName, const char* pszNewName)
{
    // An existing file of the new name is replaced in one step. Moving between file systems fails,
    // as nothing is copied.
    if (std::rename(pszOldName, pszNewName) != 0)
        AfxThrowFileExceptionFromErrno(errno, pszOldName);
}

void CFile::Remove(const char* pszFileName)
{
    // Removes the name only: a file that is still open keeps its contents until it is closed.
    if (::unlink(pszFileName) != 0)
        AfxThrowFileExceptionFromErrno(errno, pszFileName);
}
