#pragma once
// CTempFile: a temporary file with the prefix "~qv", created exclusively
// (a fresh name, mode 0600, closed on exec) and open for reading and
// writing. The file is removed when the object goes, on every path, unless
// Keep() was called.
//
// An unnamed temporary file (O_TMPFILE) has no name in its folder until
// Link() gives it one, so a program that dies while writing it (killed,
// power lost) leaves nothing behind: the system drops the file with its
// last descriptor. Where the file system cannot make unnamed files it is
// named from the start.

#include "platform/core/File.h"

#include <memory>

class CTempFile {
public:
    static constexpr const char* kPrefix = "~qv";

    enum class Naming { named, unnamed };

    // In the temporary directory (AfxGetTempDirectory). Throws CFileException.
    CTempFile();
    // In the given directory ("" for the current one). Throws CFileException.
    explicit CTempFile(const CString& strDirectory, Naming naming = Naming::named);
    ~CTempFile();
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;

    // The file's path; empty while an unnamed file has no name yet.
    const CString& GetPath() const { return m_strPath; }
    // The open file, positioned where the last operation left it.
    CFile& GetFile() { return *m_pFile; }
    // The file's descriptor; -1 once the file is closed.
    int GetDescriptor() const;

    // Gives an unnamed file a fresh "~qv" name in its folder (a named file
    // keeps its own). The file must still be open. Throws CFileException.
    void Link();
    // A named file stays when the object goes (it is still closed); an
    // unnamed one goes with its descriptor whatever is asked.
    void Keep() { m_bKeep = true; }
    // Closes and removes the file now, even a kept one.
    void Remove();

private:
    std::unique_ptr<CFile> m_pFile;
    CString m_strDirectory; // with a trailing '/', or empty for the current one
    CString m_strPath;
    bool m_bKeep = false;
    bool m_bRemoved = false;
};

// Reserves a fresh "~qv" name in the temporary directory by creating an
// empty file under it, and answers the path. The file is left in place:
// the caller owns it and removes it when done. Throws CFileException.
void AfxMakeTempFileName(CString& rPath);
