// The command route (view, document, frame, application), update handlers
// and the idle passes of the application.
#include "platform/ui/CmdUI.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends commands to a frame and records which targets they pass, in what order, and how update
// handlers change the result. Application, document, view and frame each add their name to one
// shared list and decline the route command, so a single message shows the whole path. Further ids
// stop at the document or the application, or find no handler at all. The fixture links the four
// objects before each test; the last tests use the same setup for idle passes and for closing the
// main window.
constexpr UINT ID_TEST_ROUTE = 32800;   // nobody handles it: it walks the whole route
constexpr UINT ID_TEST_DOC = 32801;     // the document handles it
constexpr UINT ID_TEST_APP = 32802;     // the application handles it
constexpr UINT ID_TEST_NOHANDLER = 32803;

// Global, so that four unrelated classes can write to it. It outlives each test, so SetUp empties
// it, and a test that records a second walk must clear it in between.
std::vector<std::string> g_route;

// Each target notes the command and declines it, so the route goes on.
#define QV_ROUTE_STEP(name)                       \
    BOOL OnRoute(UINT)                            \
    {                                             \
        g_route.push_back(name);                  \
        return FALSE;                             \
    }

class CRouteApp : public CWinApp {
public:
    QV_ROUTE_STEP("app")
    std::vector<LONG> idleCounts;
    int appCommands = 0;
    void OnAppCommand() { ++appCommands; }
    BOOL OnIdle(LONG lCount) override
    {
        // Noted before the base class runs, so the list also holds the last pass, the one that
        // ends the idle work.
        idleCounts.push_back(lCount);
        return CWinApp::OnIdle(lCount);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteApp, CWinApp)
    ON_COMMAND_EX(ID_TEST_ROUTE, OnRoute)
    ON_COMMAND(ID_TEST_APP, OnAppCommand)
END_MESSAGE_MAP()

class CRouteDoc : public CDocument {
public:
    QV_ROUTE_STEP("document")
    int docCommands = 0;
    BOOL enabled = TRUE;
    bool continueRouting = false;
    void OnDocCommand() { ++docCommands; }
    void OnUpdateDocCommand(CCmdUI* pCmdUI)
    {
        g_route.push_back("document update");
        pCmdUI->Enable(enabled);
        // The route normally ends at the first update handler found. Only this call lets it go on
        // to the frame's handler, with the state set above kept.
        if (continueRouting)
            pCmdUI->ContinueRouting();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteDoc, CDocument)
    ON_COMMAND_EX(ID_TEST_ROUTE, OnRoute)
    ON_COMMAND(ID_TEST_DOC, OnDocCommand)
    ON_UPDATE_COMMAND_UI(ID_TEST_DOC, OnUpdateDocCommand)
END_MESSAGE_MAP()

class CRouteView : public CView {
public:
    QV_ROUTE_STEP("view")
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteView, CView)
    ON_COMMAND_EX(ID_TEST_ROUTE, OnRoute)
END_MESSAGE_MAP()

class CRouteFrame : public CFrameWnd {
public:
    QV_ROUTE_STEP("frame")
    void OnUpdateDocCommand(CCmdUI* pCmdUI)
    {
        g_route.push_back("frame update");
        // Sets only the check mark and leaves the enabled state alone, so a test can tell which
        // handler set what.
        pCmdUI->SetCheck(1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteFrame, CFrameWnd)
    ON_COMMAND_EX(ID_TEST_ROUTE, OnRoute)
    ON_UPDATE_COMMAND_UI(ID_TEST_DOC, OnUpdateDocCommand)
END_MESSAGE_MAP()

// A frame with a view of a document, in an application.
class CommandRouteTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_route.clear();
        m_pFrame = new CRouteFrame;
        ASSERT_TRUE(m_pFrame->Create("Ramme", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0));
        m_pView = new CRouteView;
        ASSERT_TRUE(m_pView->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{}, m_pFrame, AFX_IDW_PANE_FIRST));
        m_pView->SetDocument(&m_doc);
        // The frame finds the view, and through it the document, only while the view is active.
        // Without this call the route would start at the frame.
        m_pFrame->SetActiveView(m_pView, FALSE);
        m_app.m_pMainWnd = m_pFrame;
    }
    void TearDown() override
    {
        // The exit test has already destroyed the main window and left this null. In the other
        // tests the window must go here, while m_doc, which the view points to, still exists.
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        CUiTest::ProcessEvents();
    }

