#pragma once
// Test hook of the message boxes: the size of the last real message box
// that CUiTest answered, and the room its screen gives windows, in pixels.
// Linked only into test programs.

#include "platform/core/WinTypes.h"

class CUiTestMessageBox {
public:
    static SIZE LastBoxSize();
    static SIZE ScreenRoom();
};
