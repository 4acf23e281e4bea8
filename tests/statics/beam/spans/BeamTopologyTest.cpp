// The chain of nodes and spans: appended and edited spans keep it, undo restores
// it, a position finds its span, and the caller of a node insertion says who
// splits the span the node lands in.
#include "tests/statics/beam/BeamModelTestSupport.h"
#include "tests/framework/TypedValueFlags.h"

#include "framework/undo/QvUndoList.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/spans/KnuteOpplVKBInfo.h"
#include "statics/beam/spans/StavKBList.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/StavQvElem.h"

#include <algorithm>

namespace {

using BeamTopologyTest = BeamModelFixture;

TEST_F(BeamTopologyTest, AppendedSpansFormAChain)
{
    auto doc = NewBeam({5000, 3000, 4000});
    ExpectChain(*doc);
    EXPECT_EQ(doc->NodePositions(), (std::vector<float>{0, 5000, 8000, 12000}));
}

} // namespace

namespace {

// The beam's end moves on with a new span: the old end becomes an inner
// support and the new end takes the old end's kind.
TEST_F(BeamTopologyTest, ANewLastSpanCarriesTheEndKindOver)
{
    struct SCase {
        int nEndKind;
        int nOldEndKind;
        float oldEndWidth;
        int nNewEndKind;
        float newEndWidth;
        float newEndOffset;
    };
    const SCase cases[] = {
        {CKnuteOpplKBElem::kindFixed, CKnuteOpplKBElem::kindSimple, 300, CKnuteOpplKBElem::kindFixed, 300, 40},
        {CKnuteOpplKBElem::kindCantilever, CKnuteOpplKBElem::kindSimple, 300, CKnuteOpplKBElem::kindCantilever, 0, 0},
        {CKnuteOpplKBElem::kindRoller, CKnuteOpplKBElem::kindRoller, 300, CKnuteOpplKBElem::kindRoller, 300, 40},
    };
    for (const SCase& c : cases) {
        auto doc = NewBeam({5000});
        CKnuteOpplKBElem* pEnd = doc->Node(1);
        ASSERT_TRUE(pEnd->PutFieldInt(c.nEndKind, kTyped, nullptr, CKnuteOpplKBElem::fldKind));
        pEnd->SetFieldFloat(40.0f, CKnuteOpplKBElem::fldOffset);
        doc->AppendSpan(4000);
        ExpectChain(*doc);
        EXPECT_EQ(pEnd->GetSupportKind(), c.nOldEndKind) << c.nEndKind;
        EXPECT_EQ(pEnd->GetFieldFloat(CKnuteOpplKBElem::fldWidth), c.oldEndWidth) << c.nEndKind;
        EXPECT_EQ(pEnd->GetFieldFloat(CKnuteOpplKBElem::fldOffset), 0.0f) << c.nEndKind;
        CKnuteOpplKBElem* pNewEnd = doc->Node(2);
        EXPECT_EQ(pNewEnd->GetSupportKind(), c.nNewEndKind) << c.nEndKind;
        EXPECT_EQ(pNewEnd->GetFieldFloat(CKnuteOpplKBElem::fldWidth), c.newEndWidth) << c.nEndKind;
        EXPECT_EQ(pNewEnd->GetFieldFloat(CKnuteOpplKBElem::fldOffset), c.newEndOffset) << c.nEndKind;
        // The releases follow the kinds.
        EXPECT_EQ(pEnd->GetReleaseFlag(6), FALSE);
        EXPECT_EQ(pNewEnd->GetReleaseFlag(6), c.nNewEndKind == CKnuteOpplKBElem::kindFixed);
    }
}

// Edits of the chain through the record API: each keeps the chain, and
// what moves is what the edit means.
TEST_F(BeamTopologyTest, EditsKeepTheChain)
{
    struct SCase {
        const char* pszEdit;
        void (*edit)(CBeamDocument&);
        std::vector<float> positions;
    };
    const SCase cases[] = {
        {"insert a node between nodes 1 and 2",
         [](CBeamDocument& d) {
             d.List(QVL_NODES)->InsertBeforeIndex(2);
             EXPECT_EQ(d.Node(2)->GetFieldFloat(CKnuteQvElem::fldX), 6500.0f);
             d.Node(2)->PutFieldFloat(7000.0f, kTyped, nullptr, CKnuteQvElem::fldX);
         },
         {0, 5000, 7000, 8000, 12000}},
        {"insert a span before span 1",
         [](CBeamDocument& d) { d.InsertSpan(1, 1000); }, {0, 5000, 6000, 9000, 13000}},
        {"remove span 1", [](CBeamDocument& d) { d.List(QVL_MEMBERS)->RemoveAtIndex(1); }, {0, 5000, 9000}},
        {"remove the last node", [](CBeamDocument& d) { d.List(QVL_NODES)->RemoveAtIndex(3); }, {0, 5000, 8000}},
        {"remove node 2", [](CBeamDocument& d) { d.List(QVL_NODES)->RemoveAtIndex(2); }, {0, 5000, 12000}},
        {"lengthen span 0",
         [](CBeamDocument& d) { d.Span(0)->PutFieldFloat(6000, kTyped, nullptr, CStavQvElem::fldLength); },
         {0, 6000, 9000, 13000}},
    };
    for (const SCase& c : cases) {
        auto doc = NewBeam({5000, 3000, 4000});
        c.edit(*doc);
        ExpectChain(*doc);
        EXPECT_EQ(doc->NodePositions(), c.positions) << c.pszEdit;
    }
}

} // namespace

