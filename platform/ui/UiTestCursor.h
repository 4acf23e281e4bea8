#pragma once
// For tests: the cursor a window shows over its client area, pictures of
// cursor resources included (CUiTest::ClientCursor knows the shapes).

#include "platform/ui/mouse/Cursor.h"

class CWnd;

struct CUiTestCursor {
    // The cursor SetCursor put over the client area; null for the
    // window's default cursor.
    static HCURSOR ClientCursor(CWnd* pWnd);
};
