// The three-way document frame: its size and pane sizes kept in the user
// settings, its title after the selected tree node, the replacement of its
// right panes and the keys it forwards to the tree.
#include "FrameTestSupport.h"

#include "framework/frame/3WaySplitterFrame.h"
#include "framework/frame/QvTreePane.h"
#include "framework/settings/AppUserFile.h"
#include "platform/core/Exception.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/View.h"
#include "resources/framework_resourcesIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Stands in for the tree pane: a test sets the node text that the frame reads for its title, and
// the window procedure records the keys that reach the pane.
class CTestTreeView : public CView, public CQvTreePane {
    DECLARE_DYNCREATE(CTestTreeView)
public:
    CString node;
    std::vector<std::pair<UINT, LPARAM>> keys; // key-downs and key-ups (high bit)
    CString GetSelectedNodeText() const override { return node; }
    CQvChangeView* GetSelectedChangeView() const override { return nullptr; }
    BOOL SelectSourceItem(CQvDataSource*, int) override { return FALSE; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The key code sits in the low word, so adding 0x10000 marks a release without disturbing
        // it: VK_DOWN (0x28) is stored as 0x28 when pressed and 0x10028 when released. One list
        // thus keeps the order of presses and releases.
        if (message == WM_KEYDOWN || message == WM_KEYUP)
            keys.emplace_back(UINT(wParam) | (message == WM_KEYUP ? 0x10000u : 0u), lParam);
        // The message still goes on to the base class, so recording does not change how the view
        // handles it.
        return CView::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(CTestTreeView, CView)

class CTestFormView : public CView {
    DECLARE_DYNCREATE(CTestFormView)
};
IMPLEMENT_DYNCREATE(CTestFormView, CView)

class CTestListView : public CView {
    DECLARE_DYNCREATE(CTestListView)
};
IMPLEMENT_DYNCREATE(CTestListView, CView)

class CTestSketchView : public CView {
    DECLARE_DYNCREATE(CTestSketchView)
};
IMPLEMENT_DYNCREATE(CTestSketchView, CView)

// A view whose creation fails with an exception.
class CFailingView : public CView {
    DECLARE_DYNCREATE(CFailingView)
public:
    // Throwing in the constructor makes creation through the runtime class fail before the new
    // view has a window.
    CFailingView() { AfxThrowMemoryException(); }
};
IMPLEMENT_DYNCREATE(CFailingView, CView)

class CTestThreeWayFrame : public C3WaySplitterFrame {
public:
    // This class and the next fill the right panes; the tree's class comes from the create context
    // in OpenFrame instead.
    const CRuntimeClass* GetAlfaViewClass() const override { return RUNTIME_CLASS(CTestFormView); }
    const CRuntimeClass* GetGraphicViewClass() const override { return RUNTIME_CLASS(CTestSketchView); }
};

// Each test gets its own main window and document. The document is a member, so it outlives the
// frames that point to it: TearDown destroys the main window before the members go.
class SplitterFrameTest : public testing::Test, public FrameTestBase {
protected:
    void SetUp() override
    {
        m_pMain = CreateMain();
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_NE(m_pMain, nullptr);
        m_pMain->ShowWindow(SW_SHOWNORMAL);
        m_doc.SetTitle("Bjelke");
    }
    void TearDown() override
    {
        DestroyMain();
        // Handles what is still queued while m_doc exists.
        CUiTest::ProcessEvents();
    }

    // Returns null on failure, since an ASSERT macro cannot be used in a function that returns a
    // value. Callers must check the result before using the frame.
    CTestThreeWayFrame* OpenFrame()
    {
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CTestTreeView);
        context.m_pCurrentDoc = &m_doc;
        auto* pFrame = new CTestThreeWayFrame;
        if (!pFrame->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, m_pMain, &context))
            return nullptr;
        // The views exist only once LoadFrame has succeeded, so the initial update has to follow
        // it.
        pFrame->InitialUpdateFrame(&m_doc, TRUE);
        CUiTest::ProcessEvents();
        return pFrame;
    }
    static void CloseFrame(CFrameWnd* pFrame)
    {
        // Closing by message takes the frame through its own close handling, which writes the
        // settings that a later OpenFrame reads. SendMessage returns after that handling, so the
        // settings can be checked straight afterwards.
        pFrame->SendMessage(WM_CLOSE);
        CUiTest::ProcessEvents();
    }
    static SIZE FrameSize(CWnd* pFrame)
    {
        RECT rc;
        pFrame->GetWindowRect(&rc);
        return SIZE{rc.right - rc.left, rc.bottom - rc.top};
    }
    // Fills the array in the order of the stored setting: tree column, right column, upper row,
    // lower row.
    static void PaneSizes(C3WaySplitterFrame* pFrame, int sizes[4])
    {
        // GetColumnInfo and GetRowInfo also hand back a minimum, which is not needed here.
        int min = 0;
        pFrame->GetOuterSplitter().GetColumnInfo(0, sizes[0], min);
        pFrame->GetOuterSplitter().GetColumnInfo(1, sizes[1], min);
        pFrame->GetInnerSplitter().GetRowInfo(0, sizes[2], min);
        pFrame->GetInnerSplitter().GetRowInfo(1, sizes[3], min);
    }