    CRouteApp m_app;
    CRouteDoc m_doc;
    CRouteFrame* m_pFrame = nullptr;
    CRouteView* m_pView = nullptr;
};

TEST_F(CommandRouteTest, CommandsWalkViewDocumentFrameApplication)
{
    // The message is sent to the frame, yet the view is asked first; the frame's own handler comes
    // third.
    m_pFrame->SendMessage(WM_COMMAND, ID_TEST_ROUTE);
    EXPECT_EQ(g_route, (std::vector<std::string>{"view", "document", "frame", "app"}));

    m_pFrame->SendMessage(WM_COMMAND, ID_TEST_APP);
    EXPECT_EQ(m_app.appCommands, 1);
    // Without an active view the route starts at the frame.
    m_pFrame->SetActiveView(nullptr);
    g_route.clear();
    m_pFrame->SendMessage(WM_COMMAND, ID_TEST_ROUTE);
    // The document drops out together with the view, since it is reached only through it.
    EXPECT_EQ(g_route, (std::vector<std::string>{"frame", "app"}));
}

TEST_F(CommandRouteTest, UpdateHandlersAnswerInRouteOrder)
{
    CCmdUI state(ID_TEST_DOC);
    EXPECT_TRUE(state.DoUpdate(m_pFrame, TRUE));
    EXPECT_EQ(g_route, (std::vector<std::string>{"document update"}));
    EXPECT_TRUE(state.m_bEnabled);
    // The frame's handler would have set 1, so 0 confirms that the route ended at the document.
    EXPECT_EQ(state.m_nCheck, 0);

    // A handler that lets the route go on: the frame's handler runs too.
    m_doc.continueRouting = true;
    m_doc.enabled = FALSE;
    g_route.clear();
    CCmdUI next(ID_TEST_DOC);
    EXPECT_TRUE(next.DoUpdate(m_pFrame, TRUE));
    EXPECT_EQ(g_route, (std::vector<std::string>{"document update", "frame update"}));
    // Both answers are in one object: disabled by the document, checked by the frame.
    EXPECT_FALSE(next.m_bEnabled);
    EXPECT_EQ(next.m_nCheck, 1);

    // Without an update handler: enabled when some target handles the
    // command, disabled when none does (when asked to).
    CCmdUI handled(ID_TEST_APP);
    // The return value tells whether an update handler answered, not whether the command is
    // enabled: here it is FALSE while m_bEnabled is TRUE.
    EXPECT_FALSE(handled.DoUpdate(m_pFrame, TRUE));
    EXPECT_TRUE(handled.m_bEnabled);
    CCmdUI orphan(ID_TEST_NOHANDLER);
    orphan.DoUpdate(m_pFrame, TRUE);
    EXPECT_FALSE(orphan.m_bEnabled);
    CCmdUI lenient(ID_TEST_NOHANDLER);
    lenient.DoUpdate(m_pFrame, FALSE);
    EXPECT_TRUE(lenient.m_bEnabled);
}

TEST_F(CommandRouteTest, ADisabledCommandFromAMenuOrKeyIsDropped)
{
    m_doc.enabled = FALSE;
    // The update handler is asked when the command arrives, so the flag counts at once, with no
    // idle pass between. The count stays 0 here and becomes 1 after the second message.
    m_pFrame->SendMessage(WM_COMMAND, ID_TEST_DOC);
    EXPECT_EQ(m_doc.docCommands, 0);
    m_doc.enabled = TRUE;
    m_pFrame->SendMessage(WM_COMMAND, ID_TEST_DOC);
    EXPECT_EQ(m_doc.docCommands, 1);
}

TEST_F(CommandRouteTest, IdlePassesRunAfterEventsAndStop)
{
    m_pFrame->ShowWindow(SW_SHOW);
    CUiTest::ProcessEvents();
    // Showing the window brings idle passes of its own. They are run and forgotten first, so that
    // the list holds only those that follow the posted message.
    m_app.idleCounts.clear();
    // No message map here has an entry for this message; it serves only as an event after which
    // the application goes idle.
    m_pFrame->PostMessage(WM_APP + 77);
    CUiTest::ProcessEvents();
    EXPECT_EQ(m_app.idleCounts, (std::vector<LONG>{0, 1})) << "count 0 updates, count 1 ends the idle work";
}

TEST_F(CommandRouteTest, TheMainWindowsDestructionEndsTheProgramsWindow)
{
    // Taken before the exit command, because m_pFrame may not be used after the window is
    // destroyed.
    const HWND hFrame = m_pFrame->GetSafeHwnd();
    m_app.m_pMainWnd->SendMessage(WM_COMMAND, ID_APP_EXIT);
    EXPECT_FALSE(IsWindow(hFrame));
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

} // namespace
