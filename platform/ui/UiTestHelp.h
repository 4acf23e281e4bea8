#pragma once
// Test hooks of the help of message boxes: the help asked for in a real
// box as the user asks it (F1, the button "Hjelp").

#include "platform/core/WinTypes.h"

class CUiTestHelp {
public:
    // The next real message box is asked for its help, by F1 (else by a
    // click on its button "Hjelp"), then answered with the button of that
    // text; CUiTest::LastMessageBox tells what it showed.
    static void AskHelpInNextMessageBox(BOOL bByKey, const char* pszAnswer);
    // Whether that box was still open after its help was asked for.
    static BOOL WasOpenAfterHelp();
};
