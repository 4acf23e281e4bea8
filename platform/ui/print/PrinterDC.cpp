/*
 * Sets up a QPrinter from the settings, derives the device metrics from its page layout and runs
 * one print job at a time on it. A job goes through StartDoc, StartPage for each page, then EndDoc
 * or AbortDoc; bOpen guards these steps, so a call out of order returns 0. The base device gets
 * the painter in the constructor, but StartDoc is what makes it active, so measuring starts no
 * job.
 */
#include "platform/ui/print/PrinterDC_p.h"

#include "platform/ui/print/PrinterSettings.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinterInfo>

namespace {

// PDF files are written at this resolution; printers keep their own.
constexpr int kPdfDpi = 600;

} // namespace

CPrinterDC::Impl::Impl(const CPrinterSettings& settings)
    : CQtPainterDevice(nullptr, nullptr, {}), printer(QPrinter::HighResolution)
{
    if (settings.IsPdfFile()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromUtf8(settings.m_strOutputFile.c_str()));
        printer.setResolution(kPdfDpi);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // A printer's unprintable strip, so that pages look as printed.
        printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        if (!settings.m_strPrinterName.IsEmpty())
            printer.setPrinterName(QString::fromUtf8(settings.m_strPrinterName.c_str()));
        printer.setCopyCount(std::max(1, settings.m_nCopies));
    }
    printer.setPageOrientation(settings.m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const int dpi = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    // Read after orientation and margins are set, as both shape the layout: at 600 dpi a 5 mm
    // margin takes about 118 pixels off each side.
    metrics = QvDeviceMetrics::ForPage(layout.paintRectPixels(dpi), layout.fullRectPixels(dpi), dpi);
    SetMetrics(metrics);
    SetPainter(&painter, &printer);
}

CPrinterDC::Impl::~Impl()
{
    if (bOpen)
        AbortDoc();
}

int CPrinterDC::Impl::StartDoc(const char* pszDocName)
{
    if (bOpen || !printer.isValid())
        return 0;
    printer.setDocName(QString::fromUtf8(pszDocName ? pszDocName : ""));
    pages = 0;
    if (!painter.begin(&printer))
        return 0;
    bOpen = true;
    return 1;
}

int CPrinterDC::Impl::StartPage()
{
    // Beginning the painter already opened the first page, so newPage runs from the second page
    // on.
    if (!bOpen || (pages > 0 && !printer.newPage()))
        return 0;
    ++pages;
    return 1;
}

int CPrinterDC::Impl::EndDoc()
{
    if (!bOpen)
        return 0;
    // Cleared first, so that the destructor does not abort a job whose end failed.
    bOpen = false;
    if (painter.isActive() && !painter.end())
        return 0;
    return printer.printerState() == QPrinter::Error ? 0 : 1;
}

int CPrinterDC::Impl::AbortDoc()
{
    if (!bOpen)
        return 0;
    bOpen = false;
    if (painter.isActive()) {
        // Abort comes while the painter is active, since ending it would finish the job; the file
        // is removed after that, once it is no longer written.
        printer.abort();
        painter.end();
    }
    // Nothing half-printed stays behind as a file.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        QFile::remove(printer.outputFileName());
    return 1;
}

CPrinterDC::CPrinterDC(const CPrinterSettings& settings)
{
    auto pImpl = std::make_unique<Impl>(settings);
    m_pImpl = pImpl.get();
    SetDevice(std::move(pImpl));
    m_bPrinting = TRUE;
}

CPrinterDC::~CPrinterDC() = default;

int CPrinterDC::GetPageCount() const
{
    return m_pImpl->pages;
}

BOOL CPrinterDC::IsValid() const
{
    return m_pImpl->printer.isValid();
}

CString CPrinterDC::GetOutputFile() const
{
    const QPrinter& printer = m_pImpl->printer;
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return CString();
    return CString(printer.outputFileName().toUtf8().constData());
}
