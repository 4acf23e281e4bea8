#pragma once
// CPrintInfo: what the print loop tells the page printing code and learns
// from it: the page asked for, whether printing goes on, the page range.

#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

#include <memory>

class CDC;

class CPrintInfo {
public:
    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    UINT GetFromPage() const { return m_nFromPage; }
    UINT GetToPage() const { return m_nToPage; }

    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    UINT m_nFromPage = 1;
    UINT m_nToPage = 0xFFFF;
    RECT m_rectDraw;
    // The printer's device context of the job: it prints, or measures for
    // the preview. Made by the preparation of printing.
    std::shared_ptr<CDC> m_pPrinterDC;
    // The name of the printer (or the file) the job goes to.
    CString m_strPrinterName;
    // Set by the page printing code when a page could not be printed: the
    // job is then aborted, not ended as printed.
    BOOL m_bPageFailed = FALSE;
    // Set once the printer has started the document.
    BOOL m_bDocStarted = FALSE;

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};
