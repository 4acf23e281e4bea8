#pragma once
// CWnd: a window. The object lives in a tree of parent links that works
// without a toolkit (documents, records and views are tested that way); its
// toolkit window is made by Create and belongs to the object: DestroyWindow
// or the destructor takes it down. A window that goes away unlinks itself
// from its parent, its children and its handle, so no window is left
// pointing at a destroyed one.
//
// Messages: SendMessage runs WindowProc at once: the message map first,
// then the handler functions below, whose defaults do the default
// processing. PostMessage queues the message; it is dropped (and its heap
// data deleted) when the window is gone before it is delivered.
//
// Windows belong to the GUI thread: a message sent or posted, a repaint
// asked for or a toolkit window touched from another thread ends the
// program with the call named (CGuiThread).

#include "platform/core/String.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/WindowDefs.h"

#include <functional>
#include <memory>
#include <vector>

class CCreateContext;
class CFrameWnd;
class CMenu;
class QvWindow; // the toolkit side of a window, private to the layer

// A message as PreTranslateMessage sees it.
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The window tree.
    CWnd* GetParent() const { return m_pParent; }
    // Moves the window under a new parent (null: a top-level window);
    // returns the old parent.
    CWnd* SetParent(CWnd* pNewParent);
    virtual bool IsFrameWnd() const { return false; }
    // The nearest ancestor that is a frame window, or null.
    CFrameWnd* GetParentFrame() const;
    // The owner, else the parent: where a control addresses its form.
    CWnd* GetOwner() const { return m_pOwner ? m_pOwner : m_pParent; }
    void SetOwner(CWnd* pOwnerWnd) { m_pOwner = pOwnerWnd; }
    // TRUE when pWnd is a descendant of this window.
    BOOL IsChild(const CWnd* pWnd) const;
    // The child windows in creation order.
    const std::vector<CWnd*>& GetChildren() const { return m_children; }

    // The toolkit window. FALSE without a running application or when
    // PreCreateWindow or OnCreate refuse.
    BOOL Create(const char* lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                CCreateContext* pContext = nullptr);
    HWND GetSafeHwnd() const;
    // The window of a handle; null when the handle is stale.
    static CWnd* FromHandle(HWND hWnd);
    // WM_DESTROY, the children's windows, the window itself, then
    // PostNcDestroy (which deletes views and frames). FALSE without a window.
    virtual BOOL DestroyWindow();
    // Expires when this object is deleted: whoever handed the object to
    // Create learns by it whether a failed creation deleted it already
    // (PostNcDestroy of a window that existed).
    std::weak_ptr<const void> GetLifeToken() const { return m_pLife; }
    // Hides and unlinks the window now and destroys it once the message
    // being handled has returned (a pane replaced from its own handler).
    void DestroyWindowLater();

    // Takes over the toolkit window of the parent's child nID (a control of
    // a dialog or form) and its place among the children: messages of the
    // control come to this object from now on. The layer's own object for
    // the control goes. FALSE without such a child or when this object has
    // a window already.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);

    int GetDlgCtrlID() const { return m_nID; }
    int SetDlgCtrlID(int nID);
    DWORD GetStyle() const { return m_dwStyle; }
    // Removes, then adds style bits; FALSE when nothing changed.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd);

    void SetWindowText(const char* lpszString);
    void GetWindowText(CString& rString) const;
    CString GetWindowText() const;
    int GetWindowTextLength() const;

    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    // Whether the window shows as soon as pAncestor does: it and the
    // windows between are shown (pAncestor itself may still be hidden).
    BOOL IsShownWithin(const CWnd* pAncestor) const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    // Returns TRUE when the window was disabled before.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    // Returns the window that had the focus. When the focus is taken back
    // while it moves on (inside a focus change) or while the top-level
    // window waits for its activation (a message box has just closed), the
    // window gets it again once that has settled.
    CWnd* SetFocus();
    // SetFocus, telling when the focus cannot come back: onNotReturned runs
    // (later, on the GUI thread) when the window is hidden or disabled by
    // then, or the user has clicked elsewhere meanwhile.
    void ReturnFocus(std::function<void()> onNotReturned);
    // The window with the keyboard focus (the nearest one of ours).
    static CWnd* GetFocus();
    // Sends WM_FINISHINPUT to the window with the focus, if any.
    static void FinishInputOfFocus();
    void Invalidate(BOOL bErase = TRUE);
    // A part of the client area (null: all of it) is to be painted again.
    void InvalidateRect(const RECT* lpRect, BOOL bErase = TRUE);
    // Repaints now.
    void UpdateWindow();
    // Redraw off keeps the window and its children from painting; on
    // repaints it. A scope that turns it off is CRedrawScope.
    void SetRedraw(BOOL bRedraw = TRUE);
    // Whether redraw is on for the window itself (SetRedraw), whatever its
    // parents say.
    BOOL GetRedraw() const;

    void GetClientRect(RECT* lpRect) const;
    // In screen coordinates.
    void GetWindowRect(RECT* lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(const RECT& rect, BOOL bRepaint = TRUE);
    // Where the window lies in its parent (the screen for a top-level
    // window) and how it shows; the normal rectangle is kept while the
    // window is maximised or minimised. FALSE without a window.
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    // Puts the window in its normal rectangle and, when it is visible,
    // shows it with the show command; a hidden window stays hidden and
    // takes the maximised state when it is shown later.
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    // The area the placements of pParent's children lie in: the screen's
    // visible area without a parent, the client area of a main window for
    // its document frames.
    static void GetPlacementArea(const CWnd* pParent, RECT* lpRect);
    // Centres the window on its owner or parent (or pAlternateOwner), else
    // on the main window, else on the screen.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // Child controls by id, without data exchange.
    CWnd* GetDlgItem(int nID) const;
    void SetDlgItemText(int nID, const char* lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    // Checks nIDCheckButton and clears the other buttons of the range.
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    // The checked button of the range, 0 for none.
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Posts heap data that the receiver takes over as lparam (and deletes);
    // dropped with the message when the window is gone first.
    template <class T>
    BOOL PostMessage(UINT message, WPARAM wParam, std::unique_ptr<T> pData)
    {
        return PostOwnedMessage(message, wParam, reinterpret_cast<LPARAM>(pData.release()),
                                [](LPARAM l) { delete reinterpret_cast<T*>(l); });
    }
    // Sends the message to every descendant window.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);
    // Called for a key message before it is dispatched, from the focus
    // window up to its top-level window and then the main window; TRUE
    // when it was handled (an accelerator).
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // The mouse capture: mouse messages keep coming to this window while a
    // button is held, also outside it. The window that loses the capture
    // (to another window, ReleaseCapture, hiding or leaving the
    // application) gets WM_CAPTURECHANGED. Returns the previous holder.
    CWnd* SetCapture();
    static CWnd* GetCapture();
    // Client and screen points.
    void ClientToScreen(POINT* lpPoint) const;
    void ScreenToClient(POINT* lpPoint) const;

    // WM_TIMER every nElapse ms until KillTimer or the window goes.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    // Files dropped on the window from the desktop reach OnDropFiles.
    void DragAcceptFiles(BOOL bAccept = TRUE);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The message map, then the handler functions; FALSE when nothing
    // handled the message.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled.
    LRESULT Default();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // The last call for a window: views and frames delete themselves here.
    virtual void PostNcDestroy() {}
    // A WM_COMMAND: a control's notification is offered to the control
    // first (reflected), then the command goes to OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // A notification reflected to the control that sent it; TRUE when the
    // control handled it alone.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // Handlers of the standard messages.
    virtual int OnCreate(CREATESTRUCT* lpCreateStruct);
    virtual void OnDestroy();
    virtual void OnClose();
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnShowWindow(BOOL bShow, UINT nStatus);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnTimer(UINT_PTR nIDEvent);
    // Before a pop-up of a menu whose commands go to this window opens: the
    // update handlers of its items run through this window's route.
    virtual void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    // Paths of files dropped on the window.
    virtual void OnDropFiles(const std::vector<CString>& paths) {}
    // The window is being painted (a device context over it is valid now).
    virtual void OnPaint() {}

    // The toolkit window of this kind of window, placed under pParent.
    // Each class of the layer makes its own; null when it cannot.
    virtual QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs);

private:
    friend class QvWindow;
    BOOL PostOwnedMessage(UINT message, WPARAM wParam, LPARAM lParam, void (*pfnDelete)(LPARAM));
    // Takes the toolkit window down without calling handlers.
    void ReleaseWindowObject();

    CWnd* m_pParent = nullptr;
    CWnd* m_pOwner = nullptr;
    std::vector<CWnd*> m_children;
    int m_nID = 0;
    DWORD m_dwStyle = 0;
    CString m_strText;
    QvWindow* m_pWindow = nullptr; // owned
    // An object the layer made for a control of a template: it deletes
    // itself with its window, or when a wrapper takes the window over.
    bool m_bLayerOwned = false;
    std::shared_ptr<const bool> m_pLife = std::make_shared<const bool>(true);
};

// Ends the mouse capture of the window that holds it (which gets
// WM_CAPTURECHANGED); FALSE when none did.
BOOL ReleaseCapture();
