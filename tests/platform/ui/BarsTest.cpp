// Tool bars, the status bar and its message protocol, the splash window
// and files dropped on the main window.
#include "UiTestApp.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/SplashWnd.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

namespace {

// Checks a frame's bars against their resources and against live application state. The fixture
// builds one test application, a frame loaded from a resource, a tool bar and a two-pane status
// bar. Button states and the indicator's text come from update handlers that run at idle, so a
// test that changes the application's flags has to let events run before it looks. Clicks and
// dropped files go the other way and are read back from the application's counters and list. The
// splash test needs only an application object.
const UINT kIndicators[] = {ID_SEPARATOR, ID_TEST_CAPS};

class BarsTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_TEST_MAIN, WS_OVERLAPPEDWINDOW));
        m_app.m_pMainWnd = m_pFrame;
        m_pToolBar = new CToolBar;
        ASSERT_TRUE(m_pToolBar->Create(m_pFrame));
        ASSERT_TRUE(m_pToolBar->LoadToolBar(IDR_TEST_MAIN));
        m_pStatusBar = new CStatusBar;
        ASSERT_TRUE(m_pStatusBar->Create(m_pFrame));
        // Pane 0, the separator, shows the messages and pane 1 the caps indicator. The 2 must
        // equal the length of kIndicators.
        ASSERT_TRUE(m_pStatusBar->SetIndicators(kIndicators, 2));
        m_pFrame->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // If LoadFrame fails, SetUp stops with this pointer and both bar pointers still null, and
        // the deletes below do nothing. Otherwise the window goes first, then its remaining events
        // run, and only then are the bars deleted.
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        CUiTest::ProcessEvents();
        delete m_pToolBar;
        delete m_pStatusBar;
    }

    CUiTestApp m_app;
    CFrameWnd* m_pFrame = nullptr;
    CToolBar* m_pToolBar = nullptr;
    CStatusBar* m_pStatusBar = nullptr;
};

TEST_F(BarsTest, ToolBarButtonsFromTheResourceWithTipsAndImages)
{
    ASSERT_EQ(m_pToolBar->GetCount(), 4);
    // A separator takes up an index: New is 0, Open 1, the separator 2 and Save 3. The other tests
    // address the buttons by these numbers.
    EXPECT_EQ(m_pToolBar->GetItemID(2), ID_SEPARATOR);
    EXPECT_EQ(m_pToolBar->CommandToIndex(ID_TEST_SAVE), 3);
    EXPECT_EQ(m_pToolBar->CommandToIndex(ID_TEST_EXIT), -1);
    const CUiTest::ToolButton open = CUiTest::GetToolButton(m_pToolBar, 1);
    EXPECT_EQ(open.nID, ID_TEST_OPEN);
    EXPECT_EQ(open.tip, "Åpne");
    EXPECT_TRUE(open.bHasImage);
    EXPECT_EQ(m_pFrame->GetControlBar(AFX_IDW_TOOLBAR), m_pToolBar);
    const SIZE size = m_pToolBar->CalcFixedLayout(FALSE, TRUE);
    EXPECT_GE(size.cy, 15);
}

TEST_F(BarsTest, ButtonsFollowTheUpdateHandlersAtIdleAndSendTheirCommands)
{
    CUiTest::ProcessEvents();
    EXPECT_TRUE(CUiTest::GetToolButton(m_pToolBar, 0).bEnabled);
    EXPECT_TRUE(CUiTest::GetToolButton(m_pToolBar, 1).bEnabled);
    EXPECT_FALSE(CUiTest::GetToolButton(m_pToolBar, 3).bEnabled) << "Save's handler disables it";
    EXPECT_EQ(m_pStatusBar->GetPaneText(1), "CAPS") << "an indicator's handler sets its text";

    // Setting these values does not by itself change the button or the pane; the update handlers
    // must run again first.
    m_app.saveEnabled = TRUE;
    m_app.capsText = "";
    CUiTest::PressKey(m_pFrame, VK_SHIFT); // any input brings an idle pass
    CUiTest::ProcessEvents();
    EXPECT_TRUE(CUiTest::GetToolButton(m_pToolBar, 3).bEnabled);
    EXPECT_EQ(m_pStatusBar->GetPaneText(1), "");

    CUiTest::ClickToolButton(m_pToolBar, 0);
    CUiTest::ClickToolButton(m_pToolBar, 3);
    EXPECT_EQ(m_app.newCount, 1);
    EXPECT_EQ(m_app.saveCount, 1);
    // The bar shows and hides through its menu command.
    EXPECT_TRUE(m_pToolBar->IsWindowVisible());
    m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_FALSE(m_pToolBar->IsWindowVisible());
}

TEST_F(BarsTest, StatusMessagesShowPromptsUpToTheLineBreak)
{
    EXPECT_EQ(m_pStatusBar->GetPaneText(1), "STORE") << "an indicator starts with its string";
    m_pFrame->SetMessageText(ID_TEST_NEW);
    EXPECT_EQ(m_pStatusBar->GetPaneText(0), "Lag et nytt dokument");
    EXPECT_EQ(m_pFrame->m_nIDLastMessage, ID_TEST_NEW);
    // The reply is the id of the message shown before, here the prompt of New. A message given as
    // text has no id, so the last id then becomes 0.
    EXPECT_EQ(m_pFrame->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>("Beregner...")), LRESULT(ID_TEST_NEW));
    EXPECT_EQ(m_pStatusBar->GetWindowText(), "Beregner...");
    EXPECT_EQ(m_pFrame->m_nIDLastMessage, 0u);
    // Hovering a button shows its prompt; leaving the bar the idle text.
    CUiTest::HoverToolButton(m_pToolBar, 3);
    EXPECT_EQ(m_pStatusBar->GetPaneText(0), "Lagre dokumentet");
    m_pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(m_pStatusBar->GetPaneText(0), "Trykk F1 for hjelp");
    CUiTest::SaveScreenshot(m_pFrame, QV_TEST_OUTPUT_DIR "/bars.png");
}

TEST_F(BarsTest, FilesDroppedOnTheFrameOpenAsDocuments)
{
    CUiTest::DropFiles(m_pFrame, {"/data/a.qvh"});
    EXPECT_TRUE(m_app.opened.empty()) << "not before the frame accepts files";
    m_pFrame->DragAcceptFiles();
    // The list must hold exactly these two paths, so the refused drop was not kept for later, and
    // the space does not split the second path.
    CUiTest::DropFiles(m_pFrame, {"/data/a.qvh", "/data/b c.qvh"});
    EXPECT_EQ(m_app.opened, (std::vector<CString>{"/data/a.qvh", "/data/b c.qvh"}));
}

TEST(SplashTest, ShowsItsBitmapAndClosesItself)
{
    CUiTestApp app;
    EXPECT_EQ(CSplashWnd::ShowSplash(9999, 10), nullptr);
    CSplashWnd* pSplash = CSplashWnd::ShowSplash(IDB_TEST_SPLASH, 20);
    ASSERT_NE(pSplash, nullptr);
    EXPECT_TRUE(pSplash->IsWindowVisible());
    EXPECT_EQ(CUiTest::WidgetSize(pSplash).cx, 64);
    // The handle is kept because pSplash may not be used once the window has deleted itself.
    const HWND hSplash = pSplash->GetSafeHwnd();
    EXPECT_TRUE(CUiTest::WaitFor([&] { return !IsWindow(hSplash); })); // it deleted itself
}

} // namespace
