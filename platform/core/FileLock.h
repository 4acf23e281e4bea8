#pragma once
// CFileLock: holds the exclusive lock of a data file for its lifetime, so
// that programs of the suite that read, change and rewrite one file (the
// settings files, a registry key's values, a print template) take turns
// instead of losing each other's changes. The lock is advisory (flock) and
// sits on a lock file beside the data file, "<name>.lock": the data file
// itself is replaced by a rename on every write, so a lock on it would
// guard a file that is gone. The holder removes the lock file when it lets
// go, so nothing stays beside a file the user saved; a waiter that then
// gets the lock of the removed file takes the lock file anew. Readers need
// no lock; they see the old file or the new one, whole.
//
//     CFileLock lock(path);
//     ... read the file, change it, replace it ...

#include "platform/core/String.h"

class CFileLock {
public:
    // The longest wait for another holder before giving up.
    static constexpr int kMaxWaitMillis = 10000;

    // Waits for the lock. Throws CFileException when the lock file cannot be
    // opened or made, or the lock is still held elsewhere after the wait.
    explicit CFileLock(const char* pszDataPath);
    // Removes the lock file and lets go.
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    // The lock file of a data file.
    static CString LockPathOf(const char* pszDataPath);

private:
    CString m_lockPath;
    int m_fd = -1;
};
