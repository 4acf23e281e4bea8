#include "platform/ui/FrameWnd.h"

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)
