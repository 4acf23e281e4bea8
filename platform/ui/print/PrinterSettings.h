#pragma once
// CPrinterSettings: the printer that the program prints on, as the print
// dialog and the printer set-up last left it: a printer of the system
// (by name; empty for the system's default printer) or a PDF file, the
// paper orientation and the number of copies. One per program; it lives
// until the program ends. The last PDF file printed into, and whether the
// last print went into it, are kept in the program's profile, so that the
// print dialog proposes them again after a restart.

#include "platform/core/String.h"

class CPrinterSettings {
public:
    // The program's printer settings.
    static CPrinterSettings& Get();

    // A PDF file when the output file is set, else the printer.
    BOOL IsPdfFile() const { return !m_strOutputFile.IsEmpty(); }
    // The printer's or the file's name as the user knows it.
    CString GetDisplayName() const;

    // Reads the last PDF file from the profile (the program does it at its
    // start): when the last print went into it, it is the output again. A
    // file whose folder no longer exists keeps its name in the user's
    // documents folder, else in the home folder; a stored value that is no
    // file path is ignored.
    void Load();
    // Keeps the last PDF file and whether the output is a PDF file in the
    // profile.
    void Save() const;
    // The PDF file the print dialog proposes when no file is chosen: the
    // last one printed into, else "print.pdf" in the user's documents or
    // home folder.
    CString GetProposedPdfFile() const;

    CString m_strPrinterName; // empty: the system's default printer
    CString m_strOutputFile;  // a PDF file to print into
    CString m_strLastPdfFile; // the last PDF file printed into, also while a printer is chosen
    BOOL m_bLandscape = FALSE;
    int m_nCopies = 1;
};
