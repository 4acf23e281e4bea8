#pragma once
// CMDIFrameWnd: the main window of a multiple-document program. Its client
// area holds the document frames (CMDIChildWnd); the active child's menu is
// shown while it is active, the window menu lists the children, and the
// arrange commands cascade (keeping the children's sizes), tile and line up
// the minimised children. Commands go to the active child first.

#include "platform/ui/FrameWnd.h"

#include <vector>

class CMDIChildWnd;

constexpr int MDITILE_VERTICAL = 0;
constexpr int MDITILE_HORIZONTAL = 1;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    // The active child, or null; *pbMaximized tells whether it is maximised.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDICascade();
    void MDITile(int nType = MDITILE_HORIZONTAL);
    void MDIIconArrange();
    void MDINext();
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    // The children in the order they were made.
    std::vector<CMDIChildWnd*> GetMDIChildren() const;
    // The size of the client area that holds the children, laid out for
    // the frame's present size and bars also before the frame first shows.
    SIZE GetMDIClientSize() const;

    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    // The active child's accelerators when it has any, else the frame's.
    const QvAccelResource* GetDefaultAccelerator() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    // The arrange commands (ID_WINDOW_ARRANGE .. ID_WINDOW_TILE_VERT).
    virtual BOOL OnMDIWindowCmd(UINT nID);
    void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);
    // The window list's items activate their child.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The pop-up that holds the arrange commands lists the children.
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) override;
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;

    DECLARE_MESSAGE_MAP()

private:
    friend class CMDIChildWnd;
    friend class QvMDIFrameWindow;
    // A child became active (null: none is): its menu goes on the bar.
    void OnChildActivated(CMDIChildWnd* pChild);
    HWND m_hActiveChild = nullptr;
};
