#pragma once
// CQvUserCancelException: the user cancelled a running calculation. It is
// a user exception, reported by nobody; the calculation run catches it
// (catch CUserException& or this class) and records a cancelled outcome.

#include "platform/core/Exception.h"

class CQvUserCancelException : public CUserException {
    DECLARE_DYNAMIC(CQvUserCancelException)
};
