#pragma once
// CQvDrawView: the scrolling window in which figures are shown and edited.
// The figures are stacked in one world (y up), each in its own band; the
// view maps that world to client pixels itself from the visible rectangle
// that it recomputes after every scroll, size or zoom change. It paints
// the figures through an off-screen image of the client area (only the
// invalidated part), routes the mouse and keys to its draw tool, and makes
// everything a tool changes between a button press and its release one
// undo step ("Grafisk endring av data"), rolled back when the capture is
// lost half-way.

#include "drawing/QvGeometry.h"
#include "framework/tree/QvChangeViewPane.h"
#include "platform/core/String.h"
#include "platform/ui/scroll/ScrollView.h"

#include <memory>
#include <vector>

class CDC;
class CDrawMDIChildWnd;
class CQmtDocument;
class CQvDrawObject;
class CQvDrawTool;
class CQvFigure;
class CQvMouseData;
class CQvUndoActionScope;

class CQvDrawView : public CScrollView, public CQvChangeViewPane {
    DECLARE_DYNAMIC(CQvDrawView)
public:
    // View flags, set by the derived views.
    enum : DWORD {
        kGridY = 0x1,          // horizontal grid lines; y snaps
        kGridX = 0x2,          // vertical grid lines; x snaps
        kCrosshairHorz = 0x10, // the crosshair has a horizontal line
        kCrosshairVert = 0x20, // and a vertical one
    };
    static constexpr float kZoomStep = 1.5f;
    // Scroll sizes stop at 2^31 logical units.
    static constexpr double kMaxScrollUnits = 2147483648.0;

    CQvDrawView();
    ~CQvDrawView() override;

    // Whether the frame has a horizontal (vertical) ruler.
    virtual BOOL IsRulerShown() const;
    virtual BOOL HasVerticalRuler() const;
    // The figures' and the view's state for the next window of its kind.
    virtual void SaveViewData();
    // The tree selected a node whose records the view is to show.
    BOOL OnChangeView(CObject* pChangeView) override { return TRUE; }

    // Set-up by the derived views. A height of 0 is taken as the width.
    void SetExtents(float fWidth, float fHeight, float fScale, int nMapMode);
    void GrowExtents(float fWidth, float fHeight);
    // Clamped to [least zoom, greatest zoom]; the figures keep their point.
    void SetZoom(float fZoom);
    float GetZoom() const { return m_fZoom; }
    float GetLeastZoom() const { return m_fLeastZoom; }
    float GetGreatestZoom() const { return m_fGreatestZoom; }
    // The next zoom step in and out: 1.5 times, never stepping over 1.0.
    static float ZoomInStep(float fZoom);
    static float ZoomOutStep(float fZoom);
    BOOL CanZoomIn() const;
    BOOL CanZoomOut() const { return m_fZoom > m_fLeastZoom; }

    // The view owns the figure from now on; FALSE when it cannot take it.
    BOOL AddFigure(CQvFigure* pFigure);
    void RemoveAllFigures();
    int GetFigureCount() const { return int(m_figures.size()); }
    CQvFigure* GetFigure(int nIndex) const;
    CQvFigure* GetFirstFigure() const { return m_pFirstFigure; }
    CQvFigure* GetCurrentFigure() const { return m_pCurrentFigure; }
    void SetCurrentFigure(CQvFigure* pFigure) { m_pCurrentFigure = pFigure; }

    // The view deletes an owned tool when it is replaced or the view goes.
    void SetTool(CQvDrawTool* pTool, BOOL bOwned);
    CQvDrawTool* GetTool() const { return m_pTool; }
    void SetHelpId(UINT nId) { m_nHelpId = nId; }

    // The object under a client point, asking the figures in order.
    CQvDrawObject* HitTest(POINT point) const;
    // The redraw lock: nothing is painted while it is above 0. EndUpdate
    // lowers it and, at 0, repaints at once. CUpdateScope holds it for a
    // batch of changes (no view: nothing).
    class CUpdateScope {
    public:
        explicit CUpdateScope(CQvDrawView* pView) : m_pView(pView)
        {
            if (m_pView)
                m_pView->BeginUpdate();
        }
        ~CUpdateScope()
        {
            if (m_pView)
                m_pView->EndUpdate();
        }
        CUpdateScope(const CUpdateScope&) = delete;
        CUpdateScope& operator=(const CUpdateScope&) = delete;

