/*
 * Puts a font sample, a colour sample or a freshly drawn picture on the QLabel behind the control.
 * The three methods share that label and replace each other's content; without a QLabel they
 * return FALSE and change nothing.
 */
#include "platform/ui/Static.h"

#include "platform/gfx/DC.h"
#include "platform/gfx/QtPainterDevice_p.h"
#include "platform/ui/QvWindow_p.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CStatic, CWnd)

BOOL CStatic::ShowFontSample(const char* pszText, const LOGFONT& lf, int nPointSize, COLORREF colour)
{
    auto* label = qobject_cast<QLabel*>(QvWindow::WidgetOf(this));
    if (!label)
        return FALSE;
    // A face name may fill its LF_FACESIZE bytes without an ending zero; the extra zeroed byte
    // ends the string.
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, lf.lfFaceName, LF_FACESIZE);
    QFont font(QString::fromUtf8(face));
    // 120 becomes 12 points; sizes under 1 point or over 100 are pulled to that limit.
    font.setPointSizeF(std::clamp(nPointSize, 10, 1000) / 10.0);
    font.setWeight(QFont::Weight(std::clamp<int>(lf.lfWeight == 0 ? 400 : lf.lfWeight, 100, 900)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    // A COLORREF has red in its low byte, so 0x0000FF is red and 0xFF0000 is blue.
    palette.setColor(QPalette::WindowText, QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setText(QString::fromUtf8(pszText ? pszText : ""));
    return TRUE;
}

BOOL CStatic::ShowColourSample(COLORREF colour, BOOL bFilled)
{
    auto* label = qobject_cast<QLabel*>(QvWindow::WidgetOf(this));
    if (!label)
        return FALSE;
    label->setText(QString());
    // Drops the colours of an earlier sample, so an unfilled control falls back to the inherited
    // ones.
    label->setPalette(QPalette());
    if (bFilled) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));
        label->setPalette(palette);
    }
    label->setAutoFillBackground(bFilled != FALSE);
    label->update();
    return TRUE;
}

BOOL CStatic::PaintNow(const std::function<void(CDC& dc)>& draw)
{
    auto* label = qobject_cast<QLabel*>(QvWindow::WidgetOf(this));
    if (!label)
        return FALSE;
    // A label not laid out yet may have no extent, and QPainter cannot paint on an empty image.
    const int w = std::max(label->width(), 1);
    const int h = std::max(label->height(), 1);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(label->palette().color(QPalette::Window));
    {
        // The inner scope ends the device context and then the painter before the image is turned
        // into a pixmap.
        QPainter painter(&image);
        CDC dc(std::make_unique<CQtPainterDevice>(&painter, &image, QvDeviceMetrics::ForArea(w, h, 96, 96)));
        if (draw)
            draw(dc);
    }
    label->setText(QString());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(QPixmap::fromImage(image));
    label->repaint();
    return TRUE;
}
