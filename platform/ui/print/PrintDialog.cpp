#include "platform/ui/print/PrintDialog.h"

#include "platform/core/StringTable.h"
#include "platform/ui/DialogResponder.h"
#include "platform/ui/QvModal_p.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowDefs.h"
#include "platform/ui/print/PrinterDC.h"
#include "platform/ui/print/PrinterSettings.h"

#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)

namespace {

constexpr int kMaxCopies = 999;
constexpr int kMaxPage = 0xFFFF;

} // namespace

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, CWnd* pParentWnd)
    : CDialog(bPrintSetupOnly ? AFX_IDD_PRINTSETUP : AFX_IDD_PRINT, pParentWnd), m_bSetupOnly(bPrintSetupOnly)
{
    const CPrinterSettings& settings = CPrinterSettings::Get();
    m_strPrinterName = settings.m_strPrinterName;
    m_strOutputFile = settings.m_strOutputFile;
    m_bLandscape = settings.m_bLandscape;
    m_nCopies = settings.m_nCopies;
}

void CPrintDialog::SetDeviceName(const char* pszName)
{
    m_strPrinterName = pszName ? pszName : "";
    m_strOutputFile.Empty();
}

void CPrintDialog::SetOutputFile(const char* pszPath)
{
    m_strOutputFile = pszPath ? pszPath : "";
}

void CPrintDialog::SetCopies(int nCopies)
{
    m_nCopies = std::clamp(nCopies, 1, kMaxCopies);
}

void CPrintDialog::SetPageRange(int nFrom, int nTo)
{
    m_nFromPage = std::clamp(nFrom, 1, kMaxPage);
    m_nToPage = std::clamp(nTo, m_nFromPage, kMaxPage);
    m_bRange = TRUE;
}

void CPrintDialog::Commit() const
{
    CPrinterSettings& settings = CPrinterSettings::Get();
    settings.m_strPrinterName = m_strPrinterName;
    settings.m_strOutputFile = m_strOutputFile;
    settings.m_bLandscape = m_bLandscape;
    settings.m_nCopies = m_nCopies;
    if (!m_strOutputFile.IsEmpty())
        settings.m_strLastPdfFile = m_strOutputFile;
    settings.Save();
}

std::unique_ptr<CDC> CPrintDialog::CreatePrinterDC() const
{
    CPrinterSettings choice;
    choice.m_strPrinterName = m_strPrinterName;
    choice.m_strOutputFile = m_strOutputFile;
    choice.m_bLandscape = m_bLandscape;
    choice.m_nCopies = m_nCopies;
    return std::make_unique<CPrinterDC>(choice);
}

std::vector<CString> CPrintDialog::GetPrinterNames()
{
    std::vector<CString> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.emplace_back(name.toUtf8().constData());
    return names;
}

int CPrintDialog::DoModal()
{
    int nResult = IDCANCEL;
    if (CDialogResponder* pResponder = AfxGetDialogResponder()) {
        nResult = pResponder->AnswerDialog(*this) == IDOK ? IDOK : IDCANCEL;
    } else if (QGuiApplication::platformName() == QLatin1String("offscreen") && !QvModalLoopsAllowed()) {
        std::fprintf(stderr, "print dialog cancelled: no one can answer it here\n");
    } else {
        nResult = RunSystemDialog();
    }
    if (nResult == IDOK)
        Commit();
    return nResult;
}

int CPrintDialog::RunSystemDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    // Without a printer the dialog prints into a file: the last one, not
    // one of the toolkit's choosing in the current folder.
    if (m_strOutputFile.IsEmpty() && m_strPrinterName.IsEmpty() && QPrinterInfo::availablePrinterNames().isEmpty())
        m_strOutputFile = CPrinterSettings::Get().GetProposedPdfFile();
    if (!m_strOutputFile.IsEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromUtf8(m_strOutputFile.c_str()));
    } else if (!m_strPrinterName.IsEmpty()) {
        printer.setPrinterName(QString::fromUtf8(m_strPrinterName.c_str()));
    }
    printer.setPageOrientation(m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(m_nCopies);
    if (m_bRange)
        printer.setFromTo(m_nFromPage, m_nToPage);
    CWnd* pParent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    QPrintDialog dialog(&printer, QvWindow::WidgetOf(pParent));
    QPrintDialog::PrintDialogOptions options = QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize;
    if (!m_bSetupOnly)
        options |= QPrintDialog::PrintPageRange;
    dialog.setOptions(options);
    // The command's tip names the dialog ("prompt\ntip").
    const CString text = AfxLoadString(m_bSetupOnly ? ID_FILE_PRINT_SETUP : ID_FILE_PRINT);
    if (const int nBreak = text.Find('\n'); nBreak >= 0 && nBreak + 1 < text.GetLength())
        dialog.setWindowTitle(QString::fromUtf8(text.Mid(nBreak + 1).c_str()));
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        m_strOutputFile = printer.outputFileName().toUtf8().constData();
    } else {
        m_strOutputFile.Empty();
        m_strPrinterName = printer.printerName().toUtf8().constData();
    }
    m_bLandscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    m_nCopies = std::clamp(printer.copyCount(), 1, kMaxCopies);
    m_bRange = printer.printRange() == QPrinter::PageRange;
    if (m_bRange)
        SetPageRange(printer.fromPage(), printer.toPage());
    return IDOK;
}
