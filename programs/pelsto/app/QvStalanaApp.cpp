/*
 * Sets up and starts the cross-section program. The constructor puts the resources, sketch colours
 * and clipboard formats in place, and InitInstance then runs the start-up steps, of which the
 * early ones can end the program. The class queries tell the framework which document, frame and
 * tree to create, and the colour queries read the program's colour table.
 */
#include "programs/pelsto/app/QvStalanaApp.h"

#include "framework/help/QvHelpTopics.h"

#include "drawing/print/QvPrintView.h"
#include "framework/app/LoadMainFrame.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/RuntimeClass.h"
#include "platform/ui/WindowDefs.h"
#include "steel/app/HiddenInfoDlg.h"
#include "programs/pelsto/app/QvStalanaDoc.h"
#include "programs/pelsto/frame/MainFrame.h"
#include "programs/pelsto/frame/QvStalanaTreeCView.h"
#include "programs/pelsto/frame/Stalana3WaySplitter.h"
#include "programs/pelsto/model/StanalClipboard.h"
#include "programs/pelsto/views/StanalColours.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"

const CResourceModule& QvPelstoResources();
const CResourceModule& QvPelstoFrameResources();

IMPLEMENT_DYNAMIC(CQvStalanaApp, CQvStalWinApp)

namespace {

// The main window's style: overlapped, with the document in its title.
constexpr DWORD kMainFrameStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;

// The entries of the program's colour table that serve the profile
// sketches; the hole of a tube keeps the sketch's own colour.
constexpr CStlProfil::SSketchColourEntries kSketchColours = {
    .nDimensionPen = CStanalColours::colDimensionLines,
    .nDimensionText = CStanalColours::colDimensionText,
    .nMarkerPen = CStanalColours::colAxisLines,
    .nMarkerText = CStanalColours::colAxisText,
    .nTubeHole = -1,
    .nSectionFill = CStanalColours::colSteel,
    .nSideViewFill = CStanalColours::colShadow,
    .nOutlinePen = CStanalColours::colOutline,
};

} // namespace

// The scopes are constructed in the order of their declaration in the class, frame resources
// before the program's own, and released in reverse when the application is destroyed.
CQvStalanaApp::CQvStalanaApp()
    : CQvStalWinApp(kProgramType, kNormId, kFlags, FALSE), m_frameResources(QvPelstoFrameResources()),
      m_pelstoResources(QvPelstoResources()), m_sketchColours(CStlProfil::SketchColourEntries(), kSketchColours)
{
    QvHelpTopics::SetProgramName("pelsto"); // its manual: pelsto.qch
    m_nColourCount = CStanalColours::colCount;
    m_nFirstColourNameId = IDS_STANAL_COLOUR_0;
    m_bTablesHidden = TRUE;
    // m_formats has four places, so formatCount must not grow beyond that without the array
    // growing too.
    for (int nSlot = 0; nSlot < CStanalClipboard::formatCount; ++nSlot)
        m_formats[nSlot] = CStanalClipboard::Format(nSlot);
}

CQvStalanaApp::~CQvStalanaApp() = default;

// A slot outside the table, such as -1 or formatCount, gives 0 instead of reading past the array.
UINT CQvStalanaApp::GetStanalFormat(int nSlot) const
{
    return nSlot >= 0 && nSlot < CStanalClipboard::formatCount ? m_formats[nSlot] : 0;
}

const CRuntimeClass* CQvStalanaApp::GetDocumentClass()
{
    return RUNTIME_CLASS(CQvStalanaDoc);
}

const CRuntimeClass* CQvStalanaApp::GetChildFrameClass()
{
    return RUNTIME_CLASS(CStalana3WaySplitter);
}

const CRuntimeClass* CQvStalanaApp::GetTreeViewClass()
{
    return RUNTIME_CLASS(CQvStalanaTreeCView);
}

BOOL CQvStalanaApp::CreateMainFrame()
{
    return LoadMainFrame<CMainFrame>(m_pMainWnd, kMainFrameId, kMainFrameStyle);
}

// This query answers with the table's default for an entry, whereas the named queries below go
// through Get.
COLORREF CQvStalanaApp::GetColor(int nIndex)
{
    return CStanalColours::Default(nIndex);
}

COLORREF CQvStalanaApp::GetGridColour()
{
    return CStanalColours::Get(CStanalColours::colGrid);
}

COLORREF CQvStalanaApp::GetExceedanceColour()
{
    return CStanalColours::Get(CStanalColours::colExceeded);
}

COLORREF CQvStalanaApp::GetHighlightColour()
{
    return CStanalColours::Get(CStanalColours::colHighlighted);
}

COLORREF CQvStalanaApp::GetHelpWindowColour()
{
    return CStanalColours::Get(CStanalColours::colHelpWindow);
}

COLORREF CQvStalanaApp::GetResultFieldColour()
{
    return CStanalColours::Get(CStanalColours::colResultFields);
}

void CQvStalanaApp::ShowHiddenInfo()
{
    CHiddenInfoDlg dialog(m_pMainWnd);
    dialog.DoModal();
}

// Returning FALSE lets InitInstance report a failed step and leave in one statement.
BOOL CQvStalanaApp::StartFailed(UINT nStepMessage)
{
    AfxMessageBox(nStepMessage, MB_OK | MB_ICONERROR);
    return FALSE;
}

// The order matters: each step builds on those before it, and returning FALSE ends the program
// before its message loop.
BOOL CQvStalanaApp::InitInstance()
{
    // The settings key is set before the framework starts, because that start already reads
    // settings.
    CString key = "Software\\";
    key += AfxLoadString(IDS_STANAL_REGISTRY_KEY);
    if (!InitProfile(key)) {
        AfxMessageBox(IDS_NO_RECENT_FILE_LIST);
        return FALSE;
    }
    // The framework's start (splash, directories, settings, colours); the
    // continuous beam's start-up is not this program's.
    if (!CQmtWinApp::InitInstance())
        return StartFailed(IDS_STANAL_START_FRAMEWORK);
    // The main window makes its hidden print view by this class's name: the
    // reference keeps the class in the program.
    RUNTIME_CLASS(CQvPrintView);
    if (!AddDocTemplates())
        return StartFailed(IDS_STANAL_START_TEMPLATES);
    if (!CreateMainFrame())
        return StartFailed(IDS_STANAL_START_MAINFRAME);
    if (!LoadFamilySettings())
        return StartFailed(IDS_STANAL_START_FAMILY);
    // The name is empty when no table has been used before. No result is tested here, so a table
    // that does not open is not treated as a failed step.
    const CString lastTable = GetRecentTables().GetFirst();
    if (!lastTable.IsEmpty())
        OpenProfilTable(lastTable);
    OpenStartDocument();
    // The window is shown only now, after the recent table and the start document have been dealt
    // with, so it does not first appear empty.
    if (m_pMainWnd) {
        m_pMainWnd->DragAcceptFiles(TRUE);
        m_pMainWnd->ShowWindow(m_nCmdShow);
        m_pMainWnd->UpdateWindow();
    }
    // Hiding comes last so that it also covers the tables opened during the steps above.
    EnsureStandardTable();
    HideProfilTables(TRUE);
    return TRUE;
}
