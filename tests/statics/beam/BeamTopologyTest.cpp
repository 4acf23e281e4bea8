#include "tests/statics/beam/BeamModelTestSupport.h"

#include "statics/model/StavQvElem.h"

namespace {

using BeamTopologyTest = BeamModelFixture;

// Every span runs from node i to node i + 1, node i refers to span i on its
// right, the last node to none, and the nodes lie at the running sums of
// the span lengths.
void ExpectChain(const CBeamDocument& doc)
{
    ASSERT_EQ(doc.NodeCount(), doc.SpanCount() + 1);
    float sum = doc.Node(0)->GetFieldFloat(CKnuteQvElem::fldX);
    for (int i = 0; i < doc.SpanCount(); ++i) {
        CStavQvElem* pSpan = doc.Span(i);
        EXPECT_EQ(pSpan->GetStartNode(), doc.Node(i)) << "span " << i;
        EXPECT_EQ(pSpan->GetEndNode(), doc.Node(i + 1)) << "span " << i;
        EXPECT_EQ(doc.Node(i)->GetRightMember(), pSpan) << "node " << i;
        sum += pSpan->GetLength();
        EXPECT_FLOAT_EQ(doc.Node(i + 1)->GetFieldFloat(CKnuteQvElem::fldX), sum) << "node " << i + 1;
    }
    EXPECT_EQ(doc.Node(doc.NodeCount() - 1)->GetRightMember(), nullptr);
}

TEST_F(BeamTopologyTest, AppendedSpansFormAChain)
{
    auto doc = NewBeam({5000, 3000, 4000});
    ExpectChain(*doc);
    EXPECT_EQ(doc->NodePositions(), (std::vector<float>{0, 5000, 8000, 12000}));
}

} // namespace
