#include "platform/ui/CmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
