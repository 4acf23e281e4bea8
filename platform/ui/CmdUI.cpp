/*
 * Carries the state of commands from their update handlers into menu items. AfxUpdateMenuCmdUI
 * walks a pop-up and reuses one CCmdUI for its items; DoUpdate sends it along the target's route,
 * where a handler calls the setters, which record the value and change the item at m_nIndex.
 */
#include "platform/ui/CmdUI.h"

#include "platform/ui/CmdTarget.h"
#include "platform/ui/Menu.h"

#include <algorithm>

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn ? TRUE : FALSE;
    m_bEnableChanged = TRUE;
    if (m_pMenu)
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
}

void CCmdUI::SetCheck(int nCheck)
{
    // The value is kept as given, but the menu has two looks: 2 is recorded as 2 and drawn
    // checked.
    m_nCheck = nCheck;
    if (m_pMenu)
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetRadio(BOOL bOn)
{
    m_bRadio = bOn ? TRUE : FALSE;
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(const char* pszText)
{
    m_strText = pszText;
    m_bTextSet = TRUE;
    if (m_pMenu)
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING, m_nID, pszText);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (!pTarget)
        return FALSE;
    // Cleared first because the object is reused: a flag left by the previous item would suppress
    // the fallback below.
    m_bEnableChanged = FALSE;
    const BOOL bResult = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        // The handler info makes this a lookup that does not run the command; whether a handler
        // was found becomes the enabled state.
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return bResult;
}

void AfxUpdateMenuCmdUI(CMenu* pPopup, CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (!pPopup || !pTarget)
        return;
    CCmdUI state;
    state.m_pMenu = pPopup;
    state.m_nIndexMax = UINT(pPopup->GetMenuItemCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pPopup->GetMenuItemID(int(state.m_nIndex));
        if (state.m_nID == 0 || state.m_nID == UINT(-1))
            continue; // separators and pop-ups have no command
        state.DoUpdate(pTarget, bDisableIfNoHndler);
        // A handler may have removed or added items (the recent-file list):
        // go on after the items that now stand where this one stood.
        const UINT nCount = UINT(pPopup->GetMenuItemCount());
        if (nCount < state.m_nIndexMax) {
            // The minimum keeps the unsigned index from wrapping. With 5 items, a handler at 2
            // that removes its own leaves 4: the index drops to 1 and the loop goes on at 2, where
            // the next item now stands.
            state.m_nIndex -= std::min(state.m_nIndex, state.m_nIndexMax - nCount);
            while (state.m_nIndex < nCount && pPopup->GetMenuItemID(int(state.m_nIndex)) == state.m_nID)
                ++state.m_nIndex;
        }
        state.m_nIndexMax = nCount;
    }
}
