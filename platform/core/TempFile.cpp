#include "platform/core/TempFile.h"

#include "platform/core/Environment.h"

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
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
};
} // namespace

CTempFile::CTempFile() : CTempFile(AfxGetTempDirectory())
{
}

CTempFile::CTempFile(const CString& strDirectory)
{
    std::string name = strDirectory.str();
    if (!name.empty() && name.back() != '/')
        name += '/';
    name += kPrefix;
    name += "XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) // the folder is missing
            AfxThrowFileException(CFileException::badPath, ENOENT, strDirectory);
        AfxThrowFileExceptionFromErrno(errno, strDirectory);
    }
    m_strPath = CString(std::move(name));
    m_pFile = std::make_unique<CDescriptorFile>(fd, m_strPath);
}

CTempFile::~CTempFile()
{
    m_pFile->Abort();
    if (!m_bKeep && !m_bRemoved)
        ::unlink(m_strPath);
}

int CTempFile::GetDescriptor() const
{
    return static_cast<const CDescriptorFile&>(*m_pFile).GetDescriptor();
}

void CTempFile::Remove()
{
    m_pFile->Abort();
    if (!m_bRemoved)
        ::unlink(m_strPath);
    m_bRemoved = true;
}

void AfxMakeTempFileName(CString& rPath)
{
    CTempFile file;
    file.Keep();
    rPath = file.GetPath();
}
