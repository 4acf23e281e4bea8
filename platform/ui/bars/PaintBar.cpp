/*
 * Builds a control bar whose content is drawn by DoPaint rather than made of child controls. Its
 * toolkit window is a QToolBar holding one canvas widget, which passes its paint and resize events
 * to an image buffer. OnPaint draws into that buffer's image through a device context. The bar's
 * thickness and orientation live in the CPaintBar, so SetBarHeight works before the window exists
 * as well as after.
 */
#include "platform/ui/bars/PaintBar.h"

#include "platform/gfx/DC.h"
#include "platform/gfx/QtPainterDevice_p.h"
#include "platform/ui/QvFrameWindow_p.h"
#include "platform/ui/scroll/QvBufferedImage_p.h"

#include <QToolBar>

IMPLEMENT_DYNAMIC(CPaintBar, CControlBar)

namespace {

class QvBarCanvas : public QWidget {
public:
    QvBufferedImage buffer;

protected:
    void paintEvent(QPaintEvent* event) override { buffer.Paint(this, event); }
    void resizeEvent(QResizeEvent*) override { buffer.Resized(this); }
};

class QvPaintBarWindow : public QvWindow {
public:
    QvPaintBarWindow(CPaintBar* pBar, QToolBar* bar, QvBarCanvas* canvas) : QvWindow(pBar, bar), m_canvas(canvas)
    {
        WatchClient(canvas);
    }
    QWidget* ClientWidget() const override { return m_canvas; }
    QImage* ClientImage() override { return m_canvas ? &m_canvas->buffer.Image() : nullptr; }
    void InvalidateClient(const RECT* pRect) override
    {
        if (!m_canvas)
            return;
        // RECT excludes its right and bottom edges, while a QRect built from two points includes
        // both: left 0 and right 10 become columns 0 to 9.
        m_canvas->buffer.Invalidate(m_canvas, pRect ? QRect(QPoint(pRect->left, pRect->top), QPoint(pRect->right - 1, pRect->bottom - 1))
                                                    : m_canvas->rect());
    }
    QvBarCanvas* Canvas() const { return m_canvas; }

private:
    // Becomes null when Qt deletes the canvas, hence the null checks at its uses.
    QPointer<QvBarCanvas> m_canvas;
};

} // namespace

BOOL CPaintBar::Create(CWnd* pParentFrame, DWORD dwStyle, UINT nID)
{
    return CWnd::Create(nullptr, dwStyle | WS_CHILD | WS_VISIBLE, RECT{}, pParentFrame, nID);
}

void CPaintBar::SetBarHeight(int nHeight)
{
    // For a vertical bar this is the width. Zero and negative values become 1.
    m_nHeight = nHeight > 0 ? nHeight : 1;
    if (auto* pWindow = dynamic_cast<QvPaintBarWindow*>(QvWindow::Of(this)))
        if (QvBarCanvas* canvas = pWindow->Canvas()) {
            if (m_bVertical)
                canvas->setFixedWidth(m_nHeight);
            else
                canvas->setFixedHeight(m_nHeight);
        }
}

void CPaintBar::OnPaint()
{
    auto* pWindow = dynamic_cast<QvPaintBarWindow*>(QvWindow::Of(this));
    QvBarCanvas* canvas = pWindow ? pWindow->Canvas() : nullptr;
    if (!canvas || canvas->buffer.Image().isNull())
        return;
    QImage& image = canvas->buffer.Image();
    QPainter painter(&image);
    // Pixels outside the region keep what was painted earlier.
    painter.setClipRegion(canvas->buffer.PaintRegion());
    painter.fillRect(image.rect(), canvas->palette().color(QPalette::Button));
    const int nDpi = canvas->logicalDpiY() > 0 ? canvas->logicalDpiY() : 96;
    // Declared after the painter it draws with, so it is destroyed first.
    CDC dc(std::make_unique<CQtPainterDevice>(&painter, &image, QvDeviceMetrics::ForArea(image.width(), image.height(), nDpi, nDpi)));
    DoPaint(&dc);
}

QvWindow* CPaintBar::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    auto* bar = new QToolBar;
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContentsMargins(0, 0, 0, 0);
    auto* canvas = new QvBarCanvas;
    // Must be set before the sizing below; SetBarHeight later relies on it too.
    m_bVertical = (cs.style & CBRS_ALIGN_LEFT) != 0;
    if (m_bVertical) {
        bar->setOrientation(Qt::Vertical);
        bar->setProperty(QvFrameWindow::kAreaProperty, int(Qt::LeftToolBarArea));
        canvas->setFixedWidth(m_nHeight);
        canvas->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        canvas->setFixedHeight(m_nHeight);
        canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Without tracking, Qt reports mouse moves only while a button is held.
    canvas->setMouseTracking(true);
    // The toolbar takes ownership of the canvas.
    bar->addWidget(canvas);
    auto* pWindow = new QvPaintBarWindow(this, bar, canvas);
    if (cs.style & WS_CHILD)
        QvWindow::PlaceChild(pParent, this, bar);
    return pWindow;
}
