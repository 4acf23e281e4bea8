#include "platform/core/AtomicFileWriter.h"

#include "platform/core/Environment.h"
#include "platform/core/PathUtil.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

using Step = CAtomicFileWriter::Step;

// Names the copy before a save: "<name>.før-lagring<extension>", then with
// "-2", "-3", ... before the extension.
constexpr const char* kCopySuffix = ".før-lagring";
constexpr int kMaxCopies = 100;
// Entries of a folder looked through for the copies of a file.
constexpr int kMaxFolderEntries = 100000;
constexpr UINT kBlockSize = 64 * 1024;

CAtomicFileWriter::StepHook& Hook()
{
    static CAtomicFileWriter::StepHook s_hook;
    return s_hook;
}

void Reach(Step step)
{
    if (Hook())
        Hook()(step);
}

CString CopyName(const CString& title, const CString& extension, int n)
{
    CString name = title + kCopySuffix;
    if (n > 1)
        name.AppendFormat("-%d", n);
    return name + extension;
}

// The name of the file a copy's name stands for; empty when it is no copy.
CString OriginalName(const CString& copyName)
{
    const int nSuffix = copyName.Find(kCopySuffix);
    if (nSuffix <= 0)
        return CString();
    CString rest = copyName.Mid(nSuffix + int(std::strlen(kCopySuffix)));
    if (!rest.IsEmpty() && rest[0] == '-') {
        // "-n": a number from 2 up to the last copy, without leading zeros.
        int nDigits = 0;
        while (nDigits + 1 < rest.GetLength() && rest[nDigits + 1] >= '0' && rest[nDigits + 1] <= '9')
            ++nDigits;
        const int n = nDigits > 0 && nDigits <= 3 && rest[1] != '0' ? std::atoi(rest.Mid(1, nDigits)) : 0;
        if (n < 2 || n > kMaxCopies)
            return CString();
        rest = rest.Mid(nDigits + 1);
    }
    if (!rest.IsEmpty() && (rest[0] != '.' || rest.Find('.', 1) >= 0))
        return CString();
    return copyName.Left(nSuffix) + rest;
}

// The copy of the old contents before a save: a new file under the first
// free copy name beside the target, made exclusively, with the target's
// permission bits.
class CCopyBeforeSave : public CFile {
public:
    CCopyBeforeSave(const CString& target, mode_t mode)
    {
        const CString folder = PathUtil::Directory(target);
        const CString title = PathUtil::FileTitle(target);
        const CString extension = PathUtil::Extension(target);
        for (int n = 1; n <= kMaxCopies && m_fd < 0; ++n) {
            m_strFileName = folder + CopyName(title, extension, n);
            m_fd = ::open(m_strFileName, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (m_fd < 0 && errno != EEXIST)
                ThrowErrno(errno);
        }
        if (m_fd < 0)
            ThrowErrno(EEXIST);
        if (::fchmod(m_fd, mode) != 0) {
            const int error = errno;
            Discard();
            ThrowErrno(error);
        }
    }

    // Closes and removes the copy, without throwing.
    void Discard()
    {
        Abort();
        ::unlink(m_strFileName);
    }
};

// Writes the whole of one file to another, both from their start; the step,
// where there is one, is reached after each block.
void WriteWhole(CFile& from, CFile& to, const Step* pEachBlock = nullptr)
{
    std::vector<char> buffer(kBlockSize);
    from.SeekToBegin();
    to.SeekToBegin();
    while (const UINT n = from.Read(buffer.data(), kBlockSize)) {
        to.Write(buffer.data(), n);
        if (pEachBlock)
            Reach(*pEachBlock);
    }
}

void SyncFolder(const CString& folder)
{
    // Writes the folder's names through to the disk. Best effort: some file
    // systems cannot sync a folder.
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
    const CString folder = PathUtil::Directory(m_strTarget);
    CFile& contents = m_temp.GetFile();
    try {
        contents.Flush();
        CFile target(m_strTarget, CFile::modeReadWrite | CFile::modeNoTruncate | CFile::shareExclusive);
        struct stat st {};
        if (::stat(m_strTarget, &st) != 0)
            AfxThrowFileExceptionFromErrno(errno, m_strTarget);
        // The old contents first go whole to the copy, which is on the disk,
        // under its name, before the target is touched.
        CCopyBeforeSave copy(m_strTarget, st.st_mode & 0777);
        Reach(Step::copyMade);
        try {
            const Step copyWriting = Step::copyWriting;
            WriteWhole(target, copy, &copyWriting);
            copy.Flush();
            SyncFolder(folder);
        } catch (const CFileException&) {
            copy.Discard(); // the target is untouched
            throw;
        }
        Reach(Step::copySynced);
        try {
            // Cut first: a write stopped half way leaves a piece of the new
            // contents, never new contents ending in old ones.
            target.SetLength(0);
            Reach(Step::targetCut);
            const Step targetWriting = Step::targetWriting;
            WriteWhole(contents, target, &targetWriting);
            target.Flush();
        } catch (const CFileException&) {
            try {
                target.SetLength(0);
                WriteWhole(copy, target);
                target.Flush();
                copy.Discard();
                SyncFolder(folder);
            } catch (const CFileException&) {
                // The old contents stay in the copy.
            }
            throw;
        }
        target.Close();
        Reach(Step::targetSynced);
        copy.Discard();
        SyncFolder(folder);
        Reach(Step::copyRemoved);
    } catch (CFileException& e) {
        e.m_strFileName = m_strTarget;
        throw;
    }
    m_bCommitted = true;
}

CString CAtomicFileWriter::FindCopyBeforeSave(const char* pszPath)
{
    if (!pszPath || !*pszPath)
        return CString();
    const CString path = PathUtil::ToNative(pszPath);
    CString folder = PathUtil::Directory(path);
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.IsEmpty() ? "." : folder.c_str(), error);
    CString newest;
    std::filesystem::file_time_type newestTime{};
    int nSeen = 0;
    for (; !error && entries != std::filesystem::directory_iterator() && nSeen < kMaxFolderEntries;
         entries.increment(error), ++nSeen) {
        const CString name = entries->path().filename().string().c_str();
        const CString original = OriginalName(name);
        if (original.IsEmpty() || !entries->is_regular_file(error) ||
            !PathUtil::IsSameFile(folder + original, path))
            continue;
        const auto time = entries->last_write_time(error);
        if (!error && (newest.IsEmpty() || time > newestTime)) {
            newest = folder + name;
            newestTime = time;
        }
        error.clear();
    }
    return newest;
}

CAtomicFileWriter::StepHook CAtomicFileWriter::SetStepHook(StepHook hook)
{
    std::swap(Hook(), hook);
    return hook;
}
