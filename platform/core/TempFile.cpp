#include "platform/core/TempFile.h"

#include "platform/core/Environment.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <stdlib.h>
#include <string>
#include <unistd.h>

namespace {
// A CFile over a descriptor that is already open.
class CDescriptorFile : public CFile {
public:
    CDescriptorFile(int fd, const CString& strPath)
    {
        m_fd = fd;
        m_strFileName = strPath;
    }
    int GetDescriptor() const { return m_fd; }
    void SetPath(const CString& strPath) { m_strFileName = strPath; }
};

// Names tried before giving up on linking an unnamed file.
constexpr int kMaxLinkAttempts = 100;

[[noreturn]] void ThrowForFolder(int error, const CString& strDirectory)
{
    if (error == ENOENT) // the folder is missing
        AfxThrowFileException(CFileException::badPath, ENOENT, strDirectory);
    AfxThrowFileExceptionFromErrno(error, strDirectory);
}

// An unnamed file in the folder, or -1 when the system or the file system
// cannot make one (errno is then EOPNOTSUPP) or another error stops it.
// Linking it later goes through /proc, so without /proc it is not made.
int OpenUnnamed(const CString& strDirectory)
{
    if (::access("/proc/self/fd", X_OK) != 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const int fd = ::open(strDirectory.IsEmpty() ? "." : strDirectory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // Kernels without O_TMPFILE see a directory opened for writing.
    if (fd < 0 && (errno == EISDIR || errno == EINVAL))
        errno = EOPNOTSUPP;
    return fd;
}

std::string RandomSuffix()
{
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string suffix;
    for (int i = 0; i < 6; ++i)
        suffix += kChars[random() % (sizeof kChars - 1)];
    return suffix;
}
} // namespace

CTempFile::CTempFile() : CTempFile(AfxGetTempDirectory())
{
}

CTempFile::CTempFile(const CString& strDirectory, Naming naming) : m_strDirectory(strDirectory)
{
    if (!m_strDirectory.IsEmpty() && m_strDirectory[m_strDirectory.GetLength() - 1] != '/')
        m_strDirectory += '/';
    if (naming == Naming::unnamed) {
        const int fd = OpenUnnamed(m_strDirectory);
        if (fd >= 0) {
            m_pFile = std::make_unique<CDescriptorFile>(fd, m_strDirectory);
            return;
        }
        if (errno != EOPNOTSUPP)
            ThrowForFolder(errno, strDirectory);
    }
    std::string name = m_strDirectory.str() + kPrefix + "XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        ThrowForFolder(errno, strDirectory);
    m_strPath = CString(std::move(name));
    m_pFile = std::make_unique<CDescriptorFile>(fd, m_strPath);
}

CTempFile::~CTempFile()
{
    m_pFile->Abort();
    if (!m_bKeep && !m_bRemoved && !m_strPath.IsEmpty())
        ::unlink(m_strPath);
}

int CTempFile::GetDescriptor() const
{
    return static_cast<const CDescriptorFile&>(*m_pFile).GetDescriptor();
}

void CTempFile::Link()
{
    if (!m_strPath.IsEmpty())
        return;
    const int fd = GetDescriptor();
    if (fd < 0)
        AfxThrowFileException(CFileException::invalidFile, EBADF, m_strDirectory);
    const std::string source = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < kMaxLinkAttempts; ++attempt) {
        std::string name = m_strDirectory.str() + kPrefix + RandomSuffix();
        if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            m_strPath = CString(std::move(name));
            static_cast<CDescriptorFile&>(*m_pFile).SetPath(m_strPath);
            return;
        }
        if (errno != EEXIST)
            AfxThrowFileExceptionFromErrno(errno, m_strDirectory);
    }
    AfxThrowFileExceptionFromErrno(EEXIST, m_strDirectory);
}

void CTempFile::Remove()
{
    m_pFile->Abort();
    if (!m_bRemoved && !m_strPath.IsEmpty())
        ::unlink(m_strPath);
    m_bRemoved = true;
}

void AfxMakeTempFileName(CString& rPath)
{
    CTempFile file;
    file.Keep();
    rPath = file.GetPath();
}