    CQvMDIFrameWnd* m_pMain = nullptr;
    CDocument m_doc;
};

TEST(SplitSizesTest, StoredSizesAreCheckedAgainstTheFrame)
{
    struct Case {
        const char* stored;
        int cx, cy;
        C3WaySplitterFrame::SplitSizes expected;
    };
    // Each pair is judged by its sum. 150+700 is below 870 and stays, while 300+900=1200 is
    // scaled: 300*870/1200=217.5 gives 218, and the other column takes the remaining 652. Rows
    // work alike: 100*500/550 gives 91 and 409. The smallest pane is 80, so 5000,10 becomes
    // 790,80; at a width of 120 half the frame is less than 80, and both get 60. Text that does
    // not give four usable numbers yields the defaults.
    const Case cases[] = {
        {nullptr, 870, 500, {174, 696, 250, 250}},          // defaults: a fifth, half and half
        {"150,700,200,280", 870, 500, {150, 700, 200, 280}}, // fits as saved
        {"300;900;100;450", 870, 500, {218, 652, 91, 409}},  // too large: in proportion
        // Saved from a maximised window: the panes keep their shares.
        {"300,1500,700,200", 870, 500, {145, 725, 389, 111}},
        {"5000,10,-40,10", 870, 500, {790, 80, 80, 420}},    // no pane below a usable size
        {"5000,10,0,0", 120, 100, {60, 60, 50, 50}},         // a small frame: half each at least
        {"150,700,200", 870, 500, {174, 696, 250, 250}},     // three numbers count as none
        {"150,x,200,280", 870, 500, {174, 696, 250, 250}},
        {"99999999999,1,1,1", 870, 500, {174, 696, 250, 250}},
    };
    for (const Case& c : cases) {
        const auto s = C3WaySplitterFrame::ComputeSplitSizes(c.stored, c.cx, c.cy);
        // A null char pointer must not be streamed into the failure message.
        const char* label = c.stored ? c.stored : "(none)";
        EXPECT_EQ(s.c0, c.expected.c0) << label;
        EXPECT_EQ(s.c1, c.expected.c1) << label;
        EXPECT_EQ(s.r0, c.expected.r0) << label;
        EXPECT_EQ(s.r1, c.expected.r1) << label;
    }
}

TEST(SplitTitleTest, TheNodeTextFollowsTheWholeDocumentTitle)
{
    // The window number and the modified mark belong to the document title, so the node text comes
    // after them. An empty node text still leaves the separator at the end.
    EXPECT_EQ(C3WaySplitterFrame::MakeTitle("Bjelke:2", "Last 1"), "Bjelke:2 - Last 1");
    EXPECT_EQ(C3WaySplitterFrame::MakeTitle("Bjelke - akse A:2 *", "Last 2"), "Bjelke - akse A:2 * - Last 2");
    EXPECT_EQ(C3WaySplitterFrame::MakeTitle("Bjelke", ""), "Bjelke - ");
}

TEST_F(SplitterFrameTest, WithoutSettingsTheFrameTakesItsShareOfTheMainWindow)
{
    CTestThreeWayFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    RECT main;
    m_pMain->GetWindowRect(&main);
    const SIZE size = FrameSize(pFrame);
    const SIZE client = m_pMain->GetMDIClientSize();
    // The smallest of three limits wins: a main window 1200 wide gives 960, so 870 applies if the
    // client area has room, while one 1000 wide gives 800. The fraction is cut off, not rounded.
    EXPECT_EQ(size.cx, std::min({int(0.8 * (main.right - main.left)), 870, int(client.cx)}));
    EXPECT_EQ(size.cy, std::min({int(0.8 * (main.bottom - main.top)), 500, int(client.cy)}));
    EXPECT_TRUE(pFrame->GetTreeView()->IsKindOf(RUNTIME_CLASS(CTestTreeView)));
    EXPECT_TRUE(pFrame->GetAlfaView()->IsKindOf(RUNTIME_CLASS(CTestFormView)));
    EXPECT_TRUE(pFrame->GetGraphicView()->IsKindOf(RUNTIME_CLASS(CTestSketchView)));
    EXPECT_EQ(pFrame->GetDocument(), &m_doc);
    int sizes[4];
    PaneSizes(pFrame, sizes);
    // Moving one pixel between the columns changes this difference by five, but the row difference
    // below by two, hence the wider tolerance here. A tree of 170 beside 686 compares 680 with 686
    // and passes.
    EXPECT_NEAR(sizes[0] * 4, sizes[1], 12) << "the tree takes a fifth";
    EXPECT_NEAR(sizes[2], sizes[3], 2) << "the right panes share the height";
    CloseFrame(pFrame);
}

