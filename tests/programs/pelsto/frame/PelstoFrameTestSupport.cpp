/*
 * Puts a document into a real main window and document frame, and lets tests find, click and
 * picture what these show. OpenWindows must run first, because the tree and view helpers follow
 * the frame pointer it sets without a null check. The main window's overrides defer to the base
 * class, adding only a record of unhandled commands and a replaceable report.
 */
#include "tests/programs/pelsto/frame/PelstoFrameTestSupport.h"

#include "drawing/layout/QmtPrintFile.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/UiTest.h"
#include "resources/test_pelstoframe_resourcesIds.h"
#include "tests/support/TreeItemClick.h"
#include "tests/support/TreeItemTexts.h"

#include <gtest/gtest.h>

IMPLEMENT_DYNCREATE(CPelstoTestMainFrame, CMainFrame)

BOOL CPelstoTestMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const BOOL bHandled = CMainFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    // A non-null pHandlerInfo only asks who would handle the command, so such queries and the
    // CN_UPDATE_COMMAND_UI calls are not recorded.
    if (!bHandled && nCode == CN_COMMAND && !pHandlerInfo)
        unhandled.push_back(nID);
    return bHandled;
}

std::unique_ptr<CQmtPrintFile> CPelstoTestMainFrame::WriteReport(CStanalUtsRec& rContents)
{
    return report ? report() : CMainFrame::WriteReport(rContents);
}

PelstoFrameTest::PelstoFrameTest() = default;

PelstoFrameTest::~PelstoFrameTest()
{
    // Null when no window was opened; a test that closes the window itself must reset pMain, or it
    // is destroyed twice here.
    if (pMain)
        pMain->DestroyWindow(); // the frames delete themselves and their views
    winApp.m_pMainWnd = nullptr;
}

void PelstoFrameTest::OpenWindows()
{
    pMain = new CPelstoTestMainFrame;
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(pMain->LoadFrame(IDR_STANAL_TEST_MAIN, WS_OVERLAPPEDWINDOW));
    winApp.m_pMainWnd = pMain;
    pMain->MoveWindow(0, 0, 1260, 900);
    pMain->ShowWindow(SW_SHOW);
    m_pFrame = new CStalana3WaySplitter;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CQvStalanaTreeCView);
    context.m_pCurrentDoc = doc.get();
    ASSERT_TRUE(m_pFrame->LoadFrame(IDR_STANAL_TEST_DOC, WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, pMain,
                                    &context));
    // Sends the views their initial update, so it must follow LoadFrame, which creates them.
    m_pFrame->InitialUpdateFrame(doc.get(), TRUE);
    m_pFrame->ShowWindow(SW_SHOWMAXIMIZED);
    CUiTest::ProcessEvents();
}

CQvStalanaTreeCView* PelstoFrameTest::Tree() const
{
    return dynamic_cast<CQvStalanaTreeCView*>(m_pFrame->GetTreeView());
}

CTreeItemRef PelstoFrameTest::Item(const char* pszText) const
{
    return Tree()->FindItemByText(pszText);
}

void PelstoFrameTest::ClickNode(const char* pszText)
{
    ASSERT_TRUE(ClickTreeItem(Item(pszText))) << pszText;
}

std::vector<std::string> PelstoFrameTest::NodeTexts() const
{
    return TreeItemTexts(Tree()->GetRootItem());
}

namespace {

std::string ClassOf(const CWnd* pWnd)
{
    // A missing view gives an empty name, so a comparison fails instead of crashing.
    return pWnd ? pWnd->GetRuntimeClass()->m_lpszClassName : "";
}

} // namespace

std::string PelstoFrameTest::AlfaClass() const
{
    return ClassOf(m_pFrame->GetAlfaView());
}

std::string PelstoFrameTest::GraphicClass() const
{
    return ClassOf(m_pFrame->GetGraphicView());
}

void PelstoFrameTest::Screenshot(const char* pszName) const
{
    CUiTest::SaveScreenshot(pMain, pszName);
}
