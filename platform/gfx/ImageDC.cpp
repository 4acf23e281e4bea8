/*
 * Draws into an RGB32 image through the Qt painter device and reads pixels and PNG files back from
 * it. Impl is the device and also holds the image; it is handed to SetDevice, while CImageDC keeps
 * a plain pointer for its own queries. The painter stays open on the image for the whole life of
 * Impl, so drawing works without starting a page.
 */
#include "platform/gfx/ImageDC.h"

#include "platform/gfx/QtPainterDevice_p.h"

#include <QImage>

#include <cmath>
#include <vector>

struct CImageDC::Impl : public CQtPainterDevice {
    Impl(int w, int h, int dpiX, int dpiY)
        : CQtPainterDevice(nullptr, nullptr, QvDeviceMetrics::ForArea(w, h, dpiX, dpiY)),
          image(w, h, QImage::Format_RGB32)
    {
        // 96 dots per inch become 3780 dots per metre.
        image.setDotsPerMeterX(int(std::lround(dpiX / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(dpiY / 0.0254)));
        image.fill(Qt::white);
        painter.begin(&image);
        SetPainter(&painter, &image);
    }
    ~Impl() override
    {
        if (painter.isActive())
            painter.end();
    }

    int StartPage() override
    {
        image.fill(Qt::white);
        return 1;
    }
    int EndPage() override
    {
        // A deep copy, so later drawing cannot change the kept page.
        pages.push_back(image.copy());
        return 1;
    }

    static COLORREF Pixel(const QImage& image, int x, int y)
    {
        // RGB leaves the top byte 0, so this answer cannot be mistaken for a colour.
        if (!image.valid(x, y))
            return 0xFFFFFFFF;
        const QRgb rgb = image.pixel(x, y);
        return RGB(BYTE(qRed(rgb)), BYTE(qGreen(rgb)), BYTE(qBlue(rgb)));
    }

    // Declared before the painter and therefore destroyed after it.
    QImage image;
    QPainter painter;
    std::vector<QImage> pages;
};

CImageDC::CImageDC(int nWidth, int nHeight, int nDpiX, int nDpiY)
{
    // An image of no size cannot be painted on, and ForArea divides by the resolution, so each
    // value is at least 1.
    auto pImpl = std::make_unique<Impl>(std::max(nWidth, 1), std::max(nHeight, 1), std::max(nDpiX, 1),
                                        std::max(nDpiY, 1));
    m_pImpl = pImpl.get();
    SetDevice(std::move(pImpl));
}

CImageDC::~CImageDC() = default;

int CImageDC::GetWidth() const { return m_pImpl->image.width(); }
int CImageDC::GetHeight() const { return m_pImpl->image.height(); }

COLORREF CImageDC::GetPixel(int x, int y) const
{
    return Impl::Pixel(m_pImpl->image, x, y);
}

BOOL CImageDC::SavePng(const char* pszPath) const
{
    return pszPath && m_pImpl->image.save(QString::fromUtf8(pszPath), "PNG");
}

int CImageDC::GetPageCount() const
{
    return int(m_pImpl->pages.size());
}

COLORREF CImageDC::GetPagePixel(int nPage, int x, int y) const
{
    if (nPage < 0 || nPage >= GetPageCount())
        return 0xFFFFFFFF;
    return Impl::Pixel(m_pImpl->pages[std::size_t(nPage)], x, y);
}

BOOL CImageDC::SavePagePng(int nPage, const char* pszPath) const
{
    if (!pszPath || nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    return m_pImpl->pages[std::size_t(nPage)].save(QString::fromUtf8(pszPath), "PNG");
}
