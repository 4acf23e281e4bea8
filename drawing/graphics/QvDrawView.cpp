/*
 * Shows a stack of figures in a scrolling view and passes the mouse and keys to the current tool.
 * SetExtents turns world size, scale and zoom into scroll sizes, and UpdateVisibleRect then
 * derives m_visible, on which both point conversions rest. A left press is queued and, once
 * handled, opens a click with an undo action; the release commits it, while a double click, lost
 * capture or lost focus cancels it. Change and calculation messages raise and lower m_nRedrawLock,
 * and nothing is painted until it is back at 0.
 */
#include "drawing/graphics/QvDrawView.h"
#include "platform/ui/help/HelpRequest.h"

#include "drawing/graphics/DrawMDIChildWnd.h"
#include "drawing/graphics/FigureDCDrawing.h"
#include "drawing/graphics/GrafikkOpsjonerDialog.h"
#include "drawing/graphics/QvDrawObject.h"
#include "drawing/graphics/QvDrawTool.h"
#include "drawing/graphics/QvDrawViewData.h"
#include "drawing/graphics/QvFigure.h"
#include "drawing/graphics/QvMouseData.h"
#include "drawing/graphics/RoundToDevice.h"
#include "framework/app/QmtWinApp.h"
#include "drawing/graphics/ForwardedHints.h"
#include "framework/binding/QvMessages.h"
#include "framework/document/QmtDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/gfx/GdiObject.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Menu.h"
#include "platform/ui/scroll/ClientDC.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CQvDrawView, CScrollView)
IMPLEMENT_DYNAMIC(CQvDrawViewData, CObject)

namespace {

// Does not own the view. The destructor and a cancelled click clear it when it points at the view
// concerned.
CQvDrawView* g_pActiveDrawView = nullptr;

POINT PointOf(LPARAM lParam)
{
    // The coordinates are signed: with the mouse captured, a point left of or above the client
    // area is negative, and plain low and high words would turn -1 into 65535.
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

} // namespace

void QvSetActiveDrawView(CQvDrawView* pView)
{
    g_pActiveDrawView = pView;
}

void QvClearActiveDrawView()
{
    g_pActiveDrawView = nullptr;
}

CQvDrawView* QvGetActiveDrawView()
{
    return g_pActiveDrawView;
}

BEGIN_MESSAGE_MAP(CQvDrawView, CScrollView)
    ON_MESSAGE(WM_LBUTTONDOWN, OnLButtonDown)
    ON_MESSAGE(QVM_DEFERREDLBUTTONDOWN, OnDeferredLButtonDown)
    ON_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
    ON_MESSAGE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
    ON_MESSAGE(WM_MOUSEMOVE, OnMouseMove)
    ON_MESSAGE(WM_RBUTTONDOWN, OnRButtonDown)
    ON_MESSAGE(WM_CAPTURECHANGED, OnCaptureChanged)
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_MESSAGE(WM_SETCURSOR, OnSetCursorMsg)
    ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
    ON_MESSAGE(QVM_REPAINT, OnRepaint)
    ON_MESSAGE(QVM_COLOURSCHANGED, OnRepaint)
    ON_MESSAGE(QVM_CALCSTATUS, OnCalcStatus)
    ON_MESSAGE(QVM_CALCBEGIN, OnCalcBegin)
    ON_MESSAGE(QVM_CALCEND, OnCalcEnd)
    ON_MESSAGE(QVM_BEGINCHANGE, OnBeginChange)
    ON_MESSAGE(QVM_ENDCHANGE, OnEndChange)
    ON_MESSAGE(QVM_MODELCHANGED, OnModelChanged)
    ON_MESSAGE(QVM_REFRESH, OnRefresh)
    ON_COMMAND(ID_GRAPHIC_CROSSHAIR, OnToggleCrosshair)
    ON_UPDATE_COMMAND_UI(ID_GRAPHIC_CROSSHAIR, OnUpdateCrosshair)
    ON_COMMAND(ID_GRAPHIC_GRID, OnToggleGrid)
    ON_UPDATE_COMMAND_UI(ID_GRAPHIC_GRID, OnUpdateGrid)
    ON_COMMAND(ID_GRAPHIC_SNAP, OnToggleSnap)
    ON_UPDATE_COMMAND_UI(ID_GRAPHIC_SNAP, OnUpdateSnap)
    ON_COMMAND(ID_GRAPHIC_ZOOM_IN, OnZoomIn)
    ON_UPDATE_COMMAND_UI(ID_GRAPHIC_ZOOM_IN, OnUpdateZoomIn)
    ON_COMMAND(ID_GRAPHIC_ZOOM_OUT, OnZoomOut)
    ON_UPDATE_COMMAND_UI(ID_GRAPHIC_ZOOM_OUT, OnUpdateZoomOut)
    ON_COMMAND(ID_GRAPHIC_OPTIONS, OnOptions)
    ON_UPDATE_COMMAND_UI(ID_GRAPHIC_OPTIONS, OnUpdateAlways)
    ON_COMMAND(ID_GRAPHIC_COLOURS, OnColours)
    ON_UPDATE_COMMAND_UI(ID_GRAPHIC_COLOURS, OnUpdateAlways)
    ON_COMMAND(ID_GRAPHIC_SELECT_TOOL, OnSelectTool)
    ON_UPDATE_COMMAND_UI(ID_GRAPHIC_SELECT_TOOL, OnUpdateSelectTool)
    ON_COMMAND(ID_QV_DELETE_ROWS, OnDeleteSelection)
    ON_UPDATE_COMMAND_UI(ID_QV_DELETE_ROWS, OnUpdateDeleteSelection)
    ON_COMMAND(ID_EDIT_CUT, OnDeleteSelection)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateDeleteSelection)
    ON_COMMAND(ID_QV_INSERT_ROW, OnInsertObject)
    ON_UPDATE_COMMAND_UI(ID_QV_INSERT_ROW, OnUpdateInsertObject)
    ON_COMMAND(ID_GRAPHIC_PROPERTIES, OnProperties)
    ON_UPDATE_COMMAND_UI(ID_GRAPHIC_PROPERTIES, OnUpdateProperties)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateNever)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateNever)
