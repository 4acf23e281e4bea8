#pragma once
// CToolBarState: where the user left the tool bars of a frame that may be
// docked, kept in a section of the program's settings. Each bar has the
// entry "Linje" and its control id: the side it is docked at (CBRS_ALIGN_*,
// 0 while floating), 1 when it is shown, else 0, and its top left corner
// (in the frame while docked, on the screen while floating). Restored, the
// bars of a side keep their rows (columns) and their order in a row.

#include "platform/core/WinTypes.h"

class CFrameWnd;

class CToolBarState {
public:
    // FALSE when the settings cannot be written.
    static BOOL Save(const CFrameWnd& frame, const char* pszSection);
    // An entry that is missing or malformed, or names a side the bar may
    // not dock at, leaves that bar where it is; a floating bar is kept on
    // the screen. FALSE when no bar had a state.
    static BOOL Load(CFrameWnd& frame, const char* pszSection);
};
