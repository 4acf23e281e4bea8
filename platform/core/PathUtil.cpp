/*
 * Splits paths at the last separator of either kind and compares files by identity. The splitting
 * works on the text alone, while IsSameFile asks the file system and falls back to comparing
 * resolved paths when neither file exists.
 */
#include "platform/core/PathUtil.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace PathUtil {
namespace {
int LastSeparator(const CString& path)
{
    // ReverseFind gives -1 for a missing character, so the larger result is the last separator: 3
    // in "a/b\c". With none, the callers' +1 turns -1 into 0, making the whole path the file name
    // and the directory empty.
    return std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
}
} // namespace

bool IsSeparator(char ch)
{
    return ch == '/' || ch == '\\';
}

CString FileName(const CString& path)
{
    return path.Mid(LastSeparator(path) + 1);
}

CString FileTitle(const CString& path)
{
    CString name = FileName(path);
    const int dot = name.ReverseFind('.');
    // A dot at index 0 starts a name, not an extension: ".profile" is all title, while "a.tar.gz"
    // splits into "a.tar" and ".gz".
    return dot > 0 ? name.Left(dot) : name;
}

CString Extension(const CString& path)
{
    const CString name = FileName(path);
    const int dot = name.ReverseFind('.');
    return dot > 0 ? name.Mid(dot) : CString();
}

CString Directory(const CString& path)
{
    return path.Left(LastSeparator(path) + 1);
}

CString ToNative(const CString& path)
{
    CString native = path;
    native.Replace('\\', '/');
    return native;
}

namespace {

std::filesystem::path Canonical(const CString& path)
{
    const std::filesystem::path native(ToNative(path).str());
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(native, error);
    if (error)
        return native.lexically_normal();
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(full, error);
    // If the links cannot be resolved, "." and ".." are still removed from the text of the
    // absolute path.
    return error ? full.lexically_normal() : resolved;
}

} // namespace

bool IsSameFile(const CString& first, const CString& second)
{
    if (first.IsEmpty() || second.IsEmpty())
        return false;
    struct stat firstStatus {};
    struct stat secondStatus {};
    const bool bFirstExists = ::stat(ToNative(first), &firstStatus) == 0;
    const bool bSecondExists = ::stat(ToNative(second), &secondStatus) == 0;
    if (bFirstExists && bSecondExists)
        return firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
    if (bFirstExists != bSecondExists)
        return false;
    return Canonical(first) == Canonical(second);
}

} // namespace PathUtil
