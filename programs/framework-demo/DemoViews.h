#pragma once
// The demo's windows: the main frame with its bars, and the three-way
// document frame with the object tree, the item's form and its sketch.

#include "drawing/graphics/DrawSplitterFrame.h"
#include "drawing/graphics/QvOutputView.h"
#include "framework/frame/QvMDIFrameWnd.h"
#include "framework/tree/TreeViewEx.h"
#include "drawing/help/HelpDockingWnd.h"
#include "programs/framework-demo/DemoHelpInfo.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/View.h"

class CDemoDocument;
class CDemoItem;

class CDemoMainFrame : public CQvMDIFrameWnd {
    DECLARE_DYNCREATE(CDemoMainFrame)
public:
    CWnd* GetHelpWindow() override { return m_wndHelp.GetSafeHwnd() ? &m_wndHelp : nullptr; }
    // The drawing tool bar: the graphics windows' tool line.
    CControlBar* GetDrawToolBar() override { return m_wndDrawBar.GetSafeHwnd() ? &m_wndDrawBar : nullptr; }
    // The report of the document that asks to be printed.
    BOOL CreatePrintFile(CObject* pRequest, std::unique_ptr<CQvPrintFile>& rpFile) override;

protected:
    // The tool bar, the status bar and the help window.
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    // The placement and the help window's state are saved before the
    // documents close.
    void OnClose() override;

private:
    CHelpDockingWnd m_wndHelp;
    CToolBar m_wndDrawBar;
};

// The object tree: the run and its items, one selected. The arrow keys
// (also forwarded by the frame) move the selection.
class CDemoTreeView : public CTreeViewEx {
    DECLARE_DYNCREATE(CDemoTreeView)
public:
    CDemoDocument* GetDemoDocument() const;
    // The selected item, or null (nothing, or the run itself).
    CDemoItem* GetSelectedItem() const;
    // 0 for the run, n for the item n - 1, -1 for nothing.
    int GetSelection() const;

    void OnInitialUpdate() override;
    BOOL OnNodeSelected(HTREEITEM hOld, HTREEITEM hNew) override;
    // Cut, copy, paste and insert.
    BOOL GetContextMenu(CMenu* pMenu) override;

protected:
    // The help window shows the selection's part.
    void OnSetFocus(CWnd* pOldWnd) override;

private:
    // The help window explains what is selected.
    void ShowHelp();
    CDemoHelpInfo m_helpInfo;
};

// A pane that shows the run's objects: it paints itself again when an
// object changes (a rename in the tree, a new object) and on the
// document's plain updates (after a calculation).
class CDemoPaneView : public CQvOutputView {
    DECLARE_DYNAMIC(CDemoPaneView)
public:
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
};

// The selected item's fields, as a form would show them.
class CDemoItemView : public CDemoPaneView {
    DECLARE_DYNCREATE(CDemoItemView)
public:
    void OnDraw(CDC* pDC) override;
};

// A sketch of the selected item: a beam on two supports.
class CDemoSketchView : public CDemoPaneView {
    DECLARE_DYNCREATE(CDemoSketchView)
public:
    void OnDraw(CDC* pDC) override;
};

class CDemoSplitterFrame : public CDrawSplitterFrame {
    DECLARE_DYNCREATE(CDemoSplitterFrame)
public:
    const CRuntimeClass* GetAlfaViewClass() const override { return RUNTIME_CLASS(CDemoItemView); }
    const CRuntimeClass* GetGraphicViewClass() const override { return RUNTIME_CLASS(CDemoSketchView); }

protected:
    // The bottom pane shows the graphics frame instead of the sketch, or
    // the sketch again.
    void OnGraphicsPane();
    void OnUpdateGraphicsPane(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
