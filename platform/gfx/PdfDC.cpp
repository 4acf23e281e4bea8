/*
 * Writes what is drawn to a PDF file through QPdfWriter and the Qt painter device. The first
 * StartPage opens the painter and later ones add pages; before that the painter is inactive and
 * drawing calls do nothing. EndDoc or the destructor ends the painter, which completes the file.
 */
#include "platform/gfx/PdfDC.h"

#include "platform/gfx/QtPainterDevice_p.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

struct CPdfDC::Impl : public CQtPainterDevice {
    Impl(const char* pszPath, const QvPdfPageSetup& setup)
        : CQtPainterDevice(nullptr, nullptr, {}), writer(QString::fromUtf8(pszPath ? pszPath : ""))
    {
        writer.setResolution(setup.nDpi);
        const QPageLayout layout(QPageSize(QSizeF(setup.nWidthMm, setup.nHeightMm), QPageSize::Millimeter),
                                 QPageLayout::Portrait,
                                 QMarginsF(setup.nStripMm, setup.nStripMm, setup.nStripMm, setup.nStripMm),
                                 QPageLayout::Millimeter);
        writer.setPageLayout(layout);
        // The writer and both rectangles use the same resolution, so metrics and drawing agree. A
        // strip of 5 mm at 600 dpi gives an offset of about 118 pixels.
        SetMetrics(QvDeviceMetrics::ForPage(layout.paintRectPixels(setup.nDpi), layout.fullRectPixels(setup.nDpi),
                                            setup.nDpi));
        SetPainter(&painter, &writer);
    }
    ~Impl() override { EndDoc(); }

    int StartDoc(const char* pszDocName) override
    {
        if (pszDocName)
            writer.setTitle(QString::fromUtf8(pszDocName));
        return 1;
    }
    int StartPage() override
    {
        if (!painter.isActive()) {
            // Beginning the painter already provides the first page, so newPage is only for later
            // ones. An inactive painter with pages counted means that the document has ended, and
            // it is not opened again.
            if (pages > 0 || !painter.begin(&writer))
                return 0;
        } else if (!writer.newPage()) {
            return 0;
        }
        ++pages;
        return 1;
    }
    int EndDoc() override
    {
        if (painter.isActive())
            painter.end();
        return 1;
    }
    int AbortDoc() override { return EndDoc(); }

    // Must outlive the painter that draws on it, hence the order of these members.
    QPdfWriter writer;
    QPainter painter;
    int pages = 0;
};

CPdfDC::CPdfDC(const char* pszPath, const QvPdfPageSetup& setup)
{
    auto pImpl = std::make_unique<Impl>(pszPath, setup);
    m_pImpl = pImpl.get();
    SetDevice(std::move(pImpl));
    m_bPrinting = TRUE;
}

CPdfDC::~CPdfDC() = default;

int CPdfDC::GetPageCount() const
{
    return m_pImpl->pages;
}
