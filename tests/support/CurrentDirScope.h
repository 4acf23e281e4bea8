#pragma once
// The process's working folder changed for the scope; the old one comes
// back when the scope ends (relative paths are read against it).

#include <filesystem>

class CurrentDirScope {
public:
    explicit CurrentDirScope(const std::filesystem::path& dir) : m_old(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir);
    }
    ~CurrentDirScope()
    {
        std::error_code error;
        std::filesystem::current_path(m_old, error);
    }
    CurrentDirScope(const CurrentDirScope&) = delete;
    CurrentDirScope& operator=(const CurrentDirScope&) = delete;

private:
    std::filesystem::path m_old;
};
