// Tool bars that may be docked: the user drags them by their handles to
// each side of the frame and off it, where they float; where they were left
// goes into the program's settings and comes back in a new frame, as after
// a restart; an entry of a settings file that makes no sense leaves its bar
// where it is. A floating bar is a tool window of its frame.
#include "UiTestApp.h"

#include "platform/core/AppProfile.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/UiTest.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

constexpr const char* kToolBarSection = "MainToolBar";
constexpr UINT kSecondBarId = 0xE80A;

class ToolBarStateTest : public testing::Test {
protected:
    void SetUp() override { CAppProfile::SetRegistryKey("Software\\XRB\\Test\\ToolBars"); }
    void TearDown() override { CloseFrame(); }

    // A new frame with two tool bars at the top, each in a row of its own,
    // that may dock at the sides given; shown unless asked not to, as a
    // program's main window restores its bars before it shows.
    void OpenFrame(DWORD dwSides = CBRS_ALIGN_ANY, BOOL bShow = TRUE)
    {
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_TEST_MAIN, WS_OVERLAPPEDWINDOW));
        m_app.m_pMainWnd = m_pFrame;
        for (std::size_t i = 0; i < m_bars.size(); ++i) {
            m_bars[i] = std::make_unique<CToolBar>();
            ASSERT_TRUE(m_bars[i]->Create(m_pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP,
                                          i == 0 ? AFX_IDW_TOOLBAR : kSecondBarId));
            ASSERT_TRUE(m_bars[i]->LoadToolBar(IDR_TEST_MAIN));
            m_bars[i]->EnableDocking(dwSides);
        }
        m_pFrame->MoveWindow(0, 0, 500, 400);
        if (bShow)
            m_pFrame->ShowWindow(SW_SHOW);
        CUiTest::ProcessEvents();
    }
    // The check mark of the frame's command for the bar, as its menu item
    // shows it.
    int CheckOf(UINT nID)
    {
        CCmdUI state(nID);
        m_pFrame->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        return state.m_nCheck;
    }
    void CloseFrame()
    {
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        CUiTest::ProcessEvents();
        for (auto& pBar : m_bars)
            pBar.reset();
    }

    // The user drags the bar by its handle to the side of the frame (0: off
    // the frame, to the right of it).
    void DragTo(CToolBar& bar, DWORD dwSide)
    {
        RECT frame;
        m_pFrame->GetWindowRect(&frame);
        const LONG midX = (frame.left + frame.right) / 2, midY = (frame.top + frame.bottom) / 2;
        POINT to{frame.right + 100, midY};
        if (dwSide == CBRS_ALIGN_LEFT)
            to = POINT{frame.left + 4, midY};
        else if (dwSide == CBRS_ALIGN_RIGHT)
            to = POINT{frame.right - 4, midY};
        else if (dwSide == CBRS_ALIGN_TOP)
            to = POINT{midX, frame.top + 30};
        else if (dwSide == CBRS_ALIGN_BOTTOM)
            to = POINT{midX, frame.bottom - 30};
        CUiTest::DragToolBar(&bar, to);
    }

    TempConfigRoot m_root;
    CUiTestApp m_app;
    CFrameWnd* m_pFrame = nullptr;
    std::array<std::unique_ptr<CToolBar>, 2> m_bars;
};

TEST_F(ToolBarStateTest, TheUserDocksABarAtEverySideAndFloatsIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenFrame());
    CToolBar& bar = *m_bars[0];
    EXPECT_EQ(bar.GetDockingSides(), CBRS_ALIGN_ANY);
    EXPECT_EQ(bar.GetDockSide(), CBRS_ALIGN_TOP);
    for (const DWORD dwSide : {CBRS_ALIGN_LEFT, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_RIGHT, DWORD(0), CBRS_ALIGN_TOP}) {
        SCOPED_TRACE(dwSide);
        DragTo(bar, dwSide);
        EXPECT_EQ(bar.GetDockSide(), dwSide);
        EXPECT_TRUE(bar.IsWindowVisible());
    }
    EXPECT_EQ(m_bars[1]->GetDockSide(), CBRS_ALIGN_TOP) << "the other bar stays";

    // A bar whose docking is not enabled stays where it was made.
    m_bars[1]->EnableDocking(0);
    EXPECT_EQ(m_bars[1]->GetDockingSides(), 0u);
    DragTo(*m_bars[1], CBRS_ALIGN_LEFT);
    EXPECT_EQ(m_bars[1]->GetDockSide(), CBRS_ALIGN_TOP);
}

