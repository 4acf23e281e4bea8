/*
 * Keeps the scroll position of a view in device pixels and the Qt scroll bars in step with it. Bar
 * moves and ScrollToPosition go through OnScrollBy, which clamps the target, stores it, resets the
 * bars and invalidates the client; a new document size or window size clamps the stored position
 * again. Painting runs from the area's paint event through its buffer to OnPaint, which lets
 * OnDraw draw into the off-screen image.
 */
#include "platform/ui/scroll/ScrollView.h"

#include "platform/gfx/GdiDefs.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/QtPainterDevice_p.h"
#include "platform/ui/scroll/QvScrollArea_p.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CScrollView, CView)

namespace {

// Logical units to device pixels of the map mode, rounded half away from 0.
long long ToDevice(long long v, int nMapMode, int nDpi)
{
    if (nMapMode != MM_LOMETRIC)
        return v;
    // MM_LOMETRIC counts tenths of a millimetre, 254 to the inch: at 96 dpi, 1000 units are
    // 377.95, so 378 pixels.
    return std::llround(double(v) * nDpi / 254.0);
}

long long ToLogical(long long v, int nMapMode, int nDpi)
{
    if (nMapMode != MM_LOMETRIC)
        return v;
    // Rounding loses detail both ways: at 96 dpi one pixel gives 3 units, while one unit gives 0
    // pixels.
    return std::llround(double(v) * 254.0 / nDpi);
}

int ClampInt(long long v)
{
    // Limits the value before narrowing; above 254 dpi a metric size grows in pixels and could
    // pass the int range.
    return int(std::clamp<long long>(v, 0, (1LL << 31) - 1));
}

} // namespace

QvScrollArea::QvScrollArea(CScrollView* pView) : m_pView(pView)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Each paint copies the image over the exposed part, so Qt need not erase it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
}

QvScrollArea* QvScrollArea::Of(const CWnd* pWnd)
{
    return dynamic_cast<QvScrollArea*>(QvWindow::WidgetOf(pWnd));
}

void QvScrollArea::SetBars(int nRangeX, int nPageX, int nPosX, int nRangeY, int nPageY, int nPosY)
{
    // Changing a range or value can call scrollContentsBy at once; the flag keeps it from
    // scrolling the view while the bars are half set. Each range is set before its value, which Qt
    // limits to the range.
    m_bSettingBars = true;
    horizontalScrollBar()->setRange(0, nRangeX);
    horizontalScrollBar()->setPageStep(std::max(1, nPageX));
    horizontalScrollBar()->setSingleStep(std::max(1, nPageX / 10));
    horizontalScrollBar()->setValue(nPosX);
    verticalScrollBar()->setRange(0, nRangeY);
    verticalScrollBar()->setPageStep(std::max(1, nPageY));
    verticalScrollBar()->setSingleStep(std::max(1, nPageY / 10));
    verticalScrollBar()->setValue(nPosY);
    m_bSettingBars = false;
}

void QvScrollArea::paintEvent(QPaintEvent* event)
{
    m_buffer.Paint(viewport(), event);
}

void QvScrollArea::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    m_buffer.Resized(viewport());
}

void QvScrollArea::scrollContentsBy(int, int)
{
    if (m_bSettingBars)
        return;
    // The bars moved: the view scrolls to them.
    const POINT pos = m_pView->GetDeviceScrollPosition();
    // The view's position is still the old one here, so a bar at 120 over a view at 100 scrolls by
    // 20.
    m_pView->OnScrollBy(SIZE{horizontalScrollBar()->value() - pos.x, verticalScrollBar()->value() - pos.y}, TRUE);
}

QvScrollWindow::QvScrollWindow(CScrollView* pView, QvScrollArea* area) : QvWindow(pView, area)
{
    WatchClient(area->viewport());
}

QImage* QvScrollWindow::ClientImage()
{
    auto* area = dynamic_cast<QvScrollArea*>(Widget());
    return area ? &area->Buffer().Image() : nullptr;
}

QWidget* QvScrollWindow::ClientWidget() const
{
    auto* area = dynamic_cast<QvScrollArea*>(Widget());
    return area ? area->viewport() : nullptr;
}

void QvScrollWindow::InvalidateClient(const RECT* pRect)
{
    auto* area = dynamic_cast<QvScrollArea*>(Widget());
    if (!area)
        return;
    // RECT excludes its right and bottom edges while QRect's corner is included, hence the -1:
    // left 0 and right 10 cover pixels 0 to 9. Null means the whole viewport.
    area->InvalidateClient(pRect ? QRect(QPoint(pRect->left, pRect->top), QPoint(pRect->right - 1, pRect->bottom - 1))
                                 : area->viewport()->rect());
}

