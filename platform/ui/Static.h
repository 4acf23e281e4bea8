#pragma once
// CStatic: a static control of a dialog: text, icon, picture, rectangle or
// frame. Its window text is the text it shows.

#include "platform/ui/Wnd.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
};
