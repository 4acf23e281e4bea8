/*
 * Lets a test work the program's windows as a user would: it finds the Qt widget behind a CWnd,
 * sends it keys, mouse events and drops, and reads back what is shown. Modal boxes and pop-up
 * menus block the call that opens them, so the functions that answer them are called beforehand; a
 * repeating short timer, run by the modal or menu loop, waits for the window and then acts on it.
 * What the last message box showed is kept in variables shared by the answering functions and the
 * getters, and the last menu touched is remembered in the same way.
 */
#include "platform/ui/UiTest.h"
#include "platform/ui/UiTestMessageBox.h"
#include "platform/ui/UiTestHelp.h"

#include "platform/ui/Menu.h"
#include "platform/ui/QvBitmap_p.h"
#include "platform/ui/QvMenu_p.h"
#include "platform/ui/QvModal_p.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/QvKeys_p.h"
#include "platform/ui/UiSession.h"
#include "platform/ui/UiTestPicture_p.h"
#include "platform/ui/ole/QvOleData_p.h"
#include <QAbstractScrollArea>
#include "platform/ui/print/PrintPreviewWnd_p.h"
#include "platform/ui/mouse/Cursor.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFontMetrics>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QPushButton>
#include <QStyleOptionToolBar>
#include <QTimer>
#include <QToolBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTabBar>
#include <QTreeWidget>
#include <QTest>
#include <memory>
#include <QThread>
#include <QToolBar>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <functional>

void CUiTest::ProcessEvents()
{
    CUiSession::ProcessPendingEvents();
}

// Blocks the thread without delivering anything; timers that fall due meanwhile run at the next
// ProcessEvents. The time must not be negative, as the cast to unsigned would make it huge.
void CUiTest::Sleep(int nMillis)
{
    QThread::msleep(unsigned(nMillis));
}

void CUiTest::PressKey(CWnd* pWnd, UINT nVirtKey, BOOL bControl, BOOL bShift, BOOL bAlt)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    if (!w)
        return;
    // focusWidget gives the child that would have the focus even if the window is not active, so
    // the key reaches the right control without activating the window first. Without such a child
    // the window itself gets the key.
    if (QWidget* focus = w->focusWidget(); focus && w->isAncestorOf(focus))
        w = focus;
    Qt::KeyboardModifiers modifiers;
    if (bControl)
        modifiers |= Qt::ControlModifier;
    if (bShift)
        modifiers |= Qt::ShiftModifier;
    if (bAlt)
        modifiers |= Qt::AltModifier;
    QTest::keyClick(w, Qt::Key(QvQtKeyFromVirtualKey(nVirtKey)), modifiers);
}

// Sends what a keyboard sends for a key held down: a press, then a release and press marked as
// repeats for each repetition, then the real release. With nRepeats 2 the widget sees three
// presses and three releases; with 0 it is a plain key stroke.
void CUiTest::HoldKey(CWnd* pWnd, UINT nVirtKey, int nRepeats)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    if (!w)
        return;
    if (QWidget* focus = w->focusWidget(); focus && w->isAncestorOf(focus))
        w = focus;
    const int key = QvQtKeyFromVirtualKey(nVirtKey);
    // A key handler may destroy the widget. The remaining events are then skipped, but the queue
    // is still processed.
    const QPointer<QWidget> alive(w);
    const auto send = [&](QEvent::Type type, bool bRepeat) {
        // The event carries a key code but no text, so this suits arrows and the like rather than
        // typing letters.
        QKeyEvent event(type, key, Qt::NoModifier, QString(), bRepeat);
        if (alive)
            QApplication::sendEvent(alive, &event);
        ProcessEvents();
    };
    send(QEvent::KeyPress, false);
    for (int n = 0; n < nRepeats; ++n) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

void CUiTest::PressPreviewKey(CPrintPreviewWnd* pPreview, UINT nVirtKey)
{
    if (QWidget* w = QvPreviewWidget(pPreview))
        QTest::keyClick(w, Qt::Key(QvQtKeyFromVirtualKey(nVirtKey)));
}

// TRUE tells that the click was sent to an enabled button, not what the button did.
BOOL CUiTest::ClickPreviewButton(CPrintPreviewWnd* pPreview, UINT nID)
{
    QWidget* button = QvPreviewButton(pPreview, nID);
    if (!button || !button->isEnabled())
        return FALSE;
    QTest::mouseClick(button, Qt::LeftButton);
    return TRUE;
}

void CUiTest::ClickPreviewPage(CPrintPreviewWnd* pPreview)
{
    QWidget* w = QvPreviewWidget(pPreview);
    auto* scroll = w ? w->findChild<QScrollArea*>() : nullptr;
    // The point is in the coordinates of the scrolled content, so the same spot of the content is
    // hit wherever the view is scrolled.
    if (scroll && scroll->widget())
        QTest::mouseClick(scroll->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
}

// Goes to the middle of the window's own widget; MouseDoubleClick below sends to the client widget
// at a chosen point instead.
void CUiTest::DoubleClick(CWnd* pWnd, BOOL bLeft, BOOL bControl)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    if (!w)
        return;
    QTest::mouseDClick(w, bLeft ? Qt::LeftButton : Qt::RightButton, bControl ? Qt::ControlModifier : Qt::NoModifier,
                       w->rect().center());
}