END_MESSAGE_MAP()

CQvDrawView::CQvDrawView() = default;

// The global pointer is cleared first so that nobody finds a view under destruction. The tool is
// deleted only if SetTool was told that the view owns it.
CQvDrawView::~CQvDrawView()
{
    if (g_pActiveDrawView == this)
        g_pActiveDrawView = nullptr;
    m_pClickAction.reset();
    RemoveAllFigures();
    if (m_bToolOwned)
        delete m_pTool;
}

BOOL CQvDrawView::IsRulerShown() const
{
    CDrawMDIChildWnd* pFrame = GetDrawFrame();
    return pFrame && pFrame->GetHorzRuler();
}

BOOL CQvDrawView::HasVerticalRuler() const
{
    CDrawMDIChildWnd* pFrame = GetDrawFrame();
    return pFrame && pFrame->GetVertRuler();
}

// Gives the nearest enclosing frame of this class, or null when the view sits in another kind of
// window; callers must test the result.
CDrawMDIChildWnd* CQvDrawView::GetDrawFrame() const
{
    for (CWnd* pWnd = GetParent(); pWnd; pWnd = pWnd->GetParent())
        if (auto* pFrame = dynamic_cast<CDrawMDIChildWnd*>(pWnd))
            return pFrame;
    return nullptr;
}

CQmtDocument* CQvDrawView::GetQmtDocument() const
{
    return dynamic_cast<CQmtDocument*>(GetDocument());
}

// Extents, zoom and mapping

void CQvDrawView::SetExtents(float fWidth, float fHeight, float fScale, int nMapMode)
{
    // A height of 0 stands for a square world. A scale of 0 or less becomes 1, since the scale is
    // a divisor here and in CanZoomIn.
    if (fHeight == 0)
        fHeight = fWidth;
    m_worldSize = CQvSize{fWidth, fHeight};
    m_fScale = fScale > 0 ? fScale : 1.0f;
    m_nMapMode = nMapMode;
    // Scroll units per world unit: zoom 2 at scale 1 gives 2, so a world 100 wide takes 200 units.
    double f = double(m_fZoom) / m_fScale;
    const double limit = f;
    // A world too large for the scroll range gets a smaller factor, the lesser of what width and
    // height allow, so that both fit and the proportions are kept.
    if (f * fWidth > kMaxScrollUnits || f * fHeight > kMaxScrollUnits) {
        if (f * fWidth > kMaxScrollUnits)
            f = std::min(limit, kMaxScrollUnits / fWidth);
        if (limit * fHeight > kMaxScrollUnits)
            f = std::min(f, kMaxScrollUnits / fHeight);
    }
    // Rounds to the nearest unit, halves upwards, and stays at least one below the limit even when
    // the factor was cut to meet it exactly.
    const auto units = [](double v) { return int(std::min(std::floor(v + 0.5), kMaxScrollUnits - 1)); };
    SetScrollSizes(nMapMode, SIZE{units(f * fWidth), units(f * fHeight)});
    UpdateVisibleRect();
}

void CQvDrawView::GrowExtents(float fWidth, float fHeight)
{
    // The world never shrinks here: 100 by 50 grown with 80 by 60 becomes 100 by 60.
    SetExtents(std::max(fWidth, m_worldSize.cx), std::max(fHeight, m_worldSize.cy), m_fScale, m_nMapMode);
}

// A step that would jump past 1 stops at exactly 1, so full size is never skipped. With a step of
// 1.5, a zoom of 0.8 would give 1 and not 1.2.
float CQvDrawView::ZoomInStep(float fZoom)
{
    return fZoom < 1.0f && fZoom * kZoomStep > 1.0f ? 1.0f : fZoom * kZoomStep;
}

float CQvDrawView::ZoomOutStep(float fZoom)
{
    // The mirror of ZoomInStep: with the same step of 1.5, a zoom of 1.2 gives 1 and not 0.8.
    return fZoom > 1.0f && fZoom / kZoomStep < 1.0f ? 1.0f : fZoom / kZoomStep;
}

// Both sides of the world must still fit the scroll range after a whole step, even where
// ZoomInStep would stop at 1, and the zoom must be below its upper limit.
BOOL CQvDrawView::CanZoomIn() const
{
    const double f = double(kZoomStep) * m_fZoom / m_fScale;
    return f * m_worldSize.cx <= kMaxScrollUnits && f * m_worldSize.cy <= kMaxScrollUnits && m_fZoom < m_fGreatestZoom;
}

void CQvDrawView::SetZoom(float fZoom)
{
    m_fZoom = std::clamp(fZoom, m_fLeastZoom, m_fGreatestZoom);
    // The visible rectangle is copied before SetExtents recalculates it, because the figures are
    // told what was visible before the change.
    const CQvRect old = m_visible;
    SetExtents(m_worldSize.cx, m_worldSize.cy, m_fScale, m_nMapMode);
    for (const auto& pFigure : m_figures)
        pFigure->OnZoomChanged(old);
    if (CWnd* pFrame = GetDrawFrame())
        pFrame->Invalidate();
    Invalidate();
    UpdateWindow();
}

void CQvDrawView::OnZoomIn()
{
    if (CanZoomIn())
        SetZoom(ZoomInStep(m_fZoom));
}

void CQvDrawView::OnZoomOut()
{
    if (CanZoomOut())
        SetZoom(ZoomOutStep(m_fZoom));
}

