/*
 * Reads a whole regular file within a size limit, replaces one atomically, and joins the two into
 * a locked edit. Update settles the real target before it takes the lock and reads only after
 * that, so no other program using the same lock can change the file between the read and the
 * write. Read reports failure as a result code and Update as false.
 */
#include "platform/core/FileBytes.h"

#include "platform/core/AtomicFileWriter.h"
#include "platform/core/File.h"
#include "platform/core/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileBytes {

ReadResult Read(const char* pszPath, std::string& out, std::size_t nMaxBytes)
{
    out.clear();
    const int fd = ::open(pszPath, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::missing : ReadResult::failed;
    struct stat st {};
    ReadResult result = ReadResult::ok;
    // Checked on the open descriptor, so the answer holds for the very file being read. A folder
    // also opens read-only and ends here as failed.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result = ReadResult::failed;
    } else if (std::size_t(st.st_size) > nMaxBytes) {
        result = ReadResult::tooLarge;
    } else {
        char buf[8192];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result = ReadResult::failed;
                break;
            }
            if (n == 0)
                break;
            // With a limit of 10000 and 8192 bytes held, a further 1808 still fit and 1809 do not.
            if (out.size() + std::size_t(n) > nMaxBytes) {
                result = ReadResult::tooLarge; // grew while being read
                break;
            }
            out.append(buf, std::size_t(n));
        }
    }
    ::close(fd);
    if (result != ReadResult::ok)
        out.clear();
    return result;
}

void WriteAtomically(const char* pszPath, std::string_view bytes)
{
    CAtomicFileWriter writer(pszPath);
    writer.GetFile().Write(bytes.data(), UINT(bytes.size()));
    writer.Commit();
}

bool Update(const char* pszPath, std::size_t nMaxBytes, const std::function<bool(std::string& bytes)>& edit)
{
    try {
        // Every name of the file (links followed) shares one lock.
        const CString target = CAtomicFileWriter::ResolveTarget(pszPath);
        const CFileLock lock(target);
        std::string bytes;
        switch (Read(target, bytes, nMaxBytes)) {
        case ReadResult::ok:
        case ReadResult::missing:
            break;
        default:
            return false;
        }
        // An edit that answers false skips the write, yet Update still reports success.
        if (edit(bytes))
            WriteAtomically(target, bytes);
        return true;
    } catch (const CFileException&) {
        // Only CFileException becomes false; another exception from the edit passes on, and the
        // lock is released on the way out.
        return false;
    }
}

} // namespace FileBytes
