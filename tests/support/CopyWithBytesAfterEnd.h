#pragma once
// A damaged copy of a document file: the whole file, then bytes that no
// document holds after its end.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

inline std::filesystem::path CopyWithBytesAfterEnd(const std::filesystem::path& whole, std::size_t nBytes)
{
    std::filesystem::path copy = whole;
    copy.replace_filename("longer-" + whole.filename().string());
    std::filesystem::copy_file(whole, copy, std::filesystem::copy_options::overwrite_existing);
    std::string bytes(nBytes, '\0');
    for (std::size_t n = 0; n < nBytes; ++n)
        bytes[n] = char(n * 37 + 11);
    std::ofstream(copy, std::ios::binary | std::ios::app) << bytes;
    return copy;
}
