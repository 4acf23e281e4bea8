// The beam figure in a graphics view of the test program's document: the
// members as rectangles between dotted boundaries, a diagram per member,
// member changes followed, and device points turned into beam positions.
#include "tests/beamviews/figures/FigureTestSupport.h"

#include "beamviews/figures/BeamColours.h"
#include "beamviews/figures/BjelkeFigure.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigureObject.h"
#include "drawing/graphics/RectDrawObject.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "platform/gfx/ImageDC.h"
#include "platform/ui/CreateContext.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

namespace {

// A figure that keeps what it was asked to draw and told.
class CDiagramFigure : public CBjelkeFigure {
public:
    using CBjelkeFigure::CBjelkeFigure;
    // Only records the call and draws nothing itself. The member is kept as a plain pointer, to be
    // compared with those of the document.
    void DrawMemberDiagram(CQvDrawing*, CStavQvElem* pMember, int nIndex, const CQvRect& rect) override
    {
        diagrams.push_back({pMember, nIndex, rect.p1.x, rect.p1.y, rect.p2.x, rect.p2.y});
    }
    // Counts the change and then passes it on, because the base class must still get it for the
    // figure to follow the member.
    void OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination) override
    {
        ++changes;
        CBjelkeFigure::OnCellChanged(pCell, pDestination);
    }
    // One call of DrawMemberDiagram. The corners are in figure coordinates with y upwards, so y1
    // is the upper edge (50) and y2 the lower one (-50).
    struct SDiagram {
        CStavQvElem* pMember;
        int nIndex;
        float x1, y1, x2, y2;
    };
    std::vector<SDiagram> diagrams;
    // Counted from the making of the figure; Record clears the diagrams but not this.
    int changes = 0;
};

// A test first adds its spans, then calls Show and after that Record. The view and the figure are
// null until Show, so Device and Record cannot be used before it.
class BjelkeFigureTest : public FigureFixture {
protected:
    // The view shows the fixture's document, so its window goes before the base class takes down
    // its own part. The pointer is null if the test never came to Show.
    void TearDown() override
    {
        if (pView)
            pView->DestroyWindow();
        FigureFixture::TearDown();
    }

    // The figure as the graphics views make it, in a view of 800 x 300.
    void Show()
    {
        // The context hands the document to the view as it is created. The figure is added and
        // tied to the document before OnInitialUpdate, so that the first update already includes
        // it.
        pView = new CQvDrawView;
        CCreateContext context;
        context.m_pCurrentDoc = Document();
        pView->Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 800, 300}, nullptr, 0, &context);
        pView->MoveWindow(0, 0, 800, 300);
        pFigure = new CDiagramFigure(5000.0f, 50000.0f, 500.0f);
        pView->AddFigure(pFigure);
        pFigure->CreateSpreadInfos(Document());
        pView->OnInitialUpdate();
        pView->UpdateWindow();
        CUiTest::ProcessEvents();
    }
    // The view painted on a recording device.
    void Record(CRecordingDC& dc)
    {
        // Painting in Show may have left diagrams behind; cleared here, the list holds those of
        // this one painting.
        pFigure->diagrams.clear();
        pView->OnDraw(&dc);
    }
    // The position counts from 0 in the member list of the run. An element of another type gives
    // null.
    CStavQvElem* Member(int n) const
    {
        return dynamic_cast<CStavQvElem*>(Document()->GetRun()->List(QVL_MEMBERS)->GetAt(n));
    }
    POINT Device(float x, float y) const { return pFigure->FigureToDevice(CQvPoint(x, y)); }

    CQvDrawView* pView = nullptr;
    CDiagramFigure* pFigure = nullptr;
};

TEST_F(BjelkeFigureTest, ABeamWithoutMembersDrawsNothing)
{
    Show();
    CRecordingDC dc;
    Record(dc);
    for (const QvRecordedCall& call : dc.Calls())
        EXPECT_EQ(call.op, "FillRect") << "only the background";
    EXPECT_TRUE(pFigure->diagrams.empty());
}