namespace {

// The common path of the four mouse methods below. The point is in client coordinates. nKeys tells
// which buttons and modifiers are held, while button is the one that changed; neither is derived
// from the other, so the caller must pass a matching pair, for example MK_LBUTTON while dragging
// with the left button.
void SendMouse(CWnd* pWnd, QEvent::Type type, POINT point, UINT nKeys, Qt::MouseButton button)
{
    QvWindow* pWindow = QvWindow::Of(pWnd);
    QWidget* client = pWindow ? pWindow->ClientWidget() : nullptr;
    if (!client)
        return;
    Qt::MouseButtons buttons;
    if (nKeys & MK_LBUTTON)
        buttons |= Qt::LeftButton;
    if (nKeys & MK_RBUTTON)
        buttons |= Qt::RightButton;
    Qt::KeyboardModifiers modifiers;
    if (nKeys & MK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (nKeys & MK_CONTROL)
        modifiers |= Qt::ControlModifier;
    const QPointF local(point.x, point.y);
    // The global position is worked out from where the client is now, so it stays right after the
    // window has moved between two events.
    QMouseEvent event(type, local, client->mapToGlobal(local), button, buttons, modifiers);
    QCoreApplication::sendEvent(client, &event);
    CUiTest::ProcessEvents();
}

} // namespace

void CUiTest::MousePress(CWnd* pWnd, POINT point, UINT nKeys, BOOL bLeft)
{
    SendMouse(pWnd, QEvent::MouseButtonPress, point, nKeys, bLeft ? Qt::LeftButton : Qt::RightButton);
}

void CUiTest::MouseMove(CWnd* pWnd, POINT point, UINT nKeys)
{
    // A move changes no button; a drag is recognised by the buttons given in nKeys.
    SendMouse(pWnd, QEvent::MouseMove, point, nKeys, Qt::NoButton);
}

void CUiTest::MouseRelease(CWnd* pWnd, POINT point, UINT nKeys, BOOL bLeft)
{
    SendMouse(pWnd, QEvent::MouseButtonRelease, point, nKeys, bLeft ? Qt::LeftButton : Qt::RightButton);
}

void CUiTest::MouseDoubleClick(CWnd* pWnd, POINT point, UINT nKeys)
{
    // Sends the double click event alone. A test that needs the whole sequence sends the first
    // press and release itself, and the last release afterwards.
    SendMouse(pWnd, QEvent::MouseButtonDblClick, point, nKeys, Qt::LeftButton);
}

// Presses on the bar's handle, moves to the target and releases there. The target is a point on
// the screen, since the bar may leave its frame on the way. Does nothing when the window's client
// widget is not a QToolBar.
void CUiTest::DragToolBar(CWnd* pToolBar, POINT ptScreenTo)
{
    QvWindow* pWindow = QvWindow::Of(pToolBar);
    QWidget* client = pWindow ? pWindow->ClientWidget() : nullptr;
    if (!client)
        return;
    auto* bar = qobject_cast<QToolBar*>(client);
    if (!bar)
        return;
    // The middle of the handle, where the style draws it.
    QStyleOptionToolBar option;
    option.initFrom(bar);
    // The style places the handle by orientation, so the option must carry it or the press could
    // miss the handle of a horizontal bar.
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.features = bar->isMovable() ? QStyleOptionToolBar::Movable : QStyleOptionToolBar::None;
    const QRect handleRect = bar->style()->subElementRect(QStyle::SE_ToolBarHandle, &option, bar);
    // A style that gives no valid handle rectangle, as for a bar that cannot move, leaves a point
    // near the corner to press on.
    const QPointF handle = handleRect.isValid() ? QPointF(handleRect.center()) : QPointF(2, 2);
    // Each event is placed where the window is at that moment.
    const auto send = [client](QEvent::Type type, QPointF global, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, client->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(client, &event);
        ProcessEvents();
    };
    // For a target of (500, 300) the moves go to (500, 300), (503, 303) and (500, 300): the first
    // can start the drag, and the later ones carry the bar and end exactly on the target before
    // the release.
    const QPointF to(ptScreenTo.x, ptScreenTo.y);
    send(QEvent::MouseButtonPress, client->mapToGlobal(handle), Qt::LeftButton, Qt::LeftButton);
    for (const QPointF step : {QPointF(0, 0), QPointF(3, 3), QPointF(0, 0)})
        send(QEvent::MouseMove, to + step, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Goes from the widget to its top-level window, to the native window's transient parent, and back
// to the CWnd of the widget that has that native window. The result is null when the window is not
// a tool window or has no transient parent.
CWnd* CUiTest::GetToolWindowOwner(CWnd* pWnd)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    const QWidget* top = w ? w->window() : nullptr;
    // windowHandle is null until the native window exists, so a tool window that was not created
    // natively yet has no owner here.
    const QWindow* window = top && top->windowType() == Qt::Tool ? top->windowHandle() : nullptr;
    const QWindow* owner = window ? window->transientParent() : nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (owner && candidate->windowHandle() == owner)
            return QvWindow::FromWidget(candidate);
    return nullptr;
}

void CUiTest::MouseLeave(CWnd* pWnd)
{
    QvWindow* pWindow = QvWindow::Of(pWnd);
    if (QWidget* client = pWindow ? pWindow->ClientWidget() : nullptr) {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(client, &event);
        ProcessEvents();
    }
}

// IDC_ARROW is also the answer for a missing client and for a shape that is not in the list, so it
// does not prove that an arrow was set.
int CUiTest::ClientCursor(CWnd* pWnd)
{
    QvWindow* pWindow = QvWindow::Of(pWnd);
    QWidget* client = pWindow ? pWindow->ClientWidget() : nullptr;
    // Without a cursor of its own a widget reports the one inherited from its parent, which would
    // be mistaken for the client's choice.
    if (!client || !client->testAttribute(Qt::WA_SetCursor))
        return IDC_ARROW;
    switch (client->cursor().shape()) {
    case Qt::SizeFDiagCursor: return IDC_SIZENWSE;
    case Qt::SizeBDiagCursor: return IDC_SIZENESW;
    case Qt::SizeHorCursor: return IDC_SIZEWE;
    case Qt::SizeVerCursor: return IDC_SIZENS;
    case Qt::SizeAllCursor: return IDC_SIZEALL;
    case Qt::CrossCursor: return IDC_CROSS;
    default: return IDC_ARROW;
    }
}

// Sends a close request as the user's click would; the window's close handling can refuse it, so
// the window may still be there afterwards.
void CUiTest::CloseWindow(CWnd* pWnd)
{
    if (QWidget* w = QvWindow::WidgetOf(pWnd))
        w->close();
}

// The paths are UTF-8 and are offered as local file URLs, as a file manager does. The drop follows
// only if the window accepted the drag on entry.
void CUiTest::DropFiles(CWnd* pWnd, const std::vector<CString>& paths)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    if (!w)
        return;
    // The drag events hold a pointer to this data and do not own it, so it must outlive both of
    // them.
    QMimeData mime;
    QList<QUrl> urls;
    for (const CString& path : paths)
        urls.push_back(QUrl::fromLocalFile(QString::fromUtf8(path.c_str())));
    mime.setUrls(urls);
    const QPointF pos(1, 1);
    QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &enter);
    if (!enter.isAccepted())
        return;
    QDropEvent drop(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &drop);
}

