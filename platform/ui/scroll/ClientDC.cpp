/*
 * Draws on the window's off-screen client image, then has the client widget copy it to the screen
 * on destruction. Without an image the device gets no painter and an empty area.
 */
#include "platform/ui/scroll/ClientDC.h"

#include "platform/gfx/QtPainterDevice_p.h"
#include "platform/ui/QvWindow_p.h"

#include <QImage>
#include <QPainter>
#include <QPointer>

struct CClientDC::Impl {
    // Becomes null when the widget is destroyed first.
    QPointer<QWidget> viewport;
    QPainter painter;
};

CClientDC::CClientDC(CWnd* pWnd) : m_pImpl(std::make_unique<Impl>())
{
    QvWindow* pWindow = QvWindow::Of(pWnd);
    QImage* pImage = pWindow ? pWindow->ClientImage() : nullptr;
    if (pImage && pImage->isNull())
        pImage = nullptr;
    if (pImage) {
        m_pImpl->viewport = pWindow->ClientWidget();
        m_pImpl->painter.begin(pImage);
    }
    const int w = pImage ? pImage->width() : 0;
    const int h = pImage ? pImage->height() : 0;
    SetDevice(std::make_unique<CQtPainterDevice>(pImage ? &m_pImpl->painter : nullptr, pImage,
                                                 QvDeviceMetrics::ForArea(w, h, 96, 96)));
}

CClientDC::~CClientDC()
{
    if (m_pImpl->painter.isActive())
        m_pImpl->painter.end();
    // Marks nothing dirty in the buffer, so OnPaint does not paint over the drawing.
    if (m_pImpl->viewport)
        m_pImpl->viewport->update();
}