// Takes the client corners with the scroll offset added, converts them to logical units and
// multiplies by scale over zoom: at scale 1 and zoom 2, logical 200 is world 100. Must run after
// each change of size, scroll position, zoom or extents, or the point conversions use an old
// rectangle.
void CQvDrawView::UpdateVisibleRect()
{
    RECT client;
    GetClientRect(&client);
    const POINT scroll = GetDeviceScrollPosition();
    POINT corners[2] = {{client.left + scroll.x, client.top + scroll.y}, {client.right + scroll.x, client.bottom + scroll.y}};
    DeviceToLogical(corners, 2);
    const float c = m_fScale / m_fZoom;
    m_visible.p1.x = c * float(corners[0].x) - m_worldOrigin.x;
    m_visible.p2.x = c * float(corners[1].x) - m_worldOrigin.x;
    m_visible.p1.y = c * float(corners[0].y) - m_worldOrigin.y;
    m_visible.p2.y = c * float(corners[1].y) - m_worldOrigin.y;
    // Outside MM_TEXT the y axis points up and the logical values below the top are negative, so
    // the world height is added. With height 300, origin 0 and a factor of 0.5, logical y -200
    // becomes -100 + 300 = 200.
    if (m_nMapMode != MM_TEXT) {
        m_visible.p1.y += m_worldSize.cy;
        m_visible.p2.y += m_worldSize.cy;
    }
    ++m_nMappingStamp;
    if (CDrawMDIChildWnd* pFrame = GetDrawFrame()) {
        pFrame->RedrawHorzRuler(0);
        pFrame->RedrawVertRuler(0);
    }
}

// The position is read before and after because the scroll may stop at an end; the rulers need the
// distance really moved, not the one asked for. When bDoScroll is false nothing has moved, so
// nothing is updated.
BOOL CQvDrawView::OnScrollBy(SIZE sizeScroll, BOOL bDoScroll)
{
    const POINT before = GetDeviceScrollPosition();
    if (!CScrollView::OnScrollBy(sizeScroll, bDoScroll))
        return FALSE;
    if (bDoScroll) {
        UpdateVisibleRect();
        const POINT after = GetDeviceScrollPosition();
        if (CDrawMDIChildWnd* pFrame = GetDrawFrame()) {
            if (after.x != before.x)
                pFrame->RedrawHorzRuler(after.x - before.x);
            if (after.y != before.y)
                pFrame->RedrawVertRuler(after.y - before.y);
        }
        Invalidate(FALSE);
    }
    return TRUE;
}

void CQvDrawView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    // The visible rectangle depends on the client size, so it is recalculated after the base class
    // has dealt with the new one.
    UpdateVisibleRect();
}

// Interpolates over the client area, with y measured down from the top edge p1.y. With 200 pixels
// showing x from 10 to 110, pixel 50 is 10 + 100 * 50 / 200 = 35. The size counts as at least 1 so
// that an empty client area does not divide by zero.
CQvPoint CQvDrawView::DeviceToWorld(POINT point) const
{
    RECT client;
    GetClientRect(&client);
    const float w = float(std::max<LONG>(1, client.right));
    const float h = float(std::max<LONG>(1, client.bottom));
    const CQvRect& v = m_visible;
    return CQvPoint(v.p1.x + std::fabs(v.p2.x - v.p1.x) * float(point.x) / w,
                    v.p1.y - std::fabs(v.p1.y - v.p2.y) * float(point.y) / h);
}

// Goes the other way: with 200 pixels showing 10 to 110, x 35 gives 25 / 100 * 200 = 50. The lower
// limit of 1 on the spans keeps the division from failing on an empty rectangle.
POINT CQvDrawView::WorldToDevice(const CQvPoint& point) const
{
    RECT client;
    GetClientRect(&client);
    const CQvRect& v = m_visible;
    double dx = std::fabs(double(v.p2.x) - v.p1.x);
    double dy = std::fabs(double(v.p1.y) - v.p2.y);
    if (dx <= 1)
        dx = 1;
    if (dy <= 1)
        dy = 1;
    return POINT{RoundToDevice((point.x - v.p1.x) / dx * client.right), RoundToDevice((v.p1.y - point.y) / dy * client.bottom)};
}

// In MM_TEXT logical units are pixels, so no conversion is needed. Otherwise the height comes out
// negative where y points up, hence the absolute value.
SIZE CQvDrawView::GetClientExtent() const
{
    RECT client;
    GetClientRect(&client);
    POINT extent{client.right, client.bottom};
    if (m_nMapMode != MM_TEXT)
        DeviceToLogical(&extent);
    return SIZE{extent.x, std::abs(extent.y)};
}

// Gives the nearest multiple of the step, halves upwards: with step 5, 12 gives 10, 12.5 gives 15
// and -12.5 gives -10. A step of 0 or less returns the value unchanged. The snap switch is not
// looked at here; SnapPoint does that.
float CQvDrawView::SnapToGrid(float fValue) const
{
    if (m_fGridStep <= 0)
        return fValue;
    return float(std::floor(double(fValue) / m_fGridStep + 0.5) * m_fGridStep);
}

// Each axis snaps only if the view has a grid along it, and neither does while snapping is
// switched off.
CQvPoint CQvDrawView::SnapPoint(const CQvPoint& point) const
{
    CQvPoint snapped = point;
    if (!m_bSnap)
        return snapped;
    if (m_dwViewFlags & kGridX)
        snapped.x = SnapToGrid(point.x);
    if (m_dwViewFlags & kGridY)
        snapped.y = SnapToGrid(point.y);
    return snapped;
}

// Figures

CQvFigure* CQvDrawView::GetFigure(int nIndex) const
{
    return nIndex >= 0 && nIndex < int(m_figures.size()) ? m_figures[std::size_t(nIndex)].get() : nullptr;
}

// The view takes ownership, so the figure must be on the heap and belong to nobody else. The world
// becomes as wide as the widest figure and as high as all together: 100 by 50 and 80 by 30 in an
// empty view give 100 by 80. The scroll sizes follow at the next SetExtents.
BOOL CQvDrawView::AddFigure(CQvFigure* pFigure)
{
    if (!pFigure)
        return FALSE;
    m_figures.emplace_back(pFigure);
    pFigure->SetView(this);
    if (!m_pFirstFigure)
        m_pFirstFigure = pFigure;
    if (!m_pCurrentFigure)
        m_pCurrentFigure = pFigure;
    m_worldSize.cx = std::max(m_worldSize.cx, pFigure->GetViewExtent().cx);
    m_worldSize.cy += pFigure->GetViewExtent().cy;
    StackFigures();
    return TRUE;
}

