#pragma once
// CMDIChildWnd: a document frame inside the main window's client area. Its
// menu (from LoadFrame) is shown on the main window's bar while it is
// active; its commands that nobody in it handles go on to the application.

#include "platform/ui/FrameWnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    // pParentWnd is the main window (the application's when null). The
    // frame stays hidden until ActivateFrame (or InitialUpdateFrame) shows it.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void MDIDestroy() { DestroyWindow(); }
    void MDIMaximize();
    void MDIRestore();
    // Shows and activates the child (-1: as it was).
    void ActivateFrame(int nCmdShow = -1) override;
    // The document's title with ":n" for the frame's number, then the main
    // window's title.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

protected:
    // The child became (bActivate) or stopped being the active child.
    virtual void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    bool HasOwnMenuBar() const override { return false; }
    void OnDestroy() override;
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;

private:
    friend class CMDIFrameWnd;
};
