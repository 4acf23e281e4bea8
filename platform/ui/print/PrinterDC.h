#pragma once
// CPrinterDC: the device context of a printer of the system or of a PDF
// file, as the printer settings name them. The document starts with
// StartDoc (0 when the printer cannot start a job); EndDoc ends it and
// AbortDoc throws it away (a PDF file begun is removed). The preview
// measures with it without printing.

#include "platform/gfx/DC.h"

class CPrinterSettings;

class CPrinterDC : public CDC {
public:
    explicit CPrinterDC(const CPrinterSettings& settings);
    ~CPrinterDC() override; // aborts a document still open

    // Pages started so far in the document.
    int GetPageCount() const;
    // Whether the printer (or file) can take a job at all.
    BOOL IsValid() const;
    // The PDF file the document goes to; empty for a printer.
    CString GetOutputFile() const;

    struct Impl;
    Impl* GetImpl() const { return m_pImpl; }

private:
    Impl* m_pImpl; // owned by the device
};