TEST_F(BjelkeFigureTest, MembersAreRectanglesBetweenDottedBoundaries)
{
    Spans({4000.0f, 6000.0f, 2000.0f});
    Show();
    CRecordingDC dc;
    Record(dc);

    const std::vector<QvRecordedCall> rectangles = dc.CallsOf("Rectangle");
    // The nodes are the running sum of the spans: 0, 4000, 4000 + 6000 = 10000 and 10000 + 2000 =
    // 12000. Member i lies between ends[i] and ends[i + 1].
    const float ends[] = {0.0f, 4000.0f, 10000.0f, 12000.0f};
    // Stops the test on a wrong count, since a fourth rectangle would read past the end of the
    // nodes.
    ASSERT_EQ(rectangles.size(), 3u);
    for (std::size_t i = 0; i < rectangles.size(); ++i) {
        SCOPED_TRACE(i);
        // A member is 100 high about the axis, from 50 to -50. Device y grows downwards, so a
        // gives left and top, b right and bottom.
        const POINT a = Device(ends[i], 50.0f);
        const POINT b = Device(ends[i + 1], -50.0f);
        const RECT box = CallBox(rectangles[i]);
        EXPECT_NEAR(box.left, a.x, 1);
        EXPECT_NEAR(box.right, b.x, 1);
        EXPECT_NEAR(box.top, a.y, 1);
        EXPECT_NEAR(box.bottom, b.y, 1);
        EXPECT_EQ(rectangles[i].pen.lopnColor, Colour(colourSectionOutline));
        EXPECT_EQ(rectangles[i].brush.lbColor, Colour(colourSpan));
    }
    const std::vector<QvRecordedCall> lines = dc.CallsOf("LineTo");
    ASSERT_EQ(lines.size(), 4u) << "a boundary at every node";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const POINT top = Device(ends[i], 1500.0f);
        const POINT bottom = Device(ends[i], -1500.0f);
        // The start point and then the end point, so the line must run from the top downwards. The
        // expected points go through the figure's own mapping and have to agree exactly.
        EXPECT_EQ(lines[i].args, (std::vector<int>{top.x, top.y, bottom.x, bottom.y}));
        EXPECT_EQ(lines[i].pen.lopnStyle, UINT(PS_DOT));
        EXPECT_EQ(lines[i].pen.lopnColor, Colour(colourHelpLines));
    }

    // One diagram for each member, in the order of the list, with the same rectangle as the member
    // was drawn with.
    ASSERT_EQ(pFigure->diagrams.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const CDiagramFigure::SDiagram& d = pFigure->diagrams[std::size_t(i)];
        EXPECT_EQ(d.pMember, Member(i));
        EXPECT_EQ(d.nIndex, i);
        EXPECT_EQ(std::vector<float>({d.x1, d.y1, d.x2, d.y2}),
                  std::vector<float>({ends[i], 50.0f, ends[i + 1], -50.0f}));
    }

    // The picture is for looking at; only the saving of it is tested.
    const std::filesystem::path folder(QV_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);
    CImageDC image(800, 300);
    pView->OnDraw(&image);
    EXPECT_TRUE(image.SavePng((folder / "BjelkeFigure.png").string().c_str()));
}

TEST_F(BjelkeFigureTest, AMemberLengthChangedIsDrawnAtOnce)
{
    Spans({4000.0f, 6000.0f});
    Show();
    // Written with the validation and user entry flags, as an edited length. The figure has to
    // hear of it through OnCellChanged without being told by the test.
    Member(0)->PutFieldFloat(5000.0f, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr,
                             CStavQvElem::fldLength);
    EXPECT_GE(pFigure->changes, 1);
    CRecordingDC dc;
    Record(dc);
    ASSERT_EQ(pFigure->diagrams.size(), 2u);
    // The second member starts where the first now ends, at 5000 instead of 4000, and keeps its
    // length: 5000 + 6000 = 11000.
    EXPECT_EQ(pFigure->diagrams[1].x1, 5000.0f);
    EXPECT_EQ(pFigure->diagrams[1].x2, 11000.0f);
}

