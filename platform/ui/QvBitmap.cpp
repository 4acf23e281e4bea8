/*
 * Decodes bitmap resources into images and cuts single pictures out of horizontal strips; failure
 * gives a null image.
 */
#include "platform/ui/QvBitmap_p.h"

#include "platform/core/Resources.h"

#include <limits>

QImage QvLoadBitmap(UINT nIDResource)
{
    const QvBitmapResource* res = CResources::FindBitmap(nIDResource);
    if (!res || res->size > std::size_t(std::numeric_limits<int>::max()))
        return QImage();
    return QImage::fromData(res->bytes, int(res->size));
}

QImage QvStripImage(const QImage& strip, int index, int cx, int cy)
{
    // With cx 16, a strip 48 pixels wide holds indexes 0 to 2; index 3 would need 64 pixels and
    // gives a null image.
    if (strip.isNull() || index < 0 || (index + 1) * cx > strip.width())
        return QImage();
    QImage image = strip.copy(index * cx, 0, cx, std::min(cy, strip.height())).convertToFormat(QImage::Format_ARGB32);
    const QRgb grey = qRgb(192, 192, 192);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (grey & 0xFFFFFF))
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}
