// The segment figure of one span with the segment and hinge tools, worked
// with the mouse: clicks split, drags cut a new segment clamped to the
// span, hinges mark a boundary, and each gesture is one undo step.
#include "tests/beamviews/editor/EditorTestSupport.h"

#include "beamviews/editor/AvsnittDrawObject.h"
#include "beamviews/editor/AvsnittDrawTool.h"
#include "beamviews/editor/AvsnittFigObj.h"
#include "beamviews/editor/AvsnittFigure.h"
#include "beamviews/editor/LeddDrawTool.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/UiTestCursor.h"
#include "resources/beameditor_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Ranges = std::vector<std::pair<float, float>>;

} // namespace

// The tools are fixture members while the views are created on the heap, so a tool lives as long
// as any view it was given. ShowSegments has to run before the other helpers, since At, Shown and
// Gesture reach through pSegmentFigure, which is null until then.
class AvsnittFigureTest : public EditorFixture {
protected:
    void TearDown() override
    {
        // The view shows the document, so it goes before the base class tears the document down. A
        // test that has destroyed its view itself must clear the pointer, or this destroys the
        // window twice.
        if (pSegmentView)
            pSegmentView->DestroyWindow();
        EditorFixture::TearDown();
    }

    // A span of 6000 in a segment view of 1000 x 300 with the tool.
    void ShowSegments(CQvDrawTool* pTool, BOOL bSnap)
    {
        // The figure shows the first member only; the second span gives that member a neighbour at
        // its right support.
        Spans({6000.0f, 4000.0f});
        // Making the spans may leave undo steps behind; the tests count from zero.
        Document()->GetUndoList()->Clear();
        pSegmentView = new CQvDrawView;
        CCreateContext context;
        context.m_pCurrentDoc = Document();
        pSegmentView->Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 1000, 300}, nullptr, 0, &context);
        pSegmentView->MoveWindow(0, 0, 1000, 300);
        pSegmentView->SetViewFlags(CQvDrawView::kGridX);
        pSegmentView->SetSnap(bSnap);
        // A step of 100 lets the round positions of the tests, such as 2000, survive snapping
        // exactly.
        pSegmentView->SetGridStep(100.0f);
        pSegmentFigure = new CAvsnittFigure(5000.0f, 15000.0f, 500.0f);
        pSegmentView->AddFigure(pSegmentFigure);
        pSegmentFigure->CreateSpreadInfos();
        pSegmentFigure->ShowMember(Member(0));
        pSegmentView->OnInitialUpdate();
        pSegmentView->SetCurrentFigure(pSegmentFigure);
        pSegmentView->SetTool(pTool, FALSE);
        pTool->SetView(pSegmentView);
        pSegmentView->UpdateWindow();
        CUiTest::ProcessEvents();
    }
    // Turns a distance along the span into view pixels; the fixed height of -75 runs through the
    // segments' bodies.
    POINT At(float x) const { return pSegmentFigure->FigureToDevice(CQvPoint(x, -75.0f)); }
    // A drag by way of its midpoint: 1000 to 3000 passes 2000 with the button held. Equal ends
    // keep every event on one pixel, which makes the gesture a click.
    void Gesture(float from, float to)
    {
        CUiTest::MousePress(pSegmentView, At(from), MK_LBUTTON);
        CUiTest::MouseMove(pSegmentView, At((from + to) / 2), MK_LBUTTON);
        CUiTest::MouseMove(pSegmentView, At(to), MK_LBUTTON);
        CUiTest::MouseRelease(pSegmentView, At(to));
        CUiTest::ProcessEvents();
    }
    CQvRecordList* SegmentList() const { return Member(0)->GetChildListById(QVL_SEGMENTS); }
    // Reads the stored records afresh at each call, so the result is right after an undo as well.
    // Compared with Shown(), it tells whether the figure has followed the records.
    Ranges Segments() const
    {
        Ranges ranges;
        for (int i = 0; i < SegmentList()->GetCount(); ++i) {
            auto* pSegment = dynamic_cast<CStavAvsVariabRec*>(SegmentList()->GetAt(i));
            ranges.emplace_back(pSegment->GetStart(), pSegment->GetEnd());
        }
        return ranges;
    }
    // The segment objects' rectangles, as the figure shows them.
    Ranges Shown() const
    {
        Ranges ranges;
        for (int i = 0; i < pSegmentFigure->GetSegmentCount(); ++i)
            ranges.emplace_back(pSegmentFigure->GetSegmentAt(i)->GetStartX(), pSegmentFigure->GetSegmentAt(i)->GetEndX());
        return ranges;
    }
    // Takes its argument by value, so the rounding never touches the caller's ranges.
    static Ranges Rounded(Ranges ranges)
    {
        for (auto& [x1, x2] : ranges) {
            x1 = std::round(x1);
            x2 = std::round(x2);
        }
        return ranges;
    }
    CStavAvsVariabRec* Segment(int n) const { return dynamic_cast<CStavAvsVariabRec*>(SegmentList()->GetAt(n)); }

    CQvDrawView* pSegmentView = nullptr;
    CAvsnittFigure* pSegmentFigure = nullptr;
    CAvsnittDrawTool segmentTool;
    CLeddDrawTool hingeTool;
};

