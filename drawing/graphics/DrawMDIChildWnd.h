#pragma once
// CDrawMDIChildWnd: the frame of a graphics view, with places for a tool
// bar, a status bar and two rulers, the commands that show and hide them
// and the main frame's drawing tool bar (the tool line), and the hand-over
// of mouse positions, scrolling and the view's saved state between the
// view and the rulers. The programs' frames create their status bar and
// horizontal ruler in their creation.

#include "framework/frame/QvMDIChildWnd.h"

class CControlBar;
class CQvDrawView;
class CQvRuler;
class CQvStatusBar;
class CToolBar;

// Which bars of a graphics frame show.
struct SQvBarsShown {
    BOOL bToolBar = FALSE;
    BOOL bToolLine = FALSE;
    BOOL bStatusBar = FALSE;
    BOOL bRulers = FALSE;
};

class CDrawMDIChildWnd : public CQvMDIChildWnd {
    DECLARE_DYNCREATE(CDrawMDIChildWnd)
public:
    CDrawMDIChildWnd();
    ~CDrawMDIChildWnd() override;

    virtual void OnViewLButtonDown(UINT nFlags, int x, int y) {}
    virtual void OnViewRButtonDown(UINT nFlags, int x, int y) {}
    virtual void ShowRulerPosition(UINT nFlags, int x, int y);
    virtual void RedrawHorzRuler(int nAmount);
    virtual void RedrawVertRuler(int nAmount);

    // The given bar (or a new one) as the frame's; FALSE when it cannot be
    // made (its place stays empty).
    BOOL CreateStatusBar(CQvStatusBar* pBar = nullptr);
    // The given bar, or the graphics tool bar (zoom, grid, crosshair,
    // options and colours), along the top.
    BOOL CreateToolBar(CToolBar* pBar = nullptr);
    BOOL CreateHorzRuler(CQvRuler* pRuler = nullptr);
    // The ruler along y, left of the view.
    BOOL CreateVertRuler(CQvRuler* pRuler = nullptr);
    // The class of the frame's view, for a frame made as a pane of a
    // three-way frame; none in the base.
    virtual const CRuntimeClass* GetDrawViewClass() const { return nullptr; }
    // A frame inside a pane only shows itself.
    void ActivateFrame(int nCmdShow = -1) override;
    void SetDrawView(CQvDrawView* pView) { m_pView = pView; }
    CQvDrawView* GetDrawView() const { return m_pView; }
    CQvStatusBar* GetStatusBar() const { return m_pStatusBar; }
    CToolBar* GetToolBar() const { return m_pToolBar; }
    // The main frame's drawing tool bar; none when it has none.
    CControlBar* GetToolLine() const;
    CQvRuler* GetHorzRuler() const { return m_pHorzRuler; }
    CQvRuler* GetVertRuler() const { return m_pVertRuler; }
    BOOL IsStatusBarVisible() const;
    // Either ruler.
    BOOL AreRulersVisible() const;
    SQvBarsShown GetBarsShown() const;
    // Shows or hides the bars present (the tool line at once) and lays
    // out this frame, and the main frame when it has the tool line.
    void ShowBars(const SQvBarsShown& shown);

    // The crosshair and the rulers' marks leave the screen, or are
    // forgotten where a repaint took them.
    void EraseMarks();
    void ForgetMarks();

protected:
    // A first size of 700 x 500 pixels unless one is given.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDestroy() override;
    void OnToggleStatusBar();
    void OnToggleRulers();
    void OnToggleToolBar();
    void OnToggleToolLine();
    void OnUpdateToolBar(CCmdUI* pCmdUI);
    void OnUpdateToolLine(CCmdUI* pCmdUI);
    void OnUpdateStatusBar(CCmdUI* pCmdUI);
    void OnUpdateRulers(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    CToolBar* m_pToolBar = nullptr;       // owned
    CQvStatusBar* m_pStatusBar = nullptr; // owned
    CQvRuler* m_pHorzRuler = nullptr;     // owned
    CQvRuler* m_pVertRuler = nullptr;     // owned; no frame of the programs makes one
    CQvDrawView* m_pView = nullptr;
};

// A minus zero of a number text ("-0") becomes "0"; the text is changed in
// place and returned.
CString& QvFixNegativeZero(CString& text);
