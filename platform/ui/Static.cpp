#include "platform/ui/Static.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