TEST_F(AvsnittFigureTest, OneSegmentHasNoHandlesAndAClickSplitsIt)
{
    ShowSegments(&segmentTool, TRUE);
    ASSERT_EQ(pSegmentFigure->GetSegmentCount(), 1);
    // The body's flags depend on the neighbours: the split below adds 0x08 to the left segment and
    // 0x80 to the right one, each of which then has one shared boundary.
    EXPECT_EQ(pSegmentFigure->GetSegmentAt(0)->GetBody()->GetFlags(), DWORD(0x3000));
    EXPECT_EQ(pSegmentFigure->GetFigureObjectCount(), 3) << "two supports and the segment";
    Gesture(2000, 2000);
    EXPECT_EQ(Segments(), (Ranges{{0, 2000}, {2000, 6000}}));
    EXPECT_EQ(Shown(), Segments());
    EXPECT_EQ(pSegmentFigure->GetSegmentAt(0)->GetBody()->GetFlags(), DWORD(0x3008));
    EXPECT_EQ(pSegmentFigure->GetSegmentAt(1)->GetBody()->GetFlags(), DWORD(0x3080));
    // Press, moves and release together make one step, and undoing it has to restore the records
    // and the figure alike.
    ASSERT_EQ(Document()->GetUndoList()->GetUndoCount(), 1);
    EXPECT_EQ(Document()->GetUndoList()->GetUndoName(), UINT(IDS_ACTION_GRAPHIC_EDIT));
    Document()->GetUndoList()->Undo();
    EXPECT_EQ(Segments(), (Ranges{{0, 6000}}));
    EXPECT_EQ(Shown(), Segments());
}

// Over the segment figure the segment and hinge tools show their pictures.
TEST_F(AvsnittFigureTest, TheToolsShowTheirPicturesOverTheSegments)
{
    const std::pair<CQvDrawTool*, UINT> tools[] = {{&segmentTool, IDC_KB_SEGMENT_TOOL}, {&hingeTool, IDC_KB_HINGE_TOOL}};
    ShowSegments(&segmentTool, TRUE);
    for (const auto& [pTool, nCursor] : tools) {
        SCOPED_TRACE(nCursor);
        pSegmentView->SetTool(pTool, FALSE);
        // The move comes after SetTool so that the window chooses its cursor with the new tool in
        // place.
        CUiTest::MouseMove(pSegmentView, POINT{500, 150});
        const HCURSOR hCursor = CUiTestCursor::ClientCursor(pSegmentView);
        ASSERT_NE(hCursor, nullptr);
        EXPECT_EQ(hCursor, LoadCursorResource(nCursor));
        EXPECT_TRUE(GetCursorPicture(hCursor, nullptr, nullptr));
    }
}

// Every segment's number is drawn once.
TEST_F(AvsnittFigureTest, EachSegmentNumberIsDrawnOnce)
{
    ShowSegments(&segmentTool, TRUE);
    // With a single segment only "(1)" could be checked; the split brings in the second number.
    Gesture(2000, 2000);
    ASSERT_EQ(pSegmentFigure->GetSegmentCount(), 2);
    for (const char* pszText : {"(1)", "(2)"})
        EXPECT_EQ(TextOutCount(pSegmentView, pszText), 1) << pszText;
}