namespace {

// Undo puts back the spans, the nodes and their links as they were.
TEST_F(BeamTopologyTest, UndoRestoresTheChain)
{
    auto doc = NewBeam({5000, 3000, 4000});
    CQvUndoList* pUndo = doc->GetUndoList();
    ASSERT_TRUE(pUndo);
    for (const int nList : {QVL_MEMBERS, QVL_NODES}) {
        ASSERT_TRUE(pUndo->BeginAction(IDS_ACTION_DELETE));
        doc->List(nList)->RemoveAtIndex(1);
        pUndo->EndAction();
        EXPECT_EQ(doc->SpanCount(), 2);
        pUndo->Undo();
        ExpectChain(*doc);
        EXPECT_EQ(doc->NodePositions(), (std::vector<float>{0, 5000, 8000, 12000})) << nList;
    }
}

// A position along the beam finds its span; a joint belongs to the span
// that follows it unless the side asks for the one that ends there.
TEST_F(BeamTopologyTest, APositionFindsItsSpan)
{
    auto doc = NewBeam({5000, 3000});
    struct SCase {
        float x, side;
        int nSpan;
        float offset;
    };
    const SCase cases[] = {
        {0, 0, 0, 0}, {2500, 0, 0, 2500}, {5000, 0, 1, 0}, {5000, 1, 0, 5000},
        {8000, 0, 1, 3000}, {8001, 0, -1, 0}, {-1, 0, -1, 0},
    };
    for (const SCase& c : cases) {
        float offset = -1;
        CStavQvElem* pSpan = doc->Run()->FindMemberAt(c.x, c.side, offset, TRUE);
        EXPECT_EQ(pSpan, c.nSpan < 0 ? nullptr : doc->Span(c.nSpan)) << c.x << " side " << c.side;
        EXPECT_EQ(offset, c.offset) << c.x << " side " << c.side;
        if (pSpan) {
            EXPECT_EQ(doc->Run()->GetMemberStart(pSpan, offset), c.x);
        }
    }
}

// The member list walks its members' lengths: a joint belongs to the span
// that ends there; before the start the offset is x, beyond the end the
// distance past it.
TEST_F(BeamTopologyTest, TheMemberListFindsTheSpanOfAPosition)
{
    auto doc = NewBeam({5000, 3000});
    auto* pMembers = dynamic_cast<CStavKBList*>(doc->List(QVL_MEMBERS));
    ASSERT_NE(pMembers, nullptr);
    struct SCase {
        float x;
        int nSpan;
        float offset;
    };
    const SCase cases[] = {
        {0, 0, 0}, {2500, 0, 2500}, {5000, 0, 5000}, {5001, 1, 1}, {8000, 1, 3000}, {8500, -1, 500}, {-1, -1, -1},
    };
    for (const SCase& c : cases) {
        float offset = -7;
        EXPECT_EQ(pMembers->FindStavAt(c.x, offset), c.nSpan) << c.x;
        EXPECT_EQ(offset, c.offset) << c.x;
    }
    CStavKBList empty;
    float offset = -7;
    EXPECT_EQ(empty.FindStavAt(10, offset), -1);
    EXPECT_EQ(offset, 10);
}

} // namespace

namespace {

// The spans that the case's loads lie on, in order.
std::vector<int> LoadedSpans(CBeamDocument& doc, CLastKBRec& rCase)
{
    std::vector<int> spans;
    CQvRecordList* pLoads = rCase.GetChildListById(QVL_SINGLELOADS);
    for (int i = 0; pLoads && i < pLoads->GetCount(); ++i)
        if (auto* pLoad = dynamic_cast<CEnkLastQvRec*>(pLoads->GetAt(i)))
            spans.push_back(doc.List(QVL_MEMBERS)->IndexOf(pLoad->GetMember()));
    std::sort(spans.begin(), spans.end());
    return spans;
}

// A node put in inside a span splits it: the part before the cut is a new
// span. The insertion lays the span's loads onto both parts, unless its
// caller said it lays them itself; that word holds for its own insertion
// only.
TEST_F(BeamTopologyTest, TheCallerOfANodeInsertionSaysWhoSplitsTheSpan)
{
    auto doc = NewBeam({6000});
    CLastKBRec* pCase = doc->AddLoadCase("G");
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    CQvRecord* pLoad =
        pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindUniform)));
    pLoad->SetFieldRecord(doc->Span(0), CEnkLastQvRec::fldMember);
    pLoad->SetFieldFloat(2.0f, CEnkLastQvRec::fldValue);
    CKnuteOpplVKBInfo nodes;
    nodes.SetRootSource(doc->Run());
    CBeamTopologyLink& topology = doc->Run()->Topology();

    ASSERT_TRUE(topology.InsertNode(nodes, CKnuteOpplVKBInfo::colSupportType, 1, SplitBy::Caller, nullptr));
    ExpectChain(*doc);
    EXPECT_EQ(doc->NodePositions(), (std::vector<float>{0, 3000, 6000}));
    EXPECT_EQ(LoadedSpans(*doc, *pCase), (std::vector<int>{1}));

    // A node of the list between the two: the insertion splits again.
    doc->List(QVL_NODES)->InsertBeforeIndex(2);
    ExpectChain(*doc);
    EXPECT_EQ(doc->NodePositions(), (std::vector<float>{0, 3000, 4500, 6000}));
    EXPECT_EQ(LoadedSpans(*doc, *pCase), (std::vector<int>{1, 2}));

    ASSERT_TRUE(topology.InsertNode(nodes, CKnuteOpplVKBInfo::colSupportType, 3, SplitBy::Insertion, nullptr));
    ExpectChain(*doc);
    EXPECT_EQ(LoadedSpans(*doc, *pCase), (std::vector<int>{1, 2, 3}));
}

} // namespace
