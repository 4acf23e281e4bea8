/*
 * Builds the main window's bars, keeps their layout between sessions and turns a document into a
 * print file. OnCreate makes the windows first and then restores their saved state; OnClose saves
 * that state under the same names before the frame goes away. Printing runs from CreatePrintFile
 * through GetPrintFile to WriteReport, which lets the run's printout record write the report.
 */
#include "programs/pelsto/frame/MainFrame.h"

#include "drawing/QvPrintFile.h"
#include "drawing/layout/QmtPrintFile.h"
#include "drawing/layout/QmtReportFile.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StanalUtsRec.h"
#include "resources/pelstoframe_resourcesIds.h"

#include <array>

IMPLEMENT_DYNCREATE(CMainFrame, CQvMDIFrameWnd)

namespace {

// The status bar: the message pane and the key indicators.
constexpr std::array<UINT, 4> kIndicators = {ID_SEPARATOR, ID_STANAL_INDICATOR_CAPS, ID_STANAL_INDICATOR_NUM,
                                             ID_STANAL_INDICATOR_SCRL};

} // namespace

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

CWnd* CMainFrame::GetHelpWindow()
{
    // Tests the window handle, so callers get null as long as the help window has not been
    // created.
    return m_wndHelp.GetSafeHwnd() ? &m_wndHelp : nullptr;
}

int CMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Returning -1 from here tells the system to give up creating the frame, and the same holds
    // for the other bars below.
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP) || !m_wndToolBar.LoadToolBar(IDR_STANAL_TOOLBAR))
        return -1;
    m_wndToolBar.SetWindowText(AfxLoadString(IDS_STANAL_TOOLBAR_TITLE));
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators.data(), int(kIndicators.size())))
        return -1;
    // The help window docks at the right unless the user moved it.
    if (!m_wndHelp.Create(this, kHelpWindowTitle, WS_CHILD | WS_VISIBLE | CBRS_RIGHT))
        return -1;
    // The first width is set before the saved state is loaded, so it cannot overwrite what
    // LoadState brings back.
    m_wndHelp.SetDockedExtent(kHelpWindowWidth);
    RestoreWindowPlacement();
    // The bars and the help window share this name for their saved state. OnClose has to use the
    // same one, or the layout would not be found at the next start.
    LoadBarState(AfxLoadString(IDS_STANAL_TOOLBAR_STATE));
    m_wndHelp.LoadState(AfxLoadString(IDS_STANAL_TOOLBAR_STATE));
    m_wndHelp.LoadPaneSizes();
    return 0;
}

void CMainFrame::OnClose()
{
    // A help window that was never created has no state worth keeping, so the saved one is left
    // alone.
    if (m_wndHelp.GetSafeHwnd())
        m_wndHelp.SaveState(AfxLoadString(IDS_STANAL_TOOLBAR_STATE));
    SaveBarState(AfxLoadString(IDS_STANAL_TOOLBAR_STATE));
    SaveWindowPlacement();
    // The base class closes the frame last, because the bars and the help window must still exist
    // while their state is saved.
    CQvMDIFrameWnd::OnClose();
}

BOOL CMainFrame::CreatePrintFile(CObject* pRequest, std::unique_ptr<CQvPrintFile>& rpFile)
{
    // A null request or one that is not a CQmtDocument gives FALSE and leaves rpFile untouched.
    auto* pDocument = dynamic_cast<CQmtDocument*>(pRequest);
    return pDocument ? GetPrintFile(*pDocument, rpFile) : FALSE;
}

std::unique_ptr<CQmtPrintFile> CMainFrame::WriteReport(CStanalUtsRec& rContents)
{
    return rContents.WriteReport();
}

BOOL CMainFrame::GetPrintFile(CQmtDocument& document, std::unique_ptr<CQvPrintFile>& rpFile)
{
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(document.GetRootRecord());
    CQvRecordList* pContents = pRun ? pRun->GetChildListById(CStalAnalyseQvRec::listPrintout) : nullptr;
    // Only the first record of the printout list is used; a missing list or a record of another
    // type ends in FALSE below.
    auto* pPrint = dynamic_cast<CStanalUtsRec*>(pContents ? pContents->GetAt(0) : nullptr);
    if (!pPrint)
        return FALSE;
    // The report is written from inside WriteReportFile, through a callback that calls the virtual
    // WriteReport, so a derived frame can replace the report and keep the handling around it.
    return WriteReportFile([&] { return WriteReport(*pPrint); }, rpFile);
}
