// The single loads of a beam load case: a new load takes its kind, and a load
// over span ends becomes one part per span.
#include "statics/beam/loads/JevnLastKBRec.h"
#include "statics/beam/loads/MomentLastKBRec.h"
#include "statics/beam/loads/NormalLastKBRec.h"
#include "statics/beam/loads/TrapesLastKBRec.h"
#include "statics/model/StavQvElem.h"
#include "tests/statics/StaticsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A beam of three 5000 mm spans with a load case that holds one trapezoid.
class BeamLoadCaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CKnuteQvElem* pPrevious = doc.AddNode(0.0f);
        for (float x : {5000.0f, 10000.0f, 15000.0f}) {
            CKnuteQvElem* pNode = doc.AddNode(x);
            spans.push_back(doc.AddMember(pPrevious, pNode));
            pPrevious = pNode;
        }
        pCase = doc.AddLoadCase("Q");
        pLoad = new CTrapesLastKBRec;
        pCase->GetChildListById(QVL_SINGLELOADS)->AddTail(pLoad);
    }
    void Place(int nSpan, float a, float c, float q1, float q2)
    {
        pLoad->SetFieldInt(CEnkLastQvRec::kindTrapezoid, CEnkLastQvRec::fldKind);
        pLoad->SetFieldInt(3, CEnkLastQvRec::fldDirection);
        pLoad->SetFieldRecord(spans[nSpan], CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(a, CEnkLastQvRec::fldPosition);
        pLoad->SetFieldFloat(c, CEnkLastQvRec::fldExtent);
        pLoad->SetFieldFloat(q1, CEnkLastQvRec::fldValue);
        pLoad->SetFieldFloat(q2, CEnkLastQvRec::fldValue2);
    }
    struct SPart {
        int nSpan;
        float a, c, q1, q2;
    };
    void ExpectPart(CQvRecord* pRecord, const SPart& want)
    {
        auto* pPart = dynamic_cast<CTrapesLastKBRec*>(pRecord);
        ASSERT_TRUE(pPart);
        EXPECT_EQ(pPart->GetKind(), CEnkLastQvRec::kindTrapezoid);
        EXPECT_EQ(pPart->GetFieldInt(CEnkLastQvRec::fldDirection), 3);
        EXPECT_EQ(pPart->GetMember(), spans[want.nSpan]);
        EXPECT_FLOAT_EQ(pPart->GetFieldFloat(CEnkLastQvRec::fldPosition), want.a);
        EXPECT_FLOAT_EQ(pPart->GetFieldFloat(CEnkLastQvRec::fldExtent), want.c);
        EXPECT_FLOAT_EQ(pPart->GetFieldFloat(CEnkLastQvRec::fldValue), want.q1);
        EXPECT_FLOAT_EQ(pPart->GetFieldFloat(CEnkLastQvRec::fldValue2), want.q2);
    }
    std::vector<CQvRecord*> Parts() { return Records(pCase->GetChildListById(QVL_SUBLOADS)); }

    CStaticsDocument doc;
    std::vector<CStavQvElem*> spans;
    CLastQvRec* pCase = nullptr;
    CTrapesLastKBRec* pLoad = nullptr;
    CEnkLastQvRec* pFirst = nullptr;
};

// A new load takes the kind of its class (a moment about Y, a normal force
// along X); one that already holds that kind keeps its direction.
TEST_F(BeamLoadCaseTest, NewLoadsTakeTheirKind)
{
    EXPECT_EQ(pLoad->GetKind(), CEnkLastQvRec::kindTrapezoid);
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    auto* pMoment = new CMomentLastKBRec;
    pLoads->AddTail(pMoment);
    EXPECT_EQ(pMoment->GetKind(), CEnkLastQvRec::kindMoment);
    EXPECT_EQ(pMoment->GetFieldInt(CEnkLastQvRec::fldDirection), 3);
    auto* pNormal = new CNormalLastKBRec;
    pLoads->AddTail(pNormal);
    EXPECT_EQ(pNormal->GetKind(), CEnkLastQvRec::kindNormalForce);
    EXPECT_EQ(pNormal->GetFieldInt(CEnkLastQvRec::fldDirection), 1);
    // Attached again (a tree put back), a load keeps what it holds.
    pMoment->SetFieldInt(2, CEnkLastQvRec::fldDirection);
    pMoment->AttachTree();
    EXPECT_EQ(pMoment->GetFieldInt(CEnkLastQvRec::fldDirection), 2);
    auto* pUnused = new CJevnLastKBRec;
    pLoads->AddTail(pUnused);
    pUnused->SetFieldInt(5, CEnkLastQvRec::fldKind);
    pUnused->AttachTree();
    EXPECT_EQ(pUnused->GetKind(), 5);
}

TEST_F(BeamLoadCaseTest, ALoadOverASpanEndBecomesOnePartPerSpan)
{
    Place(0, 4000, 3000, 1, 4);
    EXPECT_EQ(pLoad->SplitAtSpanEnd(5000, pFirst, TRUE), 2);
    const std::vector<CQvRecord*> parts = Parts();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(pFirst, parts[0]);
    ExpectPart(parts[0], {0, 4000, 1000, 1, 2});
    ExpectPart(parts[1], {1, 0, 2000, 2, 4});
    ExpectPart(pLoad, {0, 4000, 3000, 1, 4});
}

TEST_F(BeamLoadCaseTest, ALoadOverThreeSpans)
{
    Place(0, 4000, 7000, 0, 7);
    EXPECT_EQ(pLoad->SplitAtSpanEnd(5000, pFirst, TRUE), 3);
    const std::vector<CQvRecord*> parts = Parts();
    ASSERT_EQ(parts.size(), 3u);
    ExpectPart(parts[0], {0, 4000, 1000, 0, 1});
    ExpectPart(parts[1], {1, 0, 5000, 1, 6});
    ExpectPart(parts[2], {2, 0, 1000, 6, 7});
}

TEST_F(BeamLoadCaseTest, LoadsThatStayOnASpanAreNotSplit)
{
    struct SCase {
        int nSpan;
        float a, c;
        SPart after; // the load itself afterwards
    };
    const SCase cases[] = {
        {0, 1000, 4000, {0, 1000, 4000, 1, 4}}, // ends on the span end
        {0, 4000, 0, {0, 4000, 0, 1, 4}},       // no extent
        {2, 4000, 3000, {2, 4000, 3000, 1, 4}}, // no span follows
        {0, 6000, 1000, {1, 1000, 1000, 1, 4}}, // starts on the next span
    };
    for (const SCase& k : cases) {
        SCOPED_TRACE(k.a);
        Place(k.nSpan, k.a, k.c, 1, 4);
        EXPECT_EQ(pLoad->SplitAtSpanEnd(5000, pFirst, TRUE), 0);
        EXPECT_EQ(pFirst, nullptr);
        EXPECT_TRUE(Parts().empty());
        ExpectPart(pLoad, k.after);
    }
}

} // namespace