// The last figure gets y 0 and each earlier one lies on top of those after it: with heights 50 and
// 30, the second starts at 0 and the first at 30. The x of the origins is kept.
void CQvDrawView::StackFigures()
{
    float y = 0;
    for (auto it = m_figures.rbegin(); it != m_figures.rend(); ++it) {
        CQvPoint origin = (*it)->GetViewOrigin();
        origin.y = y;
        (*it)->SetViewOrigin(origin);
        y += (*it)->GetViewExtent().cy;
    }
}

// The list is emptied and the pointers are cleared before a figure is destroyed, so a call back
// into the view during destruction finds no half-deleted figure.
void CQvDrawView::RemoveAllFigures()
{
    m_pFirstFigure = nullptr;
    m_pCurrentFigure = nullptr;
    std::vector<std::unique_ptr<CQvFigure>> figures;
    figures.swap(m_figures);
    figures.clear();
}

// Setting the same tool again does not delete it but just changes who owns it. A tool that is not
// owned must outlive its use by the view.
void CQvDrawView::SetTool(CQvDrawTool* pTool, BOOL bOwned)
{
    if (m_pTool && m_bToolOwned && m_pTool != pTool)
        delete m_pTool;
    m_pTool = pTool;
    m_bToolOwned = bOwned;
    if (pTool)
        pTool->SetView(this);
}

// Figures are asked in the order they were added, and the first hit wins.
CQvDrawObject* CQvDrawView::HitTest(POINT point) const
{
    for (const auto& pFigure : m_figures)
        if (CQvDrawObject* pObject = pFigure->HitTest(point))
            return pObject;
    return nullptr;
}

// Adds up the heights from the bottom figure, the same order as StackFigures. With heights 50 and
// 30, y 40 is above 30 but within 80, so the first figure is found. A y below 0 gives the bottom
// figure and one above the stack gives null; a single figure needs no search.
CQvFigure* CQvDrawView::FindFigureAt(POINT point) const
{
    if (m_figures.empty())
        return nullptr;
    if (m_figures.size() == 1)
        return m_pCurrentFigure;
    const float y = DeviceToWorld(point).y;
    float sum = 0;
    for (auto it = m_figures.rbegin(); it != m_figures.rend(); ++it) {
        sum += (*it)->GetViewExtent().cy;
        if (y <= sum)
            return it->get();
    }
    return nullptr;
}

// A point outside the stack leaves the current figure as it was.
void CQvDrawView::SelectFigureAt(POINT point)
{
    if (CQvFigure* pFigure = FindFigureAt(point))
        m_pCurrentFigure = pFigure;
}

// Looks for a figure with a current object rather than taking m_pCurrentFigure, which changes as
// the mouse passes over other figures.
CQvFigure* CQvDrawView::FindSelectingFigure() const
{
    for (auto it = m_figures.rbegin(); it != m_figures.rend(); ++it)
        if ((*it)->GetCurrentDrawObject())
            return it->get();
    return nullptr;
}

void CQvDrawView::RedrawObject(CQvDrawObject* pObject)
{
    if (pObject && pObject->GetFigure())
        pObject->GetFigure()->InvalidateObject(pObject);
}

BOOL CQvDrawView::IsObjectSelected(CQvDrawObject* pObject) const
{
    return pObject && pObject->GetFigure() && pObject->GetFigure()->IsSelected(pObject);
}

void CQvDrawView::SelectNextObject()
{
    SelectAdjacentObject(true);
}

void CQvDrawView::SelectPreviousObject()
{
    SelectAdjacentObject(false);
}

// Goes through the figures, starting with the current one, until one finds an object to go to, and
// makes that figure current.
void CQvDrawView::SelectAdjacentObject(bool bForward)
{
    if (!m_pCurrentFigure)
        return;
    CQvFigure* pOld = m_pCurrentFigure;
    CQvDrawObject* pFrom = pOld->GetCurrentDrawObject();
    const int n = int(m_figures.size());
    int nStart = 0;
    while (nStart < n && m_figures[std::size_t(nStart)].get() != pOld)
        ++nStart;
    // The current figure and the ones after it (before it, backwards),
    // then round from the other end up to the current figure again.
    std::vector<CQvFigure*> walk;
    const int step = bForward ? 1 : -1;
    for (int i = nStart; i >= 0 && i < n; i += step)
        walk.push_back(m_figures[std::size_t(i)].get());
    for (int i = bForward ? 0 : n - 1; i >= 0 && i < n && i != nStart + step - step; i += step) {
        walk.push_back(m_figures[std::size_t(i)].get());
        if (i == nStart)
            break;
    }
    for (CQvFigure* pFigure : walk) {
        CQvDrawObject* pFound = bForward ? pFigure->FindNextSelectable(pFrom, nullptr, FALSE)
                                         : pFigure->FindPreviousSelectable(pFrom, nullptr, FALSE);
        if (!pFound)
            continue;
        m_pCurrentFigure = pFigure;
        // When the search ends in another figure, the old one must give up its selection, or both
        // could hold one at the same time.
        if (pFigure != pOld && pOld->GetSelectionCount() > 0)
            pOld->Select(nullptr, FALSE, TRUE);
        return;
    }
}

// Updates

void CQvDrawView::EndUpdate()
{
    // Calls may be nested, and the repaint comes when the last lock is gone. The count never goes
    // below 0; a call without a lock simply repaints.
    if (m_nRedrawLock > 0)
        --m_nRedrawLock;
    if (m_nRedrawLock == 0) {
        Invalidate(FALSE);
        UpdateWindow();
    }
}

// The last argument of SendMessageToViews names the view to leave out, null for none. With a
// document of another class nothing is sent.
void CQvDrawView::NotifyViews(UINT message, WPARAM wParam, LPARAM lParam, BOOL bIncludeSelf)
{
    if (auto* pDocument = dynamic_cast<CQvDocument*>(GetDocument()))
        pDocument->SendMessageToViews(message, wParam, lParam, bIncludeSelf ? nullptr : this);
}

