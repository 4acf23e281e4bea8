// The demo's main window with a document open in its three-way frame, as
// the user sees it; the picture is saved for a person to look at.
#include "framework/app/QvWinApp.h"
#include "framework/frame/QvFrameIds.h"
#include "platform/core/ResourceModule.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiTest.h"
#include "programs/framework-demo/DemoDocument.h"
#include "programs/framework-demo/DemoViews.h"
#include "resources/qvdemo_resourcesIds.h"
#include "tests/framework/SettingsTestSupport.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

class CDemoTestApp : public CQvWinApp {
public:
    CDemoTestApp() : CQvWinApp(0, 1, kFlagControlPrompts), m_resources(QvDemoResources()) {}

private:
    CResourceModuleScope m_resources;
};

TEST(DemoWindowTest, MainWindowWithADocumentInItsThreeWayFrame)
{
    TempConfigRoot root;
    AppProfileScope profile("Software\\XRB\\VANTO\\QvDemoTest");
    CDemoTestApp app;
    auto* pMain = new CDemoMainFrame;
    app.m_pMainWnd = pMain;
    ASSERT_TRUE(pMain->LoadFrame(IDR_DEMO_MAIN, WS_OVERLAPPEDWINDOW));
    pMain->MoveWindow(0, 0, 1000, 680);
    pMain->ShowWindow(SW_SHOWNORMAL);
    auto pTemplate = std::make_unique<CDemoTemplate>(IDR_DEMO_DOC);
    CQvDocument* pDocument = pTemplate->OpenDocumentFile(nullptr);
    ASSERT_NE(pDocument, nullptr);
    if (pDocument->GetViewCount() == 0) {
        ASSERT_TRUE(pTemplate->CreateFrame(pDocument));
    }
    CUiTest::ProcessEvents();

    const std::vector<CMDIChildWnd*> children = pMain->GetMDIChildren();
    ASSERT_EQ(children.size(), 1u);
    auto* pFrame = dynamic_cast<CDemoSplitterFrame*>(children[0]);
    ASSERT_NE(pFrame, nullptr);
    auto* pTree = dynamic_cast<CDemoTreeView*>(pFrame->GetTreeView());
    ASSERT_NE(pTree, nullptr);
    // The next object through the frame's navigation command.
    pFrame->SendMessage(WM_COMMAND, ID_QV_KEY_DOWN);
    EXPECT_EQ(pTree->GetSelectedNodeText(), "Bjelke 2");
    EXPECT_EQ(pFrame->GetWindowText(), pDocument->GetTitle() + " - Bjelke 2");
    pMain->SetStatusMessage(ID_DEMO_NEXT, 0, TRUE);
    EXPECT_EQ(pMain->GetStatusBar().GetWindowText(), "Gå til neste objekt i treet");
    CUiTest::ProcessEvents();

    const std::string dir = QV_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(CUiTest::SaveScreenshot(pMain, (dir + "/main-window.png").c_str()));

    pMain->SendMessage(WM_CLOSE);
    CUiTest::ProcessEvents();
    for (CQvDocument* pLeft : std::vector<CQvDocument*>(pTemplate->GetDocuments()))
        pLeft->OnCloseDocument();
    if (app.m_pMainWnd)
        app.m_pMainWnd->DestroyWindow();
    CUiTest::ProcessEvents();
}

} // namespace
