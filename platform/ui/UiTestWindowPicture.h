#pragma once
// Test hooks: what a window shows, as the test hooks' picture.

#include "platform/ui/UiTest.h"

// The window painted anew as it stands now.
CUiTest::Picture QvWindowPicture(CWnd* pWnd);
// The window as its top-level window's painted image holds it now, the
// picture the screen shows: nothing is painted anew, so a part the window
// did not repaint after a change still shows what was there before.
CUiTest::Picture QvShownWindowPicture(CWnd* pWnd);