// The settings are kept by the application under the resource id of the template that matches this
// frame and view class. Without a template or stored data, the view keeps the values it has.
void CQvDrawView::OnInitialUpdate()
{
    SetExtents(m_worldSize.cx, m_worldSize.cy, 1.0f, MM_LOMETRIC);
    CQvWinApp* pApp = GetQvApp();
    CQvMultiDocTemplate* pTemplate = nullptr;
    if (pApp && GetParentFrame())
        pTemplate = pApp->FindDocTemplate(GetParentFrame()->GetRuntimeClass(), GetRuntimeClass());
    auto* pData = pTemplate ? dynamic_cast<CQvDrawViewData*>(pApp->LookupDrawViewData(pTemplate->GetResourceId())) : nullptr;
    if (!pData)
        return;
    m_fGridStep = pData->m_fGridStep;
    m_bSnap = pData->m_bSnap;
    m_bGridShown = pData->m_bGridShown;
    // A stored crosshair is ignored in a view whose flags give it neither line.
    m_bCrosshairShown = (m_dwViewFlags & (kCrosshairHorz | kCrosshairVert)) ? pData->m_bCrosshairShown : FALSE;
    if (CDrawMDIChildWnd* pFrame = GetDrawFrame())
        pFrame->ShowBars(SQvBarsShown{pData->m_bToolBarShown, pData->m_bToolLineShown, pData->m_bStatusBarShown,
                                      pData->m_bRulersShown});
    // Comes last because it repaints at once, and the grid and bars should be in place by then. It
    // also clamps a stored zoom to this view's limits.
    SetZoom(pData->m_fZoom);
}

void CQvDrawView::SaveViewData()
{
    // The figures save their own data even if no template is found for the view.
    for (const auto& pFigure : m_figures)
        pFigure->OnSaveViewData();
    CQvWinApp* pApp = GetQvApp();
    CQvMultiDocTemplate* pTemplate = nullptr;
    if (pApp && GetParentFrame())
        pTemplate = pApp->FindDocTemplate(GetParentFrame()->GetRuntimeClass(), GetRuntimeClass());
    if (!pTemplate)
        return;
    const UINT nId = pTemplate->GetResourceId();
    auto* pData = dynamic_cast<CQvDrawViewData*>(pApp->LookupDrawViewData(nId));
    // The first save under this id creates the data and gives it to the application. It is filled
    // in afterwards through the same pointer, so SetDrawViewData must not delete it.
    if (!pData) {
        pData = new CQvDrawViewData;
        pApp->SetDrawViewData(nId, pData);
    }
    pData->m_fZoom = m_fZoom;
    pData->m_fGridStep = m_fGridStep;
    pData->m_bSnap = m_bSnap;
    pData->m_bGridShown = m_bGridShown;
    pData->m_bCrosshairShown = m_bCrosshairShown;
    if (CDrawMDIChildWnd* pFrame = GetDrawFrame()) {
        const SQvBarsShown shown = pFrame->GetBarsShown();
        pData->m_bToolBarShown = shown.bToolBar;
        pData->m_bToolLineShown = shown.bToolLine;
        pData->m_bStatusBarShown = shown.bStatusBar;
        pData->m_bRulersShown = shown.bRulers;
    }
}

void CQvDrawView::OnUpdate(CView*, LPARAM lHint, CObject* pHint)
{
    // Hint 0 redraws everything and 1 a single object; a hint object of another class becomes
    // null, which RedrawObject ignores. Forwarded hints are sent to this window as messages of the
    // same number.
    switch (lHint) {
    case 0:
        Invalidate(FALSE);
        return;
    case 1:
        RedrawObject(dynamic_cast<CQvDrawObject*>(pHint));
        return;
    case 2:
        // The pair repaints at once when no lock is held. Under an outer lock it does nothing, and
        // the outer EndUpdate repaints.
        BeginUpdate();
        EndUpdate();
        return;
    default:
        break;
    }
    if (QvIsForwardedHint(lHint))
        SendMessage(UINT(lHint), 1, reinterpret_cast<LPARAM>(pHint));
}

void CQvDrawView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    m_bActive = bActivate;
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

int CQvDrawView::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CDrawMDIChildWnd* pFrame = GetDrawFrame())
        pFrame->SetDrawView(this);
    return CScrollView::OnCreate(lpCreateStruct);
}

// Painting

void CQvDrawView::OnDraw(CDC* pDC)
{
    // Nothing is lost by leaving here: EndUpdate invalidates the whole view when the last lock
    // goes.
    if (m_nRedrawLock > 0)
        return;
    RECT client;
    GetClientRect(&client);
    if (client.right <= 0 || client.bottom <= 0)
        return;
    RECT clip;
    pDC->GetClipBox(&clip);
    CQvWinApp* pApp = GetQvApp();
    // The background is filled here, which is why the other methods can invalidate without
    // erasing.
    pDC->FillSolidRect(&clip, pApp ? pApp->GetBackgroundColour() : RGB(255, 255, 255));
    CFigureDCDrawing drawing;
    drawing.AttachDC(pDC, FALSE);
    // Each figure's trackers come after its shapes, so that the handles lie on top of them.
    for (const auto& pFigure : m_figures) {
        drawing.SetFigure(pFigure.get());
        pFigure->PrepareDraw(&drawing);
        pFigure->Draw(&drawing);
        pFigure->DrawTrackers(&drawing);
    }
    drawing.SetFigure(nullptr);
    drawing.DetachDC();
}

// The mouse handlers call this with R2_NOT, where drawing a line twice restores the screen. The
// old line is therefore drawn again to remove it before the new one is drawn, and -1 means no
// line. From (10, 20) to (15, 20) the vertical line moves and the horizontal one is left alone.
// bForce redraws an axis that has not changed.
void CQvDrawView::DrawCrosshair(CDC* pDC, POINT point, BOOL bForce, int nRop)
{
    RECT client;
    GetClientRect(&client);
    const int nSaved = pDC->SaveDC();
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    pDC->SelectObject(&pen);
    // The points are client pixels, so the view's mapping and scroll origin are switched off until
    // RestoreDC, which also frees the pen for deletion.
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    pDC->SetROP2(nRop);
    if ((m_dwViewFlags & kCrosshairVert) && (bForce || point.x != m_ptCrosshair.x)) {
        if (m_ptCrosshair.x != -1) {
            pDC->MoveTo(m_ptCrosshair.x, 0);
            pDC->LineTo(m_ptCrosshair.x, client.bottom);
        }
        m_ptCrosshair.x = point.x;
        if (point.x != -1) {
            pDC->MoveTo(point.x, 0);
            pDC->LineTo(point.x, client.bottom);
        }
    }
    if ((m_dwViewFlags & kCrosshairHorz) && (bForce || point.y != m_ptCrosshair.y)) {
        if (m_ptCrosshair.y != -1) {
            pDC->MoveTo(0, m_ptCrosshair.y);
            pDC->LineTo(client.right, m_ptCrosshair.y);
        }
        m_ptCrosshair.y = point.y;
        if (point.y != -1) {
            pDC->MoveTo(0, point.y);
            pDC->LineTo(client.right, point.y);
        }
    }
    pDC->RestoreDC(nSaved);
}

