/*
 * Keeps the device rectangle of one figure element and does its hit testing, tracker and editing
 * on it. Draw lets the derived DrawShape paint and takes the area it covered as the new
 * m_rcBounds, which the handles, HitTest, Intersects and the redraw requests then use. A drag runs
 * from HitTest, which gives a handle number, through DragHandleTo to ResizeTo, which reports the
 * change to OnResized in figure units. Figure and view are reached through the owning figure
 * object, so an element without an owner has neither, and MoveBy and ResizeTo then do nothing.
 */
#include "drawing/graphics/QvDrawObject.h"

#include "drawing/QvDrawing.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigure.h"
#include "drawing/graphics/QvFigureObject.h"
#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvFigDestination.h"
#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/frame/3WaySplitterFrame.h"
#include "platform/core/MessageResponder.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/gfx/GdiObject.h"
#include "platform/ui/scroll/ClientDC.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CQvDrawObject, CObject)

namespace {

// The in-place border width of the system: the side of a handle square.
constexpr int kHandleSize = 5;
// Put flags of a value written from the graphics, and of one that more follow.
constexpr DWORD kGridPutFlags = 0x203800;
constexpr DWORD kGridPutFlagsMore = 0x603800;

} // namespace

// Each axis is swapped on its own and the argument is a copy: {10, 2, 4, 8} gives {4, 2, 10, 8}.
RECT CQvDrawObject::Normalized(RECT r)
{
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

namespace {

// Left and top belong to the rectangle, right and bottom do not, so two adjoining rectangles never
// both claim a point. An empty or inverted rectangle contains no point.
BOOL PtIn(const RECT& r, POINT p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

} // namespace

CQvDrawObject::CQvDrawObject(DWORD dwFlags, DWORD dwSnapFlags) : m_dwFlags(dwFlags), m_dwSnapFlags(dwSnapFlags) {}

// The figure is found through the owner pointer, so an owner that is set must still be alive here.
// Without this call the selection could keep a pointer to a destroyed object.
CQvDrawObject::~CQvDrawObject()
{
    if (CQvFigure* pFigure = GetFigure())
        pFigure->DeselectObject(this);
}

int CQvDrawObject::GetHandleSize()
{
    return kHandleSize;
}

// Handles run clockwise from the top left, 0 to 7, and their squares touch the bounds from
// outside; 8 is centred in them. For bounds {10, 20, 50, 40} and size 5, handle 0 is at (5, 15),
// handle 1 at (27, 15) and handle 4 at (50, 40).
POINT CQvDrawObject::GetHandle(int nHandle) const
{
    const int g = kHandleSize;
    const RECT& b = m_rcBounds;
    switch (nHandle) {
    case 1: return POINT{(b.right + b.left - g) / 2, b.top - g};
    case 2: return POINT{b.right, b.top - g};
    case 3: return POINT{b.right, (b.bottom + b.top - g) / 2};
    case 4: return POINT{b.right, b.bottom};
    case 5: return POINT{(b.right + b.left - g) / 2, b.bottom};
    case 6: return POINT{b.left - g, b.bottom};
    case 7: return POINT{b.left - g, (b.bottom + b.top - g) / 2};
    case 8: return POINT{(b.right + b.left - g) / 2, (b.bottom + b.top - g) / 2};
    default: return POINT{b.left - g, b.top - g};
    }
}

// Opposite handles share a cursor because they pull along the same line. The body's cursor is a
// program resource that the constructor of CQvDrawTool registers.
HCURSOR CQvDrawObject::GetHandleCursor(int nHandle) const
{
    switch (nHandle) {
    case 0:
    case 4: return LoadStandardCursor(IDC_SIZENWSE);
    case 1:
    case 5: return LoadStandardCursor(IDC_SIZENS);
    case 2:
    case 6: return LoadStandardCursor(IDC_SIZENESW);
    case 3:
    case 7: return LoadStandardCursor(IDC_SIZEWE);
    case kBodyHandle: return LoadCursorResource(IDC_QV_MOVE);
    default: return LoadStandardCursor(IDC_ARROW);
    }
}

// The row is the index of the owning figure object, so without an owner, a figure or its spread
// info nothing is written and FALSE comes back. The sender lives on the stack and is valid only
// during the call.
BOOL CQvDrawObject::PutGridValue(float fValue, int nColumn, BOOL bMoreFollow)
{
    CQvFigure* pFigure = GetFigure();
    CQvSpreadInfo* pInfo = pFigure ? pFigure->GetSpreadInfo() : nullptr;
    if (!pInfo || !m_pFigureObject)
        return FALSE;
    CQvFigDestination sender(pFigure, nColumn);
    return pInfo->GetDataCell(nColumn, m_pFigureObject->GetIndex())
        .PutFloat(fValue, bMoreFollow ? kGridPutFlagsMore : kGridPutFlags, &sender);
}

void CQvDrawObject::Draw(CQvDrawing* pDrawing)
{
    CQvFigure* pFigure = GetFigure();
    // A view implies a figure, so pFigure may be used without a test wherever bOnView is true.
    // Drawing without a DC or a view leaves m_rcBounds as it was.
    const bool bOnView = pDrawing->HasDC() && GetView();
    // Outside the part being painted the object keeps its last bounds.
    if (bOnView && pFigure->IsOutsidePaint(m_rcBounds))
        return;
    // The bounds collected so far are set aside and reset so that DrawShape is measured alone.
    // Afterwards they are joined in again, and the drawing still knows the area of everything
    // drawn on it.
    RECT saved{};
    if (bOnView) {
        saved = pDrawing->GetBounds();
        pDrawing->ResetBounds();
    }
    DrawShape(pDrawing);
    if (bOnView) {
        m_rcBounds = Normalized(pDrawing->GetBounds());
        pDrawing->UnionBounds(saved);
    }
}

// The current object gets dark blue and the others grey. A handle is filled when the object is
// current and the handle's flag is set; the rest stay white.
void CQvDrawObject::DrawTracker(CDC* pDC)
{
    CQvFigure* pFigure = GetFigure();
    const bool bCurrent = pFigure && pFigure->GetCurrentDrawObject() == this;
    const COLORREF colour = bCurrent ? RGB(0, 0, 128) : RGB(192, 192, 192);
    CPen pen(PS_SOLID, 1, colour);
    CBrush fill(colour);
    if (!pen.GetSafeHandle() || !fill.GetSafeHandle())
        return;
    const int nSaved = pDC->SaveDC();
    // m_rcBounds is in client pixels, so the view's mapping and scroll origin must be switched off
    // first.
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    RECT frame = m_rcBounds;
    InflateRect(&frame, 1, 1);
    // The frame is already one pixel out, so the three rounds draw at 2, 3 and 4 pixels outside
    // the bounds, within the 5 pixels of the handles.
    for (int i = 0; i < kHandleSize - 2; ++i) {
        InflateRect(&frame, 1, 1);
        pDC->DrawFocusRect(&frame);
    }
    pDC->SelectObject(&pen);
    for (int nHandle = 0; nHandle < 8; ++nHandle) {
        const bool bFilled = bCurrent && (m_dwFlags & (1u << nHandle));
        if (bFilled)
            pDC->SelectObject(&fill);
        else
            pDC->SelectStockObject(WHITE_BRUSH);
        const RECT r = GetHandleRect(nHandle);
        pDC->Rectangle(&r);
    }
    // Restoring also deselects the pen and the brush, which must happen before their destructors
    // delete them.
    pDC->RestoreDC(nSaved);
}

// The rectangle is drawn by inversion: a second call with the same m_rcFocus takes it off the
// screen, so it must be erased before m_rcFocus changes.
void CQvDrawObject::DrawFocus(CDC* pDC)
{
    const int nSaved = pDC->SaveDC();
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    pDC->DrawFocusRect(&m_rcFocus);
    pDC->RestoreDC(nSaved);
}

// The rectangle is stored first because DrawFocus reads m_rcFocus. Without a view it is still
// stored.
void CQvDrawObject::ShowFocusRect(const RECT& rect)
{
    m_rcFocus = rect;
    if (CQvDrawView* pView = GetView()) {
        CClientDC dc(pView);
        DrawFocus(&dc);
    }
}

// The redraw request is made both before and after the change, so that the old place and the new
// one are repainted. Snapping changes the move reported to OnMoved; the bounds take the point as
// given until the next Draw on the view measures them again.
void CQvDrawObject::MoveBy(POINT point)
{
    CQvDrawView* pView = GetView();
    CQvFigure* pFigure = GetFigure();
    if (!pView || !pFigure)
        return;
    pView->RedrawObject(this);
    CQvPoint newPoint = pFigure->DeviceToFigure(point);
    const CQvPoint oldPoint = pFigure->DeviceToFigure(POINT{m_rcBounds.left, m_rcBounds.top});
    if (m_dwSnapFlags & kSnapMoveX)
        newPoint.x = pView->SnapToGrid(newPoint.x);
    OnMoved(CQvSize{newPoint.x - oldPoint.x, newPoint.y - oldPoint.y});
    OffsetRect(&m_rcBounds, point.x - m_rcBounds.left, point.y - m_rcBounds.top);
    pView->RedrawObject(this);
}

// Both corners are converted with the old bounds still in place, so m_rcBounds may be replaced
// only after OnResized. If the right edge goes from 50 to 60 in figure units without snapping,
// OnResized gets a zero top-left change and 10 in the x of the bottom-right one.
void CQvDrawObject::ResizeTo(const RECT& rect)
{
    CQvDrawView* pView = GetView();
    CQvFigure* pFigure = GetFigure();
    if (!pView || !pFigure)
        return;
    pView->RedrawObject(this);
    CQvPoint newTopLeft = pFigure->DeviceToFigure(POINT{rect.left, rect.top});
    CQvPoint newBottomRight = pFigure->DeviceToFigure(POINT{rect.right, rect.bottom});
    const CQvPoint oldTopLeft = pFigure->DeviceToFigure(POINT{m_rcBounds.left, m_rcBounds.top});
    const CQvPoint oldBottomRight = pFigure->DeviceToFigure(POINT{m_rcBounds.right, m_rcBounds.bottom});
    if (m_dwSnapFlags & kSnapResizeX) {
        newTopLeft.x = pView->SnapToGrid(newTopLeft.x);
        newBottomRight.x = pView->SnapToGrid(newBottomRight.x);
    }
    if (m_dwSnapFlags & kSnapResizeY) {
        newTopLeft.y = pView->SnapToGrid(newTopLeft.y);
        newBottomRight.y = pView->SnapToGrid(newBottomRight.y);
    }
    OnResized(CQvSize{newTopLeft.x - oldTopLeft.x, newTopLeft.y - oldTopLeft.y},
              CQvSize{newBottomRight.x - oldBottomRight.x, newBottomRight.y - oldBottomRight.y});
    m_rcBounds = rect;
    pView->RedrawObject(this);
}

void CQvDrawObject::OffsetWorld(const CQvSize& size)
{
    if (CQvFigure* pFigure = GetFigure())
        Offset(pFigure->FigureSizeToDevice(size));
}

// Shifts the kept bounds without calling OnMoved, so the derived object's own data is untouched.
// It works without a view too, just without redrawing.
void CQvDrawObject::Offset(SIZE offset)
{
    CQvDrawView* pView = GetView();
    if (pView)
        pView->RedrawObject(this);
    OffsetRect(&m_rcBounds, offset.cx, offset.cy);
    if (pView)
        pView->RedrawObject(this);
}

// Without handles the whole bounds count as body whatever the flags say. With them, only allowed
// handles answer, and the lowest number wins where the squares of a small object overlap.
int CQvDrawObject::HitTest(POINT point, BOOL bHandles) const
{
    if (!bHandles)
        return PtIn(m_rcBounds, point) ? kBodyHandle : -1;
    for (int nHandle = 0; nHandle <= kBodyHandle; ++nHandle)
        if (IsHandleAllowed(nHandle) && PtIn(GetHandleRect(nHandle), point))
            return nHandle;
    return -1;
}

// An empty side is widened by one pixel so that lines and single points can be hit: a vertical
// line {10, 0, 10, 20} becomes {10, 0, 11, 20} and meets the point (10, 5). Rectangles that merely
// touch do not intersect.
BOOL CQvDrawObject::Intersects(const RECT& rect) const
{
    RECT a = Normalized(m_rcBounds);
    RECT b = Normalized(rect);
    if (b.right == b.left)
        ++b.right;
    if (b.bottom == b.top)
        ++b.bottom;
    if (a.right == a.left)
        ++a.right;
    if (a.bottom == a.top)
        ++a.bottom;
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

BOOL CQvDrawObject::PtInObject(POINT point) const
{
    return PtIn(m_rcBounds, point);
}

// The point is the wanted top-left corner of the handle's square, not the mouse's travel. With
// bounds {10, 20, 50, 40}, handle 3 is at (50, 27); dragging it to (60, 90) gives dx 10 and moves
// the right edge to 60, while dy is ignored. The body moves all four edges, which keeps the size.
void CQvDrawObject::DragHandleTo(int nHandle, POINT point)
{
    const POINT handle = GetHandle(nHandle);
    const int dx = point.x - handle.x;
    const int dy = point.y - handle.y;
    RECT r = m_rcBounds;
    const bool left = nHandle == 0 || nHandle == 6 || nHandle == 7 || nHandle == kBodyHandle;
    const bool right = nHandle == 2 || nHandle == 3 || nHandle == 4 || nHandle == kBodyHandle;
    const bool top = nHandle == 0 || nHandle == 1 || nHandle == 2 || nHandle == kBodyHandle;
    const bool bottom = nHandle == 4 || nHandle == 5 || nHandle == 6 || nHandle == kBodyHandle;
    if (left)
        r.left += dx;
    if (right)
        r.right += dx;
    if (top)
        r.top += dy;
    if (bottom)
        r.bottom += dy;
    m_rcFocus = r;
    ResizeTo(m_rcFocus);
}

void CQvDrawObject::ShowProperties()
{
    AfxMessageBox("Kan ikke vise egenskapene til dette objektet.", MB_OK);
}

// The flag is set while the panes handle the message, so a pane that answers by activating this
// object again returns at once instead of looping.
void CQvDrawObject::Activate()
{
    CQvDrawView* pView = GetView();
    if (!pView || m_bActivating)
        return;
    C3WaySplitterFrame* pFrame = nullptr;
    for (CWnd* pWnd = pView->GetParent(); pWnd && !pFrame; pWnd = pWnd->GetParent())
        pFrame = dynamic_cast<C3WaySplitterFrame*>(pWnd);
    if (!pFrame)
        return;
    const auto activating = ActivatingScope();
    pFrame->SendMessageToPanes(QVM_SELECTRECORD, reinterpret_cast<WPARAM>(GetSourceRecord()),
                               reinterpret_cast<LPARAM>(this), pView);
}

CQvRecord* CQvDrawObject::GetSourceRecord() const
{
    CQvFigure* pFigure = GetFigure();
    CQvSpreadInfo* pInfo = pFigure ? pFigure->GetSpreadInfo() : nullptr;
    if (!pInfo || !m_pFigureObject)
        return nullptr;
    return pInfo->GetRecordAt(0, m_pFigureObject->GetIndex());
}

// Without a target the clone joins this object's owner; with neither, the caller holds the only
// pointer to it. A derived class must override CreateEmpty to get its own class, and just the
// bounds and the flags are carried over here.
CQvDrawObject* CQvDrawObject::Clone(CQvFigureObject* pTarget)
{
    CQvFigureObject* pOwner = pTarget ? pTarget : m_pFigureObject;
    CQvDrawObject* pClone = CreateEmpty();
    pClone->m_rcBounds = m_rcBounds;
    if (pOwner)
        pOwner->AddDrawObject(pClone);
    return pClone;
}

CQvDrawObject* CQvDrawObject::CreateEmpty() const
{
    return new CQvDrawObject(m_dwFlags, m_dwSnapFlags);
}

// Bit n of the flags stands for handle n, so 0x11 allows handles 0 and 4. One move flag is enough
// for the body, and other numbers are refused.
BOOL CQvDrawObject::IsHandleAllowed(int nHandle) const
{
    if (nHandle >= 0 && nHandle < 8)
        return (m_dwFlags & (1u << nHandle)) != 0;
    return nHandle == kBodyHandle && (m_dwFlags & kMoveMask) != 0;
}

RECT CQvDrawObject::GetHandleRect(int nHandle) const
{
    if (nHandle == kBodyHandle)
        return m_rcBounds;
    const POINT p = GetHandle(nHandle);
    return RECT{p.x, p.y, p.x + kHandleSize, p.y + kHandleSize};
}

// The result tells the caller whether a cursor was set; -1 is the miss that HitTest returns.
BOOL CQvDrawObject::SetHandleCursor(int nHandle) const
{
    if (nHandle == -1)
        return FALSE;
    SetCursor(GetHandleCursor(nHandle));
    return TRUE;
}

BOOL CQvDrawObject::SetCursorAt(POINT point) const
{
    return SetHandleCursor(HitTest(point, TRUE));
}

int CQvDrawObject::GetIndex() const
{
    return m_pFigureObject ? m_pFigureObject->IndexOf(this) : -1;
}

CQvFigure* CQvDrawObject::GetFigure() const
{
    return m_pFigureObject ? m_pFigureObject->GetFigure() : nullptr;
}

CQvDrawView* CQvDrawObject::GetView() const
{
    CQvFigure* pFigure = GetFigure();
    return pFigure ? pFigure->GetView() : nullptr;
}

void CQvDrawObject::ExtendFigureWorld(float fMinX, float fMaxX, float fMinY, float fMaxY, BOOL bYUp)
{
    if (CQvFigure* pFigure = GetFigure())
        pFigure->ExtendWorldRect(fMinX, fMaxX, fMinY, fMaxY, bYUp);
}
