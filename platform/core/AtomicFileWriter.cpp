#include "platform/core/AtomicFileWriter.h"

#include "platform/core/Environment.h"
#include "platform/core/PathUtil.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Hops through symbolic links before giving up, as the system does.
constexpr int kMaxLinkHops = 40;

[[noreturn]] void ThrowCause(int cause, int osError, const CString& path)
{
    throw CFileException(cause, osError, path);
}

CString Absolute(const CString& path)
{
    if (!path.IsEmpty() && path[0] == '/')
        return path;
    CString cwd;
    if (!AfxGetCurrentDirectory(cwd))
        ThrowCause(CFileException::badPath, ENOENT, path);
    return cwd == "/" ? cwd + path : cwd + "/" + path;
}

// The folder of the target, after checking that the target can be replaced.
CString CheckedFolder(const CString& target)
{
    struct stat st {};
    if (::stat(target, &st) == 0) {
        if (S_ISDIR(st.st_mode))
            ThrowCause(CFileException::accessDenied, EISDIR, target);
        if (!S_ISREG(st.st_mode))
            ThrowCause(CFileException::accessDenied, EPERM, target);
        if (::access(target, W_OK) != 0)
            ThrowCause(CFileException::accessDenied, EACCES, target);
    }
    const CString folder = PathUtil::Directory(target);
    if (!AfxDirectoryExists(folder))
        ThrowCause(CFileException::badPath, ENOENT, target);
    return folder;
}

// The process's umask, read without changing it (umask() would, for a
// moment, for every thread).
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0)
            return mode_t(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Copies the whole of one file over another from its start, cuts the other
// to the same length and writes it through to the disk. Throws
// CFileException.
void CopyOver(CFile& from, CFile& to)
{
    char buffer[64 * 1024];
    from.SeekToBegin();
    to.SeekToBegin();
    ULONGLONG nLength = 0;
    while (const UINT n = from.Read(buffer, UINT(sizeof buffer))) {
        to.Write(buffer, n);
        nLength += n;
    }
    to.SetLength(nLength);
    to.Flush();
}

void SyncFolder(const CString& folder)
{
    // Best effort: the rename is done; some file systems cannot sync a folder.
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

CString CAtomicFileWriter::ResolveTarget(const char* pszPath)
{
    if (!pszPath || !*pszPath)
        ThrowCause(CFileException::badPath, ENOENT, pszPath);
    CString path = Absolute(pszPath);
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(path, &st) != 0) {
            if (errno == ENOENT)
                return path; // a new file
            AfxThrowFileExceptionFromErrno(errno, pszPath);
        }
        if (!S_ISLNK(st.st_mode))
            return path;
        if (hops == kMaxLinkHops)
            ThrowCause(CFileException::badPath, ELOOP, pszPath);
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(path, buf, sizeof buf);
        if (n <= 0 || std::size_t(n) >= sizeof buf)
            ThrowCause(CFileException::badPath, ENAMETOOLONG, pszPath);
        const CString link(buf, int(n));
        path = link[0] == '/' ? link : PathUtil::Directory(path) + link;
    }
}

CAtomicFileWriter::CAtomicFileWriter(const char* pszTargetPath)
    : m_strTarget(ResolveTarget(pszTargetPath)), m_temp(CheckedFolder(m_strTarget), CTempFile::Naming::unnamed)
{
}

void CAtomicFileWriter::Commit()
{
    if (m_bCommitted)
        return;
    const int fd = m_temp.GetDescriptor();
    if (fd < 0)
        ThrowCause(CFileException::invalidFile, EBADF, m_strTarget);

    struct stat st {};
    const bool bExists = ::stat(m_strTarget, &st) == 0;
    if (bExists && S_ISREG(st.st_mode) && st.st_nlink > 1) {
        CommitInPlace();
        return;
    }
    const mode_t mode = bExists ? (st.st_mode & 0777) : (0666 & ~CurrentUmask());
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        AfxThrowFileExceptionFromErrno(errno, m_strTarget);
    try {
        // The file is whole: it gets its name only now, just before the rename.
        m_temp.Link();
        m_temp.GetFile().Close();
    } catch (CFileException& e) {
        e.m_strFileName = m_strTarget;
        throw;
    }
    if (std::rename(m_temp.GetPath(), m_strTarget) != 0)
        AfxThrowFileExceptionFromErrno(errno, m_strTarget);
    m_temp.Keep(); // its name is gone; nothing to remove
    m_bCommitted = true;
    SyncFolder(PathUtil::Directory(m_strTarget));
}

void CAtomicFileWriter::CommitInPlace()
{
    CFile& contents = m_temp.GetFile();
    try {
        contents.Flush();
        CFile target(m_strTarget, CFile::modeReadWrite | CFile::modeNoTruncate | CFile::shareExclusive);
        // The old contents first go whole to a copy beside the file.
        CTempFile copy(PathUtil::Directory(m_strTarget), CTempFile::Naming::named);
        CopyOver(target, copy.GetFile());
        try {
            CopyOver(contents, target);
        } catch (const CFileException&) {
            try {
                CopyOver(copy.GetFile(), target);
            } catch (const CFileException&) {
                copy.Keep(); // the old contents stay there
            }
            throw;
        }
        target.Close();
    } catch (CFileException& e) {
        e.m_strFileName = m_strTarget;
        throw;
    }
    m_bCommitted = true;
}