void CQvDrawView::EraseCrosshair()
{
    if (!m_bCrosshairShown || (m_ptCrosshair.x == -1 && m_ptCrosshair.y == -1))
        return;
    CClientDC dc(this);
    // A target of -1 on both axes removes the old lines without drawing new ones and leaves the
    // position marked as empty.
    DrawCrosshair(&dc, POINT{-1, -1}, TRUE, R2_NOT);
}

// The mouse

LRESULT CQvDrawView::OnLButtonDown(WPARAM wParam, LPARAM lParam)
{
    // Handled after the messages already queued, and at the latest when
    // the mouse's next message comes: a quick click's release may arrive
    // before the queued press is handled.
    const POINT point = PointOf(lParam);
    m_pPendingPress = std::make_unique<CQvMouseData>(UINT(wParam), point.x, point.y);
    // The parameters are 0 because the press waits in m_pPendingPress. If another mouse message
    // handles it first, this message finds nothing and returns.
    PostMessage(QVM_DEFERREDLBUTTONDOWN, 0, 0);
    return 0;
}

void CQvDrawView::HandlePendingPress()
{
    if (m_pPendingPress)
        OnDeferredLButtonDown(0, 0);
}

LRESULT CQvDrawView::OnDeferredLButtonDown(WPARAM, LPARAM lParam)
{
    // An lParam other than 0 must point to a CQvMouseData on the heap; it is taken over and
    // deleted here. Otherwise the pending press is moved out, so it cannot be handled twice.
    std::unique_ptr<CQvMouseData> pData(reinterpret_cast<CQvMouseData*>(lParam));
    if (!pData)
        pData = std::move(m_pPendingPress);
    if (!pData)
        return 0;
    const UINT nFlags = pData->m_nFlags;
    const POINT point{pData->m_x, pData->m_y};
    pData.reset();
    m_ptLastMouse = point;
    // A press whose click is still open (its release never came) ends it.
    if (m_bClickInProgress)
        EndClick(false);
    m_bClickInProgress = TRUE;
    SelectFigureAt(point);
    SetCapture();
    // The undo action is opened before the frame and the tool see the press, so that what they
    // change belongs to it. The other views are told to hold their redrawing until EndClick.
    m_pClickAction = std::make_unique<CQvUndoActionScope>(GetQmtDocument(), IDS_ACTION_GRAPHIC_EDIT);
    NotifyViews(QVM_BEGINCHANGE, 0, QV_VIEWMASK_TREE, FALSE);
    // Just the figure under the press may keep a selection; the tool then decides what happens in
    // that one.
    for (const auto& pFigure : m_figures)
        if (pFigure.get() != m_pCurrentFigure && pFigure->GetSelectionCount() > 0)
            pFigure->Select(nullptr, FALSE, FALSE);
    if (CDrawMDIChildWnd* pFrame = GetDrawFrame())
        pFrame->OnViewLButtonDown(nFlags, point.x, point.y);
    if (m_pTool)
        m_pTool->OnLButtonDown(nFlags, point);
    return 0;
}

// The flag is cleared first, so a nested call during the messages below returns at once. The other
// views are released before the action is committed or cancelled, and each click ends exactly
// once.
void CQvDrawView::EndClick(bool bCommit)
{
    if (!m_bClickInProgress)
        return;
    m_bClickInProgress = FALSE;
    NotifyViews(QVM_ENDCHANGE, 0, QV_VIEWMASK_TREE, FALSE);
    std::unique_ptr<CQvUndoActionScope> pAction = std::move(m_pClickAction);
    if (pAction && bCommit)
        pAction->Commit();
    else if (pAction)
        pAction->Cancel();
}

LRESULT CQvDrawView::OnLButtonUp(WPARAM wParam, LPARAM lParam)
{
    // A release may overtake its queued press; the tool must see the press first.
    HandlePendingPress();
    const POINT point = PointOf(lParam);
    if (m_pTool)
        m_pTool->OnLButtonUp(UINT(wParam), point);
    // Must come before ReleaseCapture, which sends WM_CAPTURECHANGED: OnCaptureChanged would find
    // the click still open and cancel the edit instead of committing it.
    EndClick(true);
    if (GetCapture() == this)
        ReleaseCapture();
    return 0;
}

LRESULT CQvDrawView::OnLButtonDblClk(WPARAM wParam, LPARAM lParam)
{
    HandlePendingPress();
    // A click still open here is rolled back, so the tool's double click starts outside any click
    // action.
    EndClick(false);
    if (m_pTool)
        m_pTool->OnLButtonDblClk(UINT(wParam), PointOf(lParam));
    return 0;
}

// The current figure follows the mouse even with no button down, so commands that use it act on
// the figure last pointed at.
LRESULT CQvDrawView::OnMouseMove(WPARAM wParam, LPARAM lParam)
{
    HandlePendingPress();
    const POINT point = PointOf(lParam);
    m_ptLastMouse = point;
    SelectFigureAt(point);
    if (m_bCrosshairShown) {
        CClientDC dc(this);
        DrawCrosshair(&dc, point, FALSE, R2_NOT);
    }
    if (CDrawMDIChildWnd* pFrame = GetDrawFrame())
        pFrame->ShowRulerPosition(UINT(wParam), point.x, point.y);
    if (m_pTool)
        m_pTool->OnMouseMove(UINT(wParam), point);
    return 0;
}

