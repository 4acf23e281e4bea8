// The segments of a span: contiguous through edits and new lengths, split by
// hinges, short ones dissolved, the section division and the drawn segments.
#include "tests/statics/beam/BeamModelTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "statics/beam/spans/KSnittDelKBRec.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "framework/undo/QvUndoList.h"
#include "drawing/ClientDCDrawing.h"
#include "platform/gfx/RecordingDC.h"
#include "statics/model/StavQvElem.h"

#include <utility>

namespace {

constexpr DWORD kGridEdit = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY | QVP_GRID;
using Ranges = std::vector<std::pair<float, float>>;

class BeamSegmentTest : public BeamModelFixture {
protected:
    void SetUp() override
    {
        doc = NewBeam({6000});
        pSegments = dynamic_cast<CStavAvsVariabList*>(doc->Span(0)->GetChildListById(QVL_SEGMENTS));
        ASSERT_TRUE(pSegments);
    }
    Ranges Segments()
    {
        Ranges ranges;
        for (int i = 0; i < pSegments->GetCount(); ++i)
            ranges.emplace_back(pSegments->GetSegment(i)->GetStart(), pSegments->GetSegment(i)->GetEnd());
        return ranges;
    }
    CStavAvsVariabRec* Segment(int i) { return pSegments->GetSegment(i); }

