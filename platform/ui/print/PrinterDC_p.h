#pragma once
// Private to the window layer: the painter device of a printer device
// context, which the print preview measures with.

#include "platform/gfx/QtPainterDevice_p.h"
#include "platform/ui/print/PrinterDC.h"

#include <QPrinter>

struct CPrinterDC::Impl : public CQtPainterDevice {
    explicit Impl(const CPrinterSettings& settings);
    ~Impl() override;

    int StartDoc(const char* pszDocName) override;
    int StartPage() override;
    int EndDoc() override;
    int AbortDoc() override;

    // The printer's metrics, which the preview reports as its own.
    const QvDeviceMetrics& Metrics() const { return metrics; }

    QPrinter printer;
    QPainter painter;
    QvDeviceMetrics metrics;
    int pages = 0;
    bool bOpen = false;
};
