// The docking control bar: its state (side, visibility, size, floating
// place) goes into the program's settings and comes back in a new frame, as
// after a restart; what a settings file may hold that makes no sense leaves
// the bar as it is.
#include "../UiTestApp.h"

#include "platform/core/AppProfile.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/docking/SECControlBar.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr const char* kHelpBarSection = "Hjelpeinfo";

class SECControlBarTest : public testing::Test {
protected:
    void SetUp() override { CAppProfile::SetRegistryKey("Software\\XRB\\Test\\Bar"); }
    void TearDown() override { CloseFrame(); }

    // A new frame with a bar docked on the left, as at a program's start;
    // shown unless asked not to (a main window restores its bars first).
    void OpenFrame(BOOL bShow = TRUE)
    {
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_TEST_MAIN, WS_OVERLAPPEDWINDOW));
        m_app.m_pMainWnd = m_pFrame;
        m_pBar = std::make_unique<SECControlBar>();
        ASSERT_TRUE(m_pBar->Create(m_pFrame, "Hjelpeinfo"));
        m_pFrame->MoveWindow(0, 0, 800, 600);
        if (bShow)
            m_pFrame->ShowWindow(SW_SHOW);
        CUiTest::ProcessEvents();
    }
    void CloseFrame()
    {
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        CUiTest::ProcessEvents();
        m_pBar.reset();
    }

    TempConfigRoot m_root;
    CUiTestApp m_app;
    CFrameWnd* m_pFrame = nullptr;
    std::unique_ptr<SECControlBar> m_pBar;
};

TEST_F(SECControlBarTest, SideVisibilityAndPlaceSurviveARestart)
{
    const struct {
        const char* name;
        DWORD side; // 0: floating
        BOOL bVisible;
    } cases[] = {
        {"right, hidden", CBRS_ALIGN_RIGHT, FALSE},
        {"bottom, shown", CBRS_ALIGN_BOTTOM, TRUE},
        {"floating", 0, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        EXPECT_EQ(m_pBar->GetDockSide(), CBRS_ALIGN_LEFT);
        EXPECT_EQ(m_pBar->GetWindowText(), "Hjelpeinfo");
        EXPECT_FALSE(m_pBar->LoadState(kHelpBarSection)) << "nothing saved yet";
        if (c.side)
            m_pBar->DockAt(c.side);
        else
            m_pBar->Float(RECT{100, 120, 400, 420});
        m_pBar->ShowWindow(c.bVisible ? SW_SHOW : SW_HIDE);
        CUiTest::ProcessEvents();
        const RECT before = m_pBar->GetBarRect();
        ASSERT_TRUE(m_pBar->SaveState(kHelpBarSection));
        CloseFrame();

        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        ASSERT_TRUE(m_pBar->LoadState(kHelpBarSection));
        CUiTest::ProcessEvents();
        EXPECT_EQ(m_pBar->GetDockSide(), c.side);
        EXPECT_EQ(m_pBar->IsShownInFrame(), c.bVisible);
        if (!c.side) {
            const RECT after = m_pBar->GetBarRect();
            EXPECT_EQ(after.left, before.left);
            EXPECT_EQ(after.top, before.top);
            EXPECT_EQ(after.right - after.left, before.right - before.left);
        }
        CloseFrame();
        CAppProfile::WriteProfileString(kHelpBarSection, nullptr, nullptr);
    }
}

TEST_F(SECControlBarTest, ASavedStateThatMakesNoSenseChangesNothingOrIsBounded)
{
    const struct {
        const char* side;
        const char* visible;
        const char* rect;
        DWORD wantSide;
        BOOL bWantVisible;
    } cases[] = {
        {"7", "1", "0,0,100,100", CBRS_ALIGN_LEFT, TRUE},
        {"x", "2", "", CBRS_ALIGN_LEFT, TRUE},
        {"16", "0", "1,2,x,4", CBRS_ALIGN_LEFT, FALSE},
        {"99999999999999999999", "", "", CBRS_ALIGN_LEFT, TRUE},
        // Floating far off the screen and huge: brought back onto it.
        {"0", "1", "-90000,90000,60000,60000", 0, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        ASSERT_TRUE(CAppProfile::WriteProfileString(kHelpBarSection, "Side", c.side));
        ASSERT_TRUE(CAppProfile::WriteProfileString(kHelpBarSection, "Synlig", c.visible));
        ASSERT_TRUE(CAppProfile::WriteProfileString(kHelpBarSection, "Rektangel", c.rect));
        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        m_pBar->LoadState(kHelpBarSection);
        CUiTest::ProcessEvents();
        EXPECT_EQ(m_pBar->GetDockSide(), c.wantSide);
        EXPECT_EQ(m_pBar->IsShownInFrame(), c.bWantVisible);
        if (c.wantSide == 0) {
            RECT screen;
            CWnd::GetPlacementArea(nullptr, &screen);
            const RECT r = m_pBar->GetBarRect();
            EXPECT_GE(r.left, screen.left);
            EXPECT_GE(r.top, screen.top);
            EXPECT_LE(r.right, screen.right);
            EXPECT_LE(r.bottom, screen.bottom);
        }
        CloseFrame();
    }
}

// Restored before its frame shows, a floating bar comes after the frame, as
// a tool window the frame owns; until then it counts as shown.
TEST_F(SECControlBarTest, ARestoredFloatingBarComesWithItsFrameAsItsToolWindow)
{
    ASSERT_NO_FATAL_FAILURE(OpenFrame());
    m_pBar->Float(RECT{100, 120, 400, 420});
    CUiTest::ProcessEvents();
    ASSERT_TRUE(m_pBar->SaveState(kHelpBarSection));
    CloseFrame();

    ASSERT_NO_FATAL_FAILURE(OpenFrame(FALSE));
    ASSERT_TRUE(m_pBar->LoadState(kHelpBarSection));
    CUiTest::ProcessEvents();
    EXPECT_FALSE(m_pBar->IsWindowVisible()) << "not on the screen before its frame";
    EXPECT_TRUE(m_pBar->IsShownInFrame());
    ASSERT_TRUE(m_pBar->SaveState(kHelpBarSection));
    EXPECT_EQ(CAppProfile::GetProfileString(kHelpBarSection, "Synlig"), "1");
    m_pFrame->ShowWindow(SW_SHOW);
    CUiTest::ProcessEvents();
    EXPECT_EQ(m_pBar->GetDockSide(), 0u);
    EXPECT_TRUE(m_pBar->IsWindowVisible());
    EXPECT_EQ(CUiTest::GetToolWindowOwner(m_pBar.get()), m_pFrame);
    const RECT r = m_pBar->GetBarRect();
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 120);
}

} // namespace