TEST_F(ToolBarStateTest, PlacesComeBackInANewFrame)
{
    const struct {
        const char* name;
        DWORD first, second; // 0: floating
        BOOL bSecondShown;
    } cases[] = {
        {"left and bottom", CBRS_ALIGN_LEFT, CBRS_ALIGN_BOTTOM, TRUE},
        {"floating and right, hidden", 0, CBRS_ALIGN_RIGHT, FALSE},
        {"both at the top, in their rows", CBRS_ALIGN_TOP, CBRS_ALIGN_TOP, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        EXPECT_FALSE(m_pFrame->LoadBarState(kToolBarSection)) << "nothing saved yet";
        for (const auto& [pBar, dwSide] : {std::pair{m_bars[0].get(), c.first}, std::pair{m_bars[1].get(), c.second}})
            if (dwSide != CBRS_ALIGN_TOP)
                DragTo(*pBar, dwSide);
        m_bars[1]->ShowWindow(c.bSecondShown ? SW_SHOW : SW_HIDE);
        CUiTest::ProcessEvents();
        const RECT before[] = {m_bars[0]->GetBarRect(), m_bars[1]->GetBarRect()};
        ASSERT_TRUE(m_pFrame->SaveBarState(kToolBarSection));
        CloseFrame();

        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        ASSERT_TRUE(m_pFrame->LoadBarState(kToolBarSection));
        CUiTest::ProcessEvents();
        EXPECT_EQ(m_bars[0]->GetDockSide(), c.first);
        EXPECT_EQ(m_bars[1]->GetDockSide(), c.second);
        EXPECT_TRUE(m_bars[0]->IsWindowVisible());
        EXPECT_EQ(m_bars[1]->IsWindowVisible(), c.bSecondShown);
        for (std::size_t i = 0; i < m_bars.size(); ++i) {
            const RECT after = m_bars[i]->GetBarRect();
            if (i == 0 || c.bSecondShown) {
                EXPECT_EQ(after.left, before[i].left) << i;
                EXPECT_EQ(after.top, before[i].top) << i;
            }
        }
        CloseFrame();
        CAppProfile::WriteProfileString(kToolBarSection, nullptr, nullptr);
    }
}

TEST_F(ToolBarStateTest, AnEntryThatMakesNoSenseLeavesItsBarOrIsBounded)
{
    const struct {
        const char* entry;
        DWORD dwSides; // where the bar may dock
        DWORD wantSide;
    } cases[] = {
        {"7,1,0,0", CBRS_ALIGN_ANY, CBRS_ALIGN_TOP},
        {"x", CBRS_ALIGN_ANY, CBRS_ALIGN_TOP},
        {"4096,2,0,0", CBRS_ALIGN_ANY, CBRS_ALIGN_TOP},
        {"4096,1,0", CBRS_ALIGN_ANY, CBRS_ALIGN_TOP},
        {"99999999999999999999,1,0,0", CBRS_ALIGN_ANY, CBRS_ALIGN_TOP},
        {"8192,1,0,0", CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM, CBRS_ALIGN_TOP},
        {"16384,1,0,0", CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM, CBRS_ALIGN_BOTTOM},
        // Floating far off the screen: brought back onto it.
        {"0,1,-60000,60000", CBRS_ALIGN_ANY, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_TRUE(CAppProfile::WriteProfileString(kToolBarSection, "Linje59392", c.entry));
        ASSERT_NO_FATAL_FAILURE(OpenFrame(c.dwSides));
        m_pFrame->LoadBarState(kToolBarSection);
        CUiTest::ProcessEvents();
        EXPECT_EQ(m_bars[0]->GetDockSide(), c.wantSide);
        EXPECT_TRUE(m_bars[0]->IsWindowVisible());
        EXPECT_EQ(m_bars[1]->GetDockSide(), CBRS_ALIGN_TOP);
        if (c.wantSide == 0) {
            RECT screen;
            CWnd::GetPlacementArea(nullptr, &screen);
            const RECT r = m_bars[0]->GetBarRect();
            EXPECT_GE(r.left, screen.left);
            EXPECT_GE(r.top, screen.top);
            EXPECT_LE(r.right, screen.right);
            EXPECT_LE(r.bottom, screen.bottom);
        }
        CloseFrame();
    }
}

// A main window restores its bars before it shows. A floating bar then
// comes after the window, as a tool window that the window owns (shown
// before it, the window system would stack the window over the bar), and
// the frame's command shows and hides each bar, whatever its saved state.
TEST_F(ToolBarStateTest, ARestoredFloatingBarComesWithItsFrameAsItsToolWindow)
{
    const struct {
        const char* name;
        DWORD dwSide; // 0: floating
        BOOL bShown;
        BOOL bHiddenOnTheWay; // hidden after the restore, before the frame shows
    } cases[] = {
        {"floating", 0, TRUE, FALSE},
        {"floating, hidden", 0, FALSE, FALSE},
        {"docked, hidden", CBRS_ALIGN_LEFT, FALSE, FALSE},
        {"floating, hidden before the frame shows", 0, TRUE, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        DragTo(*m_bars[0], c.dwSide);
        m_bars[0]->ShowWindow(c.bShown ? SW_SHOW : SW_HIDE);
        CUiTest::ProcessEvents();
        ASSERT_TRUE(m_pFrame->SaveBarState(kToolBarSection));
        const CString saved = CAppProfile::GetProfileString(kToolBarSection, "Linje59392");
        CloseFrame();

        ASSERT_NO_FATAL_FAILURE(OpenFrame(CBRS_ALIGN_ANY, FALSE));
        CToolBar& bar = *m_bars[0];
        ASSERT_TRUE(m_pFrame->LoadBarState(kToolBarSection));
        CUiTest::ProcessEvents();
        EXPECT_FALSE(bar.IsWindowVisible()) << "not on the screen before its frame";
        ASSERT_TRUE(m_pFrame->SaveBarState(kToolBarSection));
        // Saved again before the frame shows: the side and whether shown
        // stay (a docked bar's corner waits for the frame's layout).
        const auto sideAndShown = [](const CString& entry) {
            const std::string text = entry.c_str();
            return text.substr(0, text.find(',', text.find(',') + 1));
        };
        EXPECT_EQ(sideAndShown(CAppProfile::GetProfileString(kToolBarSection, "Linje59392")), sideAndShown(saved));
        if (c.bHiddenOnTheWay)
            bar.ShowWindow(SW_HIDE);
        m_pFrame->ShowWindow(SW_SHOW);
        CUiTest::ProcessEvents();
        EXPECT_EQ(bar.GetDockSide(), c.dwSide);
        BOOL bShown = c.bShown && !c.bHiddenOnTheWay;
        for (int nToggle = 0; nToggle < 3; ++nToggle) {
            SCOPED_TRACE(nToggle);
            EXPECT_EQ(bar.IsWindowVisible(), bShown);
            EXPECT_EQ(CheckOf(ID_VIEW_TOOLBAR), bShown ? 1 : 0);
            if (c.dwSide == 0 && bShown) {
                EXPECT_EQ(CUiTest::GetToolWindowOwner(&bar), m_pFrame);
            }
            m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
            CUiTest::ProcessEvents();
            bShown = !bShown;
        }
        EXPECT_EQ(m_bars[1]->GetDockSide(), CBRS_ALIGN_TOP) << "the other bar stays";
        EXPECT_TRUE(m_bars[1]->IsWindowVisible());
        CloseFrame();
        CAppProfile::WriteProfileString(kToolBarSection, nullptr, nullptr);
    }
}

} // namespace
