/*
 * Puts the Win32-style menu interface on top of QMenu and QAction. A CMenu holds a record with its
 * QMenu and whether it owns it; item calls find a QAction by position or command id and work on
 * that. The window that receives commands is kept as a property of the root menu, so each nested
 * pop-up reaches it by climbing its parents. Opening a pop-up sends that window WM_INITMENUPOPUP,
 * and choosing an item sends WM_COMMAND, unless TrackPopupMenu is running and handles the choice
 * itself.
 */
#include "platform/ui/Menu.h"

#include "platform/core/Resources.h"
#include "platform/ui/QvMenu_p.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/Wnd.h"

#include <QAction>
#include <QApplication>
#include <QPoint>

namespace {

// Both properties are set on the root menu only, so one write counts for the whole tree.
constexpr const char* kTargetProperty = "qvCommandTarget";
constexpr const char* kTrackingProperty = "qvTracking";

// Relies on nested pop-ups having the enclosing menu as QObject parent, as Build makes them. The
// menu must not be null.
QMenu* RootOf(QMenu* menu)
{
    QMenu* root = menu;
    while (auto* parent = qobject_cast<QMenu*>(root->parent()))
        root = parent;
    return root;
}

UINT ActionId(const QAction* action)
{
    if (action->isSeparator())
        return 0;
    if (action->menu())
        return UINT(-1);
    return action->data().toUInt();
}

// The action of an item named by position or by command id (searched in
// the pop-ups too); its menu in *pOwner.
QAction* FindItem(QMenu* menu, UINT nItem, UINT nFlags, QMenu** pOwner = nullptr)
{
    // Ends the recursion below: a plain command has no menu and passes null here.
    if (!menu)
        return nullptr;
    const QList<QAction*> actions = menu->actions();
    if (nFlags & MF_BYPOSITION) {
        // A position counts on this level only. UINT(-1), which AppendMenu passes, is out of range
        // and finds nothing.
        if (nItem >= UINT(actions.size()))
            return nullptr;
        if (pOwner)
            *pOwner = menu;
        return actions[int(nItem)];
    }
    // Depth first, so with duplicate ids the first one met wins. Separators are left out because
    // their empty data would read as id 0.
    for (QAction* action : actions) {
        if (!action->menu() && !action->isSeparator() && action->data().toUInt() == nItem) {
            if (pOwner)
                *pOwner = menu;
            return action;
        }
        if (QAction* inner = FindItem(action->menu(), nItem, nFlags, pOwner))
            return inner;
    }
    return nullptr;
}

// An enabled, unchecked command gives 0, so callers must compare with UINT(-1) to learn whether an
// item exists. A greyed and checked one gives 0x0001 | 0x0008 = 0x0009.
UINT StateOf(const QAction* action)
{
    UINT state = 0;
    if (!action->isEnabled())
        state |= MF_GRAYED;
    if (action->isChecked())
        state |= MF_CHECKED;
    if (action->isSeparator())
        state |= MF_SEPARATOR;
    if (action->menu())
        state |= MF_POPUP;
    return state;
}

// Choosing a command item sends it to the root menu's command target,
// except while TrackPopupMenu waits for the choice itself.
void ConnectCommand(QAction* action, QMenu* owner)
{
    // The action is also the connection's context, so the connection ends with it. The root and
    // its target are looked up at the time of the choice, so a later change of target counts.
    QObject::connect(action, &QAction::triggered, action, [action, owner] {
        QMenu* root = RootOf(owner);
        if (root->property(kTrackingProperty).toBool())
            return;
        if (CWnd* pTarget = QvMenuAccess::CommandTarget(root))
            pTarget->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(action->data().toUInt()), 0), 0);
    });
}

QMenu* NewPopup(QWidget* parent);

