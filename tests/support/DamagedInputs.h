#pragma once
// The damaged inputs kept in tests/damaged, where the build puts them
// (QV_DAMAGED_DIR, given to the test programs that read them): a kept
// document's path, and a kept clipboard block as its prefix (where it was
// pasted) and the block itself.

#include "platform/core/WinTypes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

inline std::filesystem::path DamagedInput(const char* pszName)
{
    return std::filesystem::path(QV_DAMAGED_DIR) / pszName;
}

struct SKeptBlock {
    std::vector<BYTE> prefix;
    std::vector<BYTE> block;
};

// The file's first nPrefix bytes and the rest.
inline SKeptBlock KeptBlock(const char* pszName, std::size_t nPrefix)
{
    std::ifstream file(DamagedInput(pszName), std::ios::binary);
    const std::vector<BYTE> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_GT(bytes.size(), nPrefix) << pszName;
    if (bytes.size() <= nPrefix)
        return {};
    return {{bytes.begin(), bytes.begin() + std::ptrdiff_t(nPrefix)}, {bytes.begin() + std::ptrdiff_t(nPrefix), bytes.end()}};
}
