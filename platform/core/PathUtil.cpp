#include "platform/core/PathUtil.h"

#include <algorithm>

namespace PathUtil {
namespace {
int LastSeparator(const CString& path)
{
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

} // namespace PathUtil
