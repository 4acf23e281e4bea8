#pragma once
// Points the settings root (registry tree and the stand-in for the Windows
// directory) at a fresh temporary folder for the lifetime of the object.

#include <cstdlib>
#include <filesystem>
#include <string>

class TempConfigRoot {
public:
    TempConfigRoot()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qvtest-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
        if (const char* old = std::getenv("VANTO_CONFIG_ROOT"))
            m_old = old, m_hadOld = true;
        ::setenv("VANTO_CONFIG_ROOT", m_path.c_str(), 1);
    }
    ~TempConfigRoot()
    {
        if (m_hadOld)
            ::setenv("VANTO_CONFIG_ROOT", m_old.c_str(), 1);
        else
            ::unsetenv("VANTO_CONFIG_ROOT");
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempConfigRoot(const TempConfigRoot&) = delete;
    TempConfigRoot& operator=(const TempConfigRoot&) = delete;

    // The folder, without a trailing '/'.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::string m_old;
    bool m_hadOld = false;
};
