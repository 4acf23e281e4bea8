// Static splitters: nested panes, sizes, and a pane's view replaced from a
// command handler of that very view.
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/SplitterWnd.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

namespace {

// Builds a frame with one static splitter nested in another, then checks pane lookup, pane widths
// and what ReplaceView does to the old and the new view. The fixture makes a new frame for each
// test, its three views sharing one document. The views count their live objects in g_viewsAlive,
// so one leaked or deleted too early shows up as a wrong number. The upper right view replaces
// itself from a command handler, so that test looks at the state twice: right after the message,
// and again once ProcessEvents has run the postponed deletion.
constexpr UINT ID_SPLIT_REPLACE = 32900;
// Counted in the base class, so the derived views are included. It is global: a view leaked by one
// test also fails the TearDown of the tests after it.
int g_viewsAlive = 0;

class CSplitTestView : public CView {
    DECLARE_DYNCREATE(CSplitTestView)
public:
    CSplitTestView() { ++g_viewsAlive; }
    ~CSplitTestView() override { --g_viewsAlive; }
    int initialUpdates = 0;
    void OnInitialUpdate() override { ++initialUpdates; }
};
IMPLEMENT_DYNCREATE(CSplitTestView, CView)

// Views that cannot be made: one refuses before its window exists, the
// other in OnCreate.
class CSplitRefusingView : public CSplitTestView {
    DECLARE_DYNCREATE(CSplitRefusingView)
protected:
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(CSplitRefusingView, CSplitTestView)

class CSplitFailingView : public CSplitTestView {
    DECLARE_DYNCREATE(CSplitFailingView)
protected:
    int OnCreate(CREATESTRUCT*) override { return -1; }
};
IMPLEMENT_DYNCREATE(CSplitFailingView, CSplitTestView)

// Replaces itself in its pane when told to, and goes on using its members
// after the replacement has returned, as the form views do.
class CSplitSelfReplacingView : public CSplitTestView {
    DECLARE_DYNCREATE(CSplitSelfReplacingView)
public:
    CWnd* replacement = nullptr;
    int handled = 0;
    CDocument* documentAfter = nullptr;
    // Starts as TRUE so that a handler that never ran cannot satisfy the check for FALSE.
    BOOL parentedAfter = TRUE;
    void OnReplace()
    {
        // The parent has to be fetched before the replacement, which unlinks this view from it.
        // The cast holds because the view is created directly in a splitter pane.
        auto* pSplitter = static_cast<CSplitterWnd*>(GetParent());
        replacement = pSplitter->ReplaceView(0, 0, RUNTIME_CLASS(CSplitTestView));
        // From here on the view is already out of its pane; touching members is valid only because
        // its deletion waits until the handler has returned.
        ++handled;
        documentAfter = GetDocument();
        parentedAfter = GetParent() != nullptr;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CSplitSelfReplacingView, CSplitTestView)
BEGIN_MESSAGE_MAP(CSplitSelfReplacingView, CSplitTestView)
    ON_COMMAND(ID_SPLIT_REPLACE, OnReplace)
END_MESSAGE_MAP()

// A frame split into a tree pane on the left and two rows on the right.
class CThreeWayFrame : public CFrameWnd {
public:
    CSplitterWnd outer;
    CSplitterWnd inner;

protected:
    BOOL OnCreateClient(CREATESTRUCT*, CCreateContext* pContext) override
    {
        if (!outer.CreateStatic(this, 1, 2))
            return FALSE;
        if (!outer.CreateView(0, 0, RUNTIME_CLASS(CSplitTestView), SIZE{200, 400}, pContext))
            return FALSE;
        // The inner splitter is itself a pane of the outer one: taking the ID of row 0, column 1
        // ties it to that cell, so no CreateView is called for it.
        if (!inner.CreateStatic(&outer, 2, 1, WS_CHILD | WS_VISIBLE, UINT(outer.IdFromRowCol(0, 1))))
            return FALSE;
        return inner.CreateView(0, 0, RUNTIME_CLASS(CSplitSelfReplacingView), SIZE{400, 150}, pContext) &&
               inner.CreateView(1, 0, RUNTIME_CLASS(CSplitTestView), SIZE{400, 150}, pContext);
    }
};

class SplitterTest : public testing::Test {
protected:
    void SetUp() override
    {
        CCreateContext context;
        context.m_pCurrentDoc = &m_doc;
        m_pFrame = new CThreeWayFrame;
        ASSERT_TRUE(m_pFrame->Create("Tredelt", WS_OVERLAPPEDWINDOW, RECT{0, 0, 640, 480}, nullptr, 0, &context));
        m_hFrame = m_pFrame->GetSafeHwnd();
        m_pFrame->InitialUpdateFrame(&m_doc, TRUE);
        CUiTest::ProcessEvents();
    }
    void TearDown() override
    {
        // Asks by the saved handle, because m_pFrame would dangle if a test had already closed the
        // frame.
        if (CWnd::FromHandle(m_hFrame))
            m_pFrame->DestroyWindow();
        // Lets postponed deletions finish before the views are counted.
        CUiTest::ProcessEvents();
        EXPECT_EQ(g_viewsAlive, 0);
    }

