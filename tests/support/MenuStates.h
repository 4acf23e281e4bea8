#pragma once
// The pop-up of a main window's menu bar as the user sees it: each item's
// text with "-" before a disabled item and "*" after a checked one
// (separators empty). The pop-up is opened with its mnemonic and closed
// again.

#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/UiTest.h"

#include <string>
#include <vector>

inline std::vector<std::string> MenuStates(CFrameWnd* pMain, char chMenu)
{
    std::vector<std::string> states;
    const CString title = CUiTest::PressMenuBarMnemonic(pMain, chMenu);
    CMenu* pBar = pMain->GetMenu();
    for (int i = 0; pBar && i < pBar->GetMenuItemCount(); ++i) {
        CString text;
        pBar->GetMenuString(UINT(i), text, MF_BYPOSITION);
        CMenu* pPopup = text == title ? pBar->GetSubMenu(i) : nullptr;
        for (int n = 0; pPopup && n < pPopup->GetMenuItemCount(); ++n) {
            const UINT nState = pPopup->GetMenuState(UINT(n), MF_BYPOSITION);
            CString item;
            pPopup->GetMenuString(UINT(n), item, MF_BYPOSITION);
            std::string shown = (nState & MF_GRAYED) ? "-" : "";
            shown += static_cast<const char*>(item);
            if (nState & MF_CHECKED)
                shown += "*";
            states.push_back(shown);
        }
    }
    CUiTest::PressMenuKey(VK_ESCAPE);
    CUiTest::ProcessEvents();
    return states;
}