void CUiTest::Focus(CWnd* pWnd)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    if (!w)
        return;
    w->window()->show();
    w->window()->activateWindow();
    // activateWindow only asks the window system; setting the active window in Qt as well lets the
    // focus change take effect without waiting for its answer.
    QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::OtherFocusReason);
    ProcessEvents();
}

// Unlike Focus it neither shows the window nor picks a control, so the control that had the focus
// in that window can get it back.
void CUiTest::ActivateTopLevel(CWnd* pWnd)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    if (!w)
        return;
    w->window()->activateWindow();
    QApplication::setActiveWindow(w->window());
    ProcessEvents();
}

// Runs the button's click directly: no mouse event is sent, and a disabled button does not react.
void CUiTest::Click(CWnd* pButton)
{
    if (auto* button = qobject_cast<QAbstractButton*>(QvWindow::WidgetOf(pButton)))
        button->click();
}

// A real mouse click in the middle of the tab, so the tab bar's own handling decides what follows.
// It goes to the first tab bar found below the window.
BOOL CUiTest::ClickTab(CWnd* pWnd, int nIndex)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    QTabBar* tabs = w ? w->findChild<QTabBar*>() : nullptr;
    if (!tabs || nIndex < 0 || nIndex >= tabs->count())
        return FALSE;
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(nIndex).center());
    return TRUE;
}

// -1 when the window has no tab bar or the bar has no tabs.
int CUiTest::CurrentTab(CWnd* pWnd)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    QTabBar* tabs = w ? w->findChild<QTabBar*>() : nullptr;
    return tabs ? tabs->currentIndex() : -1;
}

