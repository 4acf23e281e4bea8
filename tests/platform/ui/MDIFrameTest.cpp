// The MDI main window with two document frames: activation, the menus of
// the active child, commands routed into it, cascade keeping sizes, the
// window list and closing children.
#include "UiTestApp.h"

#include "platform/ui/CreateContext.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBoxResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/View.h"
#include "platform/ui/commdlg/FileDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Notes which view handled the edit command.
class CMdiTestView : public CView {
    DECLARE_DYNCREATE(CMdiTestView)
public:
    static CMdiTestView* s_pLastHandler;
    BOOL OnEdit(UINT)
    {
        s_pLastHandler = this;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

CMdiTestView* CMdiTestView::s_pLastHandler = nullptr;
IMPLEMENT_DYNCREATE(CMdiTestView, CView)
BEGIN_MESSAGE_MAP(CMdiTestView, CView)
    ON_COMMAND_EX(ID_TEST_EDITMODE, OnEdit)
END_MESSAGE_MAP()

class MDIFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_pMain = new CMDIFrameWnd;
        ASSERT_TRUE(m_pMain->LoadFrame(IDR_TEST_MAIN, WS_OVERLAPPEDWINDOW));
        m_app.m_pMainWnd = m_pMain;
        m_pMain->MoveWindow(0, 0, 900, 700);
        m_pMain->ShowWindow(SW_SHOW);
        m_doc1.SetTitle("Bjelke");
        m_doc2.SetTitle("Søyle");
        m_pChild1 = OpenChild(m_doc1);
        m_pChild2 = OpenChild(m_doc2);
        CUiTest::ProcessEvents();
    }
    void TearDown() override
    {
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        CUiTest::ProcessEvents();
    }

    CMDIChildWnd* OpenChild(CDocument& doc)
    {
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CMdiTestView);
        context.m_pCurrentDoc = &doc;
        auto* pChild = new CMDIChildWnd;
        EXPECT_TRUE(pChild->LoadFrame(IDR_TEST_DOC, WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, m_pMain, &context));
        pChild->InitialUpdateFrame(&doc, TRUE);
        return pChild;
    }

    static RECT Rect(CWnd* pWnd)
    {
        RECT r;
        pWnd->GetWindowRect(&r);
        return r;
    }

    CUiTestApp m_app;
    CDocument m_doc1, m_doc2;
    CMDIFrameWnd* m_pMain = nullptr;
    CMDIChildWnd* m_pChild1 = nullptr;
    CMDIChildWnd* m_pChild2 = nullptr;
};

TEST_F(MDIFrameTest, TheActiveChildGetsTheMenuBarAndTheCommands)
{
    EXPECT_EQ(m_pMain->MDIGetActive(), m_pChild2) << "the last one opened";
    EXPECT_EQ(m_pChild1->GetWindowText(), "Bjelke");
    EXPECT_EQ(m_pMain->GetMenu(), m_pChild2->GetMenu());
    EXPECT_EQ(CUiTest::MenuBarTexts(m_pMain), (std::vector<CString>{"&Fil", "&Rediger", "&Vindu"}));
    EXPECT_EQ(m_pMain->GetActiveDocument(), &m_doc2);

    m_pChild1->MDIActivate();
    EXPECT_EQ(m_pMain->MDIGetActive(), m_pChild1);
    EXPECT_EQ(m_pMain->GetActiveFrame(), m_pChild1);
    EXPECT_EQ(m_pMain->GetActiveDocument(), &m_doc1);
    m_pMain->SendMessage(WM_COMMAND, ID_TEST_EDITMODE);
    EXPECT_EQ(CMdiTestView::s_pLastHandler, m_pChild1->GetActiveView());
    EXPECT_EQ(m_app.editCount, 0) << "the view handled it";
    // What no one in the child handles goes on to the application.
    m_pMain->SendMessage(WM_COMMAND, ID_TEST_NEW);
    EXPECT_EQ(m_app.newCount, 1);
}

