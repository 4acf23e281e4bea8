#pragma once
// CFileLock: holds the exclusive lock of a data file for its lifetime, so
// that programs of the suite that read, change and rewrite one file (the
// settings files, a registry key's values) take turns instead of losing
// each other's changes. The lock is advisory (flock) and sits on a lock
// file beside the data file, "<name>.lock", made when missing and never
// removed: the data file itself is replaced by a rename on every write, so
// a lock on it would guard a file that is gone. Readers need no lock; they
// see the old file or the new one, whole.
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
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    // The lock file of a data file.
    static CString LockPathOf(const char* pszDataPath);

private:
    int m_fd = -1;
};
