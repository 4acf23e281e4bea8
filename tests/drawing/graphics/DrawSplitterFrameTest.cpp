// The three-way frame hands the selected node's graphic flags to the
// drawing view of its graphic pane on every selection, also when the
// pane's class stays, and before a new graphics frame's first update.

#include "drawing/graphics/DrawMDIChildWnd.h"
#include "drawing/graphics/DrawSplitterFrame.h"
#include "drawing/graphics/QvDrawView.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/View.h"
#include "tests/framework/frame/FrameTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Handed to LoadFrame as the context's new view class. The frames receive these classes as runtime
// class objects, so each needs its DYNCREATE pair and a default constructor.
class CFlagsTreeView : public CView {
    DECLARE_DYNCREATE(CFlagsTreeView)
};
IMPLEMENT_DYNCREATE(CFlagsTreeView, CView)

class CFlagsFormView : public CView {
    DECLARE_DYNCREATE(CFlagsFormView)
};
IMPLEMENT_DYNCREATE(CFlagsFormView, CView)

// Keeps the flags its first update saw.
class CFlagsDrawView : public CQvDrawView {
    DECLARE_DYNCREATE(CFlagsDrawView)
public:
    // Stays 0 until the first update, so a test that expects non-zero flags also fails if that
    // update did not run.
    DWORD flagsAtFirstUpdate = 0;
    void OnInitialUpdate() override
    {
        // Read before the base class runs, so the value is what the view had been handed by then
        // and not something the base update set.
        flagsAtFirstUpdate = GetViewFlags();
        CQvDrawView::OnInitialUpdate();
    }
};
IMPLEMENT_DYNCREATE(CFlagsDrawView, CQvDrawView)

class CFlagsGraphicsFrame : public CDrawMDIChildWnd {
    DECLARE_DYNCREATE(CFlagsGraphicsFrame)
public:
    const CRuntimeClass* GetDrawViewClass() const override { return RUNTIME_CLASS(CFlagsDrawView); }
};
IMPLEMENT_DYNCREATE(CFlagsGraphicsFrame, CDrawMDIChildWnd)

class CFlagsSplitterFrame : public CDrawSplitterFrame {
public:
    // Neither pane class is a drawing view, so DrawView() finds one only after a test has called
    // ReplaceGraphicView.
    const CRuntimeClass* GetAlfaViewClass() const override { return RUNTIME_CLASS(CFlagsFormView); }
    const CRuntimeClass* GetGraphicViewClass() const override { return RUNTIME_CLASS(CFlagsFormView); }
};

// The main frame is made first because it is the parent of the splitter frame, and TearDown closes
// them in the reverse order.
class DrawSplitterFrameTest : public testing::Test, public FrameTestBase {
protected:
    void SetUp() override
    {
        m_pMain = CreateMain();
        ASSERT_NE(m_pMain, nullptr);
        m_pMain->ShowWindow(SW_SHOWNORMAL);
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CFlagsTreeView);
        context.m_pCurrentDoc = &m_doc;
        m_pFrame = new CFlagsSplitterFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW, m_pMain, &context));
        m_pFrame->InitialUpdateFrame(&m_doc, TRUE);
        CUiTest::ProcessEvents();
    }
    void TearDown() override
    {
        // An ASSERT that fails in SetUp leaves it early, yet gtest still runs TearDown, so the
        // frame may be null here.
        if (m_pFrame)
            m_pFrame->SendMessage(WM_CLOSE);
        CUiTest::ProcessEvents();
        DestroyMain();
        CUiTest::ProcessEvents();
    }
    // Looks the view up anew on each call and gives null for a view of another class. Comparing
    // the result with an earlier pointer shows whether the view was kept.
    CFlagsDrawView* DrawView() const { return dynamic_cast<CFlagsDrawView*>(m_pFrame->GetGraphicView()); }

    CQvMDIFrameWnd* m_pMain = nullptr;
    CFlagsSplitterFrame* m_pFrame = nullptr;
    CDocument m_doc;
};

// Goes into the flags when the pane's class is a graphics frame; a plain view is passed without
// it.
constexpr int kFrame = C3WaySplitterFrame::kGraphicsFrameKind;

TEST_F(DrawSplitterFrameTest, EverySelectionHandsItsFlagsToTheGraphicsFramesView)
{
    ASSERT_TRUE(m_pFrame->ReplaceGraphicView(RUNTIME_CLASS(CFlagsGraphicsFrame), kFrame | 0x80000));
    CFlagsDrawView* pView = DrawView();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->flagsAtFirstUpdate, DWORD(kFrame | 0x80000)) << "the first update sees them";

    // Nodes of the same frame class: the view stays and takes each node's flags.
    for (const int nFlags : {kFrame | 0x40000, kFrame | 0x20000, kFrame | 0x80000 | 0x3F}) {
        SCOPED_TRACE(nFlags);
        EXPECT_TRUE(m_pFrame->ReplaceGraphicView(RUNTIME_CLASS(CFlagsGraphicsFrame), nFlags));
        EXPECT_EQ(DrawView(), pView);
        // The flags are replaced, not merged: after kFrame | 0x40000 the next node gives exactly
        // kFrame | 0x20000, with the earlier bit gone.
        EXPECT_EQ(pView->GetViewFlags(), DWORD(nFlags));
    }
}

TEST_F(DrawSplitterFrameTest, APlainDrawViewTakesTheFlagsToo)
{
    // Here the drawing view is itself the pane's class, with no graphics frame around it.
    ASSERT_TRUE(m_pFrame->ReplaceGraphicView(RUNTIME_CLASS(CFlagsDrawView), 0x3));
    CFlagsDrawView* pView = DrawView();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetViewFlags(), DWORD(0x3));
    EXPECT_TRUE(m_pFrame->ReplaceGraphicView(RUNTIME_CLASS(CFlagsDrawView), 0x80000));
    EXPECT_EQ(DrawView(), pView);
    EXPECT_EQ(pView->GetViewFlags(), DWORD(0x80000));
}

} // namespace
