// A document in the windows of the main window: its frames are numbered in
// their titles, closing a frame asks to save only when it is the
// document's last, and the menu commands reach the document through the
// main window (undo with the action's name, printing on to the application).
#include "TestApp.h"

#include "framework/undo/QvUndoList.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

namespace {

class CFrameTestView : public CView {
    DECLARE_DYNCREATE(CFrameTestView)
};
IMPLEMENT_DYNCREATE(CFrameTestView, CView)

// A view that cannot be made, and frames that count their objects, one
// of which refuses before its window exists.
class CFailingFrameView : public CView {
    DECLARE_DYNCREATE(CFailingFrameView)
protected:
    int OnCreate(CREATESTRUCT*) override { return -1; }
};
IMPLEMENT_DYNCREATE(CFailingFrameView, CView)

class CCountedFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CCountedFrame)
public:
    CCountedFrame() { ++s_nAlive; }
    ~CCountedFrame() override { --s_nAlive; }
    static inline int s_nAlive = 0;
};
IMPLEMENT_DYNCREATE(CCountedFrame, CMDIChildWnd)

class CRefusingFrame : public CCountedFrame {
    DECLARE_DYNCREATE(CRefusingFrame)
protected:
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(CRefusingFrame, CCountedFrame)

class DocumentFramesTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_app.Start());
        m_pMain = new CMDIFrameWnd;
        ASSERT_TRUE(m_pMain->LoadFrame(101, WS_OVERLAPPEDWINDOW));
        m_app.m_pMainWnd = m_pMain;
        m_pMain->ShowWindow(SW_SHOW);
        m_app.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
        m_pDocument = m_app.LastDocument();
        ASSERT_NE(m_pDocument, nullptr);
        ASSERT_TRUE(m_pDocument->OpenFrame());
    }
    void TearDown() override
    {
        m_app.CloseAllDocuments(FALSE);
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        CUiTest::ProcessEvents();
    }

    std::vector<CString> FrameTitles() const
    {
        std::vector<CString> titles;
        for (CMDIChildWnd* pChild : m_pMain->GetMDIChildren())
            titles.push_back(pChild->GetWindowText());
        return titles;
    }
    static void Close(CWnd* pFrame)
    {
        pFrame->SendMessage(WM_CLOSE);
        CUiTest::ProcessEvents();
    }

    TempConfigRoot m_root;
    ScratchDir m_dir;
    CScriptedResponder m_boxes;
    CTestQmtApp m_app{RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CFrameTestView)};
    CMDIFrameWnd* m_pMain = nullptr;
    CProgDocument* m_pDocument = nullptr;
};

TEST_F(DocumentFramesTest, TwoFramesOfOneDocumentAreNumberedUntilOneCloses)
{
    EXPECT_EQ(FrameTitles(), (std::vector<CString>{"qvdok1"}));
    ASSERT_TRUE(m_pDocument->OpenFrame());
    EXPECT_EQ(FrameTitles(), (std::vector<CString>{"qvdok1:1", "qvdok1:2"}));

    Close(m_pMain->GetMDIChildren().front());
    EXPECT_EQ(FrameTitles(), (std::vector<CString>{"qvdok1"}));
}

// A frame that cannot be made is freed exactly once: one whose view failed
// went with its window, one that refused before its window existed is
// deleted by the template.
TEST_F(DocumentFramesTest, AFrameThatCannotBeMadeIsFreedOnce)
{
    const std::pair<const CRuntimeClass*, const CRuntimeClass*> cases[] = {
        {RUNTIME_CLASS(CCountedFrame), RUNTIME_CLASS(CFailingFrameView)},
        {RUNTIME_CLASS(CRefusingFrame), RUNTIME_CLASS(CFrameTestView)},
    };
    for (const auto& [pFrameClass, pViewClass] : cases) {
        SCOPED_TRACE(pFrameClass->m_lpszClassName);
        CQvMultiDocTemplate failing(100, RUNTIME_CLASS(CProgDocument), pFrameClass, pViewClass);
        EXPECT_FALSE(failing.CreateFrame(m_pDocument));
        CUiTest::ProcessEvents();
        EXPECT_EQ(CCountedFrame::s_nAlive, 0);
    }
    EXPECT_EQ(FrameTitles(), (std::vector<CString>{"qvdok1"}));
}