// Spans of 4000, 6000 and 2000: a node belongs to the member it ends.
TEST_F(BjelkeFigureTest, BeamPositionsAndMembersAlongTheBeam)
{
    Spans({4000.0f, 6000.0f, 2000.0f});
    Show();
    // Each position in the table is a multiple of the grid step 500, so a snapped position can be
    // compared without a tolerance.
    pView->SetViewFlags(pView->GetViewFlags() | CQvDrawView::kGridX);
    pView->SetSnap(TRUE);
    pView->SetGridStep(500.0f);

    // The position asked for and the answers to it: from DeviceToBeamPosition whether it is on the
    // beam and the distance, from FindMemberAt the member's index and start.
    struct SCase {
        float x;
        BOOL bOnBeam;
        float distance;
        int nIndex;
        float start;
    };
    // On the beam the distance counts from the start of the member: 4500 lies 500 into member 1.
    // Node 4000 still belongs to member 0, at its full length. Off the beam it counts from the
    // nearer beam end, so -1000 gives -1000 and 13500 gives 13500 - 12000 = 1500, and there is no
    // member.
    const SCase cases[] = {
        {-1000.0f, FALSE, -1000.0f, -1, 0.0f}, {0.0f, TRUE, 0.0f, 0, 0.0f},
        {2500.0f, TRUE, 2500.0f, 0, 0.0f},     {4000.0f, TRUE, 4000.0f, 0, 0.0f},
        {4500.0f, TRUE, 500.0f, 1, 4000.0f},   {10000.0f, TRUE, 6000.0f, 1, 4000.0f},
        {12000.0f, TRUE, 2000.0f, 2, 10000.0f}, {13500.0f, FALSE, 1500.0f, -1, 0.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.x);
        float x = 0.0f, distance = 0.0f;
        // A pixel off the position: the grid takes it back.
        POINT point = Device(c.x, 0.0f);
        point.x += 1;
        EXPECT_EQ(pFigure->DeviceToBeamPosition(point, x, distance), c.bOnBeam);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(distance, c.distance);
        // No row expects -1 or -2, so FindMemberAt must set both values, also when it finds no
        // member.
        float start = -1.0f;
        int nIndex = -2;
        CStavQvElem* pMember = pFigure->FindMemberAt(c.x, start, nIndex);
        EXPECT_EQ(pMember, c.nIndex < 0 ? nullptr : Member(c.nIndex));
        EXPECT_EQ(nIndex, c.nIndex);
        EXPECT_EQ(start, c.start);
    }

    // Without the snap the position is the device point's.
    pView->SetSnap(FALSE);
    float x = 0.0f, distance = 0.0f;
    // The device point is rounded to a whole pixel and need not map back to 4500. The expected
    // position is therefore taken from the point itself, and the distance from the start of member
    // 1 at 4000.
    const POINT point = Device(4500.0f, 0.0f);
    EXPECT_TRUE(pFigure->DeviceToBeamPosition(point, x, distance));
    EXPECT_EQ(x, pFigure->DeviceToFigure(point).x);
    EXPECT_NEAR(distance, x - 4000.0f, 1e-3);
}

// An object far along the beam is scrolled to the middle of the window.
TEST_F(BjelkeFigureTest, EnsureVisibleCentresTheObject)
{
    Spans({20000.0f, 20000.0f});
    Show();
    auto* pObject = new CRectDrawObject(CQvRect(30000.0f, 50.0f, 31000.0f, -50.0f), 0);
    auto* pGroup = new CQvFigureObject;
    pGroup->AddDrawObject(pObject);
    pFigure->AddFigureObject(pGroup);
    const RECT before = pFigure->FigureRectToDevice(pObject->GetRect());
    // The object gets its device rectangle as bounds by hand, at the scroll position from before
    // EnsureVisible.
    pObject->SetBounds(before);
    RECT client;
    pView->GetClientRect(&client);
    // Had the object been in sight already, the test would say little about the scrolling.
    ASSERT_GT(before.left, client.right) << "out of sight at first";

    pFigure->EnsureVisible(pObject);
    CUiTest::ProcessEvents();
    // Mapped again after the scrolling, as the device position has moved with it. 30500 is the
    // middle of 30000 and 31000.
    const POINT centre = Device(30500.0f, 0.0f);
    EXPECT_NEAR(centre.x, client.right / 2, 2);
}

} // namespace
