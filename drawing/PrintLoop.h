#pragma once
// The print loop of a print job without a window: the pages of a finished
// print file replayed onto a printing device context (a PDF file, an image,
// the recording device of tests), each between StartPage and EndPage, until
// the document ends, a page fails or the last page asked for is done.

class CDC;
class CQvPrintFile;
class CQvPrinter;

struct QvPrintResult {
    bool bHeaderOk = false; // false: not a print file, nothing printed
    int nPagesPrinted = 0;
    int nDocumentPages = 0; // the replay's page count; 0 when the end was not reached
    bool bFailed = false;   // a page failed and ended the job
};

// Pages nFrom to nTo (0: to the end of the document).
QvPrintResult QvPrintDocument(CQvPrintFile& file, CDC& dc, const char* pszTitle = nullptr, int nFrom = 1,
                              int nTo = 0);
// The same with a printer that has its file already (OpenFile, AttachFile).
QvPrintResult QvPrintPages(CQvPrinter& printer, CDC& dc, const char* pszTitle = nullptr, int nFrom = 1, int nTo = 0);