// An index outside the list yields no item and no click. The click goes to the viewport, because
// visualItemRect is in its coordinates and it is what takes the list's mouse events; the item must
// already be scrolled into view.
void CUiTest::ClickListItem(CWnd* pListBox, int nIndex)
{
    auto* list = qobject_cast<QListWidget*>(QvWindow::WidgetOf(pListBox));
    QListWidgetItem* item = list ? list->item(nIndex) : nullptr;
    if (!item)
        return;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

void CUiTest::DoubleClickListItem(CWnd* pListBox, int nIndex)
{
    auto* list = qobject_cast<QListWidget*>(QvWindow::WidgetOf(pListBox));
    QListWidgetItem* item = list ? list->item(nIndex) : nullptr;
    if (!item)
        return;
    const QPoint at = list->visualItemRect(item).center();
    // A plain click comes first, so the item is selected by the time the double click arrives.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

namespace {

// The widget that takes mouse and paint events: in a scroll area this is the viewport, and
// measuring from the outer widget would shift points by its border. A null widget passes through
// as null.
QWidget* ClientOf(CWnd* pWnd)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return area->viewport();
    return w;
}

} // namespace

void CUiTest::ClickAt(CWnd* pWnd, POINT pt, BOOL bDouble)
{
    QWidget* w = ClientOf(pWnd);
    if (!w)
        return;
    QPoint at(pt.x, pt.y);
    // A child under the point (an arrow of an up-down control) takes the click.
    if (QWidget* child = w->childAt(at)) {
        // The point must be mapped while w is still the parent: with a child at (80, 0), the point
        // (85, 5) becomes (5, 5) in the child.
        at = child->mapFrom(w, at);
        w = child;
    }
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    // A double click as the window system sends it: the first click, then
    // the second press as a double click, and its release.
    if (bDouble) {
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    }
}

namespace {

// Counts the paint events of one widget.
class QvPaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning false below lets each event go on to the widget, so counting does not change
        // how it paints.
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// TRUE when the client widget itself was painted at least once; paints of its children are not
// counted. Without a widget the action still runs and the answer is FALSE.
BOOL CUiTest::PaintsDuring(CWnd* pWnd, const std::function<void()>& action)
{
    // Repaints asked for earlier are delivered before the counter is installed, otherwise they
    // would be charged to the action.
    ProcessEvents();
    QWidget* w = ClientOf(pWnd);
    const QPointer<QWidget> alive(w);
    QvPaintCounter counter;
    if (w)
        w->installEventFilter(&counter);
    action();
    // A widget usually only queues its repaint, so the queue must run while the counter is still
    // installed.
    ProcessEvents();
    // The action may have destroyed the widget, in which case there is no filter left to remove.
    if (alive)
        alive->removeEventFilter(&counter);
    return counter.paints > 0;
}

// Goes to the client widget even when a child lies under the point, unlike ClickAt.
void CUiTest::RightClickAt(CWnd* pWnd, POINT pt)
{
    if (QWidget* w = ClientOf(pWnd))
        QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, QPoint(pt.x, pt.y));
}

// Plays a whole drag over the window: enter, one move, drop. A refusal on entry ends it there, and
// bDropAccepted keeps its initial value.
CUiTest::DropSeen CUiTest::DropData(CWnd* pWnd, const COleDataSource& data, POINT pt, BOOL bCopy)
{
    DropSeen seen;
    QWidget* w = ClientOf(pWnd);
    if (!w)
        return seen;
    // Owned here until the end, as the three events only point to it.
    std::unique_ptr<QMimeData> mime(QvOleAccess::MakeMimeData(data));
    const QPointF at(pt.x, pt.y);
    // Only one action is offered, so a target cannot turn a copy into a move or the reverse.
    const Qt::DropActions actions = bCopy ? Qt::CopyAction : Qt::MoveAction;
    QDragEnterEvent enter(at.toPoint(), actions, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    seen.bEnterAccepted = enter.isAccepted();
    if (!seen.bEnterAccepted)
        return seen;
    QDragMoveEvent move(at.toPoint(), actions, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QDropEvent drop(at, actions, mime.get(), Qt::LeftButton, Qt::NoModifier);
    if (!bCopy)
        drop.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(w, &drop);
    seen.bDropAccepted = drop.isAccepted();
    return seen;
}

void CUiTest::TypeText(CWnd* pWnd, const char* pszText)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    if (!w)
        return;
    if (QWidget* focus = w->focusWidget())
        w = focus;
    QTest::keyClicks(w, QString::fromUtf8(pszText));
}

// Goes to the control with the focus in whichever window of the program is active, so it also
// works in a dialog the test has no CWnd for. Without a focus no key is sent, but the queue still
// runs.
void CUiTest::PressFocusKey(UINT nVirtKey, BOOL bShift)
{
    if (QWidget* focus = QApplication::focusWidget())
        QTest::keyClick(focus, Qt::Key(QvQtKeyFromVirtualKey(nVirtKey)), bShift ? Qt::ShiftModifier : Qt::NoModifier);
    ProcessEvents();
}

void CUiTest::TypeToFocus(const char* pszText)
{
    // The focus is looked up again for each character, because a character may move it: if the "A"
    // of "AB" opens an editor that takes the focus, the "B" goes to that editor.
    for (const QChar ch : QString::fromUtf8(pszText ? pszText : "")) {
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClicks(focus, QString(ch));
        ProcessEvents();
    }
}

// Announces the opening without showing the menu, so whatever updates the items beforehand runs
// but no menu loop starts.
void CUiTest::OpenPopup(CMenu* pPopup)
{
    if (QMenu* menu = pPopup ? QvMenuAccess::Menu(*pPopup) : nullptr)
        emit menu->aboutToShow();
}

void CUiTest::ChooseMenuItem(CMenu* pMenu, int nPos)
{
    QMenu* menu = pMenu ? QvMenuAccess::Menu(*pMenu) : nullptr;
    // The position counts separators and hidden items too, since they are actions of the menu like
    // the others.
    if (!menu || nPos < 0 || nPos >= menu->actions().size())
        return;
    QAction* action = menu->actions()[nPos];
    if (action->isEnabled())
        action->trigger();
}

std::vector<CString> CUiTest::MenuBarTexts(CWnd* pFrame)
{
    std::vector<CString> texts;
    // menuWidget is asked first because menuBar() would create an empty menu bar in a frame that
    // has none.
    if (auto* main = qobject_cast<QMainWindow*>(QvWindow::WidgetOf(pFrame)); main && main->menuWidget())
        for (QAction* action : main->menuBar()->actions())
            texts.emplace_back(action->text().toStdString());
    return texts;
}

namespace {

// The pop-up that got the last key or click of the menu hooks.
QPointer<QMenu> g_lastMenu;

QMenu* OpenPopupMenu()
{
    // Another kind of pop-up, such as the list of a combo box, fails the cast and counts as no
    // menu.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Tries every 10 ms (the menu's loop runs the timer), for about two seconds.
void WhenMenuOpensFor(std::function<void()> action, int triesLeft)
{
    // Each try hands the action on to the next timer, so it runs at most once; when the tries are
    // used up it is dropped without a sign. The lambda is mutable because the action is moved out
    // of it.
    QTimer::singleShot(10, qApp, [action = std::move(action), triesLeft]() mutable {
        if (OpenPopupMenu())
            action();
        else if (triesLeft > 0)
            WhenMenuOpensFor(std::move(action), triesLeft - 1);
    });
}

// The pop-up and the menu it belongs to (the root of a menu resource).
struct MenuGuard {
    explicit MenuGuard(QMenu* popup) : popup(popup), root(popup)
    {
        // Climbs from a submenu through its parents as long as they are menus. The last one
        // reached is the root, which is the pop-up itself when its parent is not a menu.
        while (auto* parent = qobject_cast<QMenu*>(root->parent()))
            root = parent;
        // Kept beyond the guard's life, so that LastMenuExists can tell later whether the menu was
        // deleted.
        g_lastMenu = popup;
    }
    // Delivering a key or click can run a command that deletes the pop-up or its root. Both
    // pointers turn null by themselves then, so the guard has to be made before the event is sent.
    bool Alive() const { return popup && root; }
    QPointer<QMenu> popup;
    QPointer<QMenu> root;
};

} // namespace

// Returns the title of the menu that opened, or an empty string when none is open after the key.
CString CUiTest::PressMenuBarMnemonic(CWnd* pFrame, char chKey)
{
    QWidget* w = QvWindow::WidgetOf(pFrame);
    auto* main = w ? qobject_cast<QMainWindow*>(w->window()) : nullptr;
    if (!main || !main->menuWidget())
        return CString();
    main->activateWindow();
    // Mnemonics work in the active window, so the frame is made active before Alt and the letter
    // are sent.
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, chKey, Qt::AltModifier);
    QMenu* popup = OpenPopupMenu();
    return popup ? CString(popup->title().toStdString()) : CString();
}

CUiTest::MenuEventSeen CUiTest::PressMenuKey(UINT nKey)
{
    MenuEventSeen seen;
    QMenu* popup = OpenPopupMenu();
    // Virtual key codes of letters are the capitals, so a small letter is converted first: 'e'
    // (101) becomes 'E' (69).
    const int key = QvQtKeyFromVirtualKey(nKey >= 'a' && nKey <= 'z' ? nKey - 'a' + 'A' : nKey);
    if (!popup || !key)
        return seen;
    const MenuGuard guard(popup);
    seen.bDelivered = TRUE;
    QTest::keyPress(popup, Qt::Key(key));
    // The press alone may choose an item and destroy the menu; the release is sent only to a menu
    // that still exists.
    if (guard.popup)
        QTest::keyRelease(guard.popup.data(), Qt::Key(key));
    seen.bMenuAlive = guard.Alive();
    return seen;
}

CUiTest::MenuEventSeen CUiTest::ClickMenuItem(const char* pszText)
{
    MenuEventSeen seen;
    QMenu* popup = OpenPopupMenu();
    if (!popup)
        return seen;
    const QString wanted = QString::fromUtf8(pszText);
    const QList<QAction*> actions = popup->actions();
    // The text must match exactly, mnemonic marks included. Without a match nothing is sent and
    // bDelivered stays unset.
    const auto it = std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->text() == wanted; });
    if (it == actions.end())
        return seen;
    const QPoint at = popup->actionGeometry(*it).center();
    const MenuGuard guard(popup);
    seen.bDelivered = TRUE;
    // The menu acts on its current item, so the pointer has to move onto the item before the
    // press.
    QTest::mouseMove(popup, at);
    QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, at);
    if (guard.popup)
        QTest::mouseRelease(guard.popup.data(), Qt::LeftButton, Qt::NoModifier, at);
    seen.bMenuAlive = guard.Alive();
    return seen;
}

