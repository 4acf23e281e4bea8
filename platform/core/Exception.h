#pragma once
// The exception family of the class library, thrown by value and caught by
// reference. Causes keep the library's numbers: ReportException and the
// string table depend on them.

#include "platform/core/Object.h"
#include "platform/core/String.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
};

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
};

// An index or count outside its range, as the collections check them.
class CInvalidArgException : public CException {
    DECLARE_DYNAMIC(CInvalidArgException)
};

class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
};

// Raised after the user was told or cancelled: reported by nobody.
class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
    };

    explicit CArchiveException(int cause = none, CString fileName = {})
        : m_cause(cause), m_strFileName(std::move(fileName))
    {
    }

    int m_cause;
    CString m_strFileName;
    // What was wrong, in the user's words, where the reader can say it (the
    // field of a record that holds a value it cannot have); shown after the
    // cause.
    CString m_strDetail;
};

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, CString fileName = {})
        : m_cause(cause), m_lOsError(lOsError), m_strFileName(std::move(fileName))
    {
    }

    // The cause that matches a POSIX errno value.
    static int OsErrorToException(int osError);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowArchiveException(int cause, const CString& fileName = {});
[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, const CString& fileName = {});
// The file exception for errno as the failing call left it.
[[noreturn]] void AfxThrowFileExceptionFromErrno(int osError, const CString& fileName = {});
