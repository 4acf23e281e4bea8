/*
 * Runs a print or preview job around a finished print file. OnPreparePrinting gets the file from
 * the main frame and attaches a CQvPrinter; the begin, prepare-DC and print callbacks work through
 * that printer, and OnEndPrinting judges the result, reports trouble and frees the job. File and
 * printer live from a successful prepare until FreeJob, and a failed prepare frees them as well.
 * The request is a borrowed pointer, which ForgetPrintRequest withdraws.
 */
#include "drawing/print/QvPrintView.h"

#include "drawing/QvPrintFile.h"
#include "drawing/QvPrinter.h"
#include "framework/frame/QvMDIFrameWnd.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/MessageResponder.h"
#include "platform/gfx/PrintInfo.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowDefs.h"
#include "platform/ui/print/PrintPreviewWnd.h"
#include "platform/ui/print/PrinterDC.h"
#include "resources/framework_resourcesIds.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <system_error>

IMPLEMENT_DYNCREATE(CQvPrintView, CView)

BEGIN_MESSAGE_MAP(CQvPrintView, CView)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

CQvPrintView::CQvPrintView() = default;

CQvPrintView::~CQvPrintView() = default;

CQvMDIFrameWnd* CQvPrintView::MainFrame() const
{
    return dynamic_cast<CQvMDIFrameWnd*>(AfxGetMainWnd());
}

void CQvPrintView::FreeJob()
{
    // The printer was given a raw pointer to the file, so it is destroyed first.
    m_pPrinter.reset();
    m_pPrintFile.reset();
}

void CQvPrintView::ForgetPrintRequest(CObject* pRequest)
{
    if (!pRequest || pRequest != m_pRequest)
        return;
    // Cleared before the preview closes, so nothing run by the closing can reach the request
    // through this view.
    m_pRequest = nullptr;
    // The preview shows the request's pages and would print it anew.
    if (CPrintPreviewWnd* pPreview = GetPreviewWindow())
        pPreview->Close();
}

BOOL CQvPrintView::OnPreparePrinting(CPrintInfo* pInfo)
{
    CQvMDIFrameWnd* pFrame = MainFrame();
    // Each failing exit goes through here, so FALSE leaves no file or printer behind.
    const auto fail = [this] {
        FreeJob();
        return FALSE;
    };
    if (!pFrame)
        return fail();
    // A file already held is reused: neither the check nor the creation further down runs for it.
    int nCheck = 0;
    if (!m_pPrintFile && !pFrame->CheckPrint(nCheck))
        return fail();
    pInfo->m_nNumPreviewPages = 2;
    // The print dialog; a cancel ends the job without a word.
    if (!DoPreparePrinting(pInfo))
        return fail();
    if (!m_pPrintFile) {
        pFrame->SetStatusMessage(IDS_PRINT_PREPARING, 1, TRUE);
        std::unique_ptr<CQvPrintFile> pFile;
        BOOL bMade = FALSE;
        {
            CWaitCursor wait;
            bMade = pFrame->CreatePrintFile(m_pRequest, pFile);
        }
        // FALSE: the program has reported what went wrong.
        if (!bMade)
            return fail();
        // TRUE alone is not enough: a missing or unfinished file is reported here and never
        // becomes the job's file.
        if (!pFile || !pFile->IsFinished()) {
            AfxMessageBox(IDS_PRINT_FILE_FAILED, MB_OK | MB_ICONERROR);
            return fail();
        }
        m_pPrintFile = std::move(pFile);
    }
    m_pPrinter = std::make_unique<CQvPrinter>();
    if (!m_pPrinter->AttachFile(m_pPrintFile.get())) {
        AfxMessageBox(IDS_PRINT_FILE_FAILED, MB_OK | MB_ICONERROR);
        return fail();
    }
    // A preview sends nothing to the printer.
    if (pInfo->m_bPreview)
        pFrame->SetStatusMessage(AFX_IDS_IDLEMESSAGE, 0, TRUE);
    else
        pFrame->SetStatusMessage(IDS_PRINT_SENDING, 1, TRUE);
    return TRUE;
}

void CQvPrintView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    m_nLastJobPages = 0;
    m_bLastJobCompleted = FALSE;
    if (m_pPrinter)
        m_pPrinter->BeginPrinting(pDC, pInfo);
}

void CQvPrintView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (!pInfo)
        return;
    if (!m_pPrinter) {
        CView::OnPrepareDC(pDC, pInfo);
        return;
    }
    // Ends the loop once the current page passes the last one: with last page 5, page 5 still
    // prints and page 6 stops. The printer can also stop it earlier.
    pInfo->m_bContinuePrinting =
        m_pPrinter->GetContinuePrinting() && m_pPrinter->GetLastPage() >= int(pInfo->m_nCurPage);
}

void CQvPrintView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    // A missing printer counts as a failed page. Previewed pages are not counted, so WroteOutput
    // sees only pages that were printed.
    if (!m_pPrinter || !m_pPrinter->PrintPage(pDC, pInfo))
        pInfo->m_bPageFailed = TRUE;
    else if (!pInfo->m_bPreview)
        ++m_nLastJobPages;
}

bool CQvPrintView::WroteOutput(CDC* pDC) const
{
    if (m_nLastJobPages <= 0)
        return false;
    // A PDF file is there when the job has ended; what a printer does with
    // its pages it tells itself.
    const auto* pPrinterDC = dynamic_cast<const CPrinterDC*>(pDC);
    const CString file = pPrinterDC ? pPrinterDC->GetOutputFile() : CString();
    if (file.IsEmpty())
        return true;
    // With an error code file_size does not throw; a missing file gives an error, and an empty one
    // counts as no output.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(file.c_str()), error);
    return !error && size > 0;
}

void CQvPrintView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pPrinter)
        m_pPrinter->EndPrinting(pDC, pInfo);
    // Only a started print job is judged, and only after EndPrinting. Completion needs both no
    // failed page and some output.
    if (pInfo && !pInfo->m_bPreview && m_pPrinter && pInfo->m_bDocStarted) {
        m_bLastJobCompleted = !pInfo->m_bPageFailed;
        if (pInfo->m_bPageFailed) {
            CString page;
            page.Format("%u", pInfo->m_nCurPage);
            CString text;
            AfxFormatString1(text, IDS_PRINT_PAGE_FAILED, page);
            AfxMessageBox(text, MB_OK | MB_ICONERROR, IDS_PRINT_PAGE_FAILED);
        } else if (!WroteOutput(pDC)) {
            m_bLastJobCompleted = FALSE;
            CString text;
            AfxFormatString1(text, IDS_PRINT_NOTHING_WRITTEN, pInfo->m_strPrinterName);
            AfxMessageBox(text, MB_OK | MB_ICONERROR, IDS_PRINT_NOTHING_WRITTEN);
        }
    }
    FreeJob();
    // The job is over, sent to the printer or previewed: nothing is left to
    // tell.
    if (CQvMDIFrameWnd* pFrame = MainFrame(); pFrame && pInfo)
        pFrame->SetStatusMessage(AFX_IDS_IDLEMESSAGE, 0, TRUE);
}
