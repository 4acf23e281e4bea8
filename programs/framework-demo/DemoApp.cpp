/*
 * Runs the demo from start-up to shutdown: the two window templates are made, the main frame is
 * loaded, and a document is opened or created in it. At exit the documents are closed before the
 * templates they are reached through are destroyed.
 */
#include "programs/framework-demo/DemoApp.h"

#include "drawing/graphics/GrafikkFargerDialog.h"
#include "drawing/pagesetup/SideOppsettSheet.h"
#include "drawing/print/QvPrintView.h"

#include "programs/framework-demo/DemoGraphics.h"
#include "programs/framework-demo/DemoViews.h"
#include "resources/qvdemo_resourcesIds.h"

#include <vector>

CDemoApp::CDemoApp() : CQmtWinApp(0, 1, kFlagControlPrompts), m_resources(QvDemoResources())
{
    m_nColourCount = kDemoColourCount;
    m_nFirstColourNameId = IDS_DEMO_COLOUR_ITEMS;
}

COLORREF CDemoApp::GetColor(int nIndex)
{
    // Any index other than the utilisation one gets the colour of the items' bars.
    return nIndex == kDemoColourUtilisation ? RGB(120, 170, 230) : RGB(240, 200, 120);
}

int CDemoApp::RunGraphicColoursDialog()
{
    CGrafikkFargerDialog dialog(m_pMainWnd);
    return dialog.DoModal() == IDOK;
}

CDemoApp::~CDemoApp() = default;

BOOL CDemoApp::InitProgram()
{
    // The main frame makes its hidden print view by this class's name.
    RUNTIME_CLASS(CQvPrintView);
    m_pTemplate = std::make_unique<CDemoTemplate>(IDR_DEMO_DOC);
    m_pGraphicsTemplate = std::make_unique<CQvMultiDocTemplate>(IDR_DEMO_GRAPHICS, RUNTIME_CLASS(CDemoDocument),
                                                                RUNTIME_CLASS(CDemoGraphicsFrame),
                                                                RUNTIME_CLASS(CDemoGraphicsView));
    return TRUE;
}

BOOL CDemoApp::InitInstance()
{
    // The settings key is set before the base class starts, and either failure ends the start-up
    // before a window exists.
    if (!InitProfile(kRegistryKey) || !CQmtWinApp::InitInstance())
        return FALSE;
    auto* pMain = new CDemoMainFrame;
    // Set before the frame is loaded, so the application already knows its main window while that
    // window is being created.
    m_pMainWnd = pMain;
    if (!pMain->LoadFrame(IDR_DEMO_MAIN, WS_OVERLAPPEDWINDOW))
        return FALSE;
    pMain->RestoreWindowPlacement();
    LoadFamilySettings();
    // Without a document to open the demo starts with a new one.
    if (!OpenStartDocument())
        OnFileNew();
    pMain->ShowWindow(m_nCmdShow);
    pMain->UpdateWindow();
    return TRUE;
}

int CDemoApp::ExitInstance()
{
    const int result = CQmtWinApp::ExitInstance();
    // Documents whose windows are gone are closed (and delete themselves)
    // before their template goes.
    if (m_pTemplate) {
        // A copy of the list, because the documents delete themselves as they close and the loop
        // must not depend on a list that changes under it.
        const std::vector<CQvDocument*> documents = m_pTemplate->GetDocuments();
        for (CQvDocument* pDocument : documents)
            pDocument->OnCloseDocument();
    }
    m_pGraphicsTemplate.reset();
    m_pTemplate.reset();
    return result;
}

void CDemoApp::ShowPageSetup(CQvDocument& document)
{
    // A document of another type is passed over without a message.
    if (auto* pDocument = dynamic_cast<CQmtDocument*>(&document))
        CSideOppsettSheet::Run(*pDocument);
}