// Before a pop-up opens, its command target updates the items; while it
// is open, the item under the mouse shows its prompt on the status bar.
void ConnectUpdate(QMenu* popup)
{
    QObject::connect(popup, &QMenu::hovered, popup, [popup](QAction* action) {
        CWnd* pTarget = QvMenuAccess::CommandTarget(popup);
        if (pTarget && pTarget->IsFrameWnd() && !action->menu() && !action->isSeparator())
            pTarget->SendMessage(WM_SETMESSAGESTRING, action->data().toUInt(), 0);
    });
    // Puts the idle text back, or the last item's prompt would stay on the status bar.
    QObject::connect(popup, &QMenu::aboutToHide, popup, [popup] {
        if (CWnd* pTarget = QvMenuAccess::CommandTarget(popup); pTarget && pTarget->IsFrameWnd())
            pTarget->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
    });
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup] {
        CWnd* pTarget = QvMenuAccess::CommandTarget(popup);
        if (!pTarget)
            return;
        // The items' states then count what was typed into the field too.
        CWnd::FinishInputOfFocus();
        // The wrapper lives only until this lambda returns, so a handler must not keep the
        // pointer. It does not own the pop-up, which outlives it.
        CMenu wrapper;
        QvMenuAccess::Attach(wrapper, popup);
        pTarget->SendMessage(WM_INITMENUPOPUP, WPARAM(&wrapper), 0);
    });
}

QMenu* NewPopup(QWidget* parent)
{
    auto* popup = new QMenu(parent);
    ConnectUpdate(popup);
    return popup;
}

QAction* NewCommand(QMenu* owner, UINT nID, const char* text)
{
    auto* action = new QAction(QString::fromUtf8(text ? text : ""), owner);
    action->setData(nID);
    ConnectCommand(action, owner);
    return action;
}

// Builds the items of one level of a MENU resource from index i on.
void Build(QMenu* menu, const QvMenuResource& res, std::size_t& i, UINT level)
{
    // The resource is a flat list, and i is shared by all levels of the recursion. With levels 0,
    // 1, 1, 0 the outer call takes item 0, a pop-up; the inner call takes items 1 and 2 and stops
    // at item 3, where the outer loop goes on.
    while (i < res.nItems && res.items[i].level == level) {
        const QvMenuItem& item = res.items[i++];
        QAction* action;
        if (item.flags & QV_MENU_POPUP) {
            QMenu* popup = NewPopup(menu);
            popup->setTitle(QString::fromUtf8(item.text));
            Build(popup, res, i, level + 1);
            action = popup->menuAction();
            menu->addAction(action);
        } else if (item.flags & QV_MENU_SEPARATOR) {
            action = menu->addSeparator();
        } else {
            action = NewCommand(menu, item.id, item.text);
            menu->addAction(action);
        }
        action->setEnabled(!(item.flags & QV_MENU_GRAYED));
        if (item.flags & QV_MENU_CHECKED) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
}

} // namespace

// Replaces the record without going through DestroyMenu, so pass a wrapper that holds no menu of
// its own, as the callers here do.
void QvMenuAccess::Attach(CMenu& menu, QMenu* pMenu)
{
    menu.m_pData = std::make_unique<QvMenuData>();
    menu.m_pData->menu = pMenu;
}

// Keeps the window's handle rather than its pointer, and CommandTarget looks it up anew at each
// use. A null pTarget clears the target.
void QvMenuAccess::SetCommandTarget(CMenu& menu, CWnd* pTarget)
{
    if (QMenu* m = Menu(menu))
        RootOf(m)->setProperty(kTargetProperty, QVariant::fromValue(quintptr(pTarget ? pTarget->GetSafeHwnd() : nullptr)));
}

CWnd* QvMenuAccess::CommandTarget(QMenu* anyPopup)
{
    const auto hWnd = reinterpret_cast<HWND>(RootOf(anyPopup)->property(kTargetProperty).value<quintptr>());
    return hWnd ? CWnd::FromHandle(hWnd) : nullptr;
}

CMenu::CMenu() = default;

CMenu::~CMenu()
{
    DestroyMenu();
}

