#pragma once
// The answer to the beam programs' "Beregning..." dialog in a test driven
// through the menus: the given check boxes clicked, then OK.

#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"

#include <initializer_list>
#include <vector>

inline void ScriptCalculationDialog(CScriptedDialogResponder& dialogs, std::initializer_list<int> clicked)
{
    // The list's own array ends with the caller's statement; the dialog
    // comes later.
    dialogs.Script([ids = std::vector<int>(clicked)](CDialog& dialog) {
        for (const int nId : ids) {
            CUiTest::Click(dialog.GetDlgItem(nId));
            CUiTest::ProcessEvents();
        }
        return IDOK;
    });
}