    private:
        CQvDrawView* m_pView;
    };
    void BeginUpdate() { ++m_nRedrawLock; }
    void EndUpdate();
    int GetRedrawLock() const { return m_nRedrawLock; }
    // A private message to the document's other views (and this one).
    void NotifyViews(UINT message, WPARAM wParam, LPARAM lParam, BOOL bIncludeSelf);

    // The multiple of the grid step nearest to the value; half-way goes up.
    float SnapToGrid(float fValue) const;
    // Snaps the axes that have a grid, when snapping is on.
    CQvPoint SnapPoint(const CQvPoint& point) const;
    CQvPoint DeviceToWorld(POINT point) const;
    POINT WorldToDevice(const CQvPoint& point) const;
    // The client size in logical units of the map mode.
    SIZE GetClientExtent() const;
    void RedrawObject(CQvDrawObject* pObject);
    BOOL IsObjectSelected(CQvDrawObject* pObject) const;

    // Tab and Shift+Tab of the select tool.
    void SelectNextObject();
    void SelectPreviousObject();
    CQvFigure* FindFigureAt(POINT point) const;
    void SelectFigureAt(POINT point);
    // The last figure that has a current draw object.
    CQvFigure* FindSelectingFigure() const;

    void EraseCrosshair();
    void ForgetCrosshair() { m_ptCrosshair = POINT{-1, -1}; }

    DWORD GetViewFlags() const { return m_dwViewFlags; }
    void SetViewFlags(DWORD dwFlags) { m_dwViewFlags = dwFlags; }
    DWORD GetViewKind() const { return m_dwViewKind; }
    void SetViewKind(DWORD dwKind) { m_dwViewKind = dwKind; }
    float GetScale() const { return m_fScale; }
    float GetGridStep() const { return m_fGridStep; }
    void SetGridStep(float fStep) { m_fGridStep = fStep > 0 ? fStep : m_fGridStep; }
    BOOL IsSnapOn() const { return m_bSnap; }
    void SetSnap(BOOL bSnap) { m_bSnap = bSnap; }
    BOOL IsGridShown() const { return m_bGridShown; }
    void ShowGrid(BOOL bShow) { m_bGridShown = bShow; }
    BOOL IsCrosshairShown() const { return m_bCrosshairShown; }
    void ShowCrosshair(BOOL bShow) { m_bCrosshairShown = bShow; }
    BOOL IsActive() const { return m_bActive; }
    BOOL IsClickInProgress() const { return m_bClickInProgress; }
    POINT GetLastMousePoint() const { return m_ptLastMouse; }
    POINT GetCrosshairPosition() const { return m_ptCrosshair; }
    const CQvRect& GetVisibleRect() const { return m_visible; }
    // Counts the changes of the visible rectangle: the device bounds of
    // objects drawn before a change are stale.
    int GetMappingStamp() const { return m_nMappingStamp; }
    CQvSize GetWorldSize() const { return m_worldSize; }
    // The world before the figures are added to it; a view that builds its
    // figures anew starts again from its own size, or the heights of the
    // old figures stay above the new ones as an empty band.
    void SetWorldSize(const CQvSize& size) { m_worldSize = size; }
    CQvPoint GetWorldOrigin() const { return m_worldOrigin; }
    void SetWorldOrigin(const CQvPoint& origin) { m_worldOrigin = origin; }
    // Label and plain tick steps of the rulers, and the label format.
    CQvSize GetRulerSteps() const { return m_rulerSteps; }
    void SetRulerSteps(const CQvSize& steps) { m_rulerSteps = steps; }
    const CString& GetRulerFormat() const { return m_rulerFormat; }
    void SetRulerFormat(const char* pszFormat) { m_rulerFormat = pszFormat; }
    CDrawMDIChildWnd* GetDrawFrame() const;
    CQmtDocument* GetQmtDocument() const;

