#pragma once
// Test hooks of the window layer: the tests drive windows through the
// toolkit as a user would (keys, the close button, dropped files, menus)
// without naming the toolkit. Linked only into test programs.

#include "platform/core/String.h"
#include "platform/ui/WindowDefs.h"

#include <cstdint>
#include <utility>
#include <functional>
#include <vector>

class CMenu;
class COleDataSource;
class CPrintPreviewWnd;
class CWnd;
struct _TREEITEM;
using HTREEITEM = _TREEITEM*;

class CUiTest {
public:
    // Delivers posted messages and events, runs due idle passes and
    // destroys windows whose destruction was deferred.
    static void ProcessEvents();
    // Processes events until the condition holds or the time is up; the
    // condition's value at the end.
    template <class Pred>
    static bool WaitFor(Pred pred, int nMaxMillis = 2000)
    {
        for (int waited = 0; !pred() && waited < nMaxMillis; waited += 5) {
            ProcessEvents();
            Sleep(5);
        }
        return pred();
    }
    static void Sleep(int nMillis);

    // A key press and release on the window's widget (Shift, Control and
    // Alt held as asked), through the toolkit's event delivery.
    static void PressKey(CWnd* pWnd, UINT nVirtKey, BOOL bControl = FALSE, BOOL bShift = FALSE, BOOL bAlt = FALSE);
    // The key held down: pressed, repeated nRepeats times by the keyboard
    // (as the window system repeats a held key), then released.
    static void HoldKey(CWnd* pWnd, UINT nVirtKey, int nRepeats);
    // The close button of a window's title bar.
    static void CloseWindow(CWnd* pWnd);
    // Files dropped from the desktop onto the window.
    static void DropFiles(CWnd* pWnd, const std::vector<CString>& paths);
    // Activates the window's top-level window and gives the window the focus.
    static void Focus(CWnd* pWnd);
    // The window system gives the activation to the window's top-level
    // window and leaves the focus to it, as a window manager does when a
    // window above it closes.
    static void ActivateTopLevel(CWnd* pWnd);
    // A click on a button control.
    static void Click(CWnd* pButton);
    // A click on tab nIndex of the first tab row in the window (a property
    // sheet's); FALSE when there is no such tab.
    static BOOL ClickTab(CWnd* pWnd, int nIndex);
    // The index of the tab in front of that row, -1 without one.
    static int CurrentTab(CWnd* pWnd);
    // A double-click of the left (else the right) mouse button in the middle
    // of the window, with the Control key held as asked.
    static void DoubleClick(CWnd* pWnd, BOOL bLeft, BOOL bControl = FALSE);
    // A mouse click on the item of a list box (its row, from 0).
    static void ClickListItem(CWnd* pListBox, int nIndex);
    // The mouse in the client area of a window, at a client point, with the
    // MK_* keys and buttons held (for a press: the buttons held after it).
    // Posted messages are delivered afterwards.
    static void MousePress(CWnd* pWnd, POINT point, UINT nKeys = MK_LBUTTON, BOOL bLeft = TRUE);
    static void MouseMove(CWnd* pWnd, POINT point, UINT nKeys = 0);
    static void MouseRelease(CWnd* pWnd, POINT point, UINT nKeys = 0, BOOL bLeft = TRUE);
    static void MouseDoubleClick(CWnd* pWnd, POINT point, UINT nKeys = MK_LBUTTON);
    // The user drags the tool bar by its handle (at the start of the bar)
    // to a point on the screen: the button is pressed on the handle, the
    // mouse goes there at once, a little further and back, and the button
    // is released. The bar moves under the mouse on the way.
    static void DragToolBar(CWnd* pToolBar, POINT ptScreenTo);
    // The window whose top-level window owns the window's top-level window
    // as a tool window (kept above its owner by the window system); none
    // when that is no tool window or has no owner.
    static CWnd* GetToolWindowOwner(CWnd* pWnd);
    // The mouse leaves the client area.
    static void MouseLeave(CWnd* pWnd);
    // The cursor shape over the client area: an IDC_ number (IDC_ARROW
    // when none was set).
    static int ClientCursor(CWnd* pWnd);
    // A double-click on the item of a list box (LBN_DBLCLK to its parent).
    static void DoubleClickListItem(CWnd* pListBox, int nIndex);
    // A click (a double-click) of the left mouse button at a point of the
    // window's client area (the scrolled area of a list or tree).
    static void ClickAt(CWnd* pWnd, POINT pt, BOOL bDouble = FALSE);
    // A click of the right mouse button there.
    static void RightClickAt(CWnd* pWnd, POINT pt);
    // A drag of the data from another window that enters the window, moves
    // to the point and is dropped there with the copy (else the move)
    // effect. Whether the window accepted the entry, and the drop.
    struct DropSeen {
        BOOL bEnterAccepted = FALSE;
        BOOL bDropAccepted = FALSE;
    };
    static DropSeen DropData(CWnd* pWnd, const COleDataSource& data, POINT pt, BOOL bCopy = TRUE);
    // Types text into the focused widget of the window.
    static void TypeText(CWnd* pWnd, const char* pszText);
    // The keyboard itself: each key goes to whatever widget has the focus
    // when it is pressed (nothing when none has).
    static void PressFocusKey(UINT nVirtKey, BOOL bShift = FALSE);
    static void TypeToFocus(const char* pszText);

