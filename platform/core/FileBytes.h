#pragma once
// Whole small files (settings, tables): read with a size bound, written
// atomically.

#include "platform/core/String.h"

#include <string>
#include <string_view>

namespace FileBytes {

enum class ReadResult { ok, missing, tooLarge, failed };

// Reads the whole file into out; a file larger than nMaxBytes is not read.
ReadResult Read(const char* pszPath, std::string& out, std::size_t nMaxBytes);
// Replaces the file with the bytes through a temporary file in its folder;
// the old file stays whole when anything fails. Throws CFileException.
void WriteAtomically(const char* pszPath, std::string_view bytes);

} // namespace FileBytes
