#pragma once
// CCmdUI: the user-interface item of one command (a menu item, a tool-bar
// button, a status-bar pane) as its update handler sees it. The handler
// enables, checks or renames it; the base records what was set, so that a
// test or a caller can read it back, and applies it to the menu item when
// there is one. Tool bars and status bars use their own kinds.

#include "platform/core/String.h"
#include "platform/ui/WindowDefs.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    CCmdUI() = default;
    explicit CCmdUI(UINT nID) : m_nID(nID) {}
    virtual ~CCmdUI() = default;
    CCmdUI(const CCmdUI&) = delete;
    CCmdUI& operator=(const CCmdUI&) = delete;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(const char* pszText);
    // Lets the update route go on to the next target after this handler.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks the route of pTarget for the state. With bDisableIfNoHndler a
    // command that has neither an update handler nor a handler on the route
    // is disabled. TRUE when an update handler answered.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;         // position of the item in its menu or bar
    UINT m_nIndexMax = 0;      // item count of the menu (a handler that changes the menu sets it anew)
    CMenu* m_pMenu = nullptr;  // the menu of a menu item
    CWnd* m_pOther = nullptr;  // the bar of a tool-bar button or status pane
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    // What the handlers set.
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    BOOL m_bRadio = FALSE;
    BOOL m_bTextSet = FALSE;
    CString m_strText;
};

// Runs the update handlers of a pop-up's items through pTarget's route, as
// before the pop-up opens; with bDisableIfNoHndler items whose command has
// no handler are disabled. A handler may change the pop-up (it then sets
// m_nIndex to its last own item and m_nIndexMax anew).
void AfxUpdateMenuCmdUI(CMenu* pPopup, CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
