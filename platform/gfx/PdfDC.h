#pragma once
// CPdfDC: a printing device context that writes a PDF file, page by page
// between StartPage and EndPage. The page has an unprintable strip on
// every side, as a printer has; the device's origin is the top left corner
// of the printable area.

#include "platform/gfx/DC.h"

struct QvPdfPageSetup {
    int nWidthMm = 210;
    int nHeightMm = 297;
    int nStripMm = 5; // unprintable strip on every side
    int nDpi = 600;
};

class CPdfDC : public CDC {
public:
    explicit CPdfDC(const char* pszPath, const QvPdfPageSetup& setup = {});
    ~CPdfDC() override; // ends the document when it is still open

    // Pages started so far.
    int GetPageCount() const;

    struct Impl;

private:
    Impl* m_pImpl; // owned by the device
};
