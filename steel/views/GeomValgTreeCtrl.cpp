/*
 * Opens the first popup of IDR_PROLIB_CHOICE_MENU on a right click, and quietly does nothing when
 * the menu cannot be loaded.
 */
#include "steel/views/GeomValgTreeCtrl.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "resources/prolib_resourcesIds.h"

IMPLEMENT_DYNAMIC(CGeomValgTreeCtrl, CProfilValgTreeCtrl)

void CGeomValgTreeCtrl::OnRButtonDown(POINT pt)
{
    // A click on a tree that has not the focus chooses nothing.
    if (GetFocus() != this)
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_PROLIB_CHOICE_MENU))
        return;
    // The popup belongs to the loaded menu, which must live until TrackPopupMenu returns.
    CMenu* pPopup = menu.GetSubMenu(0);
    if (!pPopup)
        return;
    RECT rect{};
    GetWindowRect(&rect);
    CWnd* pTarget = GetParentFrame();
    pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, rect.left + pt.x, rect.top + pt.y,
                           pTarget ? pTarget : GetParent());
}
