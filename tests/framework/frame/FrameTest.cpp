// The main frame: its placement in the user settings, the status messages
// and the arrangement of its document frames.
#include "FrameTestSupport.h"

#include "framework/frame/QvMDIChildWnd.h"
#include "framework/settings/AppUserFile.h"
#include "platform/ui/UiTest.h"
#include "resources/framework_resourcesIds.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own settings root and application from FrameTestBase, so a placement stored
// by one test is not seen by another. A test may leave its main window open; TearDown destroys it.
class MainFrameTest : public testing::Test, public FrameTestBase {
protected:
    void TearDown() override
    {
        DestroyMain();
        // Runs what the destroyed window left in the event queue while the application and
        // settings still exist.
        CUiTest::ProcessEvents();
    }
    // Writes the entry that RestoreWindowPlacement reads, so it has to run before the restore.
    static void StorePlacement(const char* pszText)
    {
        CAppUserFile().WriteString(CAppUserFile::kSetup, "Vindu", pszText);
    }
    static RECT Screen()
    {
        RECT rc;
        CWnd::GetPlacementArea(nullptr, &rc);
        return rc;
    }
};

TEST_F(MainFrameTest, PlacementSavedOnCloseIsRestoredAtTheNextStart)
{
    CQvMDIFrameWnd* pMain = CreateMain();
    ASSERT_NE(pMain, nullptr);
    pMain->ShowWindow(SW_SHOWNORMAL);
    pMain->MoveWindow(40, 50, 600, 400);
    // Lets the show and move take effect before the placement is read back.
    CUiTest::ProcessEvents();
    WINDOWPLACEMENT saved;
    ASSERT_TRUE(pMain->GetWindowPlacement(&saved));
    ASSERT_TRUE(pMain->SaveWindowPlacement());
    DestroyMain();

    // The second window starts with another rectangle on purpose: equal placements can then only
    // come from the stored entry.
    pMain = CreateMain(RECT{0, 0, 300, 200});
    ASSERT_NE(pMain, nullptr);
    ASSERT_TRUE(pMain->RestoreWindowPlacement());
    WINDOWPLACEMENT restored;
    ASSERT_TRUE(pMain->GetWindowPlacement(&restored));
    EXPECT_EQ(restored.rcNormalPosition.left, saved.rcNormalPosition.left);
    EXPECT_EQ(restored.rcNormalPosition.top, saved.rcNormalPosition.top);
    EXPECT_EQ(restored.rcNormalPosition.right, saved.rcNormalPosition.right);
    EXPECT_EQ(restored.rcNormalPosition.bottom, saved.rcNormalPosition.bottom);
    EXPECT_EQ(m_app.m_nCmdShow, SW_SHOWNORMAL);
}

TEST_F(MainFrameTest, AbsurdStoredPlacementIsClampedIntoTheScreen)
{
    // The numbers follow WINDOWPLACEMENT: length, flags, show command, the minimised and maximised
    // points, then left, top, right and bottom of the normal rectangle. Here all four edges lie
    // far outside the screen, and each must be brought inside it.
    StorePlacement("44,0,1,-1,-1,-1,-1,-900000,-900000,2000000000,2000000000");
    CQvMDIFrameWnd* pMain = CreateMain();
    ASSERT_NE(pMain, nullptr);
    ASSERT_TRUE(pMain->RestoreWindowPlacement());
    WINDOWPLACEMENT p;
    ASSERT_TRUE(pMain->GetWindowPlacement(&p));
    const RECT screen = Screen();
    EXPECT_GE(p.rcNormalPosition.left, screen.left);
    EXPECT_GE(p.rcNormalPosition.top, screen.top);
    EXPECT_LE(p.rcNormalPosition.right, screen.right);
    EXPECT_LE(p.rcNormalPosition.bottom, screen.bottom);
}