// The keys of the active child's accelerators work also while the focus is
// outside the child (on the main window's bars).
TEST_F(MDIFrameTest, TheActiveChildsAcceleratorsTranslateTheMainWindowsKeys)
{
    m_pChild1->MDIActivate();
    CUiTest::Focus(m_pMain);
    CMdiTestView::s_pLastHandler = nullptr;
    CUiTest::PressKey(m_pMain, 'E', TRUE);
    EXPECT_EQ(CMdiTestView::s_pLastHandler, m_pChild1->GetActiveView());
}

// A message box over the main window gives the active document window and
// the focus back when it closes.
TEST_F(MDIFrameTest, AMessageBoxLeavesTheActiveChildActive)
{
    CMessageBoxResponder responder;
    m_pChild1->MDIActivate();
    CUiTest::Focus(m_pChild1->GetActiveView());
    CUiTest::ProcessEvents();
    ASSERT_EQ(m_pMain->MDIGetActive(), m_pChild1);
    for (int round = 0; round < 2; ++round) {
        CUiTest::AnswerNextMessageBox("OK");
        CMessageBoxRequest request;
        request.text = "Kapasiteten er overskredet";
        request.type = MB_OK | MB_ICONSTOP;
        responder.Answer(request);
        CUiTest::ProcessEvents();
        EXPECT_TRUE(CUiTest::LastMessageBox().bSeen);
        EXPECT_EQ(m_pMain->MDIGetActive(), m_pChild1) << round;
        EXPECT_EQ(CWnd::GetFocus(), m_pChild1->GetActiveView()) << round;
    }
}

// Whatever window closes over the main window (a message box, a modal or
// file dialog, the window of a calculation that disables the main window),
// the document window that was active stays active with its focus when
// the main window gets the activation back, also when it is not the first
// document window (where the toolkit's focus falls when none is kept).
TEST_F(MDIFrameTest, EveryModalWindowLeavesTheActiveChildActive)
{
    std::vector<CString> texts;
    // A window of the program's own while the main window is disabled (as a
    // calculation shows it); what happens meanwhile runs while it is up.
    const auto overDisabledMain = [this](const std::function<void()>& meanwhile) {
        m_pMain->EnableWindow(FALSE);
        CDialog window(IDD_TEST_PAGE_MARGINS);
        ASSERT_TRUE(window.Create(IDD_TEST_PAGE_MARGINS));
        window.ShowWindow(SW_SHOW);
        CUiTest::ActivateTopLevel(&window);
        meanwhile();
        window.DestroyWindow();
        m_pMain->EnableWindow(TRUE);
    };
    const std::pair<const char*, std::function<void(CMDIChildWnd*)>> modals[] = {
        {"message box",
         [](CMDIChildWnd*) {
             CUiTest::AnswerNextMessageBox("OK");
             CMessageBoxRequest request;
             request.text = "Kapasiteten er overskredet";
             request.type = MB_OK | MB_ICONSTOP;
             CMessageBoxResponder().Answer(request);
         }},
        {"file dialog",
         [&texts](CMDIChildWnd*) {
             CUiTest::CancelNextModal(texts);
             CFileDialog files(TRUE, "qva", nullptr, OFN_FILEMUSTEXIST, "Tverrsnitt|*.qva||");
             files.DoModal();
         }},
        {"dialog",
         [&texts](CMDIChildWnd*) {
             CUiTest::CancelNextModal(texts);
             CDialog dialog(IDD_TEST_PAGE_MARGINS);
             dialog.DoModal();
         }},
        {"window over the disabled main window", [&](CMDIChildWnd*) { overDisabledMain([] {}); }},
        // A document window that comes up while another window has the
        // activation (a document opened from a file dialog).
        {"child activated behind a window",
         [&, this](CMDIChildWnd* pActive) {
             CMDIChildWnd* pOther = pActive == m_pChild1 ? m_pChild2 : m_pChild1;
             pOther->MDIActivate();
             CUiTest::Focus(pOther->GetActiveView());
             overDisabledMain([pActive] { pActive->MDIActivate(); });
         }},
    };
    for (CMDIChildWnd* pActive : {m_pChild2, m_pChild1}) {
        for (const auto& [pszModal, open] : modals) {
            pActive->MDIActivate();
            CUiTest::Focus(pActive->GetActiveView());
            ASSERT_EQ(m_pMain->MDIGetActive(), pActive);
            open(pActive);
            CUiTest::ActivateTopLevel(m_pMain);
            EXPECT_EQ(m_pMain->MDIGetActive(), pActive) << pszModal;
            EXPECT_EQ(CWnd::GetFocus(), pActive->GetActiveView()) << pszModal;
        }
    }
}

