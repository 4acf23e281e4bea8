#pragma once
// Private to the window layer (names Qt): the off-screen image of a client
// area. Invalidated parts are painted by the window's OnPaint into the
// image, then the image is copied to the screen; what a client device
// context drew on the image stays until its part is painted again.

#include "platform/ui/QvWindow_p.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

class QvBufferedImage {
public:
    QImage& Image() { return m_image; }
    // The region being painted, valid during OnPaint.
    const QRegion& PaintRegion() const { return m_paintRegion; }
    void Invalidate(QWidget* client, const QRect& rect)
    {
        m_dirty += rect.intersected(client->rect());
        client->update(rect);
    }
    void Resized(QWidget* client) { m_dirty = QRegion(client->rect()); }
    // The paint event of the client widget.
    void Paint(QWidget* client, QPaintEvent* event)
    {
        // A paint asked for while the window paints into the image (its
        // drawing grew the scroll range, a scroll bar came and the client
        // was repainted at once) must neither replace nor draw into the
        // image under the painter at work: it waits for the next paint.
        if (m_bPainting) {
            m_dirty += event->rect();
            client->update(event->rect());
            return;
        }
        if (m_image.size() != client->size()) {
            m_image = QImage(client->size(), QImage::Format_RGB32);
            m_image.fill(Qt::white);
            m_dirty = QRegion(client->rect());
        }
        if (!m_dirty.isEmpty() && !m_image.isNull()) {
            m_paintRegion = m_dirty;
            m_dirty = QRegion();
            m_bPainting = true;
            struct SPaintingEnd {
                QvBufferedImage& buffer;
                ~SPaintingEnd()
                {
                    buffer.m_bPainting = false;
                    buffer.m_paintRegion = QRegion();
                }
            } end{*this};
            if (CWnd* pWnd = QvWindow::FromWidget(client))
                QvWindow::Paint(pWnd);
        }
        if (m_image.size() != client->size()) {
            // The client changed its size while it painted.
            client->update();
            return;
        }
        QPainter painter(client);
        painter.drawImage(event->rect(), m_image, event->rect());
    }

private:
    QImage m_image;
    QRegion m_dirty;
    QRegion m_paintRegion;
    bool m_bPainting = false;
};
