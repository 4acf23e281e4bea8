#pragma once
// CMenu: a menu bar description or a pop-up menu, loaded from a MENU
// resource or built at run time. Items carry command ids; choosing one sends
// WM_COMMAND to the menu's command target (the frame that shows it, or the
// window given to TrackPopupMenu) after the update handlers of the pop-up
// ran when it opened.

#include "platform/core/String.h"
#include "platform/ui/WindowDefs.h"

#include <memory>

class CWnd;
struct QvMenuData;

// Item flags (MF_BYCOMMAND and MF_BYPOSITION say how an item is named).
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;

// TrackPopupMenu flags.
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

class CMenu {
public:
    CMenu();
    // Destroys the menu when this object made or loaded it.
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // A menu bar description from a MENU resource: its top-level items are
    // the pop-ups of the bar. FALSE when there is no such resource.
    BOOL LoadMenu(UINT nIDResource);
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    // TRUE while the object holds a menu.
    BOOL IsValid() const;

    int GetMenuItemCount() const;
    // The command id of an item; 0 for a separator, -1 (as UINT) for a
    // pop-up or no such item.
    UINT GetMenuItemID(int nPos) const;
    // The pop-up of an item, owned by this object; null for other items.
    CMenu* GetSubMenu(int nPos) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    // MF_GRAYED, MF_CHECKED, MF_SEPARATOR, MF_POPUP of an item; -1 (as
    // UINT) when there is no such item.
    UINT GetMenuState(UINT nID, UINT nFlags) const;

    // A command item (MF_STRING) or a separator (MF_SEPARATOR).
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr);
    // Before the item named by nPosition; at the end when there is none.
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr);
    // Changes an item's id and text in place.
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr);
    // Removes an item; DeleteMenu also destroys its pop-up.
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    // Return the item's previous state, or -1 (as UINT) without the item.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);

    // Shows the pop-up at a screen point; the command chosen goes to pWnd
    // (update handlers asked through pWnd's route first). With
    // TPM_RETURNCMD the command is returned instead of sent; else TRUE when
    // one was chosen.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, const RECT* lpRect = nullptr);

private:
    friend struct QvMenuAccess;
    std::unique_ptr<QvMenuData> m_pData;
};
