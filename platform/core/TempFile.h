#pragma once
// CTempFile: a temporary file with the prefix "~qv", created exclusively
// (mkstemp: a fresh name, mode 0600, closed on exec) and open for reading
// and writing. The file is removed when the object goes, on every path,
// unless Keep() was called.

#include "platform/core/File.h"

#include <memory>

class CTempFile {
public:
    static constexpr const char* kPrefix = "~qv";

    // In the temporary directory (AfxGetTempDirectory). Throws CFileException.
    CTempFile();
    // In the given directory ("" for the current one). Throws CFileException.
    explicit CTempFile(const CString& strDirectory);
    ~CTempFile();
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;

    const CString& GetPath() const { return m_strPath; }
    // The open file, positioned where the last operation left it.
    CFile& GetFile() { return *m_pFile; }
    // The file's descriptor; -1 once the file is closed.
    int GetDescriptor() const;

    // The file stays when the object goes (it is still closed).
    void Keep() { m_bKeep = true; }
    // Closes and removes the file now, even a kept one.
    void Remove();

private:
    std::unique_ptr<CFile> m_pFile;
    CString m_strPath;
    bool m_bKeep = false;
    bool m_bRemoved = false;
};

// Reserves a fresh "~qv" name in the temporary directory by creating an
// empty file under it, and answers the path. The file is left in place:
// the caller owns it and removes it when done. Throws CFileException.
void AfxMakeTempFileName(CString& rPath);
