#pragma once
// CCmdTarget: the base of everything that receives commands (windows,
// documents, the application).

#include "platform/core/Object.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
};