void CQvDrawView::OnKillFocus(CWnd* pNewWnd)
{
    CScrollView::OnKillFocus(pNewWnd);
    // Losing the focus in the middle of a click is treated as losing the capture: the edit is
    // rolled back.
    OnCaptureChanged(0, 0);
}

LRESULT CQvDrawView::OnCaptureChanged(WPARAM, LPARAM)
{
    // The message also comes after an ordinary release. The click is closed by then, and there is
    // nothing to undo.
    if (!m_bClickInProgress)
        return 0;
    EndClick(false);
    if (g_pActiveDrawView == this)
        g_pActiveDrawView = nullptr;
    // The drag feedback on the screen goes with the rolled-back changes.
    Invalidate(FALSE);
    return 0;
}

LRESULT CQvDrawView::OnMouseLeave(WPARAM, LPARAM)
{
    // The crosshair and the rulers' marks leave with the mouse.
    if (CDrawMDIChildWnd* pFrame = GetDrawFrame())
        pFrame->EraseMarks();
    else
        EraseCrosshair();
    return 0;
}

LRESULT CQvDrawView::OnRButtonDown(WPARAM wParam, LPARAM lParam)
{
    const POINT point = PointOf(lParam);
    m_ptLastMouse = point;
    // The figure is chosen before the menu opens, since the menu's items are enabled from the
    // current figure.
    SelectFigureAt(point);
    if (CDrawMDIChildWnd* pFrame = GetDrawFrame())
        pFrame->OnViewRButtonDown(UINT(wParam), point.x, point.y);
    ShowContextMenu(point);
    return 0;
}

void CQvDrawView::ShowContextMenu(POINT point)
{
    CQvFigure* pFigure = m_pCurrentFigure;
    // True only with a figure present, so the tests below may use pFigure after it without testing
    // for null.
    const bool bSelected = pFigure && pFigure->GetSelectionCount() > 0;
    const auto flags = [](bool bEnabled) { return MF_STRING | (bEnabled ? MF_ENABLED : MF_GRAYED); };
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(flags(bSelected && pFigure->HasSelection(-1)), ID_QV_DELETE_ROWS, AfxLoadString(IDS_ACTION_DELETE_SELECTED));
    menu.AppendMenu(flags(bSelected && pFigure->CanInsert()), ID_QV_INSERT_ROW, AfxLoadString(IDS_ACTION_INSERT));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(flags(true), ID_GRAPHIC_OPTIONS, AfxLoadString(IDS_MENU_OPTIONS));
    menu.AppendMenu(flags(true), ID_GRAPHIC_COLOURS, AfxLoadString(IDS_MENU_COLOURS));
    menu.AppendMenu(MF_SEPARATOR);
    // Properties need an object under the point itself, not just a selection.
    menu.AppendMenu(flags(pFigure && pFigure->HasProperties() && pFigure->GetObjectAt(point)), ID_GRAPHIC_PROPERTIES,
                    AfxLoadString(IDS_ACTION_PROPERTIES));
    // The menu is placed in screen coordinates. Its choices come back to this window as commands,
    // through the message map.
    POINT screen = point;
    ClientToScreen(&screen);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, screen.x, screen.y, this);
}

LRESULT CQvDrawView::OnSetCursorMsg(WPARAM, LPARAM lParam)
{
    // The low word tells which part of the window the mouse is over; outside the client area the
    // default cursors apply. The message carries no position, so the last one seen by the mouse
    // handlers is used.
    if (LOWORD(DWORD(lParam)) == HTCLIENT && m_pTool && m_pTool->OnSetCursor(m_ptLastMouse))
        return TRUE;
    return Default();
}

void CQvDrawView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // With a tool set, the scroll view does not get the keys.
    if (m_pTool)
        m_pTool->OnKeyDown(nChar, nRepCnt, nFlags);
    else
        CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Private messages

LRESULT CQvDrawView::OnHelpHitTest(WPARAM, LPARAM)
{
    return LRESULT(m_nHelpId);
}

LRESULT CQvDrawView::OnRepaint(WPARAM, LPARAM)
{
    Invalidate(FALSE);
    UpdateWindow();
    return 1;
}

LRESULT CQvDrawView::OnCalcStatus(WPARAM wParam, LPARAM)
{
    for (const auto& pFigure : m_figures)
        pFigure->OnCalcStatus(DWORD(wParam));
    return 0;
}

LRESULT CQvDrawView::OnCalcBegin(WPARAM, LPARAM)
{
    BeginUpdate();
    return 0;
}

LRESULT CQvDrawView::OnCalcEnd(WPARAM, LPARAM)
{
    EndUpdate();
    return 0;
}

LRESULT CQvDrawView::OnBeginChange(WPARAM, LPARAM lParam)
{
    // OnEndChange must use the same mask test as this one, or the lock count gets out of step and
    // the view stays unpainted.
    if (lParam == QV_VIEWMASK_ALL || (lParam & QV_VIEWMASK_GRAPHICS))
        BeginUpdate();
    return 0;
}

LRESULT CQvDrawView::OnEndChange(WPARAM, LPARAM lParam)
{
    if (lParam == QV_VIEWMASK_ALL || (lParam & QV_VIEWMASK_GRAPHICS))
        EndUpdate();
    return 0;
}

// The figures are rebuilt before the view is invalidated, so the coming paint shows the new
// contents.
LRESULT CQvDrawView::OnModelChanged(WPARAM, LPARAM)
{
    for (const auto& pFigure : m_figures)
        pFigure->Rebuild();
    Invalidate();
    return 0;
}

LRESULT CQvDrawView::OnRefresh(WPARAM, LPARAM)
{
    return 0;
}

// Commands

void CQvDrawView::OnToggleCrosshair()
{
    // Must come before the flag changes: EraseCrosshair does nothing when the crosshair is off,
    // and the lines would stay on the screen.
    EraseCrosshair();
    m_bCrosshairShown = !m_bCrosshairShown;
    ForgetCrosshair();
}