TEST_F(MainFrameTest, StoredShowCommandDecidesHowTheProgramShows)
{
    struct Case {
        const char* stored;
        int expected;
    };
    // The second number holds the flags and the third the show command. Flag 2 is
    // WPF_RESTORETOMAXIMIZED, so a window stored as minimised (2) comes back maximised with it and
    // normal without it. Command 3 is maximised, and 0, which is SW_HIDE, becomes normal.
    const Case cases[] = {
        {"44,2,2,-1,-1,-1,-1,10,10,400,300", SW_SHOWMAXIMIZED}, // minimised from maximised
        {"44,0,2,-1,-1,-1,-1,10,10,400,300", SW_SHOWNORMAL},    // minimised from normal
        {"44,0,3,-1,-1,-1,-1,10,10,400,300", SW_SHOWMAXIMIZED},
        {"44,0,0,-1,-1,-1,-1,10,10,400,300", SW_SHOWNORMAL}, // never hidden
    };
    for (const Case& c : cases) {
        StorePlacement(c.stored);
        // The restore replaces the show command only when it is the normal one, and the case
        // before may have left SW_SHOWMAXIMIZED here.
        m_app.m_nCmdShow = SW_SHOWNORMAL;
        CQvMDIFrameWnd* pMain = CreateMain();
        ASSERT_NE(pMain, nullptr);
        EXPECT_TRUE(pMain->RestoreWindowPlacement()) << c.stored;
        EXPECT_EQ(m_app.m_nCmdShow, c.expected) << c.stored;
        DestroyMain();
    }
    // A program started with another show command keeps it.
    StorePlacement(cases[0].stored);
    // The stored text is the one that gave SW_SHOWMAXIMIZED above, so an unchanged value shows
    // that the start command won.
    m_app.m_nCmdShow = SW_SHOWMINIMIZED;
    ASSERT_NE(CreateMain(), nullptr);
    static_cast<CQvMDIFrameWnd*>(m_app.m_pMainWnd)->RestoreWindowPlacement();
    EXPECT_EQ(m_app.m_nCmdShow, SW_SHOWMINIMIZED);
}

TEST_F(MainFrameTest, StatusMessagesShowThePromptAndKeepTheLastIdOnRequest)
{
    CQvMDIFrameWnd* pMain = CreateMain();
    ASSERT_NE(pMain, nullptr);
    CQvStatusBar& bar = pMain->GetStatusBar();
    const UINT indicators[] = {ID_SEPARATOR};
    ASSERT_TRUE(bar.Create(pMain));
    ASSERT_TRUE(bar.SetIndicators(indicators, 1));

    // "1043\nNorsk": a value and its description.
    pMain->SetStatusMessage(IDS_LANGUAGE, 0, TRUE);
    EXPECT_EQ(bar.GetWindowText(), "1043");
    EXPECT_EQ(pMain->m_nIDLastMessage, IDS_LANGUAGE);
    // lparam 1 shows the string and keeps the last id.
    EXPECT_EQ(pMain->SendMessage(WM_SETMESSAGESTRING, IDS_MODULE_NUMBER, 1), LRESULT(IDS_LANGUAGE));
    // The prompt is shown as it is in the resources; its %i is not filled in.
    EXPECT_EQ(bar.GetWindowText(), "Modul nummer %i");
    EXPECT_EQ(pMain->m_nIDLastMessage, IDS_LANGUAGE);

    pMain->SetStatusMessage("Beregning pågår...", FALSE);
    EXPECT_EQ(bar.GetWindowText(), "Beregning pågår...");
    // A message given as text has no id, so the last id falls to 0 instead of staying at
    // IDS_LANGUAGE.
    EXPECT_EQ(pMain->m_nIDLastMessage, 0u);

    // Texts set on the bar show up to their last line break.
    const struct {
        const char* set;
        const char* shown;
    } texts[] = {{"en\nto\ntre", "en\nto"}, {"Lagre\nLagre dokumentet", "Lagre"}, {"Klar", "Klar"}, {"", ""}};
    for (const auto& t : texts) {
        bar.SetWindowText(t.set);
        EXPECT_EQ(bar.GetWindowText(), t.shown) << t.set;
    }
}

TEST_F(MainFrameTest, CascadeKeepsTheSizesOfTheDocumentFrames)
{
    CQvMDIFrameWnd* pMain = CreateMain();
    ASSERT_NE(pMain, nullptr);
    pMain->ShowWindow(SW_SHOWNORMAL);
    std::vector<CQvMDIChildWnd*> children;
    // Two different sizes, so a cascade that gave the frames one common size would fail for at
    // least one of them.
    const SIZE sizes[] = {{300, 200}, {250, 180}};
    for (const SIZE& size : sizes) {
        auto* pChild = new CQvMDIChildWnd;
        ASSERT_TRUE(pChild->Create("Dok", WS_CHILD | WS_OVERLAPPEDWINDOW, RECT{0, 0, size.cx, size.cy}, pMain, 0));
        pChild->ActivateFrame();
        children.push_back(pChild);
    }
    // The frames must have settled at their created sizes before the cascade, and the cascade must
    // be done before they are measured.
    CUiTest::ProcessEvents();
    pMain->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE);
    CUiTest::ProcessEvents();
    for (std::size_t i = 0; i < children.size(); ++i) {
        RECT rc;
        children[i]->GetWindowRect(&rc);
        // Only width and height are compared, as the cascade is free to move the frames.
        EXPECT_EQ(rc.right - rc.left, sizes[i].cx);
        EXPECT_EQ(rc.bottom - rc.top, sizes[i].cy);
    }
    EXPECT_EQ(pMain->GetArrangeCommand(), 0u) << "noted only while it runs";
}

} // namespace