    // What a pop-up does before it opens (its update handlers run).
    static void OpenPopup(CMenu* pPopup);
    // Chooses the item at the position, as a click on it would.
    static void ChooseMenuItem(CMenu* pMenu, int nPos);
    // The top-level item texts of the frame's menu bar as shown.
    static std::vector<CString> MenuBarTexts(CWnd* pFrame);

    // The keyboard on the menus as the user works them. Alt and the key on
    // the frame's window: the menu bar opens the pop-up of that mnemonic.
    // The answer is the title of the pop-up that is open afterwards
    // ("&Fil"), empty when none is.
    static CString PressMenuBarMnemonic(CWnd* pFrame, char chKey);
    // What became of the open pop-up that got a key or a click.
    struct MenuEventSeen {
        BOOL bDelivered = FALSE; // a pop-up was open to take it
        // The pop-up (and the menu it belongs to) still existed when its
        // event returned: a command that closes the window of the menu
        // must not delete the menu inside the menu's own event.
        BOOL bMenuAlive = FALSE;
    };
    // A key pressed and released in the open pop-up: an item's mnemonic
    // ('l' for "&Lukk"), or a virtual key such as VK_RETURN.
    static MenuEventSeen PressMenuKey(UINT nKey);
    // A mouse click on the item of the open pop-up whose text is given
    // ("&Lukk").
    static MenuEventSeen ClickMenuItem(const char* pszText);
    // The item texts of the open pop-up as shown (separators empty); none
    // when no pop-up is open.
    static std::vector<CString> OpenMenuTexts();
    // Runs the action once a pop-up menu is open, also while the program
    // waits for the choice in its own loop (a tracked context menu): the
    // action sees and picks its items with OpenMenuTexts and ClickMenuItem.
    static void WhenMenuOpens(std::function<void()> action);
    // The texts of the open pop-up's items that show a check mark.
    static std::vector<CString> OpenMenuCheckedTexts();
    // Whether the pop-up that got the last key or click exists now.
    static BOOL LastMenuExists();

    // A tool-bar button as the user sees it.
    struct ToolButton {
        UINT nID = 0; // ID_SEPARATOR for a gap
        CString tip;
        BOOL bEnabled = FALSE;
        BOOL bChecked = FALSE;
        BOOL bHasImage = FALSE;
    };
    static ToolButton GetToolButton(CWnd* pToolBar, int nIndex);
    static void ClickToolButton(CWnd* pToolBar, int nIndex);
    // The mouse comes to rest on the button.
    static void HoverToolButton(CWnd* pToolBar, int nIndex);

    // What the next message box showed (filled by AnswerNextMessageBox).
    struct MessageBoxSeen {
        BOOL bSeen = FALSE;
        CString caption;
        CString text;
        std::vector<CString> buttons; // sorted, as shown ("Ja" for "&Ja")
        CString defaultButton;
    };
    // The next real message box is answered with the button of that text
    // once it shows; LastMessageBox tells what it showed.
    static void AnswerNextMessageBox(const char* pszButtonText);
    // The next real message box is answered by a letter typed on it ('j'
    // for "&Ja"), as the user answers without the mouse.
    static void AnswerNextMessageBoxByKey(char chKey);
    static const MessageBoxSeen& LastMessageBox();
    // Lets the next modal dialog of the toolkit (a file, print, colour or
    // font dialog) run its real modal loop on the display-less platform and
    // cancels it once it shows; rTexts gets its title and the texts of its
    // labels, buttons and groups as shown.
    static void CancelNextModal(std::vector<CString>& rTexts);
    // Lets the next modal dialog run its real modal loop on the display-less
    // platform and presses its button nIDButton once it shows.
    static void PressButtonInNextModal(int nIDButton);

    // The static texts of a dialog that do not fit their rectangles at the
    // dialog's font (wrapped where the text wraps), each as its id and text.
    static std::vector<std::pair<int, CString>> TextsThatDoNotFit(CWnd* pDialog);

    // A picture as ARGB words, row by row (alpha 0: transparent).
    struct Picture {
        int cx = 0;
        int cy = 0;
        std::vector<std::uint32_t> argb;
    };
    // The image the tree item shows now (empty when it shows none).
    static Picture TreeItemPicture(CWnd* pTree, HTREEITEM hItem);
    // Image nIndex, cx pixels wide, of a strip bitmap as stored.
    static Picture BitmapPicture(UINT nIDBitmap, int nIndex, int cx);

    // The window's picture as a PNG file; FALSE when it cannot be written.
    static BOOL SaveScreenshot(CWnd* pWnd, const char* pszPath);
    // The window's picture with its children, as the screen shows it.
    static Picture WindowPicture(CWnd* pWnd);
    // Whether the window's client area was painted while the action ran
    // and the events it left were processed.
    static BOOL PaintsDuring(CWnd* pWnd, const std::function<void()>& action);

    // The print preview: a key pressed on its window, a click on the tool
    // bar's button of a command (AFX_ID_PREVIEW_*); FALSE without it.
    static void PressPreviewKey(CPrintPreviewWnd* pPreview, UINT nVirtKey);
    static BOOL ClickPreviewButton(CPrintPreviewWnd* pPreview, UINT nID);
    // A click on the pages the preview shows.
    static void ClickPreviewPage(CPrintPreviewWnd* pPreview);
    // The size of the window's widget in pixels.
    static SIZE WidgetSize(CWnd* pWnd);
    // The size of the part that ClickAt clicks in: inside the scroll bars
    // of a scrolled window.
    static SIZE ClickAreaSize(CWnd* pWnd);
};
