#pragma once
// CPrinterSettings: the printer that the program prints on, as the print
// dialog and the printer set-up last left it: a printer of the system
// (by name; empty for the system's default printer) or a PDF file, the
// paper orientation and the number of copies. One per program; it lives
// until the program ends.

#include "platform/core/String.h"

class CPrinterSettings {
public:
    // The program's printer settings.
    static CPrinterSettings& Get();

    // A PDF file when the output file is set, else the printer.
    BOOL IsPdfFile() const { return !m_strOutputFile.IsEmpty(); }
    // The printer's or the file's name as the user knows it.
    CString GetDisplayName() const;

    CString m_strPrinterName; // empty: the system's default printer
    CString m_strOutputFile;  // a PDF file to print into
    BOOL m_bLandscape = FALSE;
    int m_nCopies = 1;
};
