#pragma once
// LoadMainFrame: a main frame of the class loaded from its resources and
// made the program's main window; FALSE, with nothing left of it, when it
// does not load.

#include "platform/core/WinTypes.h"

#include <memory>

class CWnd;

template <class Frame>
BOOL LoadMainFrame(CWnd*& rpMainWnd, UINT nIdResource, DWORD dwStyle)
{
    auto pFrame = std::make_unique<Frame>();
    if (!pFrame->LoadFrame(nIdResource, dwStyle))
        return FALSE;
    rpMainWnd = pFrame.release();
    return TRUE;
}
