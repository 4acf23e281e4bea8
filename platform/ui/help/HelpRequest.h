#pragma once
// What the user asks help for, and where the request goes. The windows ask
// (F1, Shift+F1 and a click, a message box's help); the program's help
// answers once it has installed itself (the framework opens its manuals).

#include "platform/core/WinTypes.h"

#include <functional>

class CWnd;

// The commands and the message of the help.
constexpr UINT ID_CONTEXT_HELP = 0xE145; // 57669, Shift+F1: help for what is clicked next
constexpr UINT ID_HELP = 0xE146;         // 57670, F1: help for the window with the focus
// Asks a window for its help context id (0: it has none).
constexpr UINT WM_HELPHITTEST = 0x366;

// The help asked for: a view's help context, a dialog's template or a
// message's help id, and the control inside the view or dialog (0: none).
struct SHelpTarget {
    enum Kind { none, context, dialog, message };
    Kind kind = none;
    UINT nId = 0;
    UINT nControlId = 0;
};

class CHelpRequests {
public:
    struct Handler {
        // Shows the help of the target.
        std::function<void(const SHelpTarget&)> show;
        // Whether the program has its help now.
        std::function<bool()> available;
        // The help context of a window of the program (0: none).
        std::function<UINT(CWnd*)> contextOf;
    };
    // The program's help, until the next install or Uninstall.
    static void Install(Handler handler);
    static void Uninstall();

    static bool IsAvailable();
    static void Show(const SHelpTarget& target);
    // A window's help context: the program's answer, else the window's
    // answer to WM_HELPHITTEST.
    static UINT ContextOf(CWnd* pWnd);
};
