#pragma once
// Test hook of the message boxes: the size of the last real message box
// that CUiTest answered, the line height of its text and the room its
// screen gives windows, in pixels.
// Linked only into test programs.

#include "platform/core/WinTypes.h"

class CUiTestMessageBox {
public:
    static SIZE LastBoxSize();
    static int LastBoxLineHeight();
    static SIZE ScreenRoom();
};
