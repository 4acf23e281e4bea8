/*
 * Attaches a print file to a printer object and replays its pages one by one onto a device
 * context, keeping StartDoc and EndDoc, and StartPage and EndPage, paired even when a page fails.
 */
#include "drawing/PrintLoop.h"

#include "drawing/QvPrinter.h"
#include "platform/gfx/DC.h"

#include <climits>

QvPrintResult QvPrintDocument(CQvPrintFile& file, CDC& dc, const char* pszTitle, int nFrom, int nTo)
{
    CQvPrinter printer;
    if (!printer.AttachFile(&file))
        return QvPrintResult{};
    return QvPrintPages(printer, dc, pszTitle, nFrom, nTo);
}

QvPrintResult QvPrintPages(CQvPrinter& printer, CDC& dc, const char* pszTitle, int nFrom, int nTo)
{
    QvPrintResult result;
    result.bHeaderOk = true;
    CPrintInfo info;
    printer.BeginPrinting(&dc, &info);
    dc.StartDoc(pszTitle ? pszTitle : "");
    for (int page = nFrom < 1 ? 1 : nFrom; nTo <= 0 || page <= nTo; ++page) {
        info.m_nCurPage = UINT(page);
        // As the print view prepares each page: go on while the printer can
        // and the document has this page.
        if (!printer.GetContinuePrinting() || printer.GetLastPage() < page)
            break;
        dc.StartPage();
        const BOOL good = printer.PrintPage(&dc, &info);
        dc.EndPage();
        // A failing page counts too, since its StartPage and EndPage have already run.
        ++result.nPagesPrinted;
        if (!good) {
            result.bFailed = true;
            break;
        }
    }
    dc.EndDoc();
    printer.EndPrinting(&dc, &info);
    // INT_MAX stands for an end not reached yet, which is also why the test in the loop lets such
    // pages through.
    result.nDocumentPages = printer.GetLastPage() == INT_MAX ? 0 : printer.GetLastPage();
    return result;
}
