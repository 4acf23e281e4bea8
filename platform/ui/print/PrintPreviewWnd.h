#pragma once
// CPrintPreviewWnd: the print preview, a window of its own over the main
// window. It shows the pages of a print job as its view prints them on the
// printer (the printer's device context measures; the pages are drawn
// scaled on the screen), one or two pages at a time, fitted to the window
// or zoomed, with a tool bar: print, next page, previous page, one or two
// pages, zoom in, zoom out and close. Page Down and Page Up step, Escape
// closes. The number of pages becomes known when a page reaches the end of
// the document.
//
// Closing ends the job through the view's hooks (OnEndPrinting, then
// OnEndPrintPreview); printing from the preview closes it first and then
// sends the print command to the view.

#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

#include <memory>

class CPrintInfo;
class CView;

class CPrintPreviewWnd {
public:
    // Opens the preview of the job prepared in the print information
    // (which the window takes over) on the view; null when it cannot be
    // opened (the job is ended then).
    static CPrintPreviewWnd* Open(CView* pView, std::unique_ptr<CPrintInfo> pInfo);
    // The preview open on the view, or null.
    static CPrintPreviewWnd* Find(const CView* pView);

    // A command of the tool bar (AFX_ID_PREVIEW_*), as its button would
    // do it; FALSE when the button is disabled.
    BOOL DoCommand(UINT nID);
    BOOL IsCommandEnabled(UINT nID) const;
    // The first page shown, and the page count once known (0 before).
    int GetCurrentPage() const;
    int GetPageCount() const;
    BOOL IsTwoPages() const;
    // The zoom step: 0 fits the page to the window.
    int GetZoom() const;
    // The text of the page field ("Side 2 av 3").
    CString GetPageText() const;
    // The window's picture (tests).
    BOOL SaveImage(const char* pszPath) const;
    // Closes the window and ends the job.
    void Close();

    struct Impl;

private:
    explicit CPrintPreviewWnd(Impl* pImpl) : m_pImpl(pImpl) {}
    friend struct Impl;
    Impl* m_pImpl; // the window owns both
};
