#pragma once
// Private to the window layer (names Qt): the toolkit side of CMenu.
//
// A menu is a QMenu whose actions are the items (a pop-up item is an action
// with a sub-QMenu, the command id is the action's data). A menu bar
// description is such a QMenu that is never shown itself: the frame puts
// its actions on the QMenuBar. The root menu records the command target.

#include "platform/ui/Menu.h"

#include <QMenu>
#include <QPointer>

#include <map>

class CWnd;

struct QvMenuData {
    QPointer<QMenu> menu;
    bool owned = false;
    // Wrappers of pop-ups handed out by GetSubMenu.
    std::map<QMenu*, std::unique_ptr<CMenu>> subMenus;
};

struct QvMenuAccess {
    static QMenu* Menu(const CMenu& menu) { return menu.m_pData ? menu.m_pData->menu.data() : nullptr; }
    // Wraps an existing QMenu without owning it.
    static void Attach(CMenu& menu, QMenu* pMenu);
    // The window that gets the commands of the menu and asks the update
    // handlers when a pop-up of it opens.
    static void SetCommandTarget(CMenu& menu, CWnd* pTarget);
    // Runs the update handlers of a pop-up's items through the target's
    // route, as before it opens.
    static void UpdatePopup(QMenu* popup, CWnd* pTarget, BOOL bAutoMenuEnable);
    static CWnd* CommandTarget(QMenu* anyPopup);
};