// The frame of a file opened by the application (command line, recent
// files) comes up before the document has its name; it takes the name.
TEST_F(DocumentFramesTest, AnOpenedFileTitlesItsFrame)
{
    const std::string path = m_dir / "bjelke.qvh";
    ASSERT_TRUE(m_pDocument->OnSaveDocument(path.c_str()));
    m_app.CloseAllDocuments(FALSE);
    CUiTest::ProcessEvents();
    ASSERT_NE(m_app.OpenDocumentFile(path.c_str()), nullptr);
    EXPECT_EQ(FrameTitles(), (std::vector<CString>{"bjelke.qvh"}));
    ASSERT_TRUE(m_app.LastDocument()->OpenFrame());
    EXPECT_EQ(FrameTitles(), (std::vector<CString>{"bjelke.qvh:1", "bjelke.qvh:2"}));
}

TEST_F(DocumentFramesTest, OnlyTheLastFrameOfAModifiedDocumentAsksToSave)
{
    ASSERT_TRUE(m_pDocument->OpenFrame());
    m_pDocument->SetModifiedFlag(TRUE);
    Close(m_pMain->GetMDIChildren().front());
    EXPECT_EQ(m_boxes.GetCount(), 0);
    ASSERT_EQ(m_pMain->GetMDIChildren().size(), 1u);

    m_boxes.Script({IDCANCEL});
    Close(m_pMain->GetMDIChildren().front());
    ASSERT_EQ(m_boxes.GetCount(), 1);
    EXPECT_EQ(m_boxes.GetLast().text, "Vil du lagre endringene i qvdok1?");
    EXPECT_EQ(m_pMain->GetMDIChildren().size(), 1u) << "cancelled: the frame stays";
    EXPECT_EQ(m_app.Template()->GetDocuments().size(), 1u);

    m_boxes.Script({IDNO});
    Close(m_pMain->GetMDIChildren().front());
    EXPECT_EQ(m_boxes.GetCount(), 2);
    EXPECT_TRUE(m_pMain->GetMDIChildren().empty());
    EXPECT_TRUE(m_app.Template()->GetDocuments().empty()) << "the document closed with its last frame";
}

TEST_F(DocumentFramesTest, MenuCommandsReachTheDocumentThroughTheMainWindow)
{
    const auto undoItem = [&] {
        CCmdUI ui(ID_EDIT_UNDO);
        ui.DoUpdate(m_pMain, TRUE);
        return std::make_pair(ui.m_bEnabled, ui.m_strText);
    };
    EXPECT_EQ(undoItem(), std::make_pair(BOOL(FALSE), CString("Kan ikke Angre\tCtrl+Z")));

    auto* pEntry = new CProgEntry;
    m_pDocument->Entries().AddTail(pEntry);
    CQvUndoList& undo = *m_pDocument->GetUndoList();
    undo.BeginAction(IDS_ACTION_WRITE_DATA);
    pEntry->SetFieldInt(42, CProgEntry::F_INT);
    undo.EndAction();
    EXPECT_EQ(undoItem(), std::make_pair(BOOL(TRUE), CString("Angre Skrive data\tCtrl+Z")));

    m_pMain->SendMessage(WM_COMMAND, ID_EDIT_UNDO);
    EXPECT_EQ(pEntry->m_int, 0);
    EXPECT_EQ(undoItem().first, FALSE);

    m_pMain->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    m_pMain->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(m_app.printed, (std::vector<std::pair<CQvDocument*, BOOL>>{{m_pDocument, TRUE}, {m_pDocument, FALSE}}));
}

} // namespace