    // Commands (also reachable through the command route).
    void OnZoomIn();
    void OnZoomOut();
    void OnDeleteSelection();

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL OnScrollBy(SIZE sizeScroll, BOOL bDoScroll = TRUE) override;

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* pNewWnd) override;

    LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeferredLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDblClk(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnRButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCursorMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT OnRepaint(WPARAM wParam, LPARAM lParam);
    LRESULT OnCalcStatus(WPARAM wParam, LPARAM lParam);
    LRESULT OnCalcBegin(WPARAM wParam, LPARAM lParam);
    LRESULT OnCalcEnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeginChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnModelChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);

    void OnToggleCrosshair();
    void OnToggleGrid();
    void OnToggleSnap();
    void OnOptions();
    void OnColours();
    void OnSelectTool() {}
    void OnInsertObject();
    void OnProperties();
    void OnUpdateCrosshair(CCmdUI* pCmdUI);
    void OnUpdateGrid(CCmdUI* pCmdUI);
    void OnUpdateSnap(CCmdUI* pCmdUI);
    void OnUpdateZoomIn(CCmdUI* pCmdUI);
    void OnUpdateZoomOut(CCmdUI* pCmdUI);
    void OnUpdateAlways(CCmdUI* pCmdUI);
    void OnUpdateSelectTool(CCmdUI* pCmdUI);
    void OnUpdateDeleteSelection(CCmdUI* pCmdUI);
    void OnUpdateInsertObject(CCmdUI* pCmdUI);
    void OnUpdateProperties(CCmdUI* pCmdUI);
    void OnUpdateNever(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    void UpdateVisibleRect();
    // The figures from the last one up, each above the ones after it.
    void StackFigures();
    // Ends the click in progress: its undo action becomes a step or is
    // rolled back.
    void EndClick(bool bCommit);
    // The press still queued is handled now, before a later mouse message.
    void HandlePendingPress();
    void DrawCrosshair(CDC* pDC, POINT point, BOOL bForce, int nRop);
    void ShowContextMenu(POINT point);
    // The figures for the walk of Tab (bForward) or Shift+Tab.
    void SelectAdjacentObject(bool bForward);

    DWORD m_dwViewFlags = 0;
    DWORD m_dwViewKind = 0;
    int m_nMapMode = 2; // MM_LOMETRIC
    int m_nRedrawLock = 0;
    float m_fScale = 1.0f;
    float m_fZoom = 1.0f;
    float m_fLeastZoom = 0.25f;
    float m_fGreatestZoom = 4.0f;
    float m_fGridStep = 100.0f;
    BOOL m_bSnap = TRUE;
    BOOL m_bGridShown = FALSE;
    BOOL m_bCrosshairShown = FALSE;
    BOOL m_bActive = FALSE;
    BOOL m_bToolOwned = FALSE;
    CQvFigure* m_pFirstFigure = nullptr;
    CQvFigure* m_pCurrentFigure = nullptr;
    CQvDrawTool* m_pTool = nullptr;
    std::vector<std::unique_ptr<CQvFigure>> m_figures;
    POINT m_ptLastMouse{};
    POINT m_ptCrosshair{-1, -1};
    CQvSize m_worldSize{1000.0f, 0.0f};
    CQvPoint m_worldOrigin;
    CQvRect m_visible;
    int m_nMappingStamp = 0;
    CQvSize m_rulerSteps{100.0f, 50.0f};
    CString m_rulerFormat = "%.0f";
    UINT m_nHelpId = 0;
    BOOL m_bClickInProgress = FALSE;
    // The press whose handling is queued.
    std::unique_ptr<CQvMouseData> m_pPendingPress;
    // The undo action of the click in progress.
    std::unique_ptr<CQvUndoActionScope> m_pClickAction;
};

// The view in which a drag of the select tool runs, or none.
void QvSetActiveDrawView(CQvDrawView* pView);
void QvClearActiveDrawView();
CQvDrawView* QvGetActiveDrawView();
