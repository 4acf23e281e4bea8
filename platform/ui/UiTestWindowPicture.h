#pragma once
// Test hook: what a window shows now, as the test hooks' picture.

#include "platform/ui/UiTest.h"

CUiTest::Picture QvWindowPicture(CWnd* pWnd);