    DocumentPtr<CBeamDocument> doc;
    CStavAvsVariabList* pSegments = nullptr;
};

// A new span is one segment over its length with the standard geometry.
TEST_F(BeamSegmentTest, ANewSpanIsOneSegment)
{
    EXPECT_EQ(Segments(), (Ranges{{0, 6000}}));
    EXPECT_EQ(Segment(0)->GetStartGeometry(), doc->Run()->GetStandardGeometri());
    EXPECT_EQ(Segment(0)->GetEndGeometry(), doc->Run()->GetStandardGeometri());
}

// The segments stay contiguous from 0 to the span length whatever is
// edited.
TEST_F(BeamSegmentTest, EditsKeepTheSegmentsContiguous)
{
    pSegments->AddTail();
    EXPECT_EQ(Segments(), (Ranges{{0, 3000}, {3000, 6000}}));
    pSegments->AddHead();
    EXPECT_EQ(Segments(), (Ranges{{0, 1500}, {1500, 3000}, {3000, 6000}}));

    // Editing an end moves the neighbour's start.
    EXPECT_TRUE(Segment(1)->PutFieldFloat(4000, kGridEdit, nullptr, CStavAvsVariabRec::fldEnd));
    EXPECT_EQ(Segments(), (Ranges{{0, 1500}, {1500, 4000}, {4000, 6000}}));
    // The first segment starts at 0 and the last ends at the span's end.
    EXPECT_FALSE(Segment(0)->PutFieldFloat(100, kGridEdit, nullptr, CStavAvsVariabRec::fldStart));
    EXPECT_FALSE(Segment(2)->PutFieldFloat(5000, kGridEdit, nullptr, CStavAvsVariabRec::fldEnd));
    // No segment turns round or reaches beyond the span.
    EXPECT_FALSE(Segment(1)->PutFieldFloat(4500, kGridEdit, nullptr, CStavAvsVariabRec::fldStart));
    EXPECT_FALSE(Segment(1)->PutFieldFloat(7000, kGridEdit, nullptr, CStavAvsVariabRec::fldEnd));
    EXPECT_EQ(Segments(), (Ranges{{0, 1500}, {1500, 4000}, {4000, 6000}}));

    // A removed segment's range goes to its neighbours.
    pSegments->RemoveAtIndex(1);
    EXPECT_EQ(Segments(), (Ranges{{0, 4000}, {4000, 6000}}));
    // The last segment is never removed.
    pSegments->RemoveAtIndex(0);
    EXPECT_FALSE(pSegments->CanRemoveAt(0));
}

// A new span length scales the segments.
TEST_F(BeamSegmentTest, ANewLengthScalesTheSegments)
{
    pSegments->SplitAt(2000, 0, nullptr, FALSE);
    ASSERT_EQ(Segments(), (Ranges{{0, 2000}, {2000, 6000}}));
    doc->Span(0)->PutFieldFloat(9000, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr,
                                CStavQvElem::fldLength);
    EXPECT_EQ(Segments(), (Ranges{{0, 3000}, {3000, 9000}}));
    doc->Span(0)->PutFieldFloat(0, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr,
                                CStavQvElem::fldLength);
    EXPECT_EQ(Segments(), (Ranges{{0, 0}}));
}

// A hinge within 100 mm of a segment end sets that end's flag; elsewhere
// the segment is split there and the hinge goes to the new end. A cut
// without a hinge next to a hinged end leaves the hinge.
TEST_F(BeamSegmentTest, AHingeSplitsASegmentOrMarksItsEnd)
{
    pSegments->SplitAt(2000, 0, nullptr, TRUE);
    EXPECT_EQ(Segments(), (Ranges{{0, 2000}, {2000, 6000}}));
    EXPECT_TRUE(Segment(0)->HasHinge(2));
    EXPECT_FALSE(Segment(1)->HasHinge(2));
    pSegments->SplitAt(2050, 0, nullptr, FALSE);
    EXPECT_EQ(Segments(), (Ranges{{0, 2000}, {2000, 6000}}));
    EXPECT_TRUE(Segment(0)->HasHinge(2));
    EXPECT_EQ(pSegments->CountHinges(2), 1);
}

// Segments shorter than 90 mm dissolve into their neighbours; an
// uncovered head or tail is filled.
TEST_F(BeamSegmentTest, ShortSegmentsDissolve)
{
    pSegments->SplitAt(3000, 0, nullptr, FALSE);
    pSegments->SplitAt(3080, 0, nullptr, FALSE);
    pSegments->SplitAt(3500, 0, nullptr, FALSE);
    ASSERT_EQ(Segments(), (Ranges{{0, 3000}, {3000, 3500}, {3500, 6000}}));
    // Within 100 mm of an end no split is made, so an 80 mm segment is
    // made by editing.
    ASSERT_TRUE(Segment(1)->PutFieldFloat(3080, kGridEdit, nullptr, CStavAvsVariabRec::fldEnd));
    pSegments->NormalizeSegments(Segment(1));
    EXPECT_EQ(Segments(), (Ranges{{0, 3080}, {3080, 6000}}));
}

// The division decides which cross-section points are presented, and a
// change carries over to the spans that follow.
TEST_F(BeamSegmentTest, TheDivisionPresentsItsPoints)
{
    std::vector<int> presented;
    for (int i = 0; i < 13; ++i)
        if (CKSnittDelKBRec::IsPresented(CKSnittDelKBRec::modeEverySecondNearSupports, i, 13))
            presented.push_back(i);
    EXPECT_EQ(presented, (std::vector<int>{0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12}));
    doc->AppendSpan(4000);
    CQvRecord* pFirst = doc->Span(0)->GetChildListById(QVL_SECTIONDIVISION)->GetAt(0);
    CQvRecord* pSecond = doc->Span(1)->GetChildListById(QVL_SECTIONDIVISION)->GetAt(0);
    ASSERT_TRUE(pFirst->PutFieldInt(CKSnittDelKBRec::modeEverySecond, QVP_VALIDATEAFTER, nullptr,
                                    CKSnittDelKBRec::fldMode));
    EXPECT_EQ(pSecond->GetFieldInt(CKSnittDelKBRec::fldMode), CKSnittDelKBRec::modeEverySecond);
}

// A new geometry of the beam statics is a general one, made in one undo
// step.
TEST_F(BeamSegmentTest, ANewGeometryIsOneUndoStep)
{
    auto* pGeometries = dynamic_cast<CTverrGeomKBList*>(doc->List(QVL_GEOMETRIES));
    ASSERT_TRUE(pGeometries);
    const int nBefore = pGeometries->GetCount();
    const int nUndo = doc->GetUndoList()->GetUndoCount();
    CTGeomQvRec* pGeometry = pGeometries->NewGeometry();
    ASSERT_TRUE(dynamic_cast<CTGeomKBRec*>(pGeometry));
    EXPECT_EQ(pGeometries->GetCount(), nBefore + 1);
    EXPECT_EQ(pGeometries->GetNewGeomType(), -1);
    EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), nUndo + 1);
    doc->GetUndoList()->Undo();
    EXPECT_EQ(pGeometries->GetCount(), nBefore);
}

// The segments draw as rectangles along the beam, a hinge as an ellipse
// at its segment's end; the dimension lines only for several segments.
TEST_F(BeamSegmentTest, SegmentsDrawWithTheirHinges)
{
    CRecordingDC one;
    CClientDCDrawing single(&one, FALSE, 700, 700);
    pSegments->DrawDimensions(&single, -100);
    EXPECT_TRUE(one.Calls().empty());

    pSegments->SplitAt(2000, 0, nullptr, TRUE);
    CRecordingDC dc;
    CClientDCDrawing drawing(&dc, FALSE, 700, 700);
    pSegments->DrawSegments(&drawing, 300, 1);
    EXPECT_EQ(dc.CallsOf("Rectangle").size(), 2u);
    EXPECT_EQ(dc.CallsOf("Ellipse").size(), 1u);
    const std::size_t nBefore = dc.Calls().size();
    pSegments->DrawDimensions(&drawing, -100);
    EXPECT_GT(dc.Calls().size(), nBefore);
}

} // namespace
