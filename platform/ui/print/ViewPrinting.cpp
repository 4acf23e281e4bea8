// The class library's printing of a view: the print command's page loop
// and the preview command.
#include "platform/core/MessageResponder.h"
#include "platform/core/StringTable.h"
#include "platform/gfx/PrintInfo.h"
#include "platform/ui/Document.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowDefs.h"
#include "platform/ui/print/PrintDialog.h"
#include "platform/ui/print/PrintPreviewWnd.h"
#include "platform/ui/print/PrinterDC.h"
#include "platform/ui/print/PrinterSettings.h"

#include <memory>

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    if (!pInfo)
        return;
    // Without a known length a document has one page.
    pInfo->m_bContinuePrinting =
        pInfo->GetMaxPage() == 0xFFFF ? pInfo->m_nCurPage == 1 : pInfo->m_nCurPage <= pInfo->GetMaxPage();
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (!pInfo)
        return FALSE;
    if (pInfo->m_bPreview) {
        // The preview measures with the printer of the settings.
        const CPrinterSettings& settings = CPrinterSettings::Get();
        auto pDC = std::make_shared<CPrinterDC>(settings);
        if (!pDC->IsValid()) {
            AfxMessageBox(AFX_IDP_COMMAND_FAILURE, MB_OK | MB_ICONERROR);
            return FALSE;
        }
        pInfo->m_strPrinterName = settings.GetDisplayName();
        pInfo->m_pPrinterDC = std::move(pDC);
        return TRUE;
    }
    CPrintDialog dialog(FALSE, this);
    if (pInfo->GetMinPage() > 1 || pInfo->GetMaxPage() < 0xFFFF)
        dialog.SetPageRange(int(pInfo->GetMinPage()), int(pInfo->GetMaxPage()));
    dialog.SetPrintAll();
    if (dialog.DoModal() != IDOK)
        return FALSE;
    if (dialog.PrintRange()) {
        pInfo->m_nFromPage = UINT(dialog.GetFromPage());
        pInfo->m_nToPage = UINT(dialog.GetToPage());
    }
    std::unique_ptr<CDC> pDC = dialog.CreatePrinterDC();
    pInfo->m_strPrinterName = dialog.GetOutputFile().IsEmpty() ? dialog.GetDeviceName() : dialog.GetOutputFile();
    if (pInfo->m_strPrinterName.IsEmpty())
        pInfo->m_strPrinterName = CPrinterSettings::Get().GetDisplayName();
    pInfo->m_pPrinterDC = std::move(pDC);
    return TRUE;
}

namespace {

// A job of the view's own preview ends before another job starts.
void ClosePreview(const CView* pView)
{
    if (CPrintPreviewWnd* pPreview = CPrintPreviewWnd::Find(pView))
        pPreview->Close();
}

} // namespace

void CView::OnFilePrint()
{
    ClosePreview(this);
    CPrintInfo info;
    if (!OnPreparePrinting(&info) || !info.m_pPrinterDC) {
        OnEndPrinting(nullptr, &info);
        return;
    }
    CDC* pDC = info.m_pPrinterDC.get();
    OnBeginPrinting(pDC, &info);
    const CString title = m_pDocument ? m_pDocument->GetTitle() : CString();
    if (pDC->StartDoc(title) <= 0) {
        OnEndPrinting(pDC, &info);
        AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT, MB_OK | MB_ICONERROR);
        return;
    }
    info.m_bDocStarted = TRUE;
    bool bFailed = false;
    for (UINT page = std::max(1u, info.m_nFromPage); page <= info.m_nToPage; ++page) {
        info.m_nCurPage = page;
        OnPrepareDC(pDC, &info);
        if (!info.m_bContinuePrinting)
            break;
        if (pDC->StartPage() <= 0) {
            info.m_bPageFailed = TRUE;
        } else {
            OnPrint(pDC, &info);
            if (pDC->EndPage() <= 0)
                info.m_bPageFailed = TRUE;
        }
        if (info.m_bPageFailed) {
            bFailed = true;
            break;
        }
    }
    // A job that failed half-way is thrown away, never ended as printed.
    if (bFailed) {
        pDC->AbortDoc();
    } else if (pDC->EndDoc() <= 0) {
        info.m_bPageFailed = TRUE;
    }
    OnEndPrinting(pDC, &info);
}

void CView::OnFilePrintPreview()
{
    ClosePreview(this);
    auto pInfo = std::make_unique<CPrintInfo>();
    pInfo->m_bPreview = TRUE;
    // A preparation that fails has said why (or the user cancelled).
    if (!OnPreparePrinting(pInfo.get()) || !dynamic_cast<CPrinterDC*>(pInfo->m_pPrinterDC.get())) {
        OnEndPrinting(pInfo->m_pPrinterDC.get(), pInfo.get());
        return;
    }
    OnBeginPrinting(pInfo->m_pPrinterDC.get(), pInfo.get());
    // The window takes the job over and ends it when it closes.
    CPrintPreviewWnd::Open(this, std::move(pInfo));
}

CPrintPreviewWnd* CView::GetPreviewWindow() const
{
    return CPrintPreviewWnd::Find(this);
}