int CScrollView::Dpi() const
{
    const QWidget* w = QvWindow::WidgetOf(this);
    return w && w->logicalDpiX() > 0 ? w->logicalDpiX() : 96;
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal)
{
    m_nMapMode = nMapMode;
    m_totalLog = SIZE{std::max(0, sizeTotal.cx), std::max(0, sizeTotal.cy)};
    const int nDpi = Dpi();
    m_totalDevice = SIZE{ClampInt(ToDevice(m_totalLog.cx, nMapMode, nDpi)), ClampInt(ToDevice(m_totalLog.cy, nMapMode, nDpi))};
    // Needs the new device size: a shorter document can leave the old position past its end.
    m_ptDevice = ClampPosition(m_ptDevice);
    UpdateBars();
}

POINT CScrollView::ClampPosition(POINT pt) const
{
    RECT client;
    GetClientRect(&client);
    // A 1000 pixel document in a 300 pixel client scrolls to 700 at most; one that fits gives 0,
    // which keeps the clamp's bounds in order.
    const int maxX = std::max(0, m_totalDevice.cx - client.right);
    const int maxY = std::max(0, m_totalDevice.cy - client.bottom);
    return POINT{std::clamp(pt.x, 0, maxX), std::clamp(pt.y, 0, maxY)};
}

void CScrollView::UpdateBars()
{
    auto* area = QvScrollArea::Of(this);
    if (!area)
        return;
    RECT client;
    GetClientRect(&client);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The bar ranges equal the limits in ClampPosition, so a position clamped there fits the bars.
    area->SetBars(std::max(0, m_totalDevice.cx - client.right), client.right, m_ptDevice.x,
                  std::max(0, m_totalDevice.cy - client.bottom), client.bottom, m_ptDevice.y);
}

POINT CScrollView::GetScrollPosition() const
{
    POINT pt = m_ptDevice;
    DeviceToLogical(&pt);
    return pt;
}

void CScrollView::ScrollToPosition(POINT pt)
{
    LogicalToDevice(&pt);
    const POINT target = ClampPosition(pt);
    OnScrollBy(SIZE{target.x - m_ptDevice.x, target.y - m_ptDevice.y}, TRUE);
}

// Converts units and the y direction; the scroll position is not subtracted.
void CScrollView::LogicalToDevice(POINT* pPoints, int nCount) const
{
    const int nDpi = Dpi();
    const int sign = m_nMapMode == MM_LOMETRIC ? -1 : 1;
    for (int i = 0; i < nCount; ++i) {
        pPoints[i].x = int(ToDevice(pPoints[i].x, m_nMapMode, nDpi));
        pPoints[i].y = int(sign * ToDevice(pPoints[i].y, m_nMapMode, nDpi));
    }
}

void CScrollView::DeviceToLogical(POINT* pPoints, int nCount) const
{
    const int nDpi = Dpi();
    // In MM_LOMETRIC y grows upwards, so a position 378 pixels down at 96 dpi reads as y = -1000.
    const int sign = m_nMapMode == MM_LOMETRIC ? -1 : 1;
    for (int i = 0; i < nCount; ++i) {
        pPoints[i].x = int(ToLogical(pPoints[i].x, m_nMapMode, nDpi));
        pPoints[i].y = int(sign * ToLogical(pPoints[i].y, m_nMapMode, nDpi));
    }
}

// Returns whether the clamped position differs from the current one. With bDoScroll FALSE it just
// tests this and changes nothing.
BOOL CScrollView::OnScrollBy(SIZE sizeScroll, BOOL bDoScroll)
{
    const POINT target = ClampPosition(POINT{m_ptDevice.x + sizeScroll.cx, m_ptDevice.y + sizeScroll.cy});
    if (target.x == m_ptDevice.x && target.y == m_ptDevice.y)
        return FALSE;
    if (bDoScroll) {
        m_ptDevice = target;
        UpdateBars();
        Invalidate(FALSE);
    }
    return TRUE;
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A larger client lowers the limit: at 700 of 1000 pixels, growing from 300 to 400 pulls the
    // position back to 600.
    m_ptDevice = ClampPosition(m_ptDevice);
    UpdateBars();
}

void CScrollView::OnPaint()
{
    auto* area = QvScrollArea::Of(this);
    if (!area || area->Buffer().Image().isNull())
        return;
    QImage& image = area->Buffer().Image();
    QPainter painter(&image);
    // Keeps what a client device context drew outside the invalidated region.
    painter.setClipRegion(area->Buffer().PaintRegion());
    const int nDpi = Dpi();
    // Declared after the painter, so the device context is destroyed before the painter it draws
    // with.
    CDC dc(std::make_unique<CQtPainterDevice>(&painter, &image, QvDeviceMetrics::ForArea(image.width(), image.height(), nDpi, nDpi)));
    OnDraw(&dc);
}

QvWindow* CScrollView::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    // Made first, because the window object takes the area's viewport as its client.
    auto* area = new QvScrollArea(this);
    auto* pWindow = new QvScrollWindow(this, area);
    if (cs.style & WS_CHILD)
        QvWindow::PlaceChild(pParent, this, area);
    return pWindow;
}