// To be called before the step that opens the menu, since that step does not return until the menu
// closes. The action then runs inside the menu's loop, where the key, click and text functions
// here find the open menu.
void CUiTest::WhenMenuOpens(std::function<void()> action)
{
    WhenMenuOpensFor(std::move(action), 200);
}

// Leaves out hidden items but not separators; the texts keep their mnemonic marks. The list is
// empty when no menu is open.
std::vector<CString> CUiTest::OpenMenuTexts()
{
    std::vector<CString> texts;
    if (QMenu* popup = OpenPopupMenu())
        for (QAction* action : popup->actions())
            if (action->isVisible())
                texts.emplace_back(action->text().toStdString());
    return texts;
}

std::vector<CString> CUiTest::OpenMenuCheckedTexts()
{
    std::vector<CString> texts;
    if (QMenu* popup = OpenPopupMenu())
        for (QAction* action : popup->actions())
            if (action->isVisible() && action->isCheckable() && action->isChecked())
                texts.emplace_back(action->text().toStdString());
    return texts;
}

// FALSE also before any menu was sent a key or click.
BOOL CUiTest::LastMenuExists()
{
    return !g_lastMenu.isNull();
}

namespace {

// The index counts the gaps between buttons as well; outside the bar's range the result is null.
QAction* ToolAction(CWnd* pToolBar, int nIndex)
{
    auto* bar = qobject_cast<QToolBar*>(QvWindow::WidgetOf(pToolBar));
    if (!bar || nIndex < 0 || nIndex >= bar->actions().size())
        return nullptr;
    return bar->actions()[nIndex];
}

} // namespace