TEST_F(SplitterFrameTest, SizeAndPaneSizesWrittenOnCloseAreRestored)
{
    CTestThreeWayFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    pFrame->MoveWindow(10, 10, 520, 360);
    pFrame->GetOuterSplitter().SetColumnInfo(0, 130, 10);
    pFrame->GetOuterSplitter().SetColumnInfo(1, 380, 10);
    // SetColumnInfo only notes the wanted size; the panes move when the layout is recalculated.
    // The same holds for the rows below.
    pFrame->GetOuterSplitter().RecalcLayout();
    pFrame->GetInnerSplitter().SetRowInfo(0, 90, 10);
    pFrame->GetInnerSplitter().SetRowInfo(1, 200, 10);
    pFrame->GetInnerSplitter().RecalcLayout();
    CUiTest::ProcessEvents();
    int before[4];
    // Read back instead of assuming 130, 380, 90 and 200, as the layout may adjust the wanted
    // sizes to the room it has.
    PaneSizes(pFrame, before);
    CloseFrame(pFrame);

    CAppUserFile settings;
    WINDOWPLACEMENT stored;
    ASSERT_TRUE(settings.ReadFramePlacement(0, 0, stored));
    EXPECT_EQ(stored.rcNormalPosition.right - stored.rcNormalPosition.left, 520);
    EXPECT_EQ(stored.rcNormalPosition.bottom - stored.rcNormalPosition.top, 360);
    CString split;
    settings.ReadString(CAppUserFile::SetupSectionName(0), "Deling", nullptr, split);
    CString expected;
    expected.Format("%d,%d,%d,%d", before[0], before[1], before[2], before[3]);
    // The text must match exactly: four numbers parted by commas without spaces, columns before
    // rows.
    EXPECT_EQ(split, expected);

    // The first frame is closed, so the sizes can reach this one only through the settings.
    pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(FrameSize(pFrame).cx, 520);
    EXPECT_EQ(FrameSize(pFrame).cy, 360);
    int after[4];
    PaneSizes(pFrame, after);
    EXPECT_NEAR(after[0], before[0], 2);
    EXPECT_NEAR(after[2], before[2], 2);
    CloseFrame(pFrame);
}

TEST_F(SplitterFrameTest, AbsurdStoredFrameSizeIsClampedIntoTheMainWindow)
{
    CAppUserFile settings;
    // Both entries must be written before OpenFrame, because the frame takes its size and pane
    // sizes from them while it opens.
    settings.WriteString(CAppUserFile::SetupSectionName(0), CAppUserFile::WindowKey(0),
                         "44,0,1,-1,-1,-1,-1,-70000,-70000,900000,900000");
    settings.WriteString(CAppUserFile::SetupSectionName(0), "Deling", "100000,100000,-5,100000");
    CTestThreeWayFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    RECT area;
    CWnd::GetPlacementArea(m_pMain, &area);
    const SIZE size = FrameSize(pFrame);
    EXPECT_GT(size.cx, 0);
    EXPECT_LE(size.cx, area.right - area.left);
    EXPECT_LE(size.cy, area.bottom - area.top);
    int sizes[4];
    PaneSizes(pFrame, sizes);
    // These two panes are the most exposed: a tree of 100000 could push the right column out of
    // view, and the upper row is stored as -5.
    EXPECT_GE(sizes[1], 10) << "the panes stay visible";
    EXPECT_GE(sizes[2], 10);
    CloseFrame(pFrame);
}