BOOL CMenu::IsValid() const
{
    return QvMenuAccess::Menu(*this) != nullptr;
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    // The resource is looked up first, so an unknown id leaves the present menu as it was.
    const QvMenuResource* res = CResources::FindMenu(nIDResource);
    if (!res || !CreateMenu())
        return FALSE;
    std::size_t i = 0;
    Build(m_pData->menu, *res, i, 0);
    return TRUE;
}

BOOL CMenu::CreateMenu()
{
    // A bar description is an ordinary QMenu whose top-level items are the pop-ups.
    return CreatePopupMenu();
}

BOOL CMenu::CreatePopupMenu()
{
    // Widgets need the application object. Testing for it before DestroyMenu keeps the old menu
    // when this fails.
    if (!QApplication::instance())
        return FALSE;
    DestroyMenu();
    m_pData = std::make_unique<QvMenuData>();
    m_pData->menu = NewPopup(nullptr);
    m_pData->owned = true;
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    if (!m_pData)
        return FALSE;
    // Emptying the object first makes it invalid at once, and a second call returns FALSE.
    // Wrappers handed out by GetSubMenu end here too.
    std::unique_ptr<QvMenuData> data = std::move(m_pData);
    data->subMenus.clear();
    // The menu may be the one whose item runs the command that destroys it
    // (Lukk, Avslutt): the toolkit still works in it when the command
    // returns, so it goes after the current event.
    if (data->owned && data->menu) {
        data->menu->hide();
        data->menu->deleteLater();
    }
    return TRUE;
}

int CMenu::GetMenuItemCount() const
{
    QMenu* menu = QvMenuAccess::Menu(*this);
    return menu ? int(menu->actions().size()) : -1;
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    QAction* action = nPos >= 0 ? FindItem(QvMenuAccess::Menu(*this), UINT(nPos), MF_BYPOSITION) : nullptr;
    return action ? ActionId(action) : UINT(-1);
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    QAction* action = nPos >= 0 ? FindItem(QvMenuAccess::Menu(*this), UINT(nPos), MF_BYPOSITION) : nullptr;
    QMenu* popup = action ? action->menu() : nullptr;
    if (!popup)
        return nullptr;
    // One wrapper for each pop-up, so repeated calls return the same pointer. It stays valid until
    // this menu is destroyed or DeleteMenu takes the pop-up away.
    std::unique_ptr<CMenu>& wrapper = m_pData->subMenus[popup];
    if (!wrapper) {
        wrapper = std::make_unique<CMenu>();
        QvMenuAccess::Attach(*wrapper, popup);
    }
    return wrapper.get();
}

