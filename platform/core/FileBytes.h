#pragma once
// Whole small files (settings, tables): read with a size bound, written
// atomically, and changed under the file's lock.

#include "platform/core/String.h"

#include <functional>
#include <string>
#include <string_view>

namespace FileBytes {

enum class ReadResult { ok, missing, tooLarge, failed };

// Reads the whole file into out; a file larger than nMaxBytes is not read.
ReadResult Read(const char* pszPath, std::string& out, std::size_t nMaxBytes);
// Replaces the file with the bytes through a temporary file in its folder;
// the old file stays whole when anything fails. Throws CFileException.
void WriteAtomically(const char* pszPath, std::string_view bytes);
// Reads, changes and replaces the file while holding its lock (CFileLock),
// so that a writer in another program neither overwrites nor drops the
// change, nor has its own dropped. The edit gets the bytes (empty for a
// missing file) and answers whether it changed them. False when the file
// could not be locked, read (larger than nMaxBytes, unreadable) or written;
// the file is then as it was.
bool Update(const char* pszPath, std::size_t nMaxBytes, const std::function<bool(std::string& bytes)>& edit);

} // namespace FileBytes