// A gap or an index outside the bar gives back the initial ToolButton. The command id is read from
// the action's data.
CUiTest::ToolButton CUiTest::GetToolButton(CWnd* pToolBar, int nIndex)
{
    ToolButton button;
    if (QAction* action = ToolAction(pToolBar, nIndex); action && !action->isSeparator()) {
        button.nID = action->data().toUInt();
        button.tip = action->toolTip().toStdString();
        button.bEnabled = action->isEnabled();
        button.bChecked = action->isChecked();
        button.bHasImage = !action->icon().isNull();
    }
    return button;
}

void CUiTest::ClickToolButton(CWnd* pToolBar, int nIndex)
{
    if (QAction* action = ToolAction(pToolBar, nIndex); action && action->isEnabled())
        action->trigger();
}

// Raises the hover signal directly, without moving the pointer and without asking whether the
// button is enabled.
void CUiTest::HoverToolButton(CWnd* pToolBar, int nIndex)
{
    if (QAction* action = ToolAction(pToolBar, nIndex))
        action->hover();
}

namespace {

// Cleared whenever a new answer is prepared and filled when the box shows, so bSeen tells whether
// the expected box came. The three measurements below are not cleared and keep the values of the
// last box noted.
CUiTest::MessageBoxSeen g_lastBox;
SIZE g_lastBoxSize{};
int g_lastBoxLineHeight = 0;
SIZE g_lastBoxScreenRoom{};

// A text as shown: the mnemonic marks go, "&&" shows one '&'.
QString ShownText(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the mark and takes the next character as it is: "&Ja" gives "Ja" and "A && B"
        // gives "A & B". A single '&' at the very end is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// Runs the action on the modal widget once one shows (the modal loop runs
// the timer), for about two seconds at most.
void WhenModalShows(std::function<void(QWidget*)> action, int triesLeft = 200)
{
    // The first modal widget of whatever kind uses up the action, so callers check its type
    // themselves. As the action runs inside the modal loop, it must end the dialog before the
    // blocked caller can go on.
    QTimer::singleShot(10, qApp, [action = std::move(action), triesLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget())
            action(modal);
        else if (triesLeft > 0)
            WhenModalShows(std::move(action), triesLeft - 1);
    });
}

// What the box shows, its buttons as the user reads them ("Ja" for "&Ja").
void NoteMessageBox(QMessageBox* box)
{
    // Must run before a button is pressed, as the box may be gone afterwards. Button texts are
    // appended, so it relies on g_lastBox having been cleared when the answer was prepared.
    g_lastBox.bSeen = TRUE;
    const QSize size = box->frameGeometry().size();
    g_lastBoxSize = {size.width(), size.height()};
    g_lastBoxLineHeight = QFontMetrics(box->font()).lineSpacing();
    const QSize room = box->screen() ? box->screen()->availableGeometry().size() : QSize();
    g_lastBoxScreenRoom = {room.width(), room.height()};
    g_lastBox.caption = box->windowTitle().toStdString();
    g_lastBox.text = box->text().toStdString();
    for (QAbstractButton* button : box->buttons())
        g_lastBox.buttons.emplace_back(ShownText(button->text()).toStdString());
    // The order of the buttons depends on the platform's style; sorted texts can be compared the
    // same way everywhere.
    std::sort(g_lastBox.buttons.begin(), g_lastBox.buttons.end());
    if (QPushButton* def = box->defaultButton())
        g_lastBox.defaultButton = ShownText(def->text()).toStdString();
}

} // namespace

