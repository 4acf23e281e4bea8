/*
 * Defines the run-time class data of the exceptions and the helpers that throw them. Errors from
 * system calls pass through OsErrorToException, which folds many errno values into the library's
 * few causes. The exception keeps the raw number beside the cause, so the detail lost in the
 * folding is still at hand.
 */
#include "platform/core/Exception.h"

#include <cerrno>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)

int CFileException::OsErrorToException(int osError)
{
    // Several values share a cause: EISDIR and EROFS both give accessDenied, for instance. A value
    // not listed gives genericException, so callers that need to tell such cases apart must look
    // at m_lOsError.
    switch (osError) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case EBUSY:
        return sharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    case ESPIPE:
    case EOVERFLOW:
        return badSeek;
    case EIO:
        return hardIO;
    case ENOLCK:
    case EDEADLK:
        return lockViolation;
    default:
        return genericException;
    }
}

void AfxThrowMemoryException()
{
    throw CMemoryException();
}

void AfxThrowNotSupportedException()
{
    throw CNotSupportedException();
}

void AfxThrowInvalidArgException()
{
    throw CInvalidArgException();
}

void AfxThrowResourceException()
{
    throw CResourceException();
}

void AfxThrowUserException()
{
    throw CUserException();
}

void AfxThrowArchiveException(int cause, const CString& fileName)
{
    throw CArchiveException(cause, fileName);
}

void AfxThrowFileException(int cause, LONG lOsError, const CString& fileName)
{
    throw CFileException(cause, lOsError, fileName);
}

void AfxThrowFileExceptionFromErrno(int osError, const CString& fileName)
{
    // The number is passed in rather than read here, so that calls made since the failure cannot
    // change it.
    throw CFileException(CFileException::OsErrorToException(osError), LONG(osError), fileName);
}