// Returns 0 both for a missing item and for one with empty text.
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    QAction* action = FindItem(QvMenuAccess::Menu(*this), nIDItem, nFlags);
    rString = action ? CString(action->text().toStdString()) : CString();
    return rString.GetLength();
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    QAction* action = FindItem(QvMenuAccess::Menu(*this), nID, nFlags);
    return action ? StateOf(action) : UINT(-1);
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const char* lpszNewItem)
{
    return InsertMenu(UINT(-1), nFlags | MF_BYPOSITION, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const char* lpszNewItem)
{
    QMenu* menu = QvMenuAccess::Menu(*this);
    if (!menu || (nFlags & MF_POPUP))
        return FALSE; // pop-ups come from resources only
    // FindItem changes owner only when it finds the item. Named by command id, the item may sit in
    // a nested pop-up, and the new one then goes there; otherwise it goes into this menu.
    QMenu* owner = menu;
    QAction* before = FindItem(menu, nPosition, nFlags & MF_BYPOSITION, &owner);
    QAction* action;
    if (nFlags & MF_SEPARATOR) {
        action = new QAction(owner);
        action->setSeparator(true);
    } else {
        action = NewCommand(owner, UINT(nIDNewItem), lpszNewItem);
    }
    action->setEnabled(!(nFlags & (MF_GRAYED | MF_DISABLED)));
    if (nFlags & MF_CHECKED) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    // With a null before, Qt appends the action.
    owner->insertAction(before, action);
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const char* lpszNewItem)
{
    QAction* action = FindItem(QvMenuAccess::Menu(*this), nPosition, nFlags & MF_BYPOSITION);
    if (!action || action->isSeparator())
        return FALSE;
    // A pop-up has no command id, so only its title changes. The enabled and checked states are
    // not touched, whatever nFlags says.
    if (!action->menu())
        action->setData(UINT(nIDNewItem));
    action->setText(QString::fromUtf8(lpszNewItem ? lpszNewItem : ""));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    QMenu* owner = nullptr;
    QAction* action = FindItem(QvMenuAccess::Menu(*this), nPosition, nFlags, &owner);
    if (!action)
        return FALSE;
    QMenu* popup = action->menu();
    owner->removeAction(action);
    // Gone from the menu at once; deleted after the current event, which
    // may be the item's own.
    if (popup) {
        // The wrapper goes before its pop-up does, so the map keeps no entry for a deleted menu.
        m_pData->subMenus.erase(popup);
        popup->deleteLater(); // takes its own action along
    } else if (action->parent() == owner) {
        action->deleteLater();
    }
    return TRUE;
}

// The item only leaves the menu's list. Its action and any pop-up are not deleted, and a wrapper
// from GetSubMenu stays in place.
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    QMenu* owner = nullptr;
    QAction* action = FindItem(QvMenuAccess::Menu(*this), nPosition, nFlags, &owner);
    if (!action)
        return FALSE;
    owner->removeAction(action);
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    QAction* action = FindItem(QvMenuAccess::Menu(*this), nIDEnableItem, nEnable & MF_BYPOSITION);
    if (!action)
        return UINT(-1);
    // Read before the change. MF_ENABLED is 0, so 0 means the item was enabled, not that it is
    // missing.
    const UINT previous = action->isEnabled() ? MF_ENABLED : MF_GRAYED;
    action->setEnabled(!(nEnable & (MF_GRAYED | MF_DISABLED)));
    return previous;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    QAction* action = FindItem(QvMenuAccess::Menu(*this), nIDCheckItem, nCheck & MF_BYPOSITION);
    if (!action)
        return UINT(-1);
    const UINT previous = action->isChecked() ? MF_CHECKED : MF_UNCHECKED;
    // Qt shows a check mark only on a checkable action, and items are not made checkable until
    // they need it.
    action->setCheckable(true);
    action->setChecked((nCheck & MF_CHECKED) != 0);
    return previous;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, const RECT*)
{
    QMenu* menu = QvMenuAccess::Menu(*this);
    if (!menu || !pWnd)
        return FALSE;
    // exec runs its own event loop, in which the menu can be deleted; the QPointer then turns
    // null.
    const QPointer<QMenu> root = RootOf(menu);
    // The menu may already serve another window, so its target is saved here and put back after
    // the choice.
    const QVariant oldTarget = root->property(kTargetProperty);
    QvMenuAccess::SetCommandTarget(*this, pWnd);
    // Must be set before exec, or the item's own handler would send WM_COMMAND as well and the
    // command would run twice.
    root->setProperty(kTrackingProperty, true);
    // Taken while pWnd is known to exist; after exec the handle tells whether the window is still
    // there.
    const HWND hWnd = pWnd->GetSafeHwnd();
    const QPointer<QAction> chosen = menu->exec(QPoint(x, y));
    // The menu's owner may have gone while the menu was open.
    if (!root)
        return FALSE;
    root->setProperty(kTrackingProperty, false);
    root->setProperty(kTargetProperty, oldTarget);
    // Zero stands for no choice, so a command whose id is 0 counts as none.
    const UINT nID = chosen && !chosen->menu() && !chosen->isSeparator() ? chosen->data().toUInt() : 0;
    if (nFlags & TPM_RETURNCMD)
        return BOOL(nID);
    // The window may have gone while the menu was open.
    if (nID && !(nFlags & TPM_NONOTIFY) && CWnd::FromHandle(hWnd))
        pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nID), 0), 0);
    // Also TRUE when a command was chosen but not sent, because of TPM_NONOTIFY or because the
    // window has gone.
    return nID != 0;
}