// To be called before the step that shows the box. The wanted text is the one the user reads, "Ja"
// rather than "&Ja".
void CUiTest::AnswerNextMessageBox(const char* pszButtonText)
{
    g_lastBox = MessageBoxSeen();
    const QString wanted = QString::fromUtf8(pszButtonText);
    WhenModalShows([wanted](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        NoteMessageBox(box);
        for (QAbstractButton* button : box->buttons())
            if (ShownText(button->text()) == wanted) {
                // The click ends the box, so the loop stops at once instead of going on to further
                // buttons.
                button->click();
                break;
            }
    });
}

void CUiTest::AnswerNextMessageBoxByKey(char chKey)
{
    g_lastBox = MessageBoxSeen();
    WhenModalShows([chKey](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        NoteMessageBox(box);
        // The key goes where a user's key would: to the control of the box that has the focus, or
        // to the box itself without one.
        QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(focus, chKey);
        // A box the letter did not answer goes with Escape's answer, so
        // that the test goes on.
        QTimer::singleShot(200, box, [box] { box->reject(); });
    });
}

namespace {

bool g_bOpenAfterHelp = false;

} // namespace

BOOL CUiTestHelp::WasOpenAfterHelp()
{
    return g_bOpenAfterHelp;
}

// Asks for help in the next box, notes whether the box is still open afterwards, and only then
// answers it. Help is asked for with F1 when bByKey is set, else with the button shown as "Hjelp".
void CUiTestHelp::AskHelpInNextMessageBox(BOOL bByKey, const char* pszAnswer)
{
    g_lastBox = CUiTest::MessageBoxSeen();
    g_bOpenAfterHelp = false;
    const QString wanted = QString::fromUtf8(pszAnswer);
    WhenModalShows([bByKey, wanted](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        NoteMessageBox(box);
        // Asking for help could close and destroy the box, so from here on it is reached only
        // through this pointer.
        const QPointer<QMessageBox> alive(box);
        if (bByKey) {
            QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(focus, Qt::Key_F1);
        } else {
            for (QAbstractButton* button : box->buttons())
                if (ShownText(button->text()) == QStringLiteral("Hjelp"))
                    QTest::mouseClick(button, Qt::LeftButton);
        }
        // Lets the effects of the help request happen first; checked earlier, the box would seem
        // open even if it was about to close.
        QApplication::processEvents();
        g_bOpenAfterHelp = alive && alive->isVisible();
        if (!alive)
            return;
        for (QAbstractButton* button : alive->buttons())
            if (ShownText(button->text()) == wanted) {
                button->click();
                return;
            }
        // Reached when no button has the wanted text: the box is dismissed so that the blocked
        // caller goes on.
        alive->reject();
    });
}

// Refers to the shared record, which the next prepared answer clears; a test that needs it longer
// makes a copy.
const CUiTest::MessageBoxSeen& CUiTest::LastMessageBox()
{
    return g_lastBox;
}

SIZE CUiTestMessageBox::LastBoxSize()
{
    return g_lastBoxSize;
}

int CUiTestMessageBox::LastBoxLineHeight()
{
    return g_lastBoxLineHeight;
}

SIZE CUiTestMessageBox::ScreenRoom()
{
    return g_lastBoxScreenRoom;
}

