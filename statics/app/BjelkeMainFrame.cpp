/*
 * Creates the docking help window with the main frame, saves bar and window state on closing, and
 * turns a print request into a report file. The request is narrowed to a document, then to the
 * first print-settings record of its run, which writes the report. If either step finds nothing,
 * the answer is FALSE and rpFile stays as it came.
 */
#include "statics/app/BjelkeMainFrame.h"

#include "drawing/QvPrintFile.h"
#include "drawing/layout/QmtPrintFile.h"
#include "drawing/layout/QmtReportFile.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "resources/beamapp_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StatikkIds.h"
#include "statics/beam/settings/StaBjeUtsRec.h"

IMPLEMENT_DYNCREATE(CBjelkeMainFrame, CQvMDIFrameWnd)

namespace {

// The help window: its title and first width.
constexpr const char* kHelpWindowTitle = "Hjelpeinfo";
constexpr int kHelpWindowWidth = 220;

} // namespace

CBjelkeMainFrame::CBjelkeMainFrame() = default;
CBjelkeMainFrame::~CBjelkeMainFrame() = default;

CWnd* CBjelkeMainFrame::GetHelpWindow()
{
    return m_wndHelp.GetSafeHwnd() ? &m_wndHelp : nullptr;
}

int CBjelkeMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndHelp.Create(this, kHelpWindowTitle))
        return -1;
    // The starting width goes in ahead of the loads; set after them, it would put 220 over a
    // restored size.
    m_wndHelp.SetDockedExtent(kHelpWindowWidth);
    m_wndHelp.LoadState(AfxLoadString(IDS_MAIN_TOOLBAR_STATE));
    m_wndHelp.LoadPaneSizes();
    return 0;
}

void CBjelkeMainFrame::OnClose()
{
    if (m_wndHelp.GetSafeHwnd())
        m_wndHelp.SaveState(AfxLoadString(IDS_MAIN_TOOLBAR_STATE));
    SaveBarState(AfxLoadString(IDS_MAIN_TOOLBAR_STATE));
    SaveWindowPlacement();
    // The base class comes last because closing can destroy the frame, and the saves above need
    // its windows to exist still.
    CQvMDIFrameWnd::OnClose();
}

BOOL CBjelkeMainFrame::CreatePrintFile(CObject* pRequest, std::unique_ptr<CQvPrintFile>& rpFile)
{
    auto* pDocument = dynamic_cast<CQmtDocument*>(pRequest);
    return pDocument ? BuildPrintFile(*pDocument, rpFile) : FALSE;
}

BOOL CBjelkeMainFrame::BuildPrintFile(CQmtDocument& document, std::unique_ptr<CQvPrintFile>& rpFile)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(document.GetRootRecord());
    CQvRecordList* pSettings = pRun ? pRun->List(QVL_PRINTSETTINGS) : nullptr;
    auto* pPrint = dynamic_cast<CStaBjeUtsRec*>(pSettings ? pSettings->GetAt(0) : nullptr);
    if (!pPrint)
        return FALSE;
    return WriteReportFile([&] { return pPrint->WriteReport(document); }, rpFile);
}
