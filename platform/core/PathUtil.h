#pragma once
// Path pieces. Paths from the program code may use '\' or '/' as separator.

#include "platform/core/String.h"

namespace PathUtil {

bool IsSeparator(char ch);
// The part after the last separator.
CString FileName(const CString& path);
// The file name without its extension.
CString FileTitle(const CString& path);
// The extension with its dot, or empty.
CString Extension(const CString& path);
// The part up to and including the last separator; empty when there is none.
CString Directory(const CString& path);
// Turns every '\' into '/', for handing a path to the system.
CString ToNative(const CString& path);
// Whether both name the same file: an existing file by its device and
// inode (so a hard link names the same file too), files not there yet as
// absolute paths with the links, "." and ".." resolved (as far as their
// folders exist). An existing file and a missing one are never the same.
bool IsSameFile(const CString& first, const CString& second);

} // namespace PathUtil