// Notes the texts of the next modal window in a fixed order (title, labels, buttons, group titles)
// and then cancels it. rTexts is held by reference and filled later, so it must live until the
// window has shown.
void CUiTest::CancelNextModal(std::vector<CString>& rTexts)
{
    QvModalLoopsAllowed() = true;
    rTexts.clear();
    WhenModalShows([&rTexts](QWidget* modal) {
        // The permission is taken back as soon as the expected window shows, so it does not extend
        // to further modal loops.
        QvModalLoopsAllowed() = false;
        rTexts.push_back(modal->windowTitle().toStdString());
        for (QLabel* label : modal->findChildren<QLabel*>())
            if (label->isVisibleTo(modal) && !label->text().isEmpty())
                rTexts.push_back(ShownText(label->text()).toStdString());
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(modal) && !button->text().isEmpty())
                rTexts.push_back(ShownText(button->text()).toStdString());
        for (QGroupBox* group : modal->findChildren<QGroupBox*>())
            if (group->isVisibleTo(modal) && !group->title().isEmpty())
                rTexts.push_back(ShownText(group->title()).toStdString());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
}

// Finds the button by its control id through the dialog's CWnd, so it does not depend on the text.
// As in CancelNextModal, modal loops are allowed until the window shows.
void CUiTest::PressButtonInNextModal(int nIDButton)
{
    QvModalLoopsAllowed() = true;
    WhenModalShows([nIDButton](QWidget* modal) {
        QvModalLoopsAllowed() = false;
        CWnd* pDialog = QvWindow::FromWidget(modal);
        CWnd* pButton = pDialog ? pDialog->GetDlgItem(nIDButton) : nullptr;
        if (auto* button = qobject_cast<QAbstractButton*>(QvWindow::WidgetOf(pButton)))
            button->click();
    });
}

std::vector<std::pair<int, CString>> CUiTest::TextsThatDoNotFit(CWnd* pDialog)
{
    std::vector<std::pair<int, CString>> texts;
    QWidget* dialog = QvWindow::WidgetOf(pDialog);
    if (!dialog)
        return texts;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        // The '&' of a mnemonic is measured as an underline rather than a character, as the label
        // draws it.
        int flags = int(label->alignment()) | Qt::TextShowMnemonic;
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        const QRect room = label->contentsRect();
        // The width is the label's, the height practically unlimited, so the result shows what the
        // text needs. In a room of 80 by 13, a text 95 wide is reported for its width; wrapped
        // into two lines of 13 it is reported for its height of 26.
        const QRect needed = QFontMetrics(label->font()).boundingRect(QRect(0, 0, room.width(), 0x10000), flags,
                                                                      label->text());
        if (needed.width() > room.width() || needed.height() > room.height()) {
            // A label without a CWnd is listed with the id -1.
            const CWnd* pText = QvWindow::FromWidget(label);
            texts.emplace_back(pText ? pText->GetDlgCtrlID() : -1, CString(label->text().toStdString()));
        }
    }
    return texts;
}

// Renders the widget itself rather than copying the screen, so windows in front do not show up in
// it. FALSE without a widget or when the file cannot be written.
BOOL CUiTest::SaveScreenshot(CWnd* pWnd, const char* pszPath)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    return w && w->grab().save(QString::fromUtf8(pszPath), "PNG") ? TRUE : FALSE;
}

CUiTest::Picture QvTestPicture(const QImage& image)
{
    CUiTest::Picture picture;
    if (image.isNull())
        return picture;
    // One common format makes pictures from different sources comparable pixel by pixel.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    picture.cx = argb.width();
    picture.cy = argb.height();
    // Row by row from the top, so pixel (x, y) is at y * cx + x: with cx 16, pixel (3, 2) is
    // element 35.
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            picture.argb.push_back(argb.pixel(x, y));
    return picture;
}

CUiTest::Picture CUiTest::WindowPicture(CWnd* pWnd)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    return w ? QvTestPicture(w->grab().toImage()) : Picture{};
}

CUiTest::Picture CUiTest::TreeItemPicture(CWnd* pTree, HTREEITEM hItem)
{
    auto* tree = qobject_cast<QTreeWidget*>(QvWindow::WidgetOf(pTree));
    if (!tree || !hItem)
        return {};
    // The handle is the address of the tree's item, so it must belong to an item that still
    // exists.
    const QIcon icon = reinterpret_cast<QTreeWidgetItem*>(hItem)->icon(0);
    return icon.isNull() ? Picture{} : QvTestPicture(icon.pixmap(tree->iconSize()).toImage());
}

CUiTest::Picture CUiTest::BitmapPicture(UINT nIDBitmap, int nIndex, int cx)
{
    const QImage strip = QvLoadBitmap(nIDBitmap);
    // The last image may end exactly at the edge: in a strip 64 wide with cx 16, index 3 needs 64
    // and is taken, index 4 needs 80 and gives an empty picture.
    if (strip.isNull() || nIndex < 0 || cx <= 0 || (nIndex + 1) * cx > strip.width())
        return {};
    return QvTestPicture(strip.copy(nIndex * cx, 0, cx, strip.height()));
}

SIZE CUiTest::WidgetSize(CWnd* pWnd)
{
    const QWidget* w = QvWindow::WidgetOf(pWnd);
    return w ? SIZE{w->width(), w->height()} : SIZE{};
}

// The size of the area that ClickAt measures its points in; in a scroll area it is the viewport's,
// while WidgetSize includes the border and scroll bars.
SIZE CUiTest::ClickAreaSize(CWnd* pWnd)
{
    const QWidget* w = ClientOf(pWnd);
    return w ? SIZE{w->width(), w->height()} : SIZE{};
}
