#pragma once
// TEMPORARY stand-in until the real writer lands.
#include "platform/core/File.h"
#include <unistd.h>
#include <cstdlib>
class CAtomicFileWriter {
public:
    explicit CAtomicFileWriter(const char* path) : m_target(path)
    {
        std::string t = std::string(path) + ".~qvXXXXXX";
        int fd = mkstemp(t.data());
        if (fd < 0) AfxThrowFileExceptionFromErrno(errno, path);
        ::close(fd);
        m_temp = t;
        m_file.Open(m_temp.c_str(), CFile::modeWrite);
    }
    ~CAtomicFileWriter() { if (!m_done) { m_file.Abort(); ::unlink(m_temp.c_str()); } }
    CFile& GetFile() { return m_file; }
    void Commit() { m_file.Flush(); m_file.Close(); CFile::Rename(m_temp.c_str(), m_target.c_str()); m_done = true; }
private:
    std::string m_target, m_temp; CFile m_file; bool m_done = false;
};