TEST_F(MDIFrameTest, CascadeMovesTheChildrenAndKeepsTheirSizes)
{
    m_pChild1->MoveWindow(200, 150, 300, 200);
    m_pChild2->MoveWindow(50, 300, 420, 260);
    m_pMain->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE);
    const RECT r1 = Rect(m_pChild1);
    const RECT r2 = Rect(m_pChild2);
    EXPECT_EQ(r1.right - r1.left, 300);
    EXPECT_EQ(r1.bottom - r1.top, 200);
    EXPECT_EQ(r2.right - r2.left, 420);
    EXPECT_EQ(r2.bottom - r2.top, 260);
    EXPECT_GT(r2.left - r1.left, 0);
    EXPECT_EQ(r2.left - r1.left, r2.top - r1.top) << "one step down and right";
    CUiTest::SaveScreenshot(m_pMain, QV_TEST_OUTPUT_DIR "/mdi-cascade.png");
}

TEST_F(MDIFrameTest, TheWindowMenuListsTheChildren)
{
    CMenu* pWindowMenu = m_pMain->GetMenu()->GetSubMenu(2);
    ASSERT_NE(pWindowMenu, nullptr);
    for (int round = 0; round < 2; ++round) {
        CUiTest::OpenPopup(pWindowMenu);
        ASSERT_EQ(pWindowMenu->GetMenuItemCount(), 5) << "two commands, a separator, two children";
        CString first, second;
        pWindowMenu->GetMenuString(3, first, MF_BYPOSITION);
        pWindowMenu->GetMenuString(4, second, MF_BYPOSITION);
        EXPECT_EQ(first, "&1 Bjelke");
        EXPECT_EQ(second, "&2 Søyle");
        EXPECT_EQ(pWindowMenu->GetMenuState(4, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
        EXPECT_EQ(pWindowMenu->GetMenuState(ID_WINDOW_CASCADE, MF_BYCOMMAND) & MF_GRAYED, 0u);
    }
    CUiTest::ChooseMenuItem(pWindowMenu, 3);
    EXPECT_EQ(m_pMain->MDIGetActive(), m_pChild1);
}

// A view in a frame nested inside a child (a pane that is a frame of its
// own), or in a pane on its way out, is shown by no other frame: closing
// the child must ask the document. A second child of the document is
// another frame.
TEST_F(MDIFrameTest, AFrameNestedInAChildIsNoOtherFrame)
{
    EXPECT_FALSE(m_doc1.HasOtherFrame(m_pChild1));
    auto* pNested = new CFrameWnd; // the child deletes it
    ASSERT_TRUE(pNested->Create("", WS_CHILD | WS_VISIBLE, RECT{0, 0, 200, 100}, m_pChild1, 0));
    CCreateContext context;
    context.m_pCurrentDoc = &m_doc1;
    auto* pView = new CMdiTestView;
    ASSERT_TRUE(pView->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 200, 100}, pNested, AFX_IDW_PANE_FIRST,
                              &context));
    ASSERT_EQ(pView->GetParentFrame(), pNested);
    EXPECT_FALSE(m_doc1.HasOtherFrame(m_pChild1));
    EXPECT_TRUE(m_doc1.HasOtherFrame(pNested)) << "the child's own view";
    CMDIChildWnd* pSecond = OpenChild(m_doc1);
    EXPECT_TRUE(m_doc1.HasOtherFrame(m_pChild1));
    pSecond->DestroyWindow();
    // A pane taken out to be destroyed later (a graphic view replaced while
    // the child closes) shows the document no more.
    pNested->DestroyWindowLater();
    EXPECT_FALSE(m_doc1.HasOtherFrame(m_pChild1));
    CUiTest::ProcessEvents();
    EXPECT_FALSE(m_doc1.HasOtherFrame(m_pChild1));
}

