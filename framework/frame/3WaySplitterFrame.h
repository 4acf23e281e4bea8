#pragma once
// C3WaySplitterFrame: the document frame of the programs. The object tree
// fills the left pane; on the right the alpha view (the form or list of the
// selected object) lies above the graphic pane (a view, or a whole graphics
// frame). Selecting an object replaces the right panes by the views it
// offers. The frame keeps its size and pane sizes in the user settings
// ("Oppsett"n: "Vindu"n+1 and "Deling"), forwards navigation keys to the
// tree and carries the selected node's text in its title.

#include "framework/frame/QvMDIChildWnd.h"
#include "framework/frame/ViewExSplitWnd.h"
#include "platform/core/String.h"

struct CRuntimeClass;
class CCmdUI;
class CDocument;
class CQvDataSource;
class CQvTreePane;
class CView;

class C3WaySplitterFrame : public CQvMDIChildWnd {
    DECLARE_DYNAMIC(C3WaySplitterFrame)
public:
    // View kind bit: the graphic class is a graphics frame, not a view.
    static constexpr int kGraphicsFrameKind = 0x20;
    // The smallest width or height of a pane.
    static constexpr int kMinPaneSize = 10;
    // The least a restored pane gets while the frame has room for it.
    static constexpr int kUsablePaneSize = 80;

    // The classes of the first alpha and graphic views (the graphic one
    // also comes back when the frame closes); the program's frame answers.
    virtual const CRuntimeClass* GetAlfaViewClass() const { return nullptr; }
    virtual const CRuntimeClass* GetGraphicViewClass() const { return nullptr; }
    // The frame's first size: the saved one, else 80 % of the main window,
    // at most 870 x 500.
    virtual BOOL GetInitialFrameSize(CREATESTRUCT& cs);

    // The document of the tree pane.
    CDocument* GetDocument() const;
    CDocument* GetActiveDocument() override { return GetDocument(); }
    CView* GetTreeView() const;
    CWnd* GetAlfaView() const;
    // The bottom-right view: the graphics frame's active view when the
    // pane holds a frame.
    CWnd* GetGraphicView() const;
    CFrameWnd* GetGraphicsFrame() const;
    CViewExSplitWnd& GetOuterSplitter() { return m_wndOuter; }
    CViewExSplitWnd& GetInnerSplitter() { return m_wndInner; }

    // A new alpha view of the class; with the class already shown and
    // without bForce only the title is brought up to date.
    BOOL ReplaceAlfaView(const CRuntimeClass* pViewClass, BOOL bForce = FALSE);
    // A new graphic view, or graphics frame with kGraphicsFrameKind; nKind
    // (the change view's graphic flags) goes to the pane every time, also
    // when its class stays.
    BOOL ReplaceGraphicView(const CRuntimeClass* pViewClass, int nKind, BOOL bForce = FALSE);
    // Selects the source's node of the view kind in the tree.
    BOOL SelectSource(CQvDataSource* pSource, int nViewKind);
    // A view-choice command: enabled when the source offers a change view
    // of the kind, checked when the selected node shows it.
    BOOL UpdateViewCommand(CCmdUI* pCmdUI, CQvDataSource* pSource, int nViewKind);
    // To the alpha, graphic and tree panes in that order, except pExcept;
    // the last answer.
    LRESULT SendMessageToPanes(UINT message, WPARAM wParam, LPARAM lParam, CWnd* pExcept = nullptr);

    // The document's title (with the frame's number), whole, then " - " and
    // the selected node's text.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The number n of the frame's settings section "Oppsett"n.
    int GetSettingsNumber() const { return m_nSettings; }
    void SetSettingsNumber(int n) { m_nSettings = n; }

    // Pane sizes for a frame of cx x cy from a stored "Deling" text: the
    // two column widths of the outer splitter and the two row heights of
    // the inner one: as stored where they fit, else in the proportions
    // stored, none below kUsablePaneSize. A text without four numbers gives
    // the defaults.
    struct SplitSizes {
        int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    };
    static SplitSizes ComputeSplitSizes(const char* pszStored, int cx, int cy);
    static CString MakeTitle(const CString& documentTitle, const CString& nodeText);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void OnDestroy() override;
    void OnClose() override;
    // A graphics frame of the class made as a child of the inner splitter
    // for the frame's document; the graphics frames come with the drawing
    // layer, so the base makes none.
    virtual CFrameWnd* CreateGraphicsFramePane(const CRuntimeClass* pFrameClass) { return nullptr; }
    // Hands the selected node's graphic flags to the graphic pane (a view,
    // or a graphics frame before its first update); the drawing layer
    // knows the views that keep them.
    virtual void SetGraphicPaneFlags(CWnd* pPane, DWORD dwFlags) {}

    void OnKeyCommand(UINT nID);
    void OnUpdateKeyCommand(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    CQvTreePane* GetTreePane() const;
    void RestoreSplitterPositions(int cx, int cy);
    void SaveSettings();
    // Makes pView the active view (null: none) without telling the views.
    void SetActiveViewQuietly(CWnd* pView);

    CViewExSplitWnd m_wndOuter; // tree view | inner splitter
    CViewExSplitWnd m_wndInner; // alpha view over graphic pane
    BOOL m_bFirstShowPending = FALSE;
    int m_nSettings = 0;
};
