#pragma once
// The ways into the help from the windows: what a window is help for, and
// the help mode of Shift+F1, in which the next click shows the help of the
// window clicked instead of acting on it.

#include "platform/ui/help/HelpRequest.h"

class CWnd;

namespace HelpTargets {

// The help of a window, from the window up through its parents: the first
// dialog gives its template, else the first window with a help context
// gives that id; the child of that window on the
// way up (the field, the grid) is the control. Nothing found: kind none.
SHelpTarget Of(CWnd* pWnd);

} // namespace HelpTargets

class CHelpMode {
public:
    // The mouse cursor becomes the help cursor; the next click on a window
    // of the program shows that window's help (through CHelpRequests) and
    // does nothing else. Escape ends it.
    static void Begin();
    static BOOL IsActive();
    static void End();
};
