/*
 * Makes a uniquely named folder on construction and deletes it on destruction, so paths from
 * operator/ and Write are good only during the object's lifetime.
 */
#pragma once
// A private folder for one test, removed with everything in it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sstream>
#include <string>
#include <unistd.h>

class ScratchDir {
public:
    ScratchDir()
    {
        // mkdtemp overwrites the six X's in place, so the string must be writable.
        std::string templ = (std::filesystem::temp_directory_path() / "qvtestXXXXXX").string();
        if (!::mkdtemp(templ.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = templ;
    }
    ~ScratchDir()
    {
        std::error_code ec;
        // Removing entries needs the owner's rights on the folder, which a test may have taken
        // away; ec keeps the destructor from throwing.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    std::string Write(const std::string& name, const std::string& contents) const
    {
        const std::string full = *this / name;
        // The temporary stream closes with this statement, before the path is returned.
        std::ofstream(full, std::ios::binary) << contents;
        return full;
    }

    static std::string Read(const std::string& full)
    {
        std::ifstream in(full, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    // Names in the folder that start with prefix.
    int CountStartingWith(const std::string& prefix) const
    {
        int n = 0;
        // Only a match at position 0 counts: prefix "ab" takes "abc", not "cab".
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            n += entry.path().filename().string().rfind(prefix, 0) == 0;
        return n;
    }

private:
    std::string m_path;
};