void CQvDrawView::OnToggleGrid()
{
    m_bGridShown = !m_bGridShown;
    Invalidate(FALSE);
    UpdateWindow();
}

void CQvDrawView::OnToggleSnap()
{
    m_bSnap = !m_bSnap;
}

// Fills the dialog from the view and its frame and takes nothing back unless it is closed with OK.
// Options for parts that the frame or the view lacks are disabled.
void CQvDrawView::OnOptions()
{
    CGrafikkOpsjonerDialog dialog(this);
    CDrawMDIChildWnd* pFrame = GetDrawFrame();
    const bool bGrid = (m_dwViewFlags & (kGridX | kGridY)) != 0;
    const SQvBarsShown shown = pFrame ? pFrame->GetBarsShown() : SQvBarsShown{};
    dialog.m_bToolBarShown = shown.bToolBar;
    dialog.m_bToolBarPresent = pFrame && pFrame->GetToolBar();
    dialog.m_bToolLineShown = shown.bToolLine;
    dialog.m_bStatusBarShown = shown.bStatusBar;
    dialog.m_bRulersShown = shown.bRulers;
    dialog.m_bCrosshairShown = m_bCrosshairShown;
    dialog.m_bGridShown = m_bGridShown;
    dialog.m_bSnap = m_bSnap;
    dialog.m_fGridStep = m_fGridStep;
    dialog.m_fLeastGridStep = 1.0f;
    dialog.m_fGreatestGridStep = 9999.0f;
    // The dialog shows the zoom in percent: 1.5 goes in as 150 and is multiplied by 0.01 on the
    // way out.
    dialog.m_fZoom = m_fZoom * 100.0f;
    dialog.m_fLeastZoom = m_fLeastZoom * 100.0f;
    dialog.m_fGreatestZoom = m_fGreatestZoom * 100.0f;
    dialog.m_bEnable[CGrafikkOpsjonerDialog::kToolLine] = pFrame && pFrame->GetToolLine();
    dialog.m_bEnable[CGrafikkOpsjonerDialog::kStatusBar] = pFrame && pFrame->GetStatusBar();
    dialog.m_bEnable[CGrafikkOpsjonerDialog::kRulers] = pFrame && (pFrame->GetHorzRuler() || pFrame->GetVertRuler());
    dialog.m_bEnable[CGrafikkOpsjonerDialog::kCrosshair] = (m_dwViewFlags & (kCrosshairHorz | kCrosshairVert)) != 0;
    dialog.m_bEnable[CGrafikkOpsjonerDialog::kGrid] = bGrid;
    dialog.m_bEnable[CGrafikkOpsjonerDialog::kSnap] = bGrid;
    dialog.m_bGridStepEnabled = bGrid;
    if (dialog.DoModal() != IDOK)
        return;
    m_fGridStep = dialog.m_fGridStep;
    m_bGridShown = dialog.m_bGridShown;
    m_bSnap = dialog.m_bSnap;
    // The old lines are erased while the old flag still holds, as when the crosshair is toggled.
    EraseCrosshair();
    m_bCrosshairShown = dialog.m_bCrosshairShown;
    ForgetCrosshair();
    if (pFrame)
        pFrame->ShowBars(SQvBarsShown{dialog.m_bToolBarShown, dialog.m_bToolLineShown, dialog.m_bStatusBarShown,
                                      dialog.m_bRulersShown});
    // Comes last, so that its repaint shows all the new settings at once; it also limits the zoom.
    SetZoom(dialog.m_fZoom * 0.01f);
}

void CQvDrawView::OnColours()
{
    if (auto* pApp = dynamic_cast<CQmtWinApp*>(AfxGetApp()))
        pApp->EditGraphicColours();
}

void CQvDrawView::OnDeleteSelection()
{
    // Acts on the figure that has a current object, which need not be the one under the mouse.
    if (CQvFigure* pFigure = FindSelectingFigure())
        pFigure->DeleteSelection();
}

void CQvDrawView::OnInsertObject()
{
    if (m_pCurrentFigure)
        m_pCurrentFigure->InsertObject();
}

void CQvDrawView::OnProperties()
{
    if (m_pCurrentFigure)
        m_pCurrentFigure->ShowObjectProperties();
}

void CQvDrawView::OnUpdateCrosshair(CCmdUI* pCmdUI)
{
    pCmdUI->Enable((m_dwViewFlags & (kCrosshairHorz | kCrosshairVert)) != 0);
    pCmdUI->SetCheck(m_bCrosshairShown ? 1 : 0);
}

void CQvDrawView::OnUpdateGrid(CCmdUI* pCmdUI)
{
    pCmdUI->Enable((m_dwViewFlags & (kGridX | kGridY)) != 0);
    pCmdUI->SetCheck(m_bGridShown ? 1 : 0);
}

void CQvDrawView::OnUpdateSnap(CCmdUI* pCmdUI)
{
    pCmdUI->Enable((m_dwViewFlags & (kGridX | kGridY)) != 0);
    pCmdUI->SetCheck(m_bSnap ? 1 : 0);
}

// Uses the same test as OnZoomIn, so the command is never enabled without effect.
void CQvDrawView::OnUpdateZoomIn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanZoomIn());
}

void CQvDrawView::OnUpdateZoomOut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanZoomOut());
}

void CQvDrawView::OnUpdateAlways(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CQvDrawView::OnUpdateSelectTool(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetRadio(TRUE);
}

void CQvDrawView::OnUpdateDeleteSelection(CCmdUI* pCmdUI)
{
    // Searches for the figure just as OnDeleteSelection does, so the state shown belongs to the
    // figure that would be changed.
    CQvFigure* pFigure = FindSelectingFigure();
    pCmdUI->Enable(pFigure && pFigure->HasSelection(-1));
}

void CQvDrawView::OnUpdateInsertObject(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pCurrentFigure && m_pCurrentFigure->CanInsert());
}

void CQvDrawView::OnUpdateProperties(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pCurrentFigure && m_pCurrentFigure->HasProperties());
}

// The message map ties Copy and Paste to this handler, so both stay disabled in the view.
void CQvDrawView::OnUpdateNever(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}
