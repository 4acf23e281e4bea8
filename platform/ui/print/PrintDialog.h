#pragma once
// CPrintDialog: the print dialog (which printer, which pages, how many
// copies) and the printer set-up (which printer, which orientation). It
// starts from the program's printer settings and, with OK, leaves the
// choice there. A printer of the system, or a PDF file, may be chosen.
//
// Like every modal dialog it is answered by the installed dialog responder
// when there is one (which sets the choice through this interface); else
// the user answers the system's print dialog.

#include "platform/ui/Dialog.h"

#include <memory>
#include <vector>

class CDC;

class CPrintDialog : public CDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly, CWnd* pParentWnd = nullptr);

    int DoModal() override;

    BOOL IsPrintSetupOnly() const { return m_bSetupOnly; }
    // The choice.
    CString GetDeviceName() const { return m_strPrinterName; }
    void SetDeviceName(const char* pszName);
    CString GetOutputFile() const { return m_strOutputFile; }
    // A PDF file to print into; empty prints on the printer.
    void SetOutputFile(const char* pszPath);
    BOOL GetLandscape() const { return m_bLandscape; }
    void SetLandscape(BOOL bLandscape) { m_bLandscape = bLandscape; }
    int GetCopies() const { return m_nCopies; }
    void SetCopies(int nCopies);
    // All pages, or the range from - to.
    BOOL PrintAll() const { return !m_bRange; }
    BOOL PrintRange() const { return m_bRange; }
    int GetFromPage() const { return m_nFromPage; }
    int GetToPage() const { return m_nToPage; }
    void SetPageRange(int nFrom, int nTo);
    void SetPrintAll() { m_bRange = FALSE; }

    // A printer device context for the choice.
    std::unique_ptr<CDC> CreatePrinterDC() const;
    // The printers of the system.
    static std::vector<CString> GetPrinterNames();

private:
    // Takes the choice over into the program's printer settings.
    void Commit() const;
    int RunSystemDialog();

    BOOL m_bSetupOnly;
    CString m_strPrinterName;
    CString m_strOutputFile;
    BOOL m_bLandscape = FALSE;
    int m_nCopies = 1;
    BOOL m_bRange = FALSE;
    int m_nFromPage = 1;
    int m_nToPage = 1;
};