    CDocument m_doc;
    CThreeWayFrame* m_pFrame = nullptr;
    HWND m_hFrame = nullptr;
};

TEST_F(SplitterTest, NestedPanesHoldTheirViews)
{
    CSplitterWnd& outer = m_pFrame->outer;
    CSplitterWnd& inner = m_pFrame->inner;
    EXPECT_EQ(outer.GetColumnCount(), 2);
    EXPECT_EQ(inner.GetRowCount(), 2);
    EXPECT_EQ(outer.GetPane(0, 1), &inner);
    EXPECT_EQ(inner.GetDlgCtrlID(), int(AFX_IDW_PANE_FIRST) + 1);
    auto* pTree = dynamic_cast<CSplitTestView*>(outer.GetPane(0, 0));
    auto* pAlpha = dynamic_cast<CSplitSelfReplacingView*>(inner.GetPane(0, 0));
    auto* pGraphic = dynamic_cast<CSplitTestView*>(inner.GetPane(1, 0));
    ASSERT_TRUE(pTree && pAlpha && pGraphic);
    // Pane IDs go up by 16 for each row and by 1 for each column: row 1, column 0 gives 1 * 16 + 0
    // = 16, while the inner splitter at row 0, column 1 has 1.
    EXPECT_EQ(inner.GetPane(1, 0)->GetDlgCtrlID(), int(AFX_IDW_PANE_FIRST) + 16);
    EXPECT_EQ(m_doc.GetViewCount(), 3);
    EXPECT_EQ(pGraphic->initialUpdates, 1);
    int row = -1, col = -1;
    EXPECT_TRUE(inner.IsChildPane(pGraphic, &row, &col));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 0);
    // The graphic view sits one level deeper; the outer splitter's own panes are the tree view and
    // the inner splitter.
    EXPECT_FALSE(outer.IsChildPane(pGraphic, nullptr, nullptr));

    m_pFrame->SetActiveView(pGraphic, FALSE);
    EXPECT_EQ(inner.GetActivePane(&row, &col), pGraphic);

    outer.SetColumnInfo(0, 150, 10);
    outer.SetColumnInfo(1, 480, 10);
    outer.RecalcLayout();
    int cur = 0, min = 0;
    outer.GetColumnInfo(0, cur, min);
    EXPECT_NEAR(cur, 150, 2) << "the splitter hands out the odd pixels";
    EXPECT_EQ(min, 10);
    CUiTest::SaveScreenshot(m_pFrame, QV_TEST_OUTPUT_DIR "/splitter.png");
}

TEST_F(SplitterTest, AViewReplacedByItsOwnCommandLivesUntilTheCommandHasReturned)
{
    CSplitterWnd& inner = m_pFrame->inner;
    auto* pOld = dynamic_cast<CSplitSelfReplacingView*>(inner.GetPane(0, 0));
    ASSERT_NE(pOld, nullptr);
    // The frame routes a command to its active view, so without this the handler would not be
    // reached.
    m_pFrame->SetActiveView(pOld, FALSE);
    const HWND hOld = pOld->GetSafeHwnd();
    const int alive = g_viewsAlive;

    m_pFrame->SendMessage(WM_COMMAND, ID_SPLIT_REPLACE);
    // The handler ran to its end on a live object (ASan checks it).
    EXPECT_EQ(pOld->handled, 1);
    EXPECT_EQ(pOld->documentAfter, &m_doc);
    EXPECT_FALSE(pOld->parentedAfter) << "unlinked at once";
    CWnd* pNew = inner.GetPane(0, 0);
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew, pOld->replacement);
    EXPECT_TRUE(pNew->IsKindOf(RUNTIME_CLASS(CSplitTestView)));
    // The new view's class is the base of the old one's, so the check above would pass for the old
    // view too; this one tells them apart.
    EXPECT_FALSE(pNew->IsKindOf(RUNTIME_CLASS(CSplitSelfReplacingView)));
    EXPECT_EQ(static_cast<CView*>(pNew)->GetDocument(), &m_doc);
    EXPECT_TRUE(pNew->IsWindowVisible());
    EXPECT_FALSE(pOld->IsWindowVisible());
    EXPECT_EQ(m_pFrame->GetActiveView(), nullptr) << "the old view is no longer the frame's";
    EXPECT_TRUE(IsWindow(hOld));
    // Three views plus the replacement make 4 while the old one awaits its deletion.
    EXPECT_EQ(g_viewsAlive, alive + 1);

    CUiTest::ProcessEvents(); // after the message: the old view goes
    // pOld dangles from here on, so only the handle saved earlier may be used.
    EXPECT_FALSE(IsWindow(hOld));
    EXPECT_EQ(g_viewsAlive, alive);
    EXPECT_EQ(m_doc.GetViewCount(), 3);
}

// A view that cannot be made leaves the pane as it was and nothing
// behind, whether it refused before its window existed or in OnCreate.
TEST_F(SplitterTest, AViewThatCannotBeMadeLeavesThePaneAsItWas)
{
    CSplitterWnd& inner = m_pFrame->inner;
    CWnd* pOld = inner.GetPane(1, 0);
    const int nAlive = g_viewsAlive;
    for (const CRuntimeClass* pClass : {RUNTIME_CLASS(CSplitRefusingView), RUNTIME_CLASS(CSplitFailingView)}) {
        SCOPED_TRACE(pClass->m_lpszClassName);
        EXPECT_EQ(inner.ReplaceView(1, 0, pClass), nullptr);
        CUiTest::ProcessEvents();
        EXPECT_EQ(inner.GetPane(1, 0), pOld);
        EXPECT_EQ(g_viewsAlive, nAlive);
    }
}

} // namespace
