#pragma once
// CFrameWnd: a window that frames views: the main window and the document
// frames. It routes commands (active view, which passes them to its
// document, then the frame, then the application), shows its menu and
// translates its accelerators, keeps the active view, runs the update
// handlers of its menus and bars, and shows status messages on its status
// bar (WM_SETMESSAGESTRING). Frames delete themselves when destroyed.

#include "platform/core/ResourceModule.h"
#include "platform/core/String.h"
#include "platform/ui/Wnd.h"

#include <memory>

class CCmdUI;
class CControlBar;
class CCreateContext;
class CDocument;
class CMenu;
class CView;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;
    bool IsFrameWnd() const override { return true; }

    // Creates the frame with the menu and accelerator table of the
    // resource id, and the title of its string (up to the first line
    // break); the views come from the context.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    // The active view; null when it was destroyed or left the frame.
    CView* GetActiveView() const;
    // Makes pViewNew the active view (the command route starts there);
    // with bNotify the views are told through OnActivateView.
    virtual void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // This frame; an MDI frame answers its active child.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    // Shows the frame (-1: as it was, restored from an icon) and brings it
    // to the front.
    virtual void ActivateFrame(int nCmdShow = -1);
    // The views get their first update, the frame is shown.
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void UpdateFrameTitleForDocument(const char* lpszDocName);
    virtual void RecalcLayout(BOOL bNotify = TRUE) {}
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const char* lpszTitle) { m_strTitle = lpszTitle; }

    // The menu on the frame's menu bar; null without one.
    CMenu* GetMenu() const;
    // Puts another menu on the bar (null: the frame's own); the menu stays
    // the caller's. DrawMenuBar shows changes of the menu's top level.
    void SetMenu(CMenu* pMenu);
    void DrawMenuBar();
    BOOL LoadAccelTable(UINT nIDResource);
    // The accelerators that translate the frame's keys: its own; an MDI
    // frame takes those of its active document window.
    virtual const QvAccelResource* GetDefaultAccelerator();

    // The status text of a command: its string up to the first line break.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    void SetMessageText(const char* lpszText);
    void SetMessageText(UINT nID);
    // The status bar that shows the messages, or null.
    CWnd* GetMessageBar();
    CControlBar* GetControlBar(UINT nID);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // Where the tool bars that may be docked are, kept in the section of
    // the settings (see CToolBarState).
    BOOL SaveBarState(const char* pszSection) const;
    BOOL LoadBarState(const char* pszSection);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    BOOL m_bAutoMenuEnable = TRUE; // menu items without a handler are disabled
    int m_nWindow = -1;            // the frame's number in its document's title, when above 0
    UINT m_nIDLastMessage = 0;
    UINT m_nIDTracking = 0;

protected:
    // The views of the frame; by default one view of the context's class.
    virtual BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext);
    // A view of the context's view class as a pane of this frame.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    // A command from a menu or an accelerator is dropped while its update
    // handler disables it; one that reaches a nested frame directly goes on
    // to the application when the frame does not handle it.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    // The main window lets the application save and close its documents.
    void OnClose() override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) override;
    // Opens the files dropped on the frame as documents.
    void OnDropFiles(const std::vector<CString>& paths) override;
    void PostNcDestroy() override;
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;
    // FALSE for a frame whose menu another frame shows (an MDI child's).
    virtual bool HasOwnMenuBar() const { return true; }

    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    BOOL OnBarCheck(UINT nID);

    // The frame's own menu and accelerators (from LoadFrame).
    std::unique_ptr<CMenu> m_pMenuDefault;
    const QvAccelResource* m_pAccelTable = nullptr;
    CString m_strTitle;

    DECLARE_MESSAGE_MAP()

private:
    CView* m_pViewActive = nullptr;
    HWND m_hViewActive = nullptr;
    CMenu* m_pMenuShown = nullptr;
};