// Drags of the segment tool over a span of 6000.
TEST_F(AvsnittFigureTest, DragsCutSegmentsClampedToTheSpan)
{
    struct SCase {
        const char* pszName;
        BOOL bSnap;
        float from, to;
        Ranges segments;
    };
    // An end outside the span is clamped: 8000 becomes 6000 and -500 becomes 0, so one side has no
    // remainder and two segments result instead of three. In the first case 50 is less than the
    // grid step of 100, and only the start at 1000 counts. A press at 5980 is within a step of the
    // end and leaves the span whole.
    const SCase cases[] = {
        {"shorter than a step: a click", FALSE, 1000, 1050, {{0, 1000}, {1000, 6000}}},
        {"right", TRUE, 1000, 3000, {{0, 1000}, {1000, 3000}, {3000, 6000}}},
        {"past the end", TRUE, 1000, 8000, {{0, 1000}, {1000, 6000}}},
        {"left past the start", TRUE, 1000, -500, {{0, 1000}, {1000, 6000}}},
        {"from next to the end", TRUE, 5980, 7000, {{0, 6000}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ShowSegments(&segmentTool, c.bSnap);
        Gesture(c.from, c.to);
        // Without snapping a pixel is some 0.3 mm.
        EXPECT_EQ(Rounded(Segments()), c.segments);
        EXPECT_EQ(Shown(), Segments());
        // The same tool object serves the next case, so it must be back in state 0 after the
        // release.
        EXPECT_EQ(segmentTool.GetState(), 0);
        // A span left in one piece was not edited, and such a gesture must not leave an empty undo
        // step.
        EXPECT_EQ(Document()->GetUndoList()->GetUndoCount(), c.segments.size() > 1 ? 1 : 0);
        // Each case needs an uncut span, so the fixture is rebuilt by hand, the view before its
        // document. The last SetUp leaves a whole fixture for the test's regular TearDown.
        pSegmentView->DestroyWindow();
        pSegmentView = nullptr;
        EditorFixture::TearDown();
        SetUp();
    }
}

TEST_F(AvsnittFigureTest, AHingeMarksTheBoundaryAndACutBesideItKeepsIt)
{
    ShowSegments(&hingeTool, TRUE);
    Gesture(2000, 2000);
    EXPECT_EQ(Segments(), (Ranges{{0, 2000}, {2000, 6000}}));
    // One click both splits and sets the hinge. The record is asked with 2 while the figure's
    // object answers 1 for the same boundary, so the two values are not interchangeable.
    EXPECT_TRUE(Segment(0)->HasHinge(2));
    EXPECT_EQ(pSegmentFigure->GetSegmentAt(0)->GetHinge(), 1);
    // The circle at the segment's right end.
    CRecordingDC dc;
    pSegmentView->OnDraw(&dc);
    EXPECT_FALSE(dc.CallsOf("Ellipse").empty());

    // Too near the start: nothing.
    Gesture(50, 50);
    EXPECT_EQ(Segments(), (Ranges{{0, 2000}, {2000, 6000}}));

    pSegmentView->SetTool(&segmentTool, FALSE);
    segmentTool.SetView(pSegmentView);
    // The cut lies half a grid step from the hinge at 2000. Only the hinge is checked, not where
    // the cut ends up.
    Gesture(2050, 2050);
    EXPECT_TRUE(Segment(0)->HasHinge(2)) << "a cut beside a hinge leaves it";
}

TEST_F(AvsnittFigureTest, TheOnlySegmentIsNotDeleted)
{
    ShowSegments(&segmentTool, TRUE);
    // The span must stay covered by at least one segment, so the refusal is the return value
    // FALSE; after a split the same call succeeds.
    EXPECT_FALSE(pSegmentFigure->DeleteObject(pSegmentFigure->GetSegmentAt(0)->GetBody()));
    Gesture(2000, 2000);
    EXPECT_TRUE(pSegmentFigure->DeleteObject(pSegmentFigure->GetSegmentAt(1)->GetBody()));
    EXPECT_EQ(SegmentList()->GetCount(), 1);
    EXPECT_EQ(Shown(), Segments());
}

// A record changed elsewhere (the segment table) moves the figure's edge.
TEST_F(AvsnittFigureTest, ASegmentEditedInTheTableMovesInTheFigure)
{
    ShowSegments(&segmentTool, TRUE);
    Gesture(2000, 2000);
    // Only the first segment's end is written; the second one's start has to follow from 2000 to
    // 2500, or a gap would open between them.
    ASSERT_TRUE(Segment(0)->PutFieldFloat(2500.0f, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr,
                                          CStavAvsVariabRec::fldEnd));
    EXPECT_EQ(Segments(), (Ranges{{0, 2500}, {2500, 6000}}));
    EXPECT_EQ(Shown(), Segments());
}