// A maximised document window closed while another window has the
// activation (the question whether to save its changes, just answered):
// the other document window becomes the active one, with its menu, at once
// and when the main window gets the activation back.
TEST_F(MDIFrameTest, ClosingAMaximisedChildActivatesTheOtherOneBehindAWindow)
{
    m_pChild2->MDIActivate();
    m_pChild2->MDIMaximize();
    CUiTest::ProcessEvents();
    CDialog window(IDD_TEST_PAGE_MARGINS);
    ASSERT_TRUE(window.Create(IDD_TEST_PAGE_MARGINS));
    window.ShowWindow(SW_SHOW);
    CUiTest::ActivateTopLevel(&window);
    m_pChild2->SendMessage(WM_CLOSE);
    CUiTest::ProcessEvents();
    EXPECT_EQ(m_pMain->MDIGetActive(), m_pChild1);
    EXPECT_EQ(m_pMain->GetMenu(), m_pChild1->GetMenu());
    window.DestroyWindow();
    CUiTest::ActivateTopLevel(m_pMain);
    EXPECT_EQ(m_pMain->MDIGetActive(), m_pChild1);
    EXPECT_EQ(m_pMain->GetMenu(), m_pChild1->GetMenu());
    EXPECT_EQ(m_pMain->GetActiveDocument(), &m_doc1);
}

// The document of the active, maximised window closed while the main window
// has the activation (as Fil > Lukk does it, the question whether to save
// answered or not asked): the window behind it becomes the active one with
// its menu and the keys at once, not only after a click on it. Of several,
// the one active last before comes next.
TEST_F(MDIFrameTest, ClosingTheActiveDocumentActivatesTheWindowBehindIt)
{
    CDocument doc3;
    doc3.SetTitle("Ramme");
    CMDIChildWnd* pChild3 = OpenChild(doc3);
    const struct {
        CMDIChildWnd* pBehind; // active before the closed one
        CMDIChildWnd* pClosed;
        CDocument* pClosedDoc;
    } cases[] = {{m_pChild1, m_pChild2, &m_doc2}, {pChild3, m_pChild1, &m_doc1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.pClosed->GetWindowText()).c_str());
        c.pBehind->MDIActivate();
        c.pBehind->MDIRestore();
        c.pClosed->MDIActivate();
        c.pClosed->MDIMaximize();
        CUiTest::Focus(c.pClosed->GetActiveView());
        CUiTest::ActivateTopLevel(m_pMain);
        ASSERT_EQ(m_pMain->MDIGetActive(), c.pClosed);
        const HWND hClosed = c.pClosed->GetSafeHwnd();

        c.pClosedDoc->OnCloseDocument();
        CUiTest::ProcessEvents();
        ASSERT_FALSE(IsWindow(hClosed));
        EXPECT_EQ(m_pMain->MDIGetActive(), c.pBehind);
        EXPECT_EQ(m_pMain->GetMenu(), c.pBehind->GetMenu());
        EXPECT_EQ(CUiTest::MenuBarTexts(m_pMain), (std::vector<CString>{"&Fil", "&Rediger", "&Vindu"}));
        EXPECT_EQ(m_pMain->GetActiveDocument(), c.pBehind->GetActiveDocument());
        EXPECT_TRUE(c.pBehind->IsChild(CWnd::GetFocus())) << "the keys go to the window now active";
    }
}

TEST_F(MDIFrameTest, ClosingTheChildrenBringsBackTheMainMenu)
{
    const HWND h2 = m_pChild2->GetSafeHwnd();
    CUiTest::CloseWindow(m_pChild2);
    CUiTest::ProcessEvents();
    EXPECT_FALSE(IsWindow(h2));
    EXPECT_EQ(m_pMain->GetMDIChildren(), std::vector<CMDIChildWnd*>{m_pChild1});
    m_pChild1->MDIActivate();
    EXPECT_EQ(m_pMain->GetMenu(), m_pChild1->GetMenu());

    m_pChild1->SendMessage(WM_CLOSE);
    CUiTest::ProcessEvents();
    EXPECT_EQ(m_pMain->MDIGetActive(), nullptr);
    EXPECT_EQ(CUiTest::MenuBarTexts(m_pMain), (std::vector<CString>{"&Fil", "&Vindu"}));
    EXPECT_EQ(m_pMain->GetActiveDocument(), nullptr);
}

} // namespace
