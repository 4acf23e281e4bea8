#pragma once
// CQvPrintView: the hidden view through which the main frame prints and
// previews. For each job it asks the main frame for the finished print
// file of the print request (the document), hands it to a printer, and
// lets the print loop or the preview window print it page by page; the
// loop stops after the last page, which the printer learns when it reaches
// the end of the document. The view draws nothing on the screen.
//
// A print file that cannot be made or read, and a page that fails, are
// reported; nothing half-printed is ended as printed.

#include "framework/frame/QvPrintViewLink.h"
#include "platform/ui/View.h"

#include <memory>

class CQvMDIFrameWnd;
class CQvPrintFile;
class CQvPrinter;

class CQvPrintView : public CView, public CQvPrintViewLink {
    DECLARE_DYNCREATE(CQvPrintView)
public:
    CQvPrintView();
    ~CQvPrintView() override;

    void SetPrintRequest(CObject* pRequest) override { m_pRequest = pRequest; }
    void PrintDirect() override { OnFilePrint(); }
    void PreviewDirect() override { OnFilePrintPreview(); }
    void ForgetPrintRequest(CObject* pRequest) override;

    void OnDraw(CDC* pDC) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // The job's file and printer; none between jobs.
    CQvPrintFile* GetPrintFile() const { return m_pPrintFile.get(); }
    CQvPrinter* GetPrinter() const { return m_pPrinter.get(); }
    // How the last job that printed pages ended (tests): the pages sent to
    // the printer, and whether the document was completed.
    int GetLastJobPages() const { return m_nLastJobPages; }
    BOOL GetLastJobCompleted() const { return m_bLastJobCompleted; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    CQvMDIFrameWnd* MainFrame() const;
    void FreeJob();
    // Whether the ended job put pages out: a PDF file holds them.
    bool WroteOutput(CDC* pDC) const;

    std::unique_ptr<CQvPrintFile> m_pPrintFile;
    std::unique_ptr<CQvPrinter> m_pPrinter;
    CObject* m_pRequest = nullptr; // not owned
    int m_nLastJobPages = 0;
    BOOL m_bLastJobCompleted = FALSE;
};