TEST_F(SplitterFrameTest, TitleFollowsTheSelectedNodeAndSameClassOnlyRetitles)
{
    CTestThreeWayFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    // Gives the ":2" after the document title in the expected texts.
    pFrame->m_nWindow = 2;
    auto* pTree = static_cast<CTestTreeView*>(pFrame->GetTreeView());
    // The frame does not watch this field; the new text shows in the title once a pane is
    // replaced, even when the view itself stays.
    pTree->node = "Last 1";
    CWnd* pForm = pFrame->GetAlfaView();
    EXPECT_TRUE(pFrame->ReplaceAlfaView(RUNTIME_CLASS(CTestFormView)));
    EXPECT_EQ(pFrame->GetAlfaView(), pForm) << "same class, no force: the view stays";
    EXPECT_EQ(pFrame->GetWindowText(), "Bjelke:2 - Last 1");

    pTree->node = "Knute 3";
    // The old view has to be active first, or the check that its successor becomes active would
    // prove nothing.
    pFrame->SetActiveView(static_cast<CView*>(pForm));
    EXPECT_TRUE(pFrame->ReplaceAlfaView(RUNTIME_CLASS(CTestListView)));
    CWnd* pList = pFrame->GetAlfaView();
    EXPECT_TRUE(pList->IsKindOf(RUNTIME_CLASS(CTestListView)));
    EXPECT_EQ(pFrame->GetActiveView(), pList) << "the active alpha view stays active";
    EXPECT_EQ(pFrame->GetWindowText(), "Bjelke:2 - Knute 3");
    EXPECT_TRUE(pFrame->ReplaceAlfaView(RUNTIME_CLASS(CTestListView), TRUE));
    EXPECT_NE(pFrame->GetAlfaView(), pList) << "forced: a new view";
    CUiTest::ProcessEvents();
    // Tree, alpha and graphic view: the two views replaced so far must have left the document.
    EXPECT_EQ(m_doc.GetViewCount(), 3);

    EXPECT_TRUE(pFrame->ReplaceGraphicView(RUNTIME_CLASS(CTestListView), 0));
    EXPECT_TRUE(pFrame->GetGraphicView()->IsKindOf(RUNTIME_CLASS(CTestListView)));
    EXPECT_FALSE(pFrame->ReplaceGraphicView(RUNTIME_CLASS(CTestSketchView), C3WaySplitterFrame::kGraphicsFrameKind))
        << "no graphics frames in this layer";
    CloseFrame(pFrame);
}

// The right panes are replaced with redraw off; a view whose creation throws
// leaves the panes drawing and the old views in place.
TEST_F(SplitterFrameTest, ViewCreationThrowingLeavesRedrawOn)
{
    CTestThreeWayFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    CWnd* pForm = pFrame->GetAlfaView();
    CWnd* pSketch = pFrame->GetGraphicView();
    // The calls are wrapped so that they run inside EXPECT_THROW, not while the table is built.
    const std::pair<const char*, std::function<void()>> replacements[] = {
        {"alpha", [&] { pFrame->ReplaceAlfaView(RUNTIME_CLASS(CFailingView)); }},
        {"graphic", [&] { pFrame->ReplaceGraphicView(RUNTIME_CLASS(CFailingView), 0); }},
    };
    for (const auto& [pane, replace] : replacements) {
        SCOPED_TRACE(pane);
        // The exception must reach the caller; the frame may tidy up but not swallow it.
        EXPECT_THROW(replace(), CMemoryException);
        // If redraw stayed off after the throw, the inner splitter would no longer paint its
        // panes.
        EXPECT_TRUE(pFrame->GetInnerSplitter().GetRedraw());
        // Both panes are compared after either failure, so a failed replacement may not disturb
        // its neighbour.
        EXPECT_EQ(pFrame->GetAlfaView(), pForm);
        EXPECT_EQ(pFrame->GetGraphicView(), pSketch);
    }
    CloseFrame(pFrame);
}

TEST_F(SplitterFrameTest, NavigationCommandsReachTheTreeAsKeys)
{
    CTestThreeWayFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    auto* pTree = static_cast<CTestTreeView*>(pFrame->GetTreeView());
    const UINT expected[] = {VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};
    // The table is indexed by the distance from ID_QV_KEY_PGUP, so the command ids must stay
    // consecutive and in the table's order: the third id, at index 2, stands for VK_END.
    for (UINT nID = ID_QV_KEY_PGUP; nID <= ID_QV_KEY_DOWN; ++nID) {
        pTree->keys.clear();
        // Sent to the frame, not to the tree, so the forwarding itself is tested.
        pFrame->SendMessage(WM_COMMAND, nID);
        const UINT nKey = expected[nID - ID_QV_KEY_PGUP];
        ASSERT_EQ(pTree->keys.size(), 2u) << nID;
        // The lparam follows the standard layout of key messages: repeat count 1 in the low word
        // and the extended-key flag in bit 24. Press and release carry the same value.
        EXPECT_EQ(pTree->keys[0], std::make_pair(nKey, LPARAM(0x1000001)));
        EXPECT_EQ(pTree->keys[1], std::make_pair(nKey | 0x10000u, LPARAM(0x1000001)));
    }
    CloseFrame(pFrame);
}

} // namespace
