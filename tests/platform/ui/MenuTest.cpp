// Menus and accelerators from a resource script: the menu bar, update
// handlers before a pop-up opens, the recent-file items, choosing items
// and keys translated into commands.
#include "UiTestApp.h"

#include "platform/core/Environment.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/UiSession.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

namespace {

class MenuTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(CreateMainFrame()); }
    void CreateMainFrame()
    {
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_TEST_MAIN, WS_OVERLAPPEDWINDOW));
        m_app.m_pMainWnd = m_pFrame;
        m_pView = new CView;
        ASSERT_TRUE(m_pView->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{}, m_pFrame, AFX_IDW_PANE_FIRST));
        m_pFrame->SetActiveView(m_pView, FALSE);
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFile = m_pFrame->GetMenu()->GetSubMenu(0);
        ASSERT_NE(m_pFile, nullptr);
    }
    void TearDown() override
    {
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        CUiTest::ProcessEvents();
    }

    CUiTestApp m_app;
    CFrameWnd* m_pFrame = nullptr;
    CView* m_pView = nullptr;
    CMenu* m_pFile = nullptr;
};

TEST_F(MenuTest, TheMenuBarComesFromTheResource)
{
    EXPECT_EQ(CUiTest::MenuBarTexts(m_pFrame), (std::vector<CString>{"&Fil", "&Vindu"}));
    EXPECT_EQ(m_pFrame->GetWindowText(), "Prøveprogram");
    ASSERT_EQ(m_pFile->GetMenuItemCount(), 7);
    EXPECT_EQ(m_pFile->GetMenuItemID(0), ID_TEST_NEW);
    EXPECT_EQ(m_pFile->GetMenuItemID(3), 0u) << "separator";
    CString text;
    m_pFile->GetMenuString(ID_TEST_NEW, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&Ny\tCtrl+N");
    EXPECT_EQ(m_pFile->GetMenuState(ID_TEST_MRU, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(m_pFrame->GetMenu()->GetMenuItemID(0), UINT(-1)) << "a pop-up";
    EXPECT_EQ(m_pFrame->GetMenu()->GetSubMenu(0), m_pFile) << "the same wrapper each time";
}

TEST_F(MenuTest, OpeningAPopupAsksTheUpdateHandlers)
{
    CUiTest::OpenPopup(m_pFile);
    EXPECT_EQ(m_pFile->GetMenuState(ID_TEST_NEW, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_EQ(m_pFile->GetMenuState(ID_TEST_SAVE, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED) << "its handler disables it";
    EXPECT_EQ(m_pFile->GetMenuState(ID_APP_EXIT, MF_BYCOMMAND) & MF_GRAYED, 0u);
    // A command that no target handles is disabled.
    CMenu* pWindow = m_pFrame->GetMenu()->GetSubMenu(1);
    CUiTest::OpenPopup(pWindow);
    EXPECT_EQ(pWindow->GetMenuState(ID_WINDOW_CASCADE, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);

    m_app.saveEnabled = TRUE;
    CUiTest::OpenPopup(m_pFile);
    EXPECT_EQ(m_pFile->GetMenuState(ID_TEST_SAVE, MF_BYCOMMAND) & MF_GRAYED, 0u);
}

TEST_F(MenuTest, RecentFilesReplaceTheirPlaceholderEachTimeThePopupOpens)
{
    // Without a list the placeholder stays, disabled.
    CUiTest::OpenPopup(m_pFile);
    EXPECT_EQ(m_pFile->GetMenuItemCount(), 7);

    m_app.LoadStdProfileSettings(4);
    m_app.AddToRecentFileList("/data/b.qvh");
    m_app.AddToRecentFileList("/data/a.qvh");
    for (int round = 0; round < 2; ++round) {
        CUiTest::OpenPopup(m_pFile);
        ASSERT_EQ(m_pFile->GetMenuItemCount(), 8) << round;
        CString first, second;
        m_pFile->GetMenuString(4, first, MF_BYPOSITION);
        m_pFile->GetMenuString(5, second, MF_BYPOSITION);
        EXPECT_EQ(first, "&1 /data/a.qvh");
        EXPECT_EQ(second, "&2 /data/b.qvh");
        EXPECT_EQ(m_pFile->GetMenuItemID(5), ID_FILE_MRU_FILE1 + 1);
        // The items after the inserted ones were still updated.
        EXPECT_EQ(m_pFile->GetMenuState(ID_APP_EXIT, MF_BYCOMMAND) & MF_GRAYED, 0u);
    }

    // Choosing one opens it; a file that does not open leaves the list.
    CUiTest::ChooseMenuItem(m_pFile, 5);
    EXPECT_EQ(m_app.opened, std::vector<CString>{"/data/b.qvh"});
    EXPECT_EQ((*m_app.m_pRecentFileList)[1], "");
    CUiTest::OpenPopup(m_pFile);
    EXPECT_EQ(m_pFile->GetMenuItemCount(), 7);

    // A file in the current directory is shown by its name alone.
    CString currentDir;
    ASSERT_TRUE(AfxGetCurrentDirectory(currentDir));
    m_app.AddToRecentFileList(currentDir + "/c.qvh");
    CUiTest::OpenPopup(m_pFile);
    CString shown;
    m_pFile->GetMenuString(4, shown, MF_BYPOSITION);
    EXPECT_EQ(shown, "&1 c.qvh");
}

TEST_F(MenuTest, ChoosingAnItemSendsItsCommandToTheFrame)
{
    CUiTest::OpenPopup(m_pFile);
    CUiTest::ChooseMenuItem(m_pFile, 0);
    CUiTest::ChooseMenuItem(m_pFile, 2); // disabled: nothing
    EXPECT_EQ(m_app.newCount, 1);
    EXPECT_EQ(m_app.saveCount, 0);
}

TEST_F(MenuTest, TheKeyboardOpensPopupsAndChoosesItems)
{
    EXPECT_EQ(CUiTest::PressMenuBarMnemonic(m_pFrame, 'f'), "&Fil");
    EXPECT_EQ(CUiTest::OpenMenuTexts(),
              (std::vector<CString>{"&Ny\tCtrl+N", "&Åpne...\tCtrl+O", "&Lagre", "", "Siste fil", "", "&Avslutt"}));
    EXPECT_TRUE(CUiTest::PressMenuKey('n').bDelivered);
    EXPECT_EQ(m_app.newCount, 1);
    EXPECT_TRUE(CUiTest::OpenMenuTexts().empty()) << "the menu closed with the choice";
    EXPECT_EQ(CUiTest::PressMenuBarMnemonic(m_pFrame, 'v'), "&Vindu");
    EXPECT_TRUE(CUiTest::PressMenuKey(VK_ESCAPE).bDelivered);
    EXPECT_EQ(m_app.newCount, 1);
}

// Avslutt destroys the window whose menu carries it while the menu still
// handles the key or the click: the menu must outlive that event and go
// only after it.
TEST_F(MenuTest, AMenuOutlivesTheCommandThatDestroysItsWindow)
{
    for (const bool bMouse : {false, true}) {
        SCOPED_TRACE(bMouse ? "mouse" : "keyboard");
        if (!m_app.m_pMainWnd) {
            ASSERT_NO_FATAL_FAILURE(CreateMainFrame());
        }
        ASSERT_EQ(CUiTest::PressMenuBarMnemonic(m_pFrame, 'f'), "&Fil");
        const CUiTest::MenuEventSeen seen = bMouse ? CUiTest::ClickMenuItem("&Avslutt") : CUiTest::PressMenuKey('a');
        EXPECT_TRUE(seen.bDelivered);
        EXPECT_EQ(m_app.m_pMainWnd, nullptr) << "the program ended";
        EXPECT_TRUE(seen.bMenuAlive);
        CUiTest::ProcessEvents();
        EXPECT_FALSE(CUiTest::LastMenuExists()) << "deleted after its event";
    }
}

// A command that destroys its window and then takes pending input, as a
// long calculation does: the menu still waits for the end of its event.
class CPumpingFrame : public CFrameWnd {
protected:
    void OnTile()
    {
        DestroyWindow(); // deletes this frame
        CUiSession::ProcessPendingEvents();
    }
    void OnUpdateTile(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPumpingFrame, CFrameWnd)
    ON_COMMAND(ID_TEST_TILE, OnTile)
    ON_UPDATE_COMMAND_UI(ID_TEST_TILE, OnUpdateTile)
END_MESSAGE_MAP()

TEST_F(MenuTest, TakingInputInsideACommandLeavesItsMenuAlone)
{
    m_pFrame->DestroyWindow();
    auto* pFrame = new CPumpingFrame;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_TEST_MAIN, WS_OVERLAPPEDWINDOW));
    m_app.m_pMainWnd = pFrame;
    pFrame->ShowWindow(SW_SHOW);
    ASSERT_EQ(CUiTest::PressMenuBarMnemonic(pFrame, 'v'), "&Vindu");
    const CUiTest::MenuEventSeen seen = CUiTest::PressMenuKey('s');
    EXPECT_TRUE(seen.bDelivered);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_TRUE(seen.bMenuAlive);
    CUiTest::ProcessEvents();
    EXPECT_FALSE(CUiTest::LastMenuExists());
}

TEST_F(MenuTest, AcceleratorsTurnKeysIntoCommands)
{
    CUiTest::Focus(m_pView);
    CUiTest::PressKey(m_pView, 'N', TRUE);
    CUiTest::PressKey(m_pView, 'N'); // no Control: an ordinary key
    CUiTest::PressKey(m_pView, 'O', TRUE);
    CUiTest::PressKey(m_pView, VK_DELETE, FALSE, TRUE);
    CUiTest::PressKey(m_pView, VK_F2); // Save is disabled: dropped
    EXPECT_EQ(m_app.newCount, 1);
    EXPECT_EQ(m_app.openCount, 1);
    EXPECT_EQ(m_app.editCount, 1);
    EXPECT_EQ(m_app.saveCount, 0);
    m_app.saveEnabled = TRUE;
    CUiTest::PressKey(m_pView, VK_F2);
    EXPECT_EQ(m_app.saveCount, 1);
}

// A view that stands for a field with typing not yet handed over: it
// counts the requests to hand it over, and handing it over changes the
// document (Save becomes possible).
class CTypingView : public CView {
public:
    CTypingView(CUiTestApp& app, int& rFinishCount) : m_app(app), m_rFinishCount(rFinishCount) {}

protected:
    LRESULT OnFinishInput(WPARAM, LPARAM)
    {
        ++m_rFinishCount;
        m_app.saveEnabled = TRUE;
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    CUiTestApp& m_app;
    int& m_rFinishCount;
};

BEGIN_MESSAGE_MAP(CTypingView, CView)
    ON_MESSAGE(WM_FINISHINPUT, OnFinishInput)
END_MESSAGE_MAP()

// Before a key's command runs (and before it is asked whether it can), a
// menu opens or the frame closes, the window with the focus hands over
// what was typed: F2 saves what was typed although nothing was changed
// before. An edit command works on the field as it stands.
TEST_F(MenuTest, ACommandFirstTakesWhatWasTypedIntoTheFocusedField)
{
    int nFinished = 0;
    auto* pTyping = new CTypingView(m_app, nFinished); // the frame deletes it
    ASSERT_TRUE(pTyping->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{}, m_pFrame, AFX_IDW_PANE_FIRST + 1));
    CUiTest::Focus(pTyping);
    CUiTest::PressKey(pTyping, VK_F2);
    EXPECT_EQ(nFinished, 1);
    EXPECT_EQ(m_app.saveCount, 1);
    CUiTest::PressKey(pTyping, 'N', TRUE);
    EXPECT_EQ(nFinished, 2);
    EXPECT_EQ(m_app.newCount, 1);
    CUiTest::PressKey(pTyping, 'C', TRUE);
    CUiTest::PressKey(pTyping, 'A'); // no command
    EXPECT_EQ(nFinished, 2);

    CUiTest::OpenPopup(m_pFile);
    EXPECT_EQ(nFinished, 3);
    CUiTest::Focus(pTyping);
    CUiTest::CloseWindow(m_pFrame);
    EXPECT_EQ(nFinished, 4);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
}

TEST_F(MenuTest, RunTimePopupsTakeItemsAndCommands)
{
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    EXPECT_TRUE(popup.AppendMenu(MF_STRING, ID_TEST_NEW, "Ny"));
    EXPECT_TRUE(popup.AppendMenu(MF_SEPARATOR));
    EXPECT_TRUE(popup.InsertMenu(0, MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_TEST_OPEN, "Åpne"));
    EXPECT_FALSE(popup.AppendMenu(MF_POPUP, 0, "undermeny"));
    ASSERT_EQ(popup.GetMenuItemCount(), 3);
    EXPECT_EQ(popup.GetMenuItemID(0), ID_TEST_OPEN);
    EXPECT_EQ(popup.EnableMenuItem(ID_TEST_OPEN, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(popup.CheckMenuItem(ID_TEST_NEW, MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(popup.GetMenuState(ID_TEST_NEW, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_TRUE(popup.ModifyMenu(ID_TEST_NEW, MF_BYCOMMAND, ID_TEST_SAVE, "Lagre"));
    EXPECT_EQ(popup.GetMenuItemID(1), ID_TEST_SAVE);
    EXPECT_TRUE(popup.DeleteMenu(0, MF_BYPOSITION));
    EXPECT_FALSE(popup.DeleteMenu(ID_TEST_OPEN, MF_BYCOMMAND));
    EXPECT_EQ(popup.GetMenuItemCount(), 2);
    EXPECT_EQ(popup.GetMenuState(99, MF_BYCOMMAND), UINT(-1));
}

} // namespace
